/*
 * Forwards each virtual call to the system's own, so the base class is itself the real
 * implementation and a subclass overrides only what it wants to change. Results and errno pass
 * through untouched: nothing is retried after EINTR or a short transfer, and both reach the
 * caller. The asynchronous I/O calls go through syscall(), which reports failure in the same way.
 */
#include "platform/SysCalls.h"

#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>

namespace dravik {

int SysCalls::openat(int dirfd, const char* name, int flags, mode_t mode)
{
    // The leading :: picks the C library's function; without it the method would call itself for
    // ever.
    return ::openat(dirfd, name, flags, mode);
}

int SysCalls::close(int fd)
{
    return ::close(fd);
}

int SysCalls::fstat(int fd, struct stat* st)
{
    return ::fstat(fd, st);
}

int SysCalls::fstatat(int dirfd, const char* name, struct stat* st, int flags)
{
    return ::fstatat(dirfd, name, st, flags);
}

int SysCalls::fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

ssize_t SysCalls::pwrite(int fd, const void* data, size_t count, off_t offset)
{
    return ::pwrite(fd, data, count, offset);
}

ssize_t SysCalls::pread(int fd, void* data, size_t count, off_t offset)
{
    return ::pread(fd, data, count, offset);
}

int SysCalls::posix_fadvise(int fd, off_t offset, off_t length, int advice)
{
    return ::posix_fadvise(fd, offset, length, advice);
}

int SysCalls::fdatasync(int fd)
{
    return ::fdatasync(fd);
}

int SysCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int SysCalls::sync_file_range(int fd, off_t offset, off_t count, unsigned flags)
{
    return ::sync_file_range(fd, offset, count, flags);
}

int SysCalls::renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    return ::renameat2(fromDir, from, toDir, to, flags);
}

int SysCalls::linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    return ::linkat(fromDir, from, toDir, to, flags);
}

int SysCalls::unlinkat(int dirfd, const char* name, int flags)
{
    return ::unlinkat(dirfd, name, flags);
}

int SysCalls::fstatfs(int fd, struct statfs* st)
{
    return ::fstatfs(fd, st);
}

SysCalls& realSysCalls()
{
    // Constructed once, on the first call, even when several threads make that call together.
    static SysCalls calls;
    return calls;
}

// glibc has no wrappers for these.
int SysCalls::io_setup(unsigned events, aio_context_t* context)
{
    return static_cast<int>(::syscall(SYS_io_setup, events, context));
}

int SysCalls::io_destroy(aio_context_t context)
{
    return static_cast<int>(::syscall(SYS_io_destroy, context));
}

int SysCalls::io_submit(aio_context_t context, long count, struct iocb** requests)
{
    return static_cast<int>(::syscall(SYS_io_submit, context, count, requests));
}

int SysCalls::io_getevents(aio_context_t context, long least, long most, struct io_event* events)
{
    // The null timeout makes the call wait until `least` events are there, unless a signal ends it
    // early.
    return static_cast<int>(::syscall(SYS_io_getevents, context, least, most, events, nullptr));
}

} // namespace dravik
