#pragma once
// Shared by the eraser's tests: system calls whose steps a test can make fail or watch, and a
// random source that hands out queued draws.
#include "FakeViews.h"
#include "platform/NativePath.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"
#include "startup/CommandLine.h"

#include <QList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <unistd.h>

namespace dravik::test {

// The real calls, with a hook per erase step: a hook returning false makes the call fail (with
// failError) without doing it.  Every call is recorded by full path.  Puts itself into the
// services object for its lifetime.  The eraser's workers call it from several threads at once:
// the records and the hooks are kept under one lock (hooks run one at a time), the real calls
// run outside it so that files in flight really overlap.
class WatchedOps final : public SysCalls {
public:
    WatchedOps() : m_previous(std::exchange(services().sys, this)) {}
    ~WatchedOps() override { services().sys = m_previous; }

    std::function<bool(const NativePath&)> onOpen; // the open for overwriting
    std::function<bool(qint64 offset, qint64 count)> onWrite;
    std::function<bool()> onFlush;
    std::function<bool(const NativePath& from, const NativePath& to)> onRename;
    std::function<bool(const NativePath&)> onUnlink;       // a file's entry
    std::function<bool(const NativePath&)> onRemoveFolder; // an empty folder
    std::function<void(int fd)> onFstat;                   // before each fstat of a descriptor
    // Before each fstatat of a name; dirfd is AT_FDCWD for a whole path.
    std::function<void(int dirfd, const NativePath&)> onInspect;
    // One file's steps, by the path of the descriptor: "write", "flush" and "read" (a read that
    // is refused returns bytes that are not what was written).  For faults in one file of many.
    std::function<bool(const NativePath& file, const char* call)> onFileCall;
    long fileSystemMagic = 0; // >0: every folder reports this statfs magic
    int failError = EIO;
    // Faults of the calls themselves, as a disk or a file system shows them.
    qint64 writeLimit = 0;        // >0: each pwrite writes at most this many bytes (short writes)
    bool interruptWrites = false; // every other pwrite fails with EINTR before writing
    int fdatasyncError = 0;       // fdatasync fails with this errno (EINVAL: refused, so fsync)
    int closeError = 0;           // close of an overwritten file reports this errno
    int renameError = 0;          // renameat2 fails with this errno (EINVAL: not offered here)
    // The read-back: what the disk returns, and file systems without direct I/O.
    std::function<void(qint64 offset, char* data, qint64 count)> onRead; // may change what pread returns
    bool refuseDirectOpen = false;                                       // an open with O_DIRECT fails with EINVAL
    bool refuseDirectReads = false; // the open takes O_DIRECT, but each read through it fails with EINVAL
    int readError = 0;              // every read fails with this errno
    int asyncIOError = 0;           // io_setup fails with this errno: no asynchronous reads
    // A read handed to the disk (a pread, or an asynchronous read when it is submitted).
    std::function<void(qint64 offset, qint64 count)> onReadStarts;
    // Write-behind: every sync_file_range in call order, with the flushes between them (as the
    // flush count when each was made); a refused one fails with syncRangeError, the waits only
    // (SYNC_FILE_RANGE_WAIT_AFTER) when syncRangeWaitsOnly is set.
    struct RangeCall {
        qint64 offset, count;
        unsigned flags;
        int flushesBefore;
    };
    QList<RangeCall> rangeCalls;
    int syncRangeError = 0;
    bool syncRangeWaitsOnly = false;

    // >1: the first flush waits (up to 5 s) until this many files are open for overwriting at
    // once, so that a test sees files in flight together whatever the disk's speed.
    int awaitOverlap = 0;
    int mostOpenForWriting = 0; // the most files open for overwriting at one time

    QList<NativePath> opened, unlinked, renamedTo, removedFolders;
    int flushes = 0, fileSyncs = 0, folderSyncs = 0, writes = 0, links = 0;
    int directOpens = 0, reads = 0, directReads = 0, cacheDrops = 0;
    qint64 bytesRead = 0;
    bool readBeforeRename = true; // no rename came before the first read
    bool flushedBeforeRename = true;

    // The path a descriptor was opened on.
    static NativePath pathOf(int fd)
    {
        char buf[PATH_MAX];
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t n = ::readlink(link.constData(), buf, sizeof buf);
        return n > 0 ? NativePath(QByteArray(buf, static_cast<int>(n))) : NativePath();
    }
    static NativePath pathAt(int dirfd, const char* name)
    {
        return dirfd == AT_FDCWD ? NativePath(name) : pathOf(dirfd) / QByteArray(name);
    }

    int fstatat(int dirfd, const char* name, struct stat* st, int flags) override
    {
        if (onInspect)
            onInspect(dirfd, pathAt(dirfd, name));
        return SysCalls::fstatat(dirfd, name, st, flags);
    }

    int openat(int dirfd, const char* name, int flags, mode_t mode) override
    {
        if ((flags & O_ACCMODE) == O_RDWR) {
            const NativePath path = pathAt(dirfd, name);
            {
                Lock lock(m_mutex);
                opened.append(path);
                if (onOpen && !onOpen(path))
                    return failed();
            }
            const int fd = SysCalls::openat(dirfd, name, flags, mode);
            const int error = errno;
            if (fd >= 0) {
                Lock lock(m_mutex);
                m_writing.insert(fd);
                mostOpenForWriting = std::max(mostOpenForWriting, static_cast<int>(m_writing.size()));
            }
            errno = error;
            return fd;
        }
        if (flags & O_DIRECT) {
            {
                Lock lock(m_mutex);
                if (refuseDirectOpen) {
                    errno = EINVAL;
                    return -1;
                }
            }
            const int fd = SysCalls::openat(dirfd, name, flags, mode);
            const int error = errno;
            if (fd >= 0) {
                Lock lock(m_mutex);
                ++directOpens;
            }
            errno = error;
            return fd;
        }
        return SysCalls::openat(dirfd, name, flags, mode);
    }
    ssize_t pread(int fd, void* data, size_t count, off_t offset) override
    {
        if (!readStarts(fd, offset, static_cast<qint64>(count)))
            return -1;
        const ssize_t n = SysCalls::pread(fd, data, count, offset);
        const int error = errno;
        if (n > 0)
            readEnds(fd, static_cast<char*>(data), offset, n);
        errno = error;
        return n;
    }
    // The kernel's asynchronous reads: refused at the hand-over as the refused preads are, and
    // seen by the same hooks when they come back.
    int io_setup(unsigned events, aio_context_t* context) override
    {
        {
            Lock lock(m_mutex);
            if (asyncIOError) {
                errno = asyncIOError;
                return -1;
            }
        }
        return SysCalls::io_setup(events, context);
    }
    int io_submit(aio_context_t context, long count, struct iocb** requests) override
    {
        for (long i = 0; i < count; ++i) {
            const struct iocb& r = *requests[i];
            if (!readStarts(static_cast<int>(r.aio_fildes), r.aio_offset, static_cast<qint64>(r.aio_nbytes)))
                return i > 0 ? static_cast<int>(i) : -1;
        }
        return SysCalls::io_submit(context, count, requests);
    }
    int io_getevents(aio_context_t context, long least, long most, struct io_event* events) override
    {
        const int n = SysCalls::io_getevents(context, least, most, events);
        const int error = errno;
        for (int i = 0; i < n; ++i) {
            const auto* r = reinterpret_cast<const struct iocb*>(events[i].obj);
            if (events[i].res > 0)
                readEnds(static_cast<int>(r->aio_fildes), reinterpret_cast<char*>(r->aio_buf), r->aio_offset,
                         events[i].res);
        }
        errno = error;
        return n;
    }
    int posix_fadvise(int fd, off_t offset, off_t length, int advice) override
    {
        if (advice == POSIX_FADV_DONTNEED) {
            Lock lock(m_mutex);
            ++cacheDrops;
        }
        return SysCalls::posix_fadvise(fd, offset, length, advice);
    }
    ssize_t pwrite(int fd, const void* data, size_t count, off_t offset) override
    {
        {
            Lock lock(m_mutex);
            ++writes;
            if (interruptWrites && (m_interrupt = !m_interrupt)) {
                errno = EINTR;
                return -1;
            }
            if (onWrite && !onWrite(offset, static_cast<qint64>(count)))
                return failed();
            if (onFileCall && !onFileCall(pathOf(fd), "write"))
                return failed();
            if (writeLimit > 0 && count > static_cast<size_t>(writeLimit))
                count = static_cast<size_t>(writeLimit);
        }
        return SysCalls::pwrite(fd, data, count, offset);
    }
    int fdatasync(int fd) override
    {
        {
            Lock lock(m_mutex);
            if (onFlush && !onFlush())
                return failed();
            if (onFileCall && !onFileCall(pathOf(fd), "flush"))
                return failed();
            if (fdatasyncError) {
                errno = fdatasyncError;
                return -1;
            }
        }
        bool wait = false;
        {
            Lock lock(m_mutex);
            wait = awaitOverlap > 1 && !m_awaited;
            m_awaited = true;
        }
        for (int ms = 0; wait && ms < 5000; ++ms) {
            {
                Lock lock(m_mutex);
                if (static_cast<int>(m_writing.size()) >= awaitOverlap)
                    break;
            }
            ::usleep(1000);
        }
        // Counted once done: a rename seen after this count never came before its file's flush.
        const int rc = SysCalls::fdatasync(fd);
        const int error = errno;
        {
            Lock lock(m_mutex);
            ++flushes;
        }
        errno = error;
        return rc;
    }
    int fsync(int fd) override
    {
        struct stat st {};
        const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        const int rc = SysCalls::fsync(fd);
        const int error = errno;
        {
            Lock lock(m_mutex);
            if (folder)
                ++folderSyncs;
            else
                ++fileSyncs, ++flushes;
        }
        errno = error;
        return rc;
    }
    int close(int fd) override
    {
        struct stat st {};
        bool overwritten = false;
        {
            Lock lock(m_mutex);
            overwritten = closeError && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && writes > 0;
            m_writing.erase(fd);
        }
        const int rc = SysCalls::close(fd);
        if (overwritten) {
            errno = closeError;
            return -1;
        }
        return rc;
    }
    int sync_file_range(int fd, off_t offset, off_t count, unsigned flags) override
    {
        {
            Lock lock(m_mutex);
            rangeCalls.append({offset, count, flags, flushes});
            if (syncRangeError && (!syncRangeWaitsOnly || (flags & SYNC_FILE_RANGE_WAIT_AFTER))) {
                errno = syncRangeError;
                return -1;
            }
        }
        return SysCalls::sync_file_range(fd, offset, count, flags);
    }
    int fstat(int fd, struct stat* st) override
    {
        {
            Lock lock(m_mutex);
            if (onFstat)
                onFstat(fd);
        }
        return SysCalls::fstat(fd, st);
    }
    int fstatfs(int fd, struct statfs* st) override
    {
        const int rc = SysCalls::fstatfs(fd, st);
        Lock lock(m_mutex);
        if (rc == 0 && fileSystemMagic > 0)
            st->f_type = fileSystemMagic;
        return rc;
    }
    int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) override
    {
        {
            Lock lock(m_mutex);
            ++links;
            renamedTo.append(pathAt(toDir, to));
        }
        return SysCalls::linkat(fromDir, from, toDir, to, flags);
    }
    int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) override
    {
        const NativePath source = pathAt(fromDir, from);
        const NativePath target = pathAt(toDir, to);
        {
            Lock lock(m_mutex);
            if (flushes == 0)
                flushedBeforeRename = false;
            renamedTo.append(target);
            if (onRename && !onRename(source, target))
                return failed();
            if (renameError) {
                errno = renameError;
                return -1;
            }
        }
        return SysCalls::renameat2(fromDir, from, toDir, to, flags);
    }
    int unlinkat(int dirfd, const char* name, int flags) override
    {
        const NativePath path = pathAt(dirfd, name);
        {
            Lock lock(m_mutex);
            if (flags & AT_REMOVEDIR) {
                removedFolders.append(path);
                if (onRemoveFolder && !onRemoveFolder(path))
                    return failed();
            } else {
                unlinked.append(path);
                if (onUnlink && !onUnlink(path))
                    return failed();
            }
        }
        return SysCalls::unlinkat(dirfd, name, flags);
    }

private:
    // A read is about to be handed to the disk: false with errno when it is refused.
    bool readStarts(int fd, qint64 offset, qint64 count)
    {
        const bool direct = (::fcntl(fd, F_GETFL) & O_DIRECT) != 0;
        Lock lock(m_mutex);
        if (reads == 0 && !renamedTo.isEmpty())
            readBeforeRename = false;
        ++reads;
        if (direct && refuseDirectReads) {
            errno = EINVAL;
            return false;
        }
        if (readError) {
            errno = readError;
            return false;
        }
        if (onReadStarts)
            onReadStarts(offset, count);
        return true;
    }
    // A read came back with n > 0 bytes.
    void readEnds(int fd, char* data, qint64 offset, qint64 n)
    {
        const bool direct = (::fcntl(fd, F_GETFL) & O_DIRECT) != 0;
        Lock lock(m_mutex);
        directReads += direct;
        bytesRead += n;
        if (onRead)
            onRead(offset, data, n);
        if (onFileCall && !onFileCall(pathOf(fd), "read"))
            std::fill_n(data, n, 'x');
    }
    using Lock = std::lock_guard<std::recursive_mutex>;
    int failed()
    {
        errno = failError;
        return -1;
    }
    SysCalls* m_previous;
    bool m_interrupt = false;
    bool m_awaited = false;
    std::set<int> m_writing; // descriptors of files open for overwriting
    // Recursive: a hook may itself make calls through the seam.
    std::recursive_mutex m_mutex;
};

// The options of `dravik erase --yes [-r] PATH...`.
inline EraseOptions erasing(QList<NativePath> paths, bool recursive = false)
{
    EraseOptions o;
    o.yes = true;
    o.recursive = recursive;
    o.paths = std::move(paths);
    return o;
}

// A random source that hands out the queued values in order, then 0.5.
inline std::function<double()> drawsFrom(std::deque<double>& draws)
{
    return [&draws] {
        if (draws.empty())
            return 0.5;
        const double u = draws.front();
        draws.pop_front();
        return u;
    };
}

} // namespace dravik::test
