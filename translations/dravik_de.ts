<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Fortschritt der Vernichtung</translation>
    </message>
    <message>
        <source>Share of the bytes to erase that have been erased</source>
        <translation>Anteil der zu vernichtenden Bytes, die schon vernichtet sind</translation>
    </message>
    <message>
        <source>0% Complete</source>
        <translation>0 % abgeschlossen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The progress bar&apos;s value as a screen reader says it: a percentage.</extracomment>
        <translation>%1 %</translation>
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
</TS>
