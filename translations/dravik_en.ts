<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DeletionEngine</name>
    <message numerus="yes">
        <source>Deletion process aborted: %n file(s) were deleted.</source>
        <translation>
            <numerusform>Deletion process aborted: %n file was deleted.</numerusform>
            <numerusform>Deletion process aborted: %n files were deleted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderDeletion</name>
    <message numerus="yes">
        <source>Total Files to Erase: %1 in %n folder(s)</source>
        <translation>
            <numerusform>Total Files to Erase: %1 in %n folder</numerusform>
            <numerusform>Total Files to Erase: %1 in %n folders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FreeSpaceWipe</name>
    <message numerus="yes">
        <source>Removed %1 entries that earlier wipes which ended early had left in %2.</source>
        <extracomment>%1: how many entries; %2: the folder.</extracomment>
        <translation>
            <numerusform>Removed %1 entry that an earlier wipe which ended early had left in %2.</numerusform>
            <numerusform>Removed %1 entries that earlier wipes which ended early had left in %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message numerus="yes">
        <source>%1 of %2 file(s)</source>
        <translation>
            <numerusform>%1 of %2 file</numerusform>
            <numerusform>%1 of %2 files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunRecord</name>
    <message numerus="yes">
        <source>Partly overwritten (%1 of %2 byte(s)), name kept</source>
        <translation>
            <numerusform>Partly overwritten (%1 of %2 byte), name kept</numerusform>
            <numerusform>Partly overwritten (%1 of %2 bytes), name kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run was cancelled before everything in this folder was erased: %1 of its files was erased; the others are still there.</source>
        <translation>
            <numerusform>The run was cancelled before everything in this folder was erased: %1 of its files was erased; the others are still there.</numerusform>
            <numerusform>The run was cancelled before everything in this folder was erased: %1 of its files were erased; the others are still there.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Interrupted before everything in this folder was erased: %1 of its files was erased; the others are still there.</source>
        <translation>
            <numerusform>Interrupted before everything in this folder was erased: %1 of its files was erased; the others are still there.</numerusform>
            <numerusform>Interrupted before everything in this folder was erased: %1 of its files were erased; the others are still there.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptErase</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s)</source>
        <translation>
            <numerusform>%1 folder</numerusform>
            <numerusform>%1 folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s) partly erased</source>
        <translation>
            <numerusform>%1 folder partly erased</numerusform>
            <numerusform>%1 folders partly erased</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 path(s) named that could not be erased</source>
        <translation>
            <numerusform>%1 path named that could not be erased</numerusform>
            <numerusform>%1 paths named that could not be erased</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) changed since they were named</source>
        <translation>
            <numerusform>%1 file changed since they were named</numerusform>
            <numerusform>%1 files changed since they were named</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) changed by another program during the erase</source>
        <translation>
            <numerusform>%1 file changed by another program during the erase</numerusform>
            <numerusform>%1 files changed by another program during the erase</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) gone before they were reached</source>
        <translation>
            <numerusform>%1 file gone before they were reached</numerusform>
            <numerusform>%1 files gone before they were reached</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the data of %1 file(s) with other hard links</source>
        <translation>
            <numerusform>the data of %1 file with other hard links</numerusform>
            <numerusform>the data of %1 files with other hard links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the data of %1 file(s) kept by names that were not chosen</source>
        <translation>
            <numerusform>the data of %1 file kept by names that were not chosen</numerusform>
            <numerusform>the data of %1 files kept by names that were not chosen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dravik: interrupted: finishing %1 file(s) already begun (interrupt again to stop them at once)
</source>
        <translation>
            <numerusform>dravik: interrupted: finishing %1 file already begun (interrupt again to stop them at once)
</numerusform>
            <numerusform>dravik: interrupted: finishing %1 files already begun (interrupt again to stop them at once)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>erased %1 file(s) (%2)</source>
        <translation>
            <numerusform>erased %1 file (%2)</numerusform>
            <numerusform>erased %1 files (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, removed %2 folder(s)</source>
        <translation>
            <numerusform>%1, removed %2 folder</numerusform>
            <numerusform>%1, removed %2 folders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptWipeFree</name>
    <message numerus="yes">
        <source>filled %1, then %2 one-block files; flushed and let go
</source>
        <translation>
            <numerusform>filled %1, then %2 one-block files; flushed and let go
</numerusform>
            <numerusform>filled %1, then %2 one-block files; flushed and let go
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>journal: %1 changes committed
</source>
        <translation>
            <numerusform>journal: %1 changes committed
</numerusform>
            <numerusform>journal: %1 changes committed
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WhatGoes</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s)</source>
        <translation>
            <numerusform>%1 folder</numerusform>
            <numerusform>%1 folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowWipes</name>
    <message numerus="yes">
        <source>%n item(s), %1, in %2</source>
        <extracomment>%1: the size of the items, %2: the trash folders they lie in (&quot;2 trash folders&quot;).</extracomment>
        <translation>
            <numerusform>%n item, %1, in %2</numerusform>
            <numerusform>%n items, %1, in %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trash folder(s)</source>
        <translation>
            <numerusform>%n trash folder</numerusform>
            <numerusform>%n trash folders</numerusform>
        </translation>
    </message>
</context>
</TS>
