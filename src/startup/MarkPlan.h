#pragma once
// Paths handed over to be marked (by `dravik --mark`, a file manager's "Erase with Dravik", a
// drop on the window or a second start): which folder the window opens, which of its files are
// marked, and which paths are left out.  The first path that exists decides the folder: a file
// opens its own folder, a folder opens itself with nothing marked (the whole folder is then
// what Del offers).  Only files of that one folder can be marked; the rest is left out.
#include "platform/NativePath.h"
#include "startup/CommandLine.h"

#include <QList>
#include <QString>

namespace dravik {

// Why a path given was not marked.
enum class LeftOutWhy {
    NotFound,
    Folder,      // a folder given with files: a folder is erased whole, opened on its own
    AfterFolder, // given after a folder that was opened to be erased whole
    OtherFolder, // a file of another folder than the one opened
};

struct MarkPlan {
    NativePath folder;         // the folder to open, as the file system knows it, ending with "/"; empty when none
    bool wholeFolder = false;  // the folder was given itself (nothing marked in it)
    QList<NativePath> names;   // names in it to mark, in the order given
    QList<NativePath> leftOut; // paths given that are not marked, as they were given
    QList<LeftOutWhy> why;     // for each of them
};

// Relative paths are taken from `workingFolder` (the process's own when empty).
MarkPlan planMarks(const QList<NativePath>& paths, const NativePath& workingFolder = {});

// A file named where a folder is expected (a launcher runs "dravik %f" with the file it was
// given) is marked in its folder, as --mark marks it; any other request is returned as it is.
CommandRequest markingAStartFile(CommandRequest request, const NativePath& workingFolder = {});

// The message for the paths left out; empty when none were.
QString leftOutMessage(const MarkPlan& plan);

// What a second start hands to the running window: its paths to mark, or its start folder, made
// absolute from `workingFolder` (the process's own when empty); nothing when it named neither.
QList<QByteArray> handOverPaths(const CommandRequest& request, const NativePath& workingFolder = {});

} // namespace dravik
