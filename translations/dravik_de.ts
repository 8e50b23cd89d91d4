<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: option &apos;--report&apos; needs a file</source>
        <translation>%1: Option „--report“ braucht eine Datei</translation>
    </message>
    <message>
        <source>%1: unrecognized option &apos;%2&apos;</source>
        <translation>%1: unbekannte Option „%2“</translation>
    </message>
    <message>
        <source>%1: invalid option -- &apos;%2&apos;</source>
        <translation>%1: ungültige Option -- „%2“</translation>
    </message>
    <message>
        <source>erase: --trash takes no paths: it erases everything in the trash</source>
        <translation>erase: --trash erwartet keine Pfade: Es vernichtet alles im Papierkorb</translation>
    </message>
    <message>
        <source>wipe-free: no path named: name a folder on the volume to wipe</source>
        <translation>wipe-free: kein Pfad angegeben: Geben Sie einen Ordner auf dem zu bereinigenden Datenträger an</translation>
    </message>
    <message>
        <source>erase: no file or folder named</source>
        <translation>erase: keine Datei und kein Ordner angegeben</translation>
    </message>
    <message>
        <source>wipe-free: one path only: the free space of one volume is wiped at a time</source>
        <translation>wipe-free: nur ein Pfad: Es wird jeweils der freie Speicherplatz eines einzigen Datenträgers bereinigt</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>Usage: dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report FILE] PATH...
  or:  dravik erase --trash [--yes] [--verbose] [--no-verify] [--report FILE]
Erase files and folders without a window, with the window&apos;s steps and safety rules.

  -r, --recursive      erase folders and everything in them
  -y, --yes            erase without asking first (needed when not on a terminal)
  -v, --verbose        name each file and folder as it goes
      --no-verify      do not read each file back from the disk before deleting it
      --report FILE    write what became of every item to FILE, one JSON object a line
      --trash          erase everything in your trash (the home trash and each
                         volume&apos;s), with the records of where it came from;
                         the trash folders themselves are kept
  -h, --help           show this help and exit

Each file is overwritten once, lengthened, flushed to the disk, read back past the
page cache (a file that does not read back as written is kept), renamed to a random
name and deleted.  Links, devices, FIFOs and sockets are removed as names only.
Without --yes, on a terminal, it says what it will erase and asks first.

Exit status: 0 when everything was erased, 1 when something was left,
2 on wrong usage, 130 when Ctrl+C ended it early.  See dravik(1).
</source>
        <extracomment>Option and command names stay as they are; FILE and PATH may be translated, keeping the layout.</extracomment>
        <translation>Aufruf: dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report DATEI] PFAD...
  oder: dravik erase --trash [--yes] [--verbose] [--no-verify] [--report DATEI]
Vernichtet Dateien und Ordner ohne Fenster, mit denselben Schritten und
Sicherheitsregeln wie im Fenster.

  -r, --recursive      Ordner mit ihrem gesamten Inhalt vernichten
  -y, --yes            ohne Rückfrage vernichten (nötig, wenn kein Terminal da ist)
  -v, --verbose        jede Datei und jeden Ordner nennen, sobald sie an der Reihe sind
      --no-verify      Dateien vor dem Löschen nicht vom Datenträger zurücklesen
      --report DATEI   in DATEI schreiben, was aus jedem Element wurde, ein
                         JSON-Objekt pro Zeile
      --trash          alles in Ihrem Papierkorb vernichten (im persönlichen
                         Papierkorb und in dem jedes Datenträgers), samt den Angaben
                         zur Herkunft; die Papierkorbordner selbst bleiben erhalten
  -h, --help           diese Hilfe anzeigen und beenden

Jede Datei wird einmal überschrieben, verlängert, auf den Datenträger geschrieben,
am Seitencache vorbei zurückgelesen (eine Datei, die sich nicht so zurücklesen
lässt, wie sie geschrieben wurde, bleibt erhalten), auf einen zufälligen Namen
umbenannt und gelöscht.  Verknüpfungen, Geräte, FIFOs und Sockets werden nur als
Namen entfernt.  Ohne --yes nennt der Befehl im Terminal zuerst, was er vernichten
wird, und fragt nach.

Rückgabewert: 0, wenn alles vernichtet wurde, 1, wenn etwas übrig blieb,
2 bei falschem Aufruf, 130, wenn Strg+C den Lauf vorzeitig beendet hat.
Siehe dravik(1).
</translation>
    </message>
    <message>
        <source>Usage: dravik wipe-free [--yes] [--verbose] [--report FILE] PATH
  or:  dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report FILE] PATH
Overwrite the free space of the volume that holds PATH, so that files deleted
before cannot be got back from it.

  -y, --yes            wipe without asking first (needed when not on a terminal)
  -v, --verbose        say each stage of the fill as it goes
      --report FILE    write what the wipe reached to FILE as one JSON object
      --reach-ext4-margin  (root only) also fill the blocks ext4 keeps for its own
                         metadata: that margin is lowered for the end of the fill
                         and put back after (also if Dravik is killed); while it is
                         lowered, other programs&apos; delayed writes can fail
  -h, --help           show this help and exit

The fill goes into files without a name, so a crash or Ctrl+C gives the space back
at once; while the volume is full, other programs&apos; writes to it can fail.  Without
--yes, on a terminal, it names the volume and its free space and asks first.

Exit status: 0 when the free space was wiped, 1 when some was not reached or the
wipe was refused, answered No or failed, 2 on wrong usage, 130 when Ctrl+C ended it
early.  See dravik(1).
</source>
        <extracomment>Option and command names stay as they are; FILE and PATH may be translated, keeping the layout.</extracomment>
        <translation>Aufruf: dravik wipe-free [--yes] [--verbose] [--report DATEI] PFAD
  oder: dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report DATEI] PFAD
Überschreibt den freien Speicherplatz des Datenträgers, auf dem PFAD liegt, damit
zuvor gelöschte Dateien nicht mehr daraus wiederhergestellt werden können.

  -y, --yes            ohne Rückfrage bereinigen (nötig, wenn kein Terminal da ist)
  -v, --verbose        jeden Abschnitt des Füllens nennen, sobald er beginnt
      --report DATEI   in DATEI als ein JSON-Objekt schreiben, was die Bereinigung
                         erreicht hat
      --reach-ext4-margin  (nur root) auch die Blöcke füllen, die ext4 für seine
                         eigenen Metadaten zurückhält: Diese Reserve wird für das
                         Ende des Füllens gesenkt und danach wiederhergestellt (auch
                         wenn Dravik beendet wird); solange sie gesenkt ist, können
                         verzögerte Schreibvorgänge anderer Programme fehlschlagen
  -h, --help           diese Hilfe anzeigen und beenden

Die Füllung geht in Dateien ohne Namen, sodass ein Absturz oder Strg+C den Platz
sofort zurückgibt; solange der Datenträger voll ist, können Schreibvorgänge anderer
Programme darauf fehlschlagen.  Ohne --yes nennt der Befehl im Terminal zuerst den
Datenträger und seinen freien Speicherplatz und fragt nach.

Rückgabewert: 0, wenn der freie Speicherplatz bereinigt wurde, 1, wenn ein Teil
nicht erreicht wurde oder die Bereinigung abgelehnt, mit Nein beantwortet oder
fehlgeschlagen ist, 2 bei falschem Aufruf, 130, wenn Strg+C den Lauf vorzeitig
beendet hat.  Siehe dravik(1).
</translation>
    </message>
    <message>
        <source>Usage: dravik [FOLDER]
  or:  dravik --mark PATH...
  or:  dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report FILE] PATH...
  or:  dravik erase --trash [--yes] [--verbose] [--no-verify] [--report FILE]
  or:  dravik wipe-free [--yes] [--verbose] [--report FILE] PATH
  or:  dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report FILE] PATH
Destroy files and folder trees so that they cannot be got back.

With no arguments the window opens on the root folder; with a FOLDER (also written
folder=FOLDER) on that folder.  The words of FOLDER are joined by single blanks.

      --mark PATH...   open the window on the folder of the first PATH with the
                         files among the PATHs in that folder marked
  erase PATH...        erase files and folders without a window:
    -r, --recursive      erase folders and everything in them
    -y, --yes            erase without asking first (needed when not on a terminal)
    -v, --verbose        name each file and folder as it goes
        --no-verify      do not read each file back from the disk before deleting it
        --report FILE    write what became of every item to FILE, one JSON object a line
        --trash          erase everything in your trash (the home trash and each
                           volume&apos;s), with the records of where it came from;
                           the trash folders themselves are kept
  wipe-free PATH       overwrite the free space of the volume that holds PATH:
    -y, --yes            wipe without asking first (needed when not on a terminal)
    -v, --verbose        say each stage of the fill as it goes
        --report FILE    write what the wipe reached to FILE as one JSON object
        --reach-ext4-margin  (root only) also fill the blocks ext4 keeps for its own
                           metadata: that margin is lowered for the end of the fill
                           and put back after (also if Dravik is killed); while it is
                           lowered, other programs&apos; delayed writes can fail
  -h, --help           show this help and exit (after erase or wipe-free: its own help)
      --version        show the version and exit

Each file is overwritten once, lengthened, flushed to the disk, read back past the
page cache (a file that does not read back as written is kept), renamed to a random
name and deleted.  Links, devices, FIFOs and sockets are removed as names only.
Folder walks never follow a link to a folder nor enter another mounted file system.

</source>
        <extracomment>Option and command names stay as they are; FOLDER, FILE and PATH may be translated, keeping the layout.</extracomment>
        <translation>Aufruf: dravik [ORDNER]
  oder: dravik --mark PFAD...
  oder: dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report DATEI] PFAD...
  oder: dravik erase --trash [--yes] [--verbose] [--no-verify] [--report DATEI]
  oder: dravik wipe-free [--yes] [--verbose] [--report DATEI] PFAD
  oder: dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report DATEI] PFAD
Vernichtet Dateien und Ordnerbäume so, dass sie nicht wiederhergestellt werden können.

Ohne Argumente öffnet sich das Fenster im Stammordner, mit einem ORDNER (auch als
folder=ORDNER geschrieben) in diesem Ordner.  Die Wörter von ORDNER werden durch
einzelne Leerzeichen verbunden.

      --mark PFAD...   das Fenster im Ordner des ersten PFADs öffnen und die
                         PFADE markieren, die Dateien in diesem Ordner sind
  erase PFAD...        Dateien und Ordner ohne Fenster vernichten:
    -r, --recursive      Ordner mit ihrem gesamten Inhalt vernichten
    -y, --yes            ohne Rückfrage vernichten (nötig, wenn kein Terminal da ist)
    -v, --verbose        jede Datei und jeden Ordner nennen, sobald sie an der Reihe sind
        --no-verify      Dateien vor dem Löschen nicht vom Datenträger zurücklesen
        --report DATEI   in DATEI schreiben, was aus jedem Element wurde, ein
                           JSON-Objekt pro Zeile
        --trash          alles in Ihrem Papierkorb vernichten (im persönlichen
                           Papierkorb und in dem jedes Datenträgers), samt den
                           Angaben zur Herkunft; die Papierkorbordner selbst
                           bleiben erhalten
  wipe-free PFAD       den freien Speicherplatz des Datenträgers überschreiben,
                         auf dem PFAD liegt:
    -y, --yes            ohne Rückfrage bereinigen (nötig, wenn kein Terminal da ist)
    -v, --verbose        jeden Abschnitt des Füllens nennen, sobald er beginnt
        --report DATEI   in DATEI als ein JSON-Objekt schreiben, was die Bereinigung
                           erreicht hat
        --reach-ext4-margin  (nur root) auch die Blöcke füllen, die ext4 für seine
                           eigenen Metadaten zurückhält: Diese Reserve wird für das
                           Ende des Füllens gesenkt und danach wiederhergestellt
                           (auch wenn Dravik beendet wird); solange sie gesenkt
                           ist, können verzögerte Schreibvorgänge anderer Programme
                           fehlschlagen
  -h, --help           diese Hilfe anzeigen und beenden (nach erase oder wipe-free:
                         die eigene Hilfe des Befehls)
      --version        die Version anzeigen und beenden

Jede Datei wird einmal überschrieben, verlängert, auf den Datenträger geschrieben,
am Seitencache vorbei zurückgelesen (eine Datei, die sich nicht so zurücklesen
lässt, wie sie geschrieben wurde, bleibt erhalten), auf einen zufälligen Namen
umbenannt und gelöscht.  Verknüpfungen, Geräte, FIFOs und Sockets werden nur als
Namen entfernt.  Beim Durchlaufen von Ordnern folgt Dravik nie einer Verknüpfung
zu einem Ordner und betritt nie ein anderes eingehängtes Dateisystem.

</translation>
    </message>
    <message>
        <source>Exit status of erase: 0 when everything was erased, 1 when something was left,
2 on wrong usage, 130 when Ctrl+C ended it early.  A folder named &quot;erase&quot; or one starting with &quot;-&quot; opens as
./erase, or after &quot;--&quot;.  See dravik(1).
</source>
        <translation>Rückgabewert von erase: 0, wenn alles vernichtet wurde, 1, wenn etwas übrig blieb,
2 bei falschem Aufruf, 130, wenn Strg+C den Lauf vorzeitig beendet hat.  Ein Ordner
namens „erase“ oder einer, dessen Name mit „-“ beginnt, lässt sich als ./erase
oder nach „--“ öffnen.  Siehe dravik(1).
</translation>
    </message>
    <message>
        <source>Try &apos;dravik --help&apos; for more information.</source>
        <translation>Weitere Informationen erhalten Sie mit „dravik --help“.</translation>
    </message>
</context>
<context>
    <name>CommandLineTool</name>
    <message>
        <source>volume %1: %2</source>
        <extracomment>%1: the volume&apos;s folder, %2: what an erase reaches on it.</extracomment>
        <translation>Datenträger %1: %2</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>%1 lies on %2, a file system of the kernel&apos;s settings and information, not of data on a disk.  Dravik does not erase anything there.  Nothing was deleted.</source>
        <translation>%1 liegt auf %2, einem Dateisystem für Einstellungen und Informationen des Kernels, nicht für Daten auf einem Datenträger.  Dravik vernichtet dort nichts.  Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Nothing Deleted</source>
        <translation>Nichts gelöscht</translation>
    </message>
    <message>
        <source>Delete all selected files now?</source>
        <translation>Alle ausgewählten Dateien jetzt löschen?</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY delete all the files that are marked.  Be absolutely sure that only the file(s) you want to have PERMANENTLY deleted are marked.</source>
        <translation>Mit „Ja“ werden alle markierten Dateien ENDGÜLTIG gelöscht.  Vergewissern Sie sich, dass nur die Dateien markiert sind, die Sie ENDGÜLTIG löschen möchten.</translation>
    </message>
    <message>
        <source>Total Files to Erase: %1</source>
        <translation>Zu vernichtende Dateien: %1</translation>
    </message>
    <message>
        <source>Total Bytes to Erase: %1</source>
        <translation>Zu vernichtende Bytes: %1</translation>
    </message>
    <message>
        <source>The following folder is empty, and no subfolders exist.  Would you like to remove it now?</source>
        <translation>Der folgende Ordner ist leer und enthält keine Unterordner.  Möchten Sie ihn jetzt entfernen?</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY remove the folder.</source>
        <translation>Mit „Ja“ wird der Ordner ENDGÜLTIG entfernt.</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY delete/remove the above folder, the folders beneath it, AND any and ALL files that may be in those folders!</source>
        <translation>Mit „Ja“ werden der obige Ordner, die Ordner darunter UND ALLE Dateien, die sich in diesen Ordnern befinden, ENDGÜLTIG gelöscht!</translation>
    </message>
    <message>
        <source>Delete the following folder and all the subfolders beneath it?</source>
        <translation>Den folgenden Ordner und alle Unterordner darin löschen?</translation>
    </message>
    <message>
        <source>No files selected.  Delete the following folder and all the subfolders beneath it?</source>
        <translation>Keine Dateien ausgewählt.  Den folgenden Ordner und alle Unterordner darin löschen?</translation>
    </message>
    <message>
        <source>No files selected.  Delete all the files shown in the following folder now?</source>
        <translation>Nichts ausgewählt.  Alle angezeigten Dateien im Ordner jetzt löschen?</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY delete ALL the files!</source>
        <translation>Mit „Ja“ werden ALLE Dateien ENDGÜLTIG gelöscht!</translation>
    </message>
</context>
<context>
    <name>DeletionEngine</name>
    <message>
        <source>Deletion process aborted: no files or folders were deleted.</source>
        <translation>Löschvorgang abgebrochen: Es wurden keine Dateien oder Ordner gelöscht.</translation>
    </message>
    <message>
        <source>Deletion Aborted</source>
        <translation>Löschvorgang abgebrochen</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder that was listed: it was moved, removed or replaced by a link.  Nothing was deleted.</source>
        <translation>Der Ordner %1 ist nicht mehr der Ordner, der angezeigt wurde: Er wurde verschoben, entfernt oder durch eine Verknüpfung ersetzt.  Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Folder Changed</source>
        <translation>Ordner geändert</translation>
    </message>
    <message>
        <source>Not Everything Was Erased</source>
        <translation>Nicht alles wurde vernichtet</translation>
    </message>
    <message>
        <source>These were chosen but not erased:</source>
        <translation>Diese wurden ausgewählt, aber nicht vernichtet:</translation>
    </message>
    <message numerus="yes">
        <source>Deletion process aborted: %n file(s) were deleted.</source>
        <translation>
            <numerusform>Löschvorgang abgebrochen: %n Datei wurde gelöscht.</numerusform>
            <numerusform>Löschvorgang abgebrochen: %n Dateien wurden gelöscht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EraseRun</name>
    <message>
        <source>Its data could not be overwritten through its other name %1: this name was kept.</source>
        <translation>Die Daten konnten über den anderen Namen %1 nicht überschrieben werden: Dieser Name wurde behalten.</translation>
    </message>
    <message>
        <source>Its data was overwritten through its other name %1.</source>
        <translation>Die Daten wurden über den anderen Namen %1 überschrieben.</translation>
    </message>
    <message>
        <source>Its data was overwritten after all, through %1.</source>
        <translation>Die Daten wurden über %1 doch noch überschrieben.</translation>
    </message>
    <message>
        <source>It is another mounted file system: nothing on it was erased, and the folders above it stay.</source>
        <translation>Es ist ein anderes eingehängtes Dateisystem: Darauf wurde nichts vernichtet, und die Ordner darüber bleiben.</translation>
    </message>
    <message>
        <source>It changed after it was listed (it was moved or replaced by a link) and was not entered.</source>
        <translation>Nach dem Auflisten geändert (verschoben oder durch eine Verknüpfung ersetzt) und nicht betreten.</translation>
    </message>
</context>
<context>
    <name>Eraser</name>
    <message>
        <source>Unable to delete %1.  It may be in use by another program.  You may need to &quot;release&quot; it from the other program before continuing.  Try again?</source>
        <translation>%1 kann nicht gelöscht werden.  Die Datei wird möglicherweise von einem anderen Programm verwendet.  Eventuell müssen Sie sie in dem anderen Programm „freigeben“, bevor Sie fortfahren.  Erneut versuchen?</translation>
    </message>
    <message>
        <source>Erasing Data in: %1</source>
        <translation>Daten werden vernichtet in: %1</translation>
    </message>
    <message>
        <source>Bytes Erased: %1</source>
        <translation>Vernichtete Bytes: %1</translation>
    </message>
    <message>
        <source>%1% Complete </source>
        <translation>%1&#xa0;% abgeschlossen </translation>
    </message>
    <message>
        <source>Files Erased: %1</source>
        <translation>Vernichtete Dateien: %1</translation>
    </message>
    <message>
        <source>Unable to Delete File</source>
        <translation>Datei kann nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>FileEraser</name>
    <message>
        <source>The file is still there after it was deleted.</source>
        <translation>Die Datei ist nach dem Löschen noch da.</translation>
    </message>
    <message>
        <source>The data read back from the disk is not what was written.</source>
        <translation>Die vom Datenträger zurückgelesenen Daten entsprechen nicht dem Geschriebenen.</translation>
    </message>
    <message>
        <source>Written to by another program during the erase: its name was kept.</source>
        <translation>Während des Vernichtens von einem anderen Programm beschrieben: Der Name wurde behalten.</translation>
    </message>
    <message>
        <source>Changed by another program during the erase (written to, cut, or grown): what it holds now may not all have been overwritten, so its name was kept.</source>
        <translation>Während des Vernichtens von einem anderen Programm geändert (beschrieben, gekürzt oder vergrößert): Was die Datei jetzt enthält, ist womöglich nicht ganz überschrieben, daher wurde der Name behalten.</translation>
    </message>
    <message>
        <source>It is a mount point: its data belongs to another file system and was not overwritten.</source>
        <translation>Es ist ein Einhängepunkt: Die Daten gehören zu einem anderen Dateisystem und wurden nicht überschrieben.</translation>
    </message>
    <message>
        <source>Its data is shared with other names and was not overwritten.</source>
        <translation>Die Daten werden mit anderen Namen geteilt und wurden nicht überschrieben.</translation>
    </message>
    <message>
        <source>After it was overwritten, its name was given to another file, which was left as it is.</source>
        <translation>Nach dem Überschreiben ging der Name an eine andere Datei, die unverändert blieb.</translation>
    </message>
    <message>
        <source>Not overwritten: its data is shared with other names.</source>
        <translation>Nicht überschrieben: Die Daten werden mit anderen Namen geteilt.</translation>
    </message>
    <message>
        <source>Stopped part way when the run was interrupted: the rest of it is as it was.</source>
        <translation>Mittendrin angehalten, als der Lauf unterbrochen wurde: Der Rest ist unverändert.</translation>
    </message>
    <message>
        <source>It kept growing while it was erased: another program is writing to it.</source>
        <translation>Die Datei wuchs während des Vernichtens weiter: Ein anderes Programm schreibt hinein.</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>ReadOnly</source>
        <extracomment>The attributes&apos; names in the file list&apos;s tag when it is sorted by date: &quot;[ReadOnly, Hidden]&quot;.</extracomment>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Versteckt</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>Datum unbekannt</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>versteckt</translation>
    </message>
    <message>
        <source>special</source>
        <translation>speziell</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderDeletion</name>
    <message>
        <source>The following folder appears to be a ROOT folder with subfolders.  Are you sure you want delete it?</source>
        <translation>Der folgende Ordner scheint ein STAMMORDNER mit Unterordnern zu sein.  Möchten Sie ihn wirklich löschen?</translation>
    </message>
    <message>
        <source>Remember, answering &quot;Yes&quot; will PERMANENTLY delete/remove all the files in the above folder, the folders beneath it, AND any and ALL files that may be in those folders!</source>
        <translation>Denken Sie daran: Mit „Ja“ werden alle Dateien im obigen Ordner, die Ordner darunter UND ALLE Dateien, die sich in diesen Ordnern befinden, ENDGÜLTIG gelöscht!</translation>
    </message>
    <message>
        <source>Analyzing Data ...</source>
        <translation>Daten werden analysiert ...</translation>
    </message>
    <message>
        <source>Erasing Files ...</source>
        <translation>Dateien werden vernichtet ...</translation>
    </message>
    <message>
        <source>Total Bytes to Erase: %1</source>
        <translation>Zu vernichtende Bytes: %1</translation>
    </message>
    <message numerus="yes">
        <source>Total Files to Erase: %1 in %n folder(s)</source>
        <translation>
            <numerusform>Zu vernichtende Dateien: %1 in %n Ordner</numerusform>
            <numerusform>Zu vernichtende Dateien: %1 in %n Ordnern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FreeSpaceFill</name>
    <message>
        <source>look at the volume</source>
        <translation>den Datenträger untersuchen</translation>
    </message>
    <message>
        <source>make an unnamed file</source>
        <translation>eine namenlose Datei anlegen</translation>
    </message>
    <message>
        <source>write the fill</source>
        <translation>die Füllung schreiben</translation>
    </message>
    <message>
        <source>flush the fill</source>
        <translation>die Füllung auf den Datenträger schreiben</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWipe</name>
    <message>
        <source>The fill overwrites every block the file system has free.</source>
        <translation>Die Füllung überschreibt jeden freien Block des Dateisystems.</translation>
    </message>
    <message>
        <source>The fill overwrites the free blocks; blocks still held by snapshots are not free and keep their old data.</source>
        <translation>Die Füllung überschreibt die freien Blöcke; Blöcke, die Snapshots noch halten, sind nicht frei und behalten ihre alten Daten.</translation>
    </message>
    <message>
        <source>The fill overwrites the free blocks the device shows; cells the device has set aside or remapped may keep old data.</source>
        <translation>Die Füllung überschreibt die freien Blöcke, die das Gerät zeigt; Zellen, die das Gerät beiseitegelegt oder umgelagert hat, können alte Daten behalten.</translation>
    </message>
    <message>
        <source>it lives in memory only: nothing of it is on a disk to wipe</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/run/user/1000&apos;: &quot;.</extracomment>
        <translation>er liegt nur im Arbeitsspeicher: Auf keinem Datenträger gibt es davon etwas zu bereinigen</translation>
    </message>
    <message>
        <source>it is on another machine: its free space cannot be reached from here</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/mnt/share&apos;: &quot;.</extracomment>
        <translation>er liegt auf einem anderen Rechner: Sein freier Speicherplatz ist von hier aus nicht erreichbar</translation>
    </message>
    <message>
        <source>it is stacked on another file system: wipe the free space of the one below</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/&apos;: &quot;.</extracomment>
        <translation>er liegt über einem anderen Dateisystem: Bereinigen Sie den freien Speicherplatz des darunterliegenden</translation>
    </message>
    <message>
        <source>Nothing is known of how this file system writes: the fill may not reach every free block.</source>
        <translation>Es ist nicht bekannt, wie dieses Dateisystem schreibt: Die Füllung erreicht womöglich nicht jeden freien Block.</translation>
    </message>
    <message>
        <source>--reach-ext4-margin is for root only: only root may lower ext4&apos;s metadata margin</source>
        <translation>--reach-ext4-margin ist nur für root: Nur root darf die Metadaten-Reserve von ext4 senken</translation>
    </message>
    <message>
        <source>volume %1: %2</source>
        <extracomment>%1: the volume&apos;s root folder; %2: why its free space is not wiped.</extracomment>
        <translation>Datenträger %1: %2</translation>
    </message>
    <message>
        <source>volume %1 is read-only: nothing can be written to it</source>
        <translation>Datenträger %1 ist schreibgeschützt: Es kann nichts darauf geschrieben werden</translation>
    </message>
    <message>
        <source>volume %1 has no free space: there is nothing to wipe</source>
        <translation>Datenträger %1 hat keinen freien Speicherplatz: Es gibt nichts zu bereinigen</translation>
    </message>
    <message>
        <source>%1: %2: open a folder of this volume that you can write to, and wipe from there</source>
        <extracomment>%1: the folder; %2: the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>%1: %2: Öffnen Sie einen Ordner dieses Datenträgers, in den Sie schreiben können, und bereinigen Sie von dort</translation>
    </message>
    <message>
        <source>%1: %2: name a folder you can write to on the same volume</source>
        <translation>%1: %2: Nennen Sie einen Ordner auf demselben Datenträger, in den Sie schreiben können</translation>
    </message>
    <message>
        <source>volume %1 has no ext4 metadata margin to reach: --reach-ext4-margin is for ext4 volumes</source>
        <translation>Datenträger %1 hat keine ext4-Metadaten-Reserve: --reach-ext4-margin ist für ext4-Datenträger</translation>
    </message>
    <message>
        <source>%1 at most</source>
        <extracomment>A journal&apos;s size where only a bound is known: &quot;128.0 MiB at most&quot;.</extracomment>
        <translation>höchstens %1</translation>
    </message>
    <message>
        <source>volume %1 is being wiped already by another Dravik: one wipe at a time on a volume</source>
        <translation>Datenträger %1 wird bereits von einem anderen Dravik bereinigt: nur eine Bereinigung auf einmal je Datenträger</translation>
    </message>
    <message>
        <source>Volume %1 (%2)</source>
        <extracomment>%1: the volume&apos;s root folder; %2: what an erase reaches there.</extracomment>
        <translation>Datenträger %1 (%2)</translation>
    </message>
    <message>
        <source>%1 free; at about %2/s that takes about %3.</source>
        <extracomment>%1: the free space; %2: the pace (&quot;100.0 MiB&quot;); %3: the time (&quot;1:23&quot;).</extracomment>
        <translation>%1 frei; bei etwa %2/s dauert das etwa %3.</translation>
    </message>
    <message>
        <source>Then its journal (%1) is rewritten, so that old copies of names in it are overwritten too.</source>
        <translation>Danach wird sein Journal (%1) neu geschrieben, damit alte Kopien von Namen darin ebenfalls überschrieben werden.</translation>
    </message>
    <message>
        <source>%1 kept for the administrator are not reached; a wipe as administrator is offered after.</source>
        <translation>%1, die für den Administrator reserviert sind, werden nicht erreicht; danach wird eine Bereinigung als Administrator angeboten.</translation>
    </message>
    <message>
        <source>%1 kept for root are not reached; run as root to reach them.</source>
        <translation>%1, die für root reserviert sind, werden nicht erreicht; führen Sie Dravik als root aus, um sie zu erreichen.</translation>
    </message>
    <message>
        <source>%1 ext4 keeps for its metadata are reached: that margin is lowered for the end of the fill and put back after; meanwhile other programs&apos; delayed writes can fail.</source>
        <translation>%1, die ext4 für seine Metadaten zurückhält, werden erreicht: Diese Reserve wird für das Ende des Füllens gesenkt und danach wiederhergestellt; währenddessen können verzögerte Schreibvorgänge anderer Programme fehlschlagen.</translation>
    </message>
    <message>
        <source>%1 ext4 keeps for its metadata are not reached; dravik wipe-free --reach-ext4-margin reaches them.</source>
        <translation>%1, die ext4 für seine Metadaten zurückhält, werden nicht erreicht; dravik wipe-free --reach-ext4-margin erreicht sie.</translation>
    </message>
    <message>
        <source>While it is full, other programs&apos; writes to this volume can fail.</source>
        <translation>Solange er voll ist, können Schreibvorgänge anderer Programme auf diesem Datenträger fehlschlagen.</translation>
    </message>
    <message>
        <source>Wiped the free space of volume %1: %2 written in %3, the volume full for %4 s.</source>
        <extracomment>%1: the volume&apos;s root folder; %2: the bytes written; %3: the time taken (&quot;1:23&quot;); %4: the seconds the volume was full (&quot;0.4&quot;).</extracomment>
        <translation>Freier Speicherplatz von Datenträger %1 bereinigt: %2 in %3 geschrieben, der Datenträger %4 s lang voll.</translation>
    </message>
    <message>
        <source>Wiped %1 of %2 free on volume %3 in %4, the volume full for %5 s</source>
        <extracomment>%1: the bytes written; %2: the free space; %3: the volume&apos;s root folder; %4: the time taken (&quot;1:23&quot;); %5: the seconds the volume was full (&quot;0.4&quot;). Other clauses may follow, after &quot;; &quot;.</extracomment>
        <translation>%1 von %2 freiem Speicherplatz auf Datenträger %3 in %4 bereinigt, der Datenträger %5 s lang voll</translation>
    </message>
    <message>
        <source>Wiped %1 of %2 free on volume %3 in %4</source>
        <extracomment>%1: the bytes written; %2: the free space; %3: the volume&apos;s root folder; %4: the time taken (&quot;1:23&quot;). Other clauses follow, after &quot;; &quot;.</extracomment>
        <translation>%1 von %2 freiem Speicherplatz auf Datenträger %3 in %4 bereinigt</translation>
    </message>
    <message>
        <source>%1 reachable only as root were not: files removed recently may be there; a wipe as administrator reaches them</source>
        <extracomment>A clause after &quot;; &quot;. %1: the bytes not reached.</extracomment>
        <translation>%1, nur als root erreichbar, wurden nicht erreicht: Dort können kürzlich entfernte Dateien liegen; eine Bereinigung als Administrator erreicht sie</translation>
    </message>
    <message>
        <source>%1 reachable only as root were not: files removed recently may be there; %2 reaches them</source>
        <extracomment>A clause after &quot;; &quot;. %1: the bytes not reached; %2: the command that reaches them.</extracomment>
        <translation>%1, nur als root erreichbar, wurden nicht erreicht: Dort können kürzlich entfernte Dateien liegen; %2 erreicht sie</translation>
    </message>
    <message>
        <source>%1 ext4 keeps for its metadata were not: files removed recently may be there; %2 reaches them</source>
        <extracomment>A clause after &quot;; &quot;. %1: the bytes not reached; %2: the command that reaches them.</extracomment>
        <translation>%1, die ext4 für seine Metadaten zurückhält, wurden nicht erreicht: Dort können kürzlich entfernte Dateien liegen; %2 erreicht sie</translation>
    </message>
    <message>
        <source>the volume never said it was full: some free space may not have been reached</source>
        <extracomment>The last clause, after &quot;; &quot;.</extracomment>
        <translation>der Datenträger meldete nie, voll zu sein: Ein Teil des freien Speicherplatzes wurde womöglich nicht erreicht</translation>
    </message>
    <message>
        <source>The journal (%1) was rewritten: its old copies of names are overwritten.</source>
        <translation>Das Journal (%1) wurde neu geschrieben: Seine alten Kopien von Namen sind überschrieben.</translation>
    </message>
    <message>
        <source>Not reached: the journal could not be rewritten (%1: %2); old copies of names may remain in it.</source>
        <extracomment>%1: the step that failed; %2: the system&apos;s reason.</extracomment>
        <translation>Nicht erreicht: Das Journal konnte nicht neu geschrieben werden (%1: %2); alte Kopien von Namen können darin bleiben.</translation>
    </message>
    <message>
        <source>Not reached: cells the device set aside; run as root to have the free space discarded.</source>
        <translation>Nicht erreicht: Zellen, die das Gerät beiseitegelegt hat; führen Sie Dravik als root aus, damit der freie Speicherplatz verworfen wird (discard).</translation>
    </message>
    <message>
        <source>The device was not asked to discard the free space: %1.</source>
        <translation>Das Gerät wurde nicht aufgefordert, den freien Speicherplatz zu verwerfen: %1.</translation>
    </message>
    <message>
        <source>The device was asked to discard %1 of free space; what it does with cells it set aside is its own.</source>
        <translation>Das Gerät wurde aufgefordert, %1 freien Speicherplatz zu verwerfen; was es mit beiseitegelegten Zellen tut, entscheidet es selbst.</translation>
    </message>
    <message>
        <source>Not reached: %1 kept for root.</source>
        <translation>Nicht erreicht: %1, die für root reserviert sind.</translation>
    </message>
    <message>
        <source>Not reached: %1 ext4 keeps for its metadata.</source>
        <translation>Nicht erreicht: %1, die ext4 für seine Metadaten zurückhält.</translation>
    </message>
    <message>
        <source>ext4&apos;s metadata margin could not be put back (see the log); it is back at the next mount.</source>
        <translation>Die Metadaten-Reserve von ext4 konnte nicht wiederhergestellt werden (siehe Protokoll); beim nächsten Einhängen ist sie wieder da.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %1 entries that earlier wipes which ended early had left in %2.</source>
        <extracomment>%1: how many entries; %2: the folder.</extracomment>
        <translation>
            <numerusform>%1 Eintrag entfernt, den eine vorzeitig beendete frühere Bereinigung in %2 hinterlassen hatte.</numerusform>
            <numerusform>%1 Einträge entfernt, die vorzeitig beendete frühere Bereinigungen in %2 hinterlassen hatten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JournalChurn</name>
    <message>
        <source>make its private folder</source>
        <translation>seinen eigenen Ordner anlegen</translation>
    </message>
    <message>
        <source>open its private folder</source>
        <translation>seinen eigenen Ordner öffnen</translation>
    </message>
    <message>
        <source>remove its private folder</source>
        <translation>seinen eigenen Ordner entfernen</translation>
    </message>
    <message>
        <source>commit a change</source>
        <translation>eine Änderung festschreiben</translation>
    </message>
    <message>
        <source>read the journal&apos;s figures</source>
        <translation>die Kennzahlen des Journals lesen</translation>
    </message>
    <message>
        <source>drive the journal</source>
        <translation>das Journal voranbringen</translation>
    </message>
    <message>
        <source>remove a folder</source>
        <translation>einen Ordner entfernen</translation>
    </message>
    <message>
        <source>make a folder</source>
        <translation>einen Ordner anlegen</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dravik is already running, launch another instance of it now?</source>
        <translation>Dravik wird bereits ausgeführt.  Jetzt eine weitere Instanz starten?</translation>
    </message>
    <message>
        <source>ALREADY RUNNING</source>
        <translation>LÄUFT BEREITS</translation>
    </message>
</context>
<context>
    <name>MarkPlan</name>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>None of these could be found, so nothing is marked:</source>
        <translation>Keiner dieser Pfade wurde gefunden, daher ist nichts markiert:</translation>
    </message>
    <message>
        <source>The folder %1 was opened to be erased whole; nothing else is marked with it.  These were left out; erase them separately:</source>
        <translation>Der Ordner %1 wurde geöffnet, um ihn als Ganzes zu vernichten; nichts anderes wird mit ihm markiert.  Diese wurden ausgelassen; vernichten Sie sie einzeln:</translation>
    </message>
    <message>
        <source>A folder is not marked with files: it is erased whole, opened on its own (Delete with nothing marked).  These folders were left out:</source>
        <extracomment>&quot;Delete&quot; is the File menu&apos;s command.</extracomment>
        <translation>Ein Ordner wird nicht zusammen mit Dateien markiert: Er wird als Ganzes vernichtet und dazu für sich allein geöffnet (Löschen, ohne etwas zu markieren).  Diese Ordner wurden ausgelassen:</translation>
    </message>
    <message>
        <source>Only files in %1 can be marked at a time.  These were left out; erase them separately:</source>
        <translation>Es können jeweils nur Dateien in %1 markiert werden.  Diese wurden ausgelassen; vernichten Sie sie einzeln:</translation>
    </message>
    <message>
        <source>These could not be found:</source>
        <translation>Diese wurden nicht gefunden:</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 PiB</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 EiB</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1%  %2 of %3</source>
        <extracomment>The progress line&apos;s start: the percentage done (right-justified in three places), two blanks, then the bytes written of all to write.</extracomment>
        <translation>%1&#xa0;%  %2 von %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 file(s)</source>
        <translation>
            <numerusform>%1 von %2 Datei</numerusform>
            <numerusform>%1 von %2 Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/s, %2 left</source>
        <extracomment>The pace and the time left: &quot;85.3 MiB/s, 0:21 left&quot;.</extracomment>
        <translation>%1/s, noch %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The pace alone: &quot;85.3 MiB/s&quot;.</extracomment>
        <translation>%1/s</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Nothing was under the name any more when it was looked at before the question.</source>
        <translation>Unter dem Namen war nichts mehr, als er vor der Frage geprüft wurde.</translation>
    </message>
    <message>
        <source>lies on %1, a file system of the kernel&apos;s settings and information, not of data on a disk; nothing there is erased</source>
        <extracomment>Why a path named is refused, after the path: %1 is the file system&apos;s name (proc, sysfs).</extracomment>
        <translation>liegt auf %1, einem Dateisystem für Einstellungen und Informationen des Kernels, nicht für Daten auf einem Datenträger; dort wird nichts vernichtet</translation>
    </message>
    <message>
        <source>is a mount point; it is left as it is</source>
        <extracomment>Why a path named is refused, after the path.</extracomment>
        <translation>ist ein Einhängepunkt; er bleibt unverändert</translation>
    </message>
    <message>
        <source>refusing to erase &quot;.&quot; or &quot;..&quot;</source>
        <translation>das Vernichten von „.“ oder „..“ wird verweigert</translation>
    </message>
    <message>
        <source>is a folder; erase it and everything in it with --recursive</source>
        <translation>ist ein Ordner; mit --recursive wird er samt Inhalt vernichtet</translation>
    </message>
    <message>
        <source>is the root folder of a volume and is never erased; name what is in it instead</source>
        <translation>ist der Stammordner eines Datenträgers und wird nie vernichtet; nennen Sie stattdessen, was darin liegt</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1% Complete </source>
        <translation>%1&#xa0;% abgeschlossen </translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>not a file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>it would lie inside a folder being erased</source>
        <translation>er läge in einem Ordner, der vernichtet wird</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>not a file of this user&apos;s own with a single name</source>
        <translation>keine eigene Datei dieses Benutzers mit nur einem Namen</translation>
    </message>
    <message>
        <source>it is one of the files being erased</source>
        <translation>er ist eine der Dateien, die vernichtet werden</translation>
    </message>
    <message>
        <source>dravik: the report %1 cannot be written (%2); nothing was erased
</source>
        <translation>dravik: Der Bericht %1 kann nicht geschrieben werden (%2); es wurde nichts vernichtet
</translation>
    </message>
    <message>
        <source>dravik: the report %1 cannot be written (%2); nothing was written
</source>
        <translation>dravik: Der Bericht %1 kann nicht geschrieben werden (%2); es wurde nichts geschrieben
</translation>
    </message>
    <message>
        <source>dravik: the report %1 could not be written: %2
</source>
        <translation>dravik: Der Bericht %1 konnte nicht geschrieben werden: %2
</translation>
    </message>
</context>
<context>
    <name>RunRecord</name>
    <message>
        <source>%1: %2</source>
        <extracomment>An item&apos;s state and why it ended so: &quot;Data overwritten, name kept: Permission denied&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Vernichtet</translation>
    </message>
    <message>
        <source>Data overwritten, name kept</source>
        <translation>Daten überschrieben, Name behalten</translation>
    </message>
    <message numerus="yes">
        <source>Partly overwritten (%1 of %2 byte(s)), name kept</source>
        <translation>
            <numerusform>Teilweise überschrieben (%1 von %2 Byte), Name behalten</numerusform>
            <numerusform>Teilweise überschrieben (%1 von %2 Byte), Name behalten</numerusform>
        </translation>
    </message>
    <message>
        <source>Not touched</source>
        <translation>Nicht angetastet</translation>
    </message>
    <message>
        <source>Gone before it was reached</source>
        <translation>Verschwunden, bevor es an der Reihe war</translation>
    </message>
    <message>
        <source>Name removed</source>
        <translation>Name entfernt</translation>
    </message>
    <message>
        <source>Partly erased</source>
        <translation>Teilweise vernichtet</translation>
    </message>
    <message>
        <source>Changed by another program during the erase, name kept</source>
        <translation>Während des Vernichtens von einem anderen Programm geändert, Name behalten</translation>
    </message>
    <message>
        <source>Its data is kept by another name that was not chosen.</source>
        <translation>Die Daten bleiben unter einem anderen, nicht ausgewählten Namen erhalten.</translation>
    </message>
    <message>
        <source>Not erased: the run was cancelled before it was reached.</source>
        <translation>Nicht vernichtet: Der Lauf wurde abgebrochen, bevor es an der Reihe war.</translation>
    </message>
    <message>
        <source>Changed since it was chosen (moved away or replaced): not touched.</source>
        <translation>Seit der Auswahl geändert (verschoben oder ersetzt): nicht angetastet.</translation>
    </message>
    <message>
        <source>Nothing was under the name any more when the run reached it.</source>
        <translation>Unter dem Namen war nichts mehr, als der Lauf ihn erreichte.</translation>
    </message>
    <message>
        <source>The run was cancelled before anything in this folder was erased; it is as it was.</source>
        <translation>Der Lauf wurde abgebrochen, bevor in diesem Ordner etwas vernichtet wurde; er ist unverändert.</translation>
    </message>
    <message>
        <source>Interrupted before anything in this folder was erased; it is as it was.</source>
        <translation>Unterbrochen, bevor in diesem Ordner etwas vernichtet wurde; er ist unverändert.</translation>
    </message>
    <message numerus="yes">
        <source>The run was cancelled before everything in this folder was erased: %1 of its files was erased; the others are still there.</source>
        <translation>
            <numerusform>Der Lauf wurde abgebrochen, bevor alles in diesem Ordner vernichtet war: %1 seiner Dateien wurde vernichtet; die anderen sind noch da.</numerusform>
            <numerusform>Der Lauf wurde abgebrochen, bevor alles in diesem Ordner vernichtet war: %1 seiner Dateien wurden vernichtet; die anderen sind noch da.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Interrupted before everything in this folder was erased: %1 of its files was erased; the others are still there.</source>
        <translation>
            <numerusform>Unterbrochen, bevor alles in diesem Ordner vernichtet war: %1 seiner Dateien wurde vernichtet; die anderen sind noch da.</numerusform>
            <numerusform>Unterbrochen, bevor alles in diesem Ordner vernichtet war: %1 seiner Dateien wurden vernichtet; die anderen sind noch da.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptErase</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s)</source>
        <translation>
            <numerusform>%1 Ordner</numerusform>
            <numerusform>%1 Ordner</numerusform>
        </translation>
    </message>
    <message>
        <source>dravik: interrupted again: stopping the files begun at their next block
</source>
        <translation>dravik: erneut unterbrochen: Die begonnenen Dateien werden an ihrem nächsten Block angehalten
</translation>
    </message>
    <message>
        <source>The trash is empty.
</source>
        <translation>Der Papierkorb ist leer.
</translation>
    </message>
    <message>
        <source>dravik: not erasing without --yes: standard input is not a terminal, so no one can answer the question
</source>
        <translation>dravik: ohne --yes wird nichts vernichtet: Die Standardeingabe ist kein Terminal, also kann niemand die Frage beantworten
</translation>
    </message>
    <message>
        <source>Nothing was erased.
</source>
        <translation>Es wurde nichts vernichtet.
</translation>
    </message>
    <message>
        <source>dravik: about to erase %1 (%2) and remove %3:
</source>
        <translation>dravik: Bereit, %1 (%2) zu vernichten und %3 zu entfernen:
</translation>
    </message>
    <message>
        <source>dravik: about to erase %1 (%2):
</source>
        <translation>dravik: Bereit, %1 (%2) zu vernichten:
</translation>
    </message>
    <message>
        <source>%1 (with everything in it)</source>
        <translation>%1 (mit seinem gesamten Inhalt)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>They cannot be got back.  Erase them? [y/N] </source>
        <extracomment>The answers read are y and yes, whatever the language: the [y/N] stays as it is.</extracomment>
        <translation>Sie lassen sich nicht wiederherstellen.  Jetzt vernichten? [y/N] </translation>
    </message>
    <message>
        <source>removed folder %1
</source>
        <translation>Ordner entfernt: %1
</translation>
    </message>
    <message>
        <source>removed %1 (a link or special file: removed as a name, not opened)
</source>
        <translation>entfernt: %1 (eine Verknüpfung oder spezielle Datei: als Name entfernt, nicht geöffnet)
</translation>
    </message>
    <message>
        <source>erased %1
</source>
        <translation>vernichtet: %1
</translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s) partly erased</source>
        <translation>
            <numerusform>%1 Ordner teilweise vernichtet</numerusform>
            <numerusform>%1 Ordner teilweise vernichtet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 path(s) named that could not be erased</source>
        <translation>
            <numerusform>%1 angegebener Pfad, der nicht vernichtet werden konnte</numerusform>
            <numerusform>%1 angegebene Pfade, die nicht vernichtet werden konnten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) changed since they were named</source>
        <translation>
            <numerusform>%1 Datei, die sich seit der Angabe geändert hat</numerusform>
            <numerusform>%1 Dateien, die sich seit der Angabe geändert haben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) changed by another program during the erase</source>
        <translation>
            <numerusform>%1 Datei, die während des Vernichtens von einem anderen Programm geändert wurde</numerusform>
            <numerusform>%1 Dateien, die während des Vernichtens von einem anderen Programm geändert wurden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) gone before they were reached</source>
        <translation>
            <numerusform>%1 Datei, die verschwunden war, bevor sie an der Reihe war</numerusform>
            <numerusform>%1 Dateien, die verschwunden waren, bevor sie an der Reihe waren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the data of %1 file(s) with other hard links</source>
        <translation>
            <numerusform>die Daten von %1 Datei mit weiteren Hardlinks</numerusform>
            <numerusform>die Daten von %1 Dateien mit weiteren Hardlinks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the data of %1 file(s) kept by names that were not chosen</source>
        <translation>
            <numerusform>die Daten von %1 Datei, die durch nicht ausgewählte Namen erhalten bleiben</numerusform>
            <numerusform>die Daten von %1 Dateien, die durch nicht ausgewählte Namen erhalten bleiben</numerusform>
        </translation>
    </message>
    <message>
        <source>everything not reached before the interruption</source>
        <translation>alles, was vor der Unterbrechung nicht erreicht wurde</translation>
    </message>
    <message numerus="yes">
        <source>dravik: interrupted: finishing %1 file(s) already begun (interrupt again to stop them at once)
</source>
        <translation>
            <numerusform>dravik: unterbrochen: %1 bereits begonnene Datei wird noch abgeschlossen (erneut unterbrechen, um sie sofort anzuhalten)
</numerusform>
            <numerusform>dravik: unterbrochen: %1 bereits begonnene Dateien werden noch abgeschlossen (erneut unterbrechen, um sie sofort anzuhalten)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>erased %1 file(s) (%2)</source>
        <translation>
            <numerusform>%1 Datei (%2) vernichtet</numerusform>
            <numerusform>%1 Dateien (%2) vernichtet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, removed %2 folder(s)</source>
        <translation>
            <numerusform>%1, %2 Ordner entfernt</numerusform>
            <numerusform>%1, %2 Ordner entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>dravik: %1; left: %2
</source>
        <translation>dravik: %1; übrig: %2
</translation>
    </message>
</context>
<context>
    <name>ScriptWipeFree</name>
    <message>
        <source>journal: %1% of it rewritten</source>
        <translation>Journal: %1&#xa0;% neu geschrieben</translation>
    </message>
    <message>
        <source>handing the filled space back: the last flush</source>
        <translation>gefüllter Speicherplatz wird freigegeben: das letzte Schreiben auf den Datenträger</translation>
    </message>
    <message>
        <source>asking the device to discard the free space: %1% of the volume gone through</source>
        <translation>Gerät wird aufgefordert, den freien Speicherplatz zu verwerfen: %1&#xa0;% des Datenträgers durchlaufen</translation>
    </message>
    <message>
        <source>dravik: about to wipe the free space of this volume:
</source>
        <translation>dravik: Bereit, den freien Speicherplatz dieses Datenträgers zu bereinigen:
</translation>
    </message>
    <message>
        <source>Wipe it? [y/N] </source>
        <extracomment>The answers read are y and yes, whatever the language: the [y/N] stays as it is.</extracomment>
        <translation>Jetzt bereinigen? [y/N] </translation>
    </message>
    <message>
        <source>dravik: not wiping without --yes: standard input is not a terminal, so no one can answer the question
</source>
        <translation>dravik: ohne --yes wird nichts bereinigt: Die Standardeingabe ist kein Terminal, also kann niemand die Frage beantworten
</translation>
    </message>
    <message>
        <source>Nothing was written.
</source>
        <translation>Es wurde nichts geschrieben.
</translation>
    </message>
    <message>
        <source>the question was answered No</source>
        <translation>die Frage wurde mit Nein beantwortet</translation>
    </message>
    <message>
        <source>dravik: interrupted: the fill was let go at once; %1 of %2 free had been overwritten
</source>
        <translation>dravik: unterbrochen: Die Füllung wurde sofort freigegeben; %1 von %2 freiem Speicherplatz waren überschrieben
</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>The reason in the report of a wipe interrupted while it filled the free space.</extracomment>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>dravik: interrupted: the free space was wiped; the journal was not yet rewritten, so old copies of names may remain in it
</source>
        <translation>dravik: unterbrochen: Der freie Speicherplatz wurde bereinigt; das Journal wurde noch nicht neu geschrieben, daher können darin alte Kopien von Namen verbleiben
</translation>
    </message>
    <message>
        <source>interrupted while the journal was rewritten</source>
        <translation>unterbrochen, während das Journal neu geschrieben wurde</translation>
    </message>
    <message>
        <source>dravik: interrupted: the free space was wiped and the journal rewritten; the device was not asked to discard all of the free space
</source>
        <translation>dravik: unterbrochen: Der freie Speicherplatz wurde bereinigt und das Journal neu geschrieben; das Gerät wurde nicht aufgefordert, den gesamten freien Speicherplatz zu verwerfen
</translation>
    </message>
    <message>
        <source>interrupted while the free space was discarded</source>
        <translation>unterbrochen, während der freie Speicherplatz verworfen wurde</translation>
    </message>
    <message>
        <source>dravik: wipe-free: volume %1: %2; the fill was let go
</source>
        <translation>dravik: wipe-free: Datenträger %1: %2; die Füllung wurde freigegeben
</translation>
    </message>
    <message numerus="yes">
        <source>filled %1, then %2 one-block files; flushed and let go
</source>
        <translation>
            <numerusform>%1 gefüllt, danach %2 Datei aus einem Block; auf den Datenträger geschrieben und freigegeben
</numerusform>
            <numerusform>%1 gefüllt, danach %2 Dateien aus je einem Block; auf den Datenträger geschrieben und freigegeben
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>journal: %1 changes committed
</source>
        <translation>
            <numerusform>Journal: %1 Änderung festgeschrieben
</numerusform>
            <numerusform>Journal: %1 Änderungen festgeschrieben
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpecialFiles</name>
    <message>
        <source>Some files marked to delete have attributes set that indicate they are &quot;special&quot; files.  Files with attributes such as &quot;ReadOnly&quot;, &quot;Hidden&quot;, and &quot;System&quot; are generally not meant to be deleted.  Sometimes these files can be essential to your operating system or other programs and deleting them can have harmful consequences.  On the other hand, certain programs (or viruses) may have flagged these files improperly.  The main point in this message is to give you the opportunity to be absolutely sure you have only marked files that you intend to delete since getting them back after deletion will not be possible!</source>
        <extracomment>&quot;ReadOnly&quot;, &quot;Hidden&quot; and &quot;System&quot; are the words the file list shows for these attributes.</extracomment>
        <translation>Einige zum Löschen markierte Dateien haben Attribute, die sie als „spezielle“ Dateien kennzeichnen.  Dateien mit Attributen wie „Schreibgeschützt“, „Versteckt“ und „System“ sind in der Regel nicht zum Löschen gedacht.  Manchmal sind diese Dateien für Ihr Betriebssystem oder andere Programme unverzichtbar, und sie zu löschen kann schädliche Folgen haben.  Andererseits haben manche Programme (oder Viren) diese Dateien womöglich zu Unrecht so gekennzeichnet.  Diese Meldung soll Ihnen vor allem Gelegenheit geben, sich zu vergewissern, dass Sie nur Dateien markiert haben, die Sie wirklich löschen möchten, denn nach dem Löschen lassen sie sich nicht wiederherstellen!</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to delete all selected files now?</source>
        <translation>Möchten Sie wirklich alle ausgewählten Dateien jetzt löschen?</translation>
    </message>
    <message>
        <source>SPECIAL FILES HAVE BEEN MARKED</source>
        <translation>SPEZIELLE DATEIEN WURDEN MARKIERT</translation>
    </message>
</context>
<context>
    <name>VolumeVerdict</name>
    <message>
        <source>an unknown file system</source>
        <extracomment>Stands for the file system&apos;s name (&quot;ext4&quot;) at the start of a volume&apos;s line.</extracomment>
        <translation>ein unbekanntes Dateisystem</translation>
    </message>
    <message>
        <source>%1 on a spinning disk</source>
        <extracomment>%1: the file system (&quot;ext4&quot;, &quot;btrfs (copy-on-write)&quot;).</extracomment>
        <translation>%1 auf einer Magnetfestplatte</translation>
    </message>
    <message>
        <source>%1 on an SSD or flash drive</source>
        <extracomment>%1: the file system (&quot;ext4&quot;, &quot;btrfs (copy-on-write)&quot;).</extracomment>
        <translation>%1 auf einer SSD oder einem Flash-Speicher</translation>
    </message>
    <message>
        <source>%1 (memory only): nothing here reaches a disk; the files live in memory, and in swap if the system uses it.</source>
        <translation>%1 (nur Arbeitsspeicher): Nichts hier erreicht einen Datenträger; die Dateien liegen im Arbeitsspeicher und, wenn das System ihn nutzt, im Auslagerungsspeicher.</translation>
    </message>
    <message>
        <source>%1, in a folder synced to a cloud service: the service and the other synced devices keep copies the erase cannot reach.</source>
        <translation>%1, in einem mit einem Cloud-Dienst synchronisierten Ordner: Der Dienst und die anderen synchronisierten Geräte behalten Kopien, die das Vernichten nicht erreicht.</translation>
    </message>
    <message>
        <source>%1 (stacked on another file system): the erase reaches the upper layer only; files of a lower layer are not touched.</source>
        <translation>%1 (über einem anderen Dateisystem): Das Vernichten erreicht nur die obere Schicht; Dateien einer unteren Schicht bleiben unberührt.</translation>
    </message>
    <message>
        <source>%1 (network or cloud): the server keeps the files and may keep copies or snapshots the erase cannot reach.</source>
        <translation>%1 (Netzwerk oder Cloud): Der Server hält die Dateien und behält womöglich Kopien oder Snapshots, die das Vernichten nicht erreicht.</translation>
    </message>
    <message>
        <source>%1 (FUSE): a program behind it stores the files and may keep copies the erase cannot reach.</source>
        <translation>%1 (FUSE): Ein Programm dahinter speichert die Dateien und behält womöglich Kopien, die das Vernichten nicht erreicht.</translation>
    </message>
    <message>
        <source>%1 (log-structured)</source>
        <translation>%1 (log-strukturiert)</translation>
    </message>
    <message>
        <source>%1 (copy-on-write)</source>
        <translation>%1 (Copy-on-Write)</translation>
    </message>
    <message>
        <source>%1: the overwrite goes to new blocks; the old ones stay on the disk until they are reused.</source>
        <translation>%1: Das Überschreiben landet in neuen Blöcken; die alten bleiben auf dem Datenträger, bis sie wiederverwendet werden.</translation>
    </message>
    <message>
        <source>Full-disk encryption protects them.</source>
        <translation>Eine Vollverschlüsselung des Datenträgers schützt sie.</translation>
    </message>
    <message>
        <source>%1: files here share blocks with copies (reflinks): their overwrite goes to new blocks and the shared old ones stay.</source>
        <translation>%1: Dateien hier teilen Blöcke mit Kopien (Reflinks): Ihr Überschreiben landet in neuen Blöcken, und die geteilten alten bleiben.</translation>
    </message>
    <message>
        <source>%1: Dravik does not know how this file system stores data; the erase may not reach every copy.</source>
        <translation>%1: Dravik weiß nicht, wie dieses Dateisystem Daten speichert; das Vernichten erreicht womöglich nicht jede Kopie.</translation>
    </message>
    <message>
        <source>%1: flash keeps old cells the erase cannot reach; full-disk encryption protects them.</source>
        <translation>%1: Flash-Speicher behält alte Zellen, die das Vernichten nicht erreicht; eine Vollverschlüsselung des Datenträgers schützt sie.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; blocks, but old contents may stay in the journal for a while.</source>
        <translation>%1: Das Vernichten überschreibt die Blöcke der Dateien, aber alte Inhalte können eine Weile im Journal bleiben.</translation>
    </message>
    <message>
        <source>%1 with data=journal</source>
        <translation>%1 mit data=journal</translation>
    </message>
    <message>
        <source>%1 (copy-on-write switched off in this folder)</source>
        <translation>%1 (Copy-on-Write in diesem Ordner abgeschaltet)</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks.</source>
        <translation>%1: Das Vernichten überschreibt die eigenen Blöcke der Dateien.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks, except blocks a snapshot still shares.</source>
        <translation>%1: Das Vernichten überschreibt die eigenen Blöcke der Dateien, außer Blöcken, die ein Snapshot noch teilt.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks (the kind of disk could not be told; on flash, old cells may keep the data).</source>
        <translation>%1: Das Vernichten überschreibt die eigenen Blöcke der Dateien (die Art des Datenträgers ließ sich nicht feststellen; auf Flash-Speicher können alte Zellen die Daten behalten).</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks, except blocks a snapshot still shares (the kind of disk could not be told; on flash, old cells may keep the data).</source>
        <translation>%1: Das Vernichten überschreibt die eigenen Blöcke der Dateien, außer Blöcken, die ein Snapshot noch teilt (die Art des Datenträgers ließ sich nicht feststellen; auf Flash-Speicher können alte Zellen die Daten behalten).</translation>
    </message>
</context>
<context>
    <name>WhatGoes</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s)</source>
        <translation>
            <numerusform>%1 Ordner</numerusform>
            <numerusform>%1 Ordnern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 EB</translation>
    </message>
    <message>
        <source>%1, %2, in %3</source>
        <translation>%1, %2, in %3</translation>
    </message>
    <message>
        <source>the folder %1 with %2 and %3</source>
        <translation>der Ordner %1 mit %2 und %3</translation>
    </message>
</context>
<context>
    <name>WindowWipes</name>
    <message>
        <source>Wipe Free Space</source>
        <translation>Freien Speicherplatz bereinigen</translation>
    </message>
    <message>
        <source>The free space cannot be wiped: %1.</source>
        <translation>Der freie Speicherplatz kann nicht bereinigt werden: %1.</translation>
    </message>
    <message>
        <source>Wipe the free space of this volume now?</source>
        <translation>Den freien Speicherplatz dieses Datenträgers jetzt bereinigen?</translation>
    </message>
    <message>
        <source>Wiping Free Space ...</source>
        <translation>Freier Speicherplatz wird bereinigt ...</translation>
    </message>
    <message>
        <source>Volume: %1</source>
        <translation>Datenträger: %1</translation>
    </message>
    <message>
        <source>Free Space to Fill: %1</source>
        <translation>Zu füllender Speicherplatz: %1</translation>
    </message>
    <message>
        <source>Filling the free space of: %1</source>
        <translation>Freier Speicherplatz wird gefüllt auf: %1</translation>
    </message>
    <message>
        <source>Bytes Written: %1</source>
        <translation>Geschriebene Bytes: %1</translation>
    </message>
    <message>
        <source>Handing the filled space back on: %1</source>
        <translation>Gefüllter Speicherplatz wird freigegeben auf: %1</translation>
    </message>
    <message>
        <source>Rewriting the journal of: %1</source>
        <translation>Journal wird neu geschrieben auf: %1</translation>
    </message>
    <message>
        <source>Journal Bytes Rewritten: %1</source>
        <translation>Neu geschriebene Journal-Bytes: %1</translation>
    </message>
    <message>
        <source>Discarding the free space of: %1</source>
        <translation>Freier Speicherplatz wird verworfen auf: %1</translation>
    </message>
    <message>
        <source>Volume Bytes Gone Through: %1</source>
        <translation>Durchlaufene Bytes des Datenträgers: %1</translation>
    </message>
    <message>
        <source>%1% Complete </source>
        <translation>%1&#xa0;% abgeschlossen </translation>
    </message>
    <message>
        <source>Wipe cancelled: the fill was let go at once.  %1 of %2 free had been overwritten.</source>
        <translation>Bereinigung abgebrochen: Die Füllung wurde sofort freigegeben.  %1 von %2 freiem Speicherplatz waren überschrieben.</translation>
    </message>
    <message>
        <source>Wipe cancelled: the free space was wiped and the journal rewritten, but the device was not asked to discard all of the free space.</source>
        <translation>Bereinigung abgebrochen: Der freie Speicherplatz wurde bereinigt und das Journal neu geschrieben, aber das Gerät wurde nicht aufgefordert, den gesamten freien Speicherplatz zu verwerfen.</translation>
    </message>
    <message>
        <source>Wipe cancelled: the free space was wiped, but the journal was not yet rewritten, so old copies of names may remain in it.</source>
        <translation>Bereinigung abgebrochen: Der freie Speicherplatz wurde bereinigt, aber das Journal noch nicht neu geschrieben, daher können darin alte Kopien von Namen verbleiben.</translation>
    </message>
    <message>
        <source>The free space could not be wiped (%1); the fill was let go.</source>
        <translation>Der freie Speicherplatz konnte nicht bereinigt werden (%1); die Füllung wurde freigegeben.</translation>
    </message>
    <message>
        <source>%1 of the free space of volume %2 are kept for the administrator and were not reached: files removed recently may be there.</source>
        <translation>%1 des freien Speicherplatzes auf dem Datenträger %2 sind für den Administrator reserviert und wurden nicht erreicht: Dort können kürzlich entfernte Dateien liegen.</translation>
    </message>
    <message>
        <source>Wipe the free space again as administrator to reach them?  You will be asked for an administrator&apos;s password; once begun, that wipe cannot be cancelled from here.</source>
        <translation>Den freien Speicherplatz erneut als Administrator bereinigen, um ihn zu erreichen?  Sie werden nach einem Administratorpasswort gefragt; einmal begonnen, lässt sich diese Bereinigung von hier aus nicht abbrechen.</translation>
    </message>
    <message>
        <source>Wiping as administrator the free space of: %1</source>
        <translation>Freier Speicherplatz wird als Administrator bereinigt auf: %1</translation>
    </message>
    <message>
        <source>Your own wipe of volume %1 stands; sudo dravik wipe-free %2 in a terminal reaches the rest.</source>
        <translation>Ihre eigene Bereinigung des Datenträgers %1 bleibt bestehen; sudo dravik wipe-free %2 in einem Terminal erreicht den Rest.</translation>
    </message>
    <message>
        <source>pkexec, which asks for an administrator&apos;s password, is not installed.</source>
        <translation>pkexec, das nach einem Administratorpasswort fragt, ist nicht installiert.</translation>
    </message>
    <message>
        <source>pkexec could not be started: %1.</source>
        <translation>pkexec konnte nicht gestartet werden: %1.</translation>
    </message>
    <message>
        <source>the administrator&apos;s authorisation was refused or dismissed.</source>
        <translation>Die Autorisierung als Administrator wurde verweigert oder abgebrochen.</translation>
    </message>
    <message>
        <source>polkit could not ask for an administrator&apos;s authorisation.</source>
        <translation>polkit konnte keine Autorisierung als Administrator anfordern.</translation>
    </message>
    <message>
        <source>polkit could not ask for an administrator&apos;s authorisation (%1).</source>
        <translation>polkit konnte keine Autorisierung als Administrator anfordern (%1).</translation>
    </message>
    <message>
        <source>The free space kept for the administrator was not wiped: %1</source>
        <translation>Der für den Administrator reservierte freie Speicherplatz wurde nicht bereinigt: %1</translation>
    </message>
    <message>
        <source>As administrator:</source>
        <translation>Als Administrator:</translation>
    </message>
    <message>
        <source>Erase the Trash</source>
        <translation>Papierkorb vernichten</translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>Der Papierkorb ist leer.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1, in %2</source>
        <extracomment>%1: the size of the items, %2: the trash folders they lie in (&quot;2 trash folders&quot;).</extracomment>
        <translation>
            <numerusform>%n Element, %1, in %2</numerusform>
            <numerusform>%n Elemente, %1, in %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trash folder(s)</source>
        <translation>
            <numerusform>%n Papierkorbordner</numerusform>
            <numerusform>%n Papierkorbordnern</numerusform>
        </translation>
    </message>
    <message>
        <source>Erase everything in the trash now?</source>
        <translation>Jetzt alles im Papierkorb vernichten?</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY erase every file and folder in the trash, and the records of where they came from.  They cannot be got back.</source>
        <translation>Mit „Ja“ werden alle Dateien und Ordner im Papierkorb ENDGÜLTIG vernichtet, ebenso die Angaben zu ihrer Herkunft.  Sie lassen sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>Erasing Files ...</source>
        <translation>Dateien werden vernichtet ...</translation>
    </message>
</context>
<context>
    <name>dravik::DriveSelector</name>
    <message>
        <source>Drive not ready</source>
        <translation>Laufwerk nicht bereit</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>FEHLER: %1</translation>
    </message>
</context>
<context>
    <name>dravik::HelpViewer</name>
    <message>
        <source>Dravik Help</source>
        <translation>Dravik-Hilfe</translation>
    </message>
    <message>
        <source>Help document</source>
        <translation>Hilfedokument</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be found.</source>
        <translation>Das Hilfedokument „%1“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>dravik::LeftListWindow</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>In folder</source>
        <translation>Im Ordner</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the list (or the selected lines) as text</source>
        <translation>Die Liste (oder die markierten Zeilen) als Text kopieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>dravik::QuickStart</name>
    <message>
        <source>Choose the file(s) or the entire folder you want to delete, then select &quot;Delete Selected Items&quot; from the &amp;File pull-down menu (or press the &quot;Delete&quot; key on your keyboard).  Dravik will kick into action and securely delete the file(s) you have selected.</source>
        <translation>Markieren Sie die Datei(en) oder den ganzen Ordner, die Sie löschen möchten, und wählen Sie im Menü &amp;Datei „Markierte Elemente löschen“ (oder drücken Sie die Taste „Entf“). Dravik legt sofort los und löscht die markierte(n) Datei(en) sicher.</translation>
    </message>
    <message>
        <source>You may delete just one file, or mark and delete multiple files using the usual desktop conventions.  Pressing Shift and clicking the mouse or pressing Shift and one of the arrow keys extends the selection from the previously selected item to the current item. Pressing Ctrl and clicking the mouse selects or deselects individual items in the list.</source>
        <translation>Sie können eine einzelne Datei löschen oder wie auf dem Desktop üblich mehrere Dateien markieren und löschen. Umschalt+Mausklick oder Umschalt+Pfeiltaste erweitert die Auswahl vom zuvor markierten bis zum aktuellen Element. Strg+Mausklick markiert einzelne Elemente der Liste oder hebt ihre Markierung auf.</translation>
    </message>
    <message>
        <source>To quickly delete only one file, just double click on the file name.</source>
        <translation>Um schnell nur eine Datei zu löschen, doppelklicken Sie einfach auf ihren Namen.</translation>
    </message>
    <message>
        <source>If you would like to, you can point to a specific folder when Dravik first starts: just include that folder as part of the command line with the parameter &quot;folder=&quot;.  (for example, &quot;dravik folder=/home/me/secret data&quot;).</source>
        <translation>Wenn Sie möchten, können Sie Dravik beim Start gleich einen bestimmten Ordner öffnen lassen: Geben Sie diesen Ordner einfach mit dem Parameter „folder=“ auf der Befehlszeile an (zum Beispiel „dravik folder=/home/ich/geheime Daten“).</translation>
    </message>
    <message>
        <source>Whether you are deleting a single file, several files, or an entire folder, a confirmation screen will keep you from erasing and deleting files accidently.  Do NOT answer yes to the confirmation question unless you are ABSOLUTELY SURE you have selected only the folders and/or files you want to delete.  Obviously, due to the whole intent of Dravik, getting folders or files back after you have deleted them will not be possible!!!</source>
        <translation>Ob Sie eine einzelne Datei, mehrere Dateien oder einen ganzen Ordner löschen: Eine Bestätigungsabfrage bewahrt Sie davor, Dateien versehentlich zu vernichten und zu löschen. Antworten Sie auf die Bestätigungsfrage NUR DANN mit Ja, wenn Sie ABSOLUT SICHER sind, dass Sie nur die Ordner und/oder Dateien markiert haben, die Sie löschen möchten. Da Dravik genau dafür gemacht ist, lassen sich gelöschte Ordner oder Dateien natürlich nicht zurückholen!!!</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>Do not &amp;show this &quot;Quick Start&quot; information automatically at startup..</source>
        <translation>„Schnellstart“ beim Programmstart nicht mehr automatisch an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>dravik::StatusForm</name>
    <message>
        <source>%1%</source>
        <extracomment>The progress bar&apos;s value as a screen reader says it: a percentage.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Erasing Files ...</source>
        <translation>Dateien werden vernichtet ...</translation>
    </message>
    <message>
        <source>======= ANALYZING FILES TO BE ERASED =======</source>
        <translation>======= DATEIEN WERDEN ANALYSIERT =======</translation>
    </message>
    <message>
        <source>Total Bytes to Erase:</source>
        <translation>Zu vernichtende Bytes:</translation>
    </message>
    <message>
        <source>Total Files to Erase:</source>
        <translation>Zu vernichtende Dateien:</translation>
    </message>
    <message>
        <source>Erasing Data in:</source>
        <translation>Daten werden vernichtet in:</translation>
    </message>
    <message>
        <source>Files Erased: 0</source>
        <translation>Vernichtete Dateien: 0</translation>
    </message>
    <message>
        <source>Erasing progress</source>
        <translation>Fortschritt des Vernichtens</translation>
    </message>
    <message>
        <source>Share of the bytes to erase that have been erased</source>
        <translation>Anteil der zu vernichtenden Bytes, die schon vernichtet sind</translation>
    </message>
    <message>
        <source>0% Complete</source>
        <translation>0&#xa0;% abgeschlossen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>dravik::about</name>
    <message>
        <source>The version history could not be opened: the file %1 is missing.</source>
        <translation>Der Versionsverlauf konnte nicht geöffnet werden: Die Datei %1 fehlt.</translation>
    </message>
    <message>
        <source>The version history could not be opened: no program is set to open the file %1.</source>
        <translation>Der Versionsverlauf konnte nicht geöffnet werden: Für die Datei %1 ist kein Programm zum Öffnen eingerichtet.</translation>
    </message>
    <message>
        <source>The version history could not be opened: no program is set to open the address %1.</source>
        <translation>Der Versionsverlauf konnte nicht geöffnet werden: Für die Adresse %1 ist kein Programm zum Öffnen eingerichtet.</translation>
    </message>
    <message>
        <source>About Dravik</source>
        <translation>Über Dravik</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © the Dravik developers.  All rights reserved.</source>
        <translation>Copyright © die Dravik-Entwickler. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Dravik is a trademark of the Dravik developers.</source>
        <translation>Dravik ist eine Marke der Dravik-Entwickler.</translation>
    </message>
    <message>
        <source>This program and its documentation are protected by copyright.  Copying them, in whole or in part, or passing them on to others without the written permission of the copyright holders is not allowed and may be prosecuted.</source>
        <translation>Dieses Programm und seine Dokumentation sind urheberrechtlich geschützt. Sie ganz oder teilweise zu vervielfältigen oder ohne schriftliche Genehmigung der Rechteinhaber an andere weiterzugeben, ist nicht gestattet und kann strafrechtlich verfolgt werden.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Check for &amp;Updates Online ...</source>
        <translation>Online nach &amp;Aktualisierungen suchen ...</translation>
    </message>
    <message>
        <source>Version History Not Opened</source>
        <translation>Versionsverlauf nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>dravik::frmConfirmDelete</name>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Delete all selected files now?</source>
        <translation>Alle ausgewählten Dateien jetzt löschen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>dravik::frmMain</name>
    <message>
        <source>Drives:</source>
        <translation>Laufwerke:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>The mounted volume whose folders are shown</source>
        <translation>Der eingehängte Datenträger, dessen Ordner angezeigt werden</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The open folder&apos;s path from the volume&apos;s root, then its subfolders; Enter opens the highlighted folder</source>
        <translation>Der Pfad des geöffneten Ordners vom Stamm des Datenträgers an, dann seine Unterordner; die Eingabetaste öffnet den hervorgehobenen Ordner</translation>
    </message>
    <message>
        <source>Sorted By: File Name</source>
        <translation>Sortiert nach: Dateiname</translation>
    </message>
    <message>
        <source>Files: 0</source>
        <translation>Dateien: 0</translation>
    </message>
    <message>
        <source>Files in this folder</source>
        <translation>Dateien in diesem Ordner</translation>
    </message>
    <message>
        <source>Mark files, then press Delete to erase them, or Shift+Delete to erase all files shown</source>
        <translation>Markieren Sie Dateien und drücken Sie dann Entf, um sie zu vernichten, oder Umschalt+Entf, um alle angezeigten Dateien zu vernichten</translation>
    </message>
    <message>
        <source>H = Hidden  |   R = Readonly   |   S = System</source>
        <extracomment>The letters are those of the file list&apos;s tags, which stay the same in every language.</extracomment>
        <translation>H = Versteckt  |   R = Schreibgeschützt   |   S = System</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Items</source>
        <translation>Markierte Elemente &amp;löschen</translation>
    </message>
    <message>
        <source>Delete &amp;All Files Shown</source>
        <translation>&amp;Alle angezeigten Dateien löschen</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Sort By Date</source>
        <translation>Nach Datum sortieren</translation>
    </message>
    <message>
        <source>Wipe &amp;Free Space...</source>
        <translation>&amp;Freien Speicherplatz bereinigen...</translation>
    </message>
    <message>
        <source>Erase the &amp;Trash...</source>
        <translation>&amp;Papierkorb vernichten...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Show &amp;Quick Start Information</source>
        <translation>&amp;Schnellstart anzeigen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Dravik</translation>
    </message>
    <message>
        <source>NOT MARKED</source>
        <translation>NICHT MARKIERT</translation>
    </message>
    <message>
        <source>Files (%1)</source>
        <translation>Dateien (%1)</translation>
    </message>
    <message>
        <source>&amp;Sort by Date</source>
        <translation>Nach &amp;Datum sortieren</translation>
    </message>
    <message>
        <source>Sorted By: Date</source>
        <translation>Sortiert nach: Datum</translation>
    </message>
    <message>
        <source>&amp;Sort by File Name</source>
        <translation>Nach &amp;Dateiname sortieren</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>dravik: the window needs a display (neither DISPLAY nor WAYLAND_DISPLAY is set); to erase from a terminal use: dravik erase [--recursive] PATH...
</source>
        <translation>dravik: Das Fenster braucht eine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); zum Vernichten im Terminal: dravik erase [--recursive] PFAD...
</translation>
    </message>
</context>
</TS>
