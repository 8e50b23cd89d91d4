#pragma once
// The file operations of the eraser, as a chain of small checked steps in the order a careful
// shredder takes them: check, overwrite, flush, rename without replacing, unlink, verify.
// Every step is virtual so that a test can make one of them fail (wrap or derive and override);
// the base class is the real POSIX implementation.
#include "platform/FileSystem.h"

#include <QtGlobal>

namespace dravik {

enum class EntryKind {
    Missing,   // nothing under the path
    Regular,   // a regular file (the entry itself, links are not followed)
    Directory, // a folder
    Special,   // a symbolic link, device, FIFO or socket: removed as an entry, never opened
};

enum class RenameResult {
    Done,
    Taken,  // an entry already stands under the new name; nothing was replaced
    Failed, // any other failure
};

class EraseOps {
public:
    virtual ~EraseOps() = default;

    // What stands under the path (lstat; a link is not followed).
    virtual EntryKind kind(const NativePath& path);
    // Owner write permission on a regular file where the program may.
    virtual bool setAttributesNormal(const NativePath& path);
    // The length of a regular file; false when it cannot be read.
    virtual bool length(const NativePath& path, qint64* length);
    // Check: opens for overwriting (O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) and keeps the
    // descriptor only when it is a regular file.  Returns the descriptor and its length, or -1.
    virtual int openRegular(const NativePath& path, qint64* length);
    // Writes count bytes at offset, retrying short and interrupted writes.
    virtual bool writeAt(int fd, const char* data, qint64 count, qint64 offset);
    // Flushes the file's data to stable storage (fdatasync, fsync where that is refused).
    virtual bool flush(int fd);
    virtual bool close(int fd);
    // True when any entry (of any kind) stands under the path.
    virtual bool exists(const NativePath& path);
    // Renames without ever replacing an existing entry (renameat2 RENAME_NOREPLACE; link and
    // unlink where the file system does not offer it).
    virtual RenameResult renameNoReplace(const NativePath& from, const NativePath& to);
    // Removes the directory entry itself (a link, not its target).
    virtual bool unlinkEntry(const NativePath& path);
    // Makes the folder's changed entries durable (fsync of the folder).
    virtual bool syncFolder(const NativePath& folder);
};

// The real operations, shared by every eraser that was not given others.
EraseOps& defaultEraseOps();

} // namespace dravik
