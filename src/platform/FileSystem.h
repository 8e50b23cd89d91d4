#pragma once
#include <optional>
// The file system as the program sees it: entries, their attributes, folder listings.
#include "platform/NativePath.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace dravik {

// Attribute bits as the program knows them.
enum Attribute : int { AttrReadOnly = 1, AttrHidden = 2, AttrSystem = 4, AttrDirectory = 16 };

struct EntryInfo {
    bool exists = false;    // lstat succeeded
    bool isRegular = false; // a regular file (not through a link)
    bool isDirectory = false;
    bool isSymlink = false;
    qint64 length = 0;
    QDateTime modified; // in UTC (toLocalTime() gives the wall-clock time)
    int attributes = 0; // AttrReadOnly | AttrHidden | AttrSystem | AttrDirectory
    quint64 device = 0;
    quint64 inode = 0;
    quint64 links = 0;
    bool mountRoot = false; // the entry is the root of a mount (a bind-mounted file too)
};

// One lstat of the entry: length, time and the attribute bits together.  Never follows a link.
EntryInfo statEntry(const NativePath& path);
// The same for the entry name in the open folder dirfd; shownPath gives the name for the
// attributes (a leading dot is Hidden).
EntryInfo statEntryAt(int dirfd, const QByteArray& name);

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

// What the file system calls a folder: its device and inode.  A folder moved or swapped for
// another (or for a link) after it was listed has another identity, or none.
struct FolderId {
    quint64 device = 0;
    quint64 inode = 0;
    bool isValid() const { return device != 0 || inode != 0; }
    friend bool operator==(const FolderId&, const FolderId&) = default;
};
// The identity of the real folder at path (a link is not followed: it has none).
FolderId folderIdOf(const NativePath& path);

// An open folder: every step of the walks and the eraser works relative to it, so neither a
// folder swapped for a link nor a path longer than PATH_MAX can redirect or stop them.
class FolderHandle {
public:
    FolderHandle() = default;
    FolderHandle(int fd, const NativePath& path); // takes the descriptor over
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    const NativePath& path() const { return m_path; } // for messages and the log, ends with "/"
    FolderId id() const { return m_id; }
    int error() const { return m_error; } // why it could not be opened

    static FolderHandle failed(const NativePath& path, int error);

private:
    int m_fd = -1;
    NativePath m_path;
    FolderId m_id;
    int m_error = 0;
};

// Opens the folder at an absolute path one component at a time from "/", none of them through
// a symbolic link (a relative path starts at the working folder).
FolderHandle openFolderNoFollow(const NativePath& path);
// Opens the subfolder name of an open folder without following a link; when expected is valid,
// only a folder of that identity is opened (error ESTALE otherwise).
FolderHandle openSubfolder(const FolderHandle& parent, const QByteArray& name, FolderId expected = {});

struct FolderListing {
    bool ok = false;               // the folder could be opened and read
    QList<NativePath> files;       // full paths of every non-folder entry (links, specials too)
    QList<NativePath> subfolders;  // full paths of real subfolders on the same file system
    QList<FolderId> subfolderIds;  // what each subfolder was when it was listed
    QList<NativePath> otherMounts; // folders that are the roots of other mounted file systems
};

// One folder's entries for the tree walks, ordered by name without regard to case.  A link to
// a folder is an entry among the files (removed as an entry, never followed); a folder that is
// the root of another mounted file system is left out, so no walk ever enters it.
FolderListing listFolderAt(const FolderHandle& folder);

// Names (not paths) of the folder's non-folder entries, hidden and system included, ordered by
// name without regard to case: what the hidden file list of the main window holds.
QList<NativePath> listFileNames(const NativePath& folder, bool* ok = nullptr);

// What the file list shows of one entry, from one statx relative to its open folder.
struct FileStatus {
    bool exists = false; // the statx succeeded
    bool isDirectory = false;
    qint64 length = 0;
    qint64 modifiedSeconds = 0; // since the epoch, rounded down to the second
    int attributes = 0;         // as readAttributes gives them
    quint64 inode = 0;          // which file it is (0: not known)
};

// The status of the entry name in the open folder dirfd, without following a link.
FileStatus fileStatusAt(int dirfd, const char* name);

// Called for each entry that is not a folder; returning false stops the reading.
using FileEntryVisit = std::function<bool(const char* name, size_t nameLength, const FileStatus& status)>;
// The file list's reading of a folder: one pass over its entries and one statx per entry that
// may be a file, relative to the open folder (folders told by the entry type are not looked
// at).  An entry that went away between the two keeps exists = false.  False when the folder
// cannot be read (errno in *error) or the visit stopped it.
bool forEachFileEntry(const NativePath& folder, const FileEntryVisit& visit, int* error = nullptr);

// Called with the index of each name and its status; returning false stops.
using FileStatusVisit = std::function<bool(qsizetype index, const FileStatus& status)>;
// The status of each of count names (nameAt(i), without a folder part) in the folder, one statx
// each relative to the open folder.  False when the folder cannot be opened or the visit stopped.
bool statFileNames(const NativePath& folder, qsizetype count, const std::function<const char*(qsizetype)>& nameAt,
                   const FileStatusVisit& visit, int* error = nullptr);

// Names of the folder's real subfolders (links to folders are not listed).  step, when given,
// is called every few thousand entries (a folder may hold a million); returning false stops the
// reading, which then gives no names and ok = false.
QList<NativePath> listSubfolderNames(const NativePath& folder, bool includeHidden, bool* ok = nullptr,
                                     const std::function<bool()>& step = {});

// True when the folder holds any entry that is not a folder: a file of any name (hidden ones
// too) and any number of links, or a link, device, FIFO or socket.  While one is there the
// folder cannot be removed, so it is not empty.
bool folderHoldsFile(const NativePath& folder);

// True when the folder holds a subfolder that a directory search lists: a real folder whose
// name is not hidden.  An entry whose attributes cannot be read counts as a subfolder.
bool folderHasVisibleSubfolder(const NativePath& folder);

// The name of the pseudo file system an open folder lies on (proc, sysfs, cgroup, debugfs,
// efivarfs ...), told by its statfs magic; empty for a file system that holds data.  Their
// files are the kernel's settings and information: writing spaces into them is never an erase.
QString pseudoFileSystemOf(const FolderHandle& folder);
// The same told from a statfs magic and the mount table's type for the folder's mount, which
// is needed where a pseudo file system shares its magic with one that holds data (devtmpfs
// answers statfs as a tmpfs).
QString pseudoFileSystemNamed(unsigned long magic, const QByteArray& mountType);

// The folder a path names, as the file system knows it: absolute (relative to the working
// folder), with symbolic links, "." and ".." resolved, ending with "/".  A path that does not
// name an existing folder is only cleaned of "." and "..".  Opening a folder through a link
// therefore shows, scans and erases the folder the link leads to, under its real name.
NativePath resolveFolder(const NativePath& path);

// True when the folder is the root of a mounted volume ("/" included).
bool isVolumeRoot(const NativePath& folder);

} // namespace dravik
