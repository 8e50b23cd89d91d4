#pragma once
// The file system as the program sees it: entries, their attributes, folder listings.
#include "platform/NativePath.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace dravik {

// Attribute bits as the program knows them.
enum Attribute : int { AttrReadOnly = 1, AttrHidden = 2, AttrSystem = 4, AttrDirectory = 16 };

struct EntryInfo {
    bool exists = false;    // lstat succeeded
    bool isRegular = false; // a regular file (not through a link)
    bool isDirectory = false;
    bool isSymlink = false;
    qint64 length = 0;
    QDateTime modified; // local time
    int attributes = 0; // AttrReadOnly | AttrHidden | AttrSystem | AttrDirectory
    quint64 device = 0;
    quint64 inode = 0;
    quint64 links = 0;
    bool mountRoot = false; // the entry is the root of a mount (a bind-mounted file too)
};

// One lstat of the entry: length, time and the attribute bits together.  Never follows a link.
EntryInfo statEntry(const NativePath& path);

// The attribute bits:  ReadOnly = the owner cannot write, or the file is immutable or
// append-only; Hidden = the name begins with "."; System = neither a regular file nor a folder,
// or a regular file with more than one hard link; Directory = a folder.
// Returns false (and sets nothing) when the entry cannot be read.
bool readAttributes(const NativePath& path, int* attributes);

// A "normal" file for directory searches: a regular file that is neither hidden nor system.
bool isNormalFile(const NativePath& path);

// True when any entry (of any kind) stands under the path; links are not followed.
bool entryExists(const NativePath& path);

// True when the path (with or without a closing "/") names a real folder, not a link to one.
bool folderExists(const NativePath& path);

struct FolderListing {
    bool ok = false;              // the folder could be opened and read
    QList<NativePath> files;      // full paths of every non-folder entry (links, specials too)
    QList<NativePath> subfolders; // full paths of real subfolders on the same file system
    QList<NativePath> mounts;     // full paths of subfolders where another file system is mounted
};

// One folder's entries for the tree walks, ordered by name without regard to case.  A link to
// a folder is an entry among the files (removed as an entry, never followed); a folder that is
// the root of another mounted file system is left out, so no walk ever enters it.
FolderListing listFolder(const NativePath& folder);

// Names (not paths) of the folder's non-folder entries, hidden and system included, ordered by
// name without regard to case: what the hidden file list of the main window holds.
QList<NativePath> listFileNames(const NativePath& folder, bool* ok = nullptr);

// Names of the folder's real subfolders (links to folders are not listed).
QList<NativePath> listSubfolderNames(const NativePath& folder, bool includeHidden, bool* ok = nullptr);

// The directory search for plain files: at least one normal file in the folder.
bool folderHasNormalFile(const NativePath& folder);

// True when the folder holds a subfolder that a directory search lists: a real folder whose
// name is not hidden.  An entry whose attributes cannot be read counts as a subfolder.
bool folderHasVisibleSubfolder(const NativePath& folder);

// Removes an empty folder (rmdir); false when it could not.
bool removeFolder(const NativePath& folder);

// The folder a path names, as the file system knows it: absolute (relative to the working
// folder), with symbolic links, "." and ".." resolved, ending with "/".  A path that does not
// name an existing folder is only cleaned of "." and "..".  Opening a folder through a link
// therefore shows, scans and erases the folder the link leads to, under its real name.
NativePath resolveFolder(const NativePath& path);

// True when the folder is the root of a mounted volume ("/" included).
bool isVolumeRoot(const NativePath& folder);

} // namespace dravik
