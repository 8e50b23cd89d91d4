#pragma once
// The system calls under the eraser and the folder walks, behind one seam.  Each returns what
// the call returns and leaves errno as the call does, so a test can make a write short, a flush
// fail with EIO or a rename unsupported, and check what the layers above make of it.
#include <fcntl.h>
#include <linux/aio_abi.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/vfs.h>

namespace dravik {

class SysCalls {
public:
    virtual ~SysCalls() = default;
    virtual int openat(int dirfd, const char* name, int flags, mode_t mode = 0);
    virtual int close(int fd);
    virtual int fstat(int fd, struct stat* st);
    virtual int fstatat(int dirfd, const char* name, struct stat* st, int flags);
    virtual int fchmod(int fd, mode_t mode);
    virtual ssize_t pwrite(int fd, const void* data, size_t count, off_t offset);
    virtual ssize_t pread(int fd, void* data, size_t count, off_t offset);
    // Returns the error number itself (0 on success), as posix_fadvise does; errno is untouched.
    virtual int posix_fadvise(int fd, off_t offset, off_t length, int advice);
    virtual int fdatasync(int fd);
    virtual int fsync(int fd);
    // Starts or waits for the write-back of a range of a file's pages; it flushes neither the
    // disk's cache nor the file's metadata.
    virtual int sync_file_range(int fd, off_t offset, off_t count, unsigned flags);
    virtual int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags);
    virtual int linkat(int fromDir, const char* from, int toDir, const char* to, int flags);
    virtual int unlinkat(int dirfd, const char* name, int flags);
    virtual int fstatfs(int fd, struct statfs* st);
    // The kernel's own asynchronous I/O (io_setup(2) and its siblings): a direct read handed to
    // the disk returns at once, so several are in flight while the caller goes on.  -1 and errno
    // on failure, as the other calls.
    virtual int io_setup(unsigned events, aio_context_t* context);
    virtual int io_destroy(aio_context_t context);
    virtual int io_submit(aio_context_t context, long count, struct iocb** requests);
    virtual int io_getevents(aio_context_t context, long least, long most, struct io_event* events);
};

// The real calls.
SysCalls& realSysCalls();

// Closes a descriptor at the end of a scope (through the seam that opened it).
class FdGuard {
public:
    FdGuard(SysCalls& sys, int fd) : m_sys(sys), m_fd(fd) {}
    ~FdGuard()
    {
        if (m_fd >= 0)
            m_sys.close(m_fd);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int get() const { return m_fd; }
    // Hands the descriptor over: the caller closes it (and sees the close's own failure).
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    SysCalls& m_sys;
    int m_fd;
};

} // namespace dravik
