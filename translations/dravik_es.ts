<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: option &apos;--report&apos; needs a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unrecognized option &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: invalid option -- &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erase: --trash takes no paths: it erases everything in the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wipe-free: no path named: name a folder on the volume to wipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erase: no file or folder named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wipe-free: one path only: the free space of one volume is wiped at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status of erase: 0 when everything was erased, 1 when something was left,
2 on wrong usage, 130 when Ctrl+C ended it early.  A folder named &quot;erase&quot; or one starting with &quot;-&quot; opens as
./erase, or after &quot;--&quot;.  See dravik(1).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;dravik --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineTool</name>
    <message>
        <source>volume %1: %2</source>
        <extracomment>%1: the volume&apos;s folder, %2: what an erase reaches on it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>%1 lies on %2, a file system of the kernel&apos;s settings and information, not of data on a disk.  Dravik does not erase anything there.  Nothing was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all selected files now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY delete all the files that are marked.  Be absolutely sure that only the file(s) you want to have PERMANENTLY deleted are marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Files to Erase: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Bytes to Erase: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following folder is empty, and no subfolders exist.  Would you like to remove it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY remove the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY delete/remove the above folder, the folders beneath it, AND any and ALL files that may be in those folders!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the following folder and all the subfolders beneath it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files selected.  Delete the following folder and all the subfolders beneath it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files selected.  Delete all the files shown in the following folder now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY delete ALL the files!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeletionEngine</name>
    <message>
        <source>Deletion process aborted: no files or folders were deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletion Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder that was listed: it was moved, removed or replaced by a link.  Nothing was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Everything Was Erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These were chosen but not erased:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Deletion process aborted: %n file(s) were deleted.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Eraser</name>
    <message>
        <source>Unable to delete %1.  It may be in use by another program.  You may need to &quot;release&quot; it from the other program before continuing.  Try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing Data in: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes Erased: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% Complete </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files Erased: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Delete File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>ReadOnly</source>
        <extracomment>The attributes&apos; names in the file list&apos;s tag when it is sorted by date: &quot;[ReadOnly, Hidden]&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>special</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderDeletion</name>
    <message>
        <source>The following folder appears to be a ROOT folder with subfolders.  Are you sure you want delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember, answering &quot;Yes&quot; will PERMANENTLY delete/remove all the files in the above folder, the folders beneath it, AND any and ALL files that may be in those folders!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing Data ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing Files ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Bytes to Erase: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run was cancelled</source>
        <extracomment>Begins the reason a folder was left: &quot;The run was cancelled before anything in this folder was erased; it is as it was.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Total Files to Erase: %1 in %n folder(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dravik is already running, launch another instance of it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALREADY RUNNING</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkPlan</name>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of these could be found, so nothing is marked:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 was opened to be erased whole; nothing else is marked with it.  These were left out; erase them separately:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder is not marked with files: it is erased whole, opened on its own (Delete with nothing marked).  These folders were left out:</source>
        <extracomment>&quot;Delete&quot; is the File menu&apos;s command.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only files in %1 can be marked at a time.  These were left out; erase them separately:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These could not be found:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1% Complete </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>not a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would lie inside a folder being erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file of this user&apos;s own with a single name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is one of the files being erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: the report %1 cannot be written (%2); nothing was erased
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: the report %1 cannot be written (%2); nothing was written
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: the report %1 could not be written: %2
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptErase</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>dravik: interrupted: finishing %1 already begun (interrupt again to stop them at once)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: interrupted again: stopping the files begun at their next block
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trash is empty.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: not erasing without --yes: standard input is not a terminal, so no one can answer the question
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was erased.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: about to erase %1 (%2) and remove %3:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: about to erase %1 (%2):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (with everything in it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They cannot be got back.  Erase them? [y/N] </source>
        <extracomment>The answers read are y and yes, whatever the language: the [y/N] stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted</source>
        <extracomment>Begins the reason a folder was left: &quot;Interrupted before anything in this folder was erased; it is as it was.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed folder %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed %1 (a link or special file: removed as a name, not opened)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erased %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erased %1 (%2), removed %3.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erased %1 (%2).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s) partly erased</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 path(s) named that could not be erased</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) changed since they were named</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) changed by another program during the erase</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) gone before they were reached</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the data of %1 file(s) with other hard links</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the data of %1 file(s) kept by names that were not chosen</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>everything not reached before the interruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: erased %1 (%2), removed %3; left: %4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: erased %1 (%2); left: %3
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptWipeFree</name>
    <message>
        <source>journal: %1% of it rewritten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>handing the filled space back: the last flush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asking the device to discard the free space: %1% of the volume gone through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: about to wipe the free space of this volume:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe it? [y/N] </source>
        <extracomment>The answers read are y and yes, whatever the language: the [y/N] stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: not wiping without --yes: standard input is not a terminal, so no one can answer the question
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the question was answered No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: interrupted: the fill was let go at once; %1 of %2 free had been overwritten
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>The reason in the report of a wipe interrupted while it filled the free space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: interrupted: the free space was wiped; the journal was not yet rewritten, so old copies of names may remain in it
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted while the journal was rewritten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: interrupted: the free space was wiped and the journal rewritten; the device was not asked to discard all of the free space
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted while the free space was discarded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dravik: wipe-free: volume %1: %2; the fill was let go
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>filled %1, then %2 one-block files; flushed and let go
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>journal: %1 changes committed
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpecialFiles</name>
    <message>
        <source>Some files marked to delete have attributes set that indicate they are &quot;special&quot; files.  Files with attributes such as &quot;ReadOnly&quot;, &quot;Hidden&quot;, and &quot;System&quot; are generally not meant to be deleted.  Sometimes these files can be essential to your operating system or other programs and deleting them can have harmful consequences.  On the other hand, certain programs (or viruses) may have flagged these files improperly.  The main point in this message is to give you the opportunity to be absolutely sure you have only marked files that you intend to delete since getting them back after deletion will not be possible!</source>
        <extracomment>&quot;ReadOnly&quot;, &quot;Hidden&quot; and &quot;System&quot; are the words the file list shows for these attributes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to delete all selected files now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPECIAL FILES HAVE BEEN MARKED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhatGoes</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 with %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowWipes</name>
    <message>
        <source>Wipe Free Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The free space cannot be wiped: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe the free space of this volume now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiping Free Space ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space to Fill: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filling the free space of: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes Written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handing the filled space back on: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewriting the journal of: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal Bytes Rewritten: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discarding the free space of: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Bytes Gone Through: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% Complete </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe cancelled: the fill was let go at once.  %1 of %2 free had been overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe cancelled: the free space was wiped and the journal rewritten, but the device was not asked to discard all of the free space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe cancelled: the free space was wiped, but the journal was not yet rewritten, so old copies of names may remain in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The free space could not be wiped (%1); the fill was let go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the free space of volume %2 are kept for the administrator and were not reached: files removed recently may be there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe the free space again as administrator to reach them?  You will be asked for an administrator&apos;s password; once begun, that wipe cannot be cancelled from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiping as administrator the free space of: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own wipe of volume %1 stands; sudo dravik wipe-free %2 in a terminal reaches the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pkexec, which asks for an administrator&apos;s password, is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pkexec could not be started: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the administrator&apos;s authorisation was refused or dismissed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polkit could not ask for an administrator&apos;s authorisation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polkit could not ask for an administrator&apos;s authorisation (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The free space kept for the administrator was not wiped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As administrator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase the Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1, in %2</source>
        <extracomment>%1: the size of the items, %2: the trash folders they lie in (&quot;2 trash folders&quot;).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trash folder(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Erase everything in the trash now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY erase every file and folder in the trash, and the records of where they came from.  They cannot be got back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing Files ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>dravik: the window needs a display (neither DISPLAY nor WAYLAND_DISPLAY is set); to erase from a terminal use: dravik erase [--recursive] PATH...
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
