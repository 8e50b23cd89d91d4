<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>EraseRun</name>
    <message>
        <source>Its data could not be overwritten through its other name %1: this name was kept.</source>
        <translation>Seine Daten konnten über seinen anderen Namen %1 nicht überschrieben werden: Dieser Name wurde behalten.</translation>
    </message>
    <message>
        <source>Its data was overwritten through its other name %1.</source>
        <translation>Seine Daten wurden über seinen anderen Namen %1 überschrieben.</translation>
    </message>
    <message>
        <source>Its data was overwritten after all, through %1.</source>
        <translation>Seine Daten wurden doch noch überschrieben, über %1.</translation>
    </message>
    <message>
        <source>It is another mounted file system: nothing on it was erased, and the folders above it stay.</source>
        <translation>Es ist ein anderes eingehängtes Dateisystem: Darauf wurde nichts gelöscht, und die Ordner darüber bleiben.</translation>
    </message>
    <message>
        <source>It changed after it was listed (it was moved or replaced by a link) and was not entered.</source>
        <translation>Es hat sich nach dem Auflisten geändert (verschoben oder durch eine Verknüpfung ersetzt) und wurde nicht betreten.</translation>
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
        <translation>Während des Löschens von einem anderen Programm beschrieben: Sein Name wurde behalten.</translation>
    </message>
    <message>
        <source>Changed by another program during the erase (written to, cut, or grown): what it holds now may not all have been overwritten, so its name was kept.</source>
        <translation>Während des Löschens von einem anderen Programm geändert (beschrieben, gekürzt oder vergrößert): Was es jetzt enthält, ist womöglich nicht ganz überschrieben, daher wurde sein Name behalten.</translation>
    </message>
    <message>
        <source>It is a mount point: its data belongs to another file system and was not overwritten.</source>
        <translation>Es ist ein Einhängepunkt: Seine Daten gehören zu einem anderen Dateisystem und wurden nicht überschrieben.</translation>
    </message>
    <message>
        <source>Its data is shared with other names and was not overwritten.</source>
        <translation>Seine Daten werden mit anderen Namen geteilt und wurden nicht überschrieben.</translation>
    </message>
    <message>
        <source>After it was overwritten, its name was given to another file, which was left as it is.</source>
        <translation>Nach dem Überschreiben ging sein Name an eine andere Datei, die unverändert blieb.</translation>
    </message>
    <message>
        <source>Not overwritten: its data is shared with other names.</source>
        <translation>Nicht überschrieben: Seine Daten werden mit anderen Namen geteilt.</translation>
    </message>
    <message>
        <source>Stopped part way when the run was interrupted: the rest of it is as it was.</source>
        <translation>Mittendrin angehalten, als der Vorgang unterbrochen wurde: Der Rest ist unverändert.</translation>
    </message>
    <message>
        <source>It kept growing while it was erased: another program is writing to it.</source>
        <translation>Es wuchs während des Löschens weiter: Ein anderes Programm schreibt hinein.</translation>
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
        <translation>die Füllung auf den Datenträger bringen</translation>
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
        <translation>Die Füllung überschreibt die freien Blöcke, die das Gerät zeigt; Zellen, die das Gerät zurückgelegt oder umgelagert hat, können alte Daten behalten.</translation>
    </message>
    <message>
        <source>it lives in memory only: nothing of it is on a disk to wipe</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/run/user/1000&apos;: &quot;.</extracomment>
        <translation>er liegt nur im Arbeitsspeicher: Nichts davon liegt auf einem Datenträger, das zu bereinigen wäre</translation>
    </message>
    <message>
        <source>it is on another machine: its free space cannot be reached from here</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/mnt/share&apos;: &quot;.</extracomment>
        <translation>er liegt auf einem anderen Rechner: Sein freier Speicher ist von hier aus nicht erreichbar</translation>
    </message>
    <message>
        <source>it is stacked on another file system: wipe the free space of the one below</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/&apos;: &quot;.</extracomment>
        <translation>er liegt über einem anderen Dateisystem: Bereinigen Sie den freien Speicher des darunterliegenden</translation>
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
        <translation>Datenträger %1 hat keinen freien Speicher: Es gibt nichts zu bereinigen</translation>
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
        <translation>%1, die für root reserviert sind, werden nicht erreicht; als root ausgeführt werden sie erreicht.</translation>
    </message>
    <message>
        <source>%1 ext4 keeps for its metadata are reached: that margin is lowered for the end of the fill and put back after; meanwhile other programs&apos; delayed writes can fail.</source>
        <translation>%1, die ext4 für seine Metadaten zurückhält, werden erreicht: Diese Reserve wird für das Ende der Füllung gesenkt und danach wiederhergestellt; währenddessen können verzögerte Schreibvorgänge anderer Programme fehlschlagen.</translation>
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
        <translation>Freier Speicher von Datenträger %1 bereinigt: %2 in %3 geschrieben, der Datenträger %4 s lang voll.</translation>
    </message>
    <message>
        <source>Wiped %1 of %2 free on volume %3 in %4, the volume full for %5 s</source>
        <extracomment>%1: the bytes written; %2: the free space; %3: the volume&apos;s root folder; %4: the time taken (&quot;1:23&quot;); %5: the seconds the volume was full (&quot;0.4&quot;). Other clauses may follow, after &quot;; &quot;.</extracomment>
        <translation>%1 von %2 freiem Speicher auf Datenträger %3 in %4 bereinigt, der Datenträger %5 s lang voll</translation>
    </message>
    <message>
        <source>Wiped %1 of %2 free on volume %3 in %4</source>
        <extracomment>%1: the bytes written; %2: the free space; %3: the volume&apos;s root folder; %4: the time taken (&quot;1:23&quot;). Other clauses follow, after &quot;; &quot;.</extracomment>
        <translation>%1 von %2 freiem Speicher auf Datenträger %3 in %4 bereinigt</translation>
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
        <translation>der Datenträger meldete nie, voll zu sein: Ein Teil des freien Speichers wurde womöglich nicht erreicht</translation>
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
        <translation>Nicht erreicht: Zellen, die das Gerät zurückgelegt hat; als root ausgeführt wird der freie Speicher verworfen (discard).</translation>
    </message>
    <message>
        <source>The device was not asked to discard the free space: %1.</source>
        <translation>Das Gerät wurde nicht gebeten, den freien Speicher zu verwerfen: %1.</translation>
    </message>
    <message>
        <source>The device was asked to discard %1 of free space; what it does with cells it set aside is its own.</source>
        <translation>Das Gerät wurde gebeten, %1 freien Speicher zu verwerfen; was es mit zurückgelegten Zellen macht, ist seine Sache.</translation>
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
        <translation>liegt auf %1, einem Dateisystem für Einstellungen und Auskünfte des Kernels, nicht für Daten auf einem Datenträger; dort wird nichts gelöscht</translation>
    </message>
    <message>
        <source>is a mount point; it is left as it is</source>
        <extracomment>Why a path named is refused, after the path.</extracomment>
        <translation>ist ein Einhängepunkt; er bleibt unverändert</translation>
    </message>
    <message>
        <source>refusing to erase &quot;.&quot; or &quot;..&quot;</source>
        <translation>das Löschen von &quot;.&quot; oder &quot;..&quot; wird verweigert</translation>
    </message>
    <message>
        <source>is a folder; erase it and everything in it with --recursive</source>
        <translation>ist ein Ordner; mit --recursive wird er samt Inhalt gelöscht</translation>
    </message>
    <message>
        <source>is the root folder of a volume and is never erased; name what is in it instead</source>
        <translation>ist der Stammordner eines Datenträgers und wird nie gelöscht; nennen Sie stattdessen, was darin liegt</translation>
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
        <translation>Gelöscht</translation>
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
        <translation>Teilweise gelöscht</translation>
    </message>
    <message>
        <source>Changed by another program during the erase, name kept</source>
        <translation>Während des Löschens von einem anderen Programm geändert, Name behalten</translation>
    </message>
    <message>
        <source>Its data is kept by another name that was not chosen.</source>
        <translation>Seine Daten gehören weiter zu einem anderen Namen, der nicht ausgewählt wurde.</translation>
    </message>
    <message>
        <source>Not erased: the run was cancelled before it was reached.</source>
        <translation>Nicht gelöscht: Der Vorgang wurde abgebrochen, bevor es an der Reihe war.</translation>
    </message>
    <message>
        <source>Changed since it was chosen (moved away or replaced): not touched.</source>
        <translation>Seit der Auswahl verändert (verschoben oder ersetzt): nicht angetastet.</translation>
    </message>
    <message>
        <source>Nothing was under the name any more when the run reached it.</source>
        <translation>Unter dem Namen war nichts mehr, als der Vorgang ihn erreichte.</translation>
    </message>
    <message>
        <source>The run was cancelled before anything in this folder was erased; it is as it was.</source>
        <translation>Der Vorgang wurde abgebrochen, bevor in diesem Ordner etwas gelöscht wurde; er ist unverändert.</translation>
    </message>
    <message>
        <source>Interrupted before anything in this folder was erased; it is as it was.</source>
        <translation>Unterbrochen, bevor in diesem Ordner etwas gelöscht wurde; er ist unverändert.</translation>
    </message>
    <message numerus="yes">
        <source>The run was cancelled before everything in this folder was erased: %1 of its files was erased; the others are still there.</source>
        <translation>
            <numerusform>Der Vorgang wurde abgebrochen, bevor alles in diesem Ordner gelöscht war: %1 seiner Dateien wurde gelöscht; die anderen sind noch da.</numerusform>
            <numerusform>Der Vorgang wurde abgebrochen, bevor alles in diesem Ordner gelöscht war: %1 seiner Dateien wurden gelöscht; die anderen sind noch da.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Interrupted before everything in this folder was erased: %1 of its files was erased; the others are still there.</source>
        <translation>
            <numerusform>Unterbrochen, bevor alles in diesem Ordner gelöscht war: %1 seiner Dateien wurde gelöscht; die anderen sind noch da.</numerusform>
            <numerusform>Unterbrochen, bevor alles in diesem Ordner gelöscht war: %1 seiner Dateien wurden gelöscht; die anderen sind noch da.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 before anything in this folder was erased; it is as it was.</source>
        <extracomment>%1: how the run was stopped, as its front end says it (&quot;Interrupted&quot;).</extracomment>
        <translation>%1, bevor in diesem Ordner etwas gelöscht wurde; er ist unverändert.</translation>
    </message>
    <message numerus="yes">
        <source>%1 before everything in this folder was erased: %2 of its files was erased; the others are still there.</source>
        <extracomment>%1: how the run was stopped, as its front end says it (&quot;Interrupted&quot;); %2: the files erased.</extracomment>
        <translation>
            <numerusform>%1, bevor alles in diesem Ordner gelöscht war: %2 seiner Dateien wurde gelöscht; die anderen sind noch da.</numerusform>
            <numerusform>%1, bevor alles in diesem Ordner gelöscht war: %2 seiner Dateien wurden gelöscht; die anderen sind noch da.</numerusform>
        </translation>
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
        <translation>%1, in einem mit einem Cloud-Dienst synchronisierten Ordner: Der Dienst und die anderen synchronisierten Geräte behalten Kopien, die das Löschen nicht erreicht.</translation>
    </message>
    <message>
        <source>%1 (stacked on another file system): the erase reaches the upper layer only; files of a lower layer are not touched.</source>
        <translation>%1 (über einem anderen Dateisystem): Das Löschen erreicht nur die obere Schicht; Dateien einer unteren Schicht bleiben unberührt.</translation>
    </message>
    <message>
        <source>%1 (network or cloud): the server keeps the files and may keep copies or snapshots the erase cannot reach.</source>
        <translation>%1 (Netzwerk oder Cloud): Der Server hält die Dateien und behält womöglich Kopien oder Snapshots, die das Löschen nicht erreicht.</translation>
    </message>
    <message>
        <source>%1 (FUSE): a program behind it stores the files and may keep copies the erase cannot reach.</source>
        <translation>%1 (FUSE): Ein Programm dahinter speichert die Dateien und behält womöglich Kopien, die das Löschen nicht erreicht.</translation>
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
        <translation>%1: Dravik weiß nicht, wie dieses Dateisystem Daten speichert; das Löschen erreicht womöglich nicht jede Kopie.</translation>
    </message>
    <message>
        <source>%1: flash keeps old cells the erase cannot reach; full-disk encryption protects them.</source>
        <translation>%1: Flash-Speicher behält alte Zellen, die das Löschen nicht erreicht; eine Vollverschlüsselung des Datenträgers schützt sie.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; blocks, but old contents may stay in the journal for a while.</source>
        <translation>%1: Das Löschen überschreibt die Blöcke der Dateien, aber alte Inhalte können eine Weile im Journal bleiben.</translation>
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
        <translation>%1: Das Löschen überschreibt die eigenen Blöcke der Dateien.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks, except blocks a snapshot still shares.</source>
        <translation>%1: Das Löschen überschreibt die eigenen Blöcke der Dateien, außer Blöcken, die ein Snapshot noch teilt.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks (the kind of disk could not be told; on flash, old cells may keep the data).</source>
        <translation>%1: Das Löschen überschreibt die eigenen Blöcke der Dateien (die Art des Datenträgers ließ sich nicht feststellen; auf Flash-Speicher können alte Zellen die Daten behalten).</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks, except blocks a snapshot still shares (the kind of disk could not be told; on flash, old cells may keep the data).</source>
        <translation>%1: Das Löschen überschreibt die eigenen Blöcke der Dateien, außer Blöcken, die ein Snapshot noch teilt (die Art des Datenträgers ließ sich nicht feststellen; auf Flash-Speicher können alte Zellen die Daten behalten).</translation>
    </message>
</context>
</TS>
