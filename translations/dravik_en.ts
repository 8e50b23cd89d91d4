<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <message numerus="yes">
        <source>%1 before everything in this folder was erased: %2 of its files was erased; the others are still there.</source>
        <extracomment>%1: how the run was stopped, as its front end says it (&quot;Interrupted&quot;); %2: the files erased.</extracomment>
        <translation>
            <numerusform>%1 before everything in this folder was erased: %2 of its files was erased; the others are still there.</numerusform>
            <numerusform>%1 before everything in this folder was erased: %2 of its files were erased; the others are still there.</numerusform>
        </translation>
    </message>
</context>
</TS>
