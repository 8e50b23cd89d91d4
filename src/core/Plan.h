#pragma once
// What goes into a run, decided once for every front end.  Each choice (marked names in a listed
// folder, a whole folder, paths from the command line, the trash) is looked at once, before the
// question: every item is pinned by its identity and by the folder it lies in, held open from
// then on, so no later step finds it by its name again.  What cannot be erased is refused with
// its reason, what was no longer there is recorded gone, and neither is ever acted on.
#include "core/RunRecord.h"
#include "platform/FileSystem.h"

#include <QList>

#include <functional>
#include <memory>

#include <sys/types.h>

namespace dravik {

class EraseRun;

struct PlanItem {
    NativePath path; // a folder's ends with "/"
    // The folder it lies in, open since the look; null only for a volume's root.
    std::shared_ptr<const FolderHandle> parent;
    QByteArray name;
    EntryInfo info;    // what it was at the look
    bool tree = false; // a folder, erased with everything in it
    FolderId folderId() const { return {info.device, info.inode}; }
};

struct PlanCounts {
    qint64 files = 0;      // files and other entries that are not folders
    qint64 bytes = 0;      // of the regular files among them
    qint64 subfolders = 0; // folders inside the trees
    qint64 trees = 0;      // the trees themselves
};

struct Plan {
    QList<PlanItem> items;   // what the run acts on, in order
    QList<ItemRecord> ended; // refused, or gone at the look: recorded, never acted on
    PlanCounts counts;       // filled by countPlan
    bool isEmpty() const { return items.isEmpty(); }
};

// A marked name of a listed folder, with the inode the listing saw (0: not known).
struct MarkedName {
    QByteArray name;
    quint64 inode = 0;
};

// Marked names of one open folder.  A name whose entry is not the one listed is pinned to the
// listed file (so it is "changed since it was chosen" and left alone); a name with nothing under
// it is recorded gone.
Plan planMarked(const std::shared_ptr<const FolderHandle>& folder, const QList<MarkedName>& marked);

// A whole folder, erased as a tree, pinned as it was listed (listed invalid: as it is now).
Plan planFolder(const NativePath& folder, FolderId listed);

// Paths named on a command line: the folders on the way are taken as the shell takes them, the
// last name never through a link.  Folders need `recursive`; a volume's root, a mount point, "."
// and ".." and anything on a pseudo file system are refused.
Plan planPaths(const QList<NativePath>& paths, bool recursive);

// Everything in the trash folders named (see Trash.h): each folder is opened without following
// a link at its last steps and taken only when it is a real folder owned by uid; its files/,
// expunged/ and info/ likewise, and each entry pinned in them.
Plan planTrash(const QList<NativePath>& trashFolders, uid_t uid);

// Counts the plan's items, walking its trees, and tells the run every name chosen (names of one
// file are grouped there).  folderDone runs as each folder of a tree has been counted.
void countPlan(Plan& plan, EraseRun& run, const std::function<void()>& folderDone = {});

// The reasons the planner gives.
QString goneAtLookReason();
QString pseudoFileSystemReason(const QString& name);

} // namespace dravik
