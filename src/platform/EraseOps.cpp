/*
 * Carries out the eraser's steps with POSIX calls and reports failure through return values.
 * openRegular hands out a descriptor that writeAt and flush work on and that the caller must pass
 * to close; renaming, unlinking and folder syncing take paths instead. A rename or unlink changes
 * the folder, so syncFolder has to come after it to make the change durable. The class has no
 * fields, so one shared instance can serve every caller.
 */
#include "platform/EraseOps.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

namespace {

int renameNoReplaceCall(const char* from, const char* to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

// These errors are taken to mean that RENAME_NOREPLACE is not offered here; only they lead to the
// link and unlink fallback.
bool unsupported(int error)
{
    return error == ENOSYS || error == EINVAL || error == EOPNOTSUPP;
}

} // namespace

EntryKind EraseOps::kind(const NativePath& path)
{
    const EntryInfo info = statEntry(path);
    if (!info.exists)
        return EntryKind::Missing;
    if (info.isRegular)
        return EntryKind::Regular;
    if (info.isDirectory)
        return EntryKind::Directory;
    return EntryKind::Special;
}

bool EraseOps::setAttributesNormal(const NativePath& path)
{
    return dravik::setAttributesNormal(path);
}

bool EraseOps::length(const NativePath& path, qint64* length)
{
    const EntryInfo info = statEntry(path);
    if (!info.isRegular)
        return false;
    *length = info.length;
    return true;
}

int EraseOps::openRegular(const NativePath& path, qint64* length)
{
    if (path.isEmpty())
        return -1;
    // O_NONBLOCK: should the entry have become a FIFO since it was looked at, the open must not
    // wait for a reader; the fstat below then refuses it.
    const int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    // Looks at the opened descriptor, not the path, so replacing the entry after the open cannot
    // change what is checked.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Set after close(), which may itself change errno.
        errno = EINVAL;
        return -1;
    }
    if (length)
        *length = static_cast<qint64>(st.st_size);
    return fd;
}

bool EraseOps::writeAt(int fd, const char* data, qint64 count, qint64 offset)
{
    while (count > 0) {
        // pwrite may take only part: if 60 of 100 bytes are written, the next turn writes the
        // other 40 from data + 60 at offset + 60.
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(count), static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // Without progress the loop would never end, so a zero-byte write becomes an I/O error.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        count -= n;
        offset += n;
    }
    return true;
}

bool EraseOps::flush(int fd)
{
    for (;;) {
        if (::fdatasync(fd) == 0)
            return true;
        if (errno == EINTR)
            continue;
        // EINVAL and ENOTSUP mean the file does not support fdatasync, so fsync is tried; other
        // errors are real flush failures.
        if (errno != EINVAL && errno != ENOTSUP)
            return false;
        break;
    }
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

bool EraseOps::close(int fd)
{
    return ::close(fd) == 0;
}

bool EraseOps::exists(const NativePath& path)
{
    return entryExists(path);
}

RenameResult EraseOps::renameNoReplace(const NativePath& from, const NativePath& to)
{
    if (renameNoReplaceCall(from.constData(), to.constData()) == 0)
        return RenameResult::Done;
    if (errno == EEXIST)
        return RenameResult::Taken;
    if (!unsupported(errno))
        return RenameResult::Failed;
    // link() never replaces an existing name either; the old name goes once the new one stands.
    if (::link(from.constData(), to.constData()) != 0)
        return errno == EEXIST ? RenameResult::Taken : RenameResult::Failed;
    // When the old name cannot be removed, the new one is taken back, so that the file is not left
    // under two names.
    if (::unlink(from.constData()) != 0) {
        ::unlink(to.constData());
        return RenameResult::Failed;
    }
    return RenameResult::Done;
}

bool EraseOps::unlinkEntry(const NativePath& path)
{
    return !path.isEmpty() && ::unlink(path.constData()) == 0;
}

bool EraseOps::syncFolder(const NativePath& folder)
{
    // open() fails on an empty path, so an empty folder stands for the current directory.
    const NativePath dir = folder.isEmpty() ? NativePath(".") : folder;
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok;
    while (!(ok = ::fsync(fd) == 0) && errno == EINTR) {
    }
    ::close(fd);
    return ok;
}

EraseOps& defaultEraseOps()
{
    static EraseOps ops;
    return ops;
}

} // namespace dravik
