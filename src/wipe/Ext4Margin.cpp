#include "wipe/Ext4Margin.h"

#include "platform/Log.h"
#include "wipe/FreeSpaceFill.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dravik {

namespace {

// What the wipe writes to the watcher before it closes the pipe when the margin was never lowered:
// the watcher then ends without touching the knob.
constexpr char NothingLowered = 'n';

// Closes every descriptor but the ones kept (sorted, no more than three).  Async-signal-safe.
void closeAllBut(const int* keep, int count, int mostFds)
{
    int from = 0;
    for (int i = 0; i <= count; ++i) {
        const bool last = i == count;
        const int to = last ? mostFds : keep[i] - 1;
        if (to >= from &&
            ::syscall(SYS_close_range, static_cast<unsigned>(from), last ? ~0U : static_cast<unsigned>(to), 0) != 0)
            for (int fd = from; fd <= to; ++fd)
                ::close(fd);
        if (!last)
            from = keep[i] + 1;
    }
}

// The watcher, in the forked child: nothing but async-signal-safe calls, as the wipe may have had
// other threads when it forked.  It leaves the wipe's session, so that Ctrl+C or a kill of the
// wipe's process group does not end it before its work is done, and takes no signal but SIGKILL.
[[noreturn]] void watch(int readEnd, int knobFd, int keepOpen, const char* value, size_t length, int mostFds)
{
    ::setsid();
    sigset_t all;
    ::sigfillset(&all);
    ::sigprocmask(SIG_SETMASK, &all, nullptr);
    int keep[3] = {readEnd, knobFd, keepOpen};
    const int count = keepOpen >= 0 ? 3 : 2;
    std::sort(keep, keep + count);
    closeAllBut(keep, count, mostFds);

    bool lowered = true;
    char byte = 0;
    for (;;) {
        const ssize_t n = ::read(readEnd, &byte, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 1) {
            if (byte == NothingLowered)
                lowered = false;
            continue;
        }
        break; // the wipe let go of the pipe, or died
    }
    if (!lowered)
        ::_exit(0);
    ssize_t written;
    while ((written = ::pwrite(knobFd, value, length, 0)) < 0 && errno == EINTR) {
    }
    if (written == static_cast<ssize_t>(length))
        ::_exit(0);
    ::_exit(written < 0 && errno > 0 && errno < 256 ? errno : EIO);
}

QByteArray readKnob(int fd)
{
    char text[64];
    ssize_t n;
    while ((n = ::pread(fd, text, sizeof text - 1, 0)) < 0 && errno == EINTR) {
    }
    if (n <= 0)
        return {};
    return QByteArray(text, n).trimmed();
}

} // namespace

QByteArray ext4MarginKnobOf(int fd)
{
    const QByteArray device = blockDeviceNameOf(fd);
    if (device.isEmpty())
        return {};
    const QByteArray knob = "/sys/fs/ext4/" + device + "/reserved_clusters";
    return ::access(knob.constData(), F_OK) == 0 ? knob : QByteArray();
}

std::optional<qint64> readExt4Margin(const QByteArray& knob)
{
    if (knob.isEmpty())
        return std::nullopt;
    const int fd = ::open(knob.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const QByteArray text = readKnob(fd);
    ::close(fd);
    bool ok = false;
    const qint64 clusters = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(clusters) : std::nullopt;
}

Ext4Margin::Ext4Margin(const QByteArray& knob, int keepOpen) : m_knob(knob)
{
    m_knobFd = ::open(m_knob.constData(), O_RDWR | O_CLOEXEC);
    if (m_knobFd < 0) {
        m_error = errno;
        LogLine(QtWarningMsg, lcWipe()) << "wipe free space: open" << m_knob << "failed:" << systemReason(m_error);
        return;
    }
    m_saved = readKnob(m_knobFd);
    bool number = false;
    m_saved.toLongLong(&number);
    if (!number) {
        m_error = EINVAL;
        LogLine(QtWarningMsg, lcWipe()) << "wipe free space: read" << m_knob << "failed: not a number:" << m_saved;
        return;
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        m_error = errno;
        LogLine(QtWarningMsg, lcWipe()) << "wipe free space: make the margin watcher's pipe failed:"
                                        << systemReason(m_error);
        return;
    }
    const long mostFds = ::sysconf(_SC_OPEN_MAX);
    const int lastFd = static_cast<int>(std::clamp<long>(mostFds, 1024, 1 << 20)) - 1;
    const char* value = m_saved.constData();
    const size_t length = static_cast<size_t>(m_saved.size());
    const pid_t child = ::fork();
    if (child == 0)
        watch(ends[0], m_knobFd, keepOpen, value, length, lastFd);
    const int error = errno;
    ::close(ends[0]);
    if (child < 0) {
        m_error = error;
        ::close(ends[1]);
        LogLine(QtWarningMsg, lcWipe()) << "wipe free space: start the margin watcher failed:" << systemReason(m_error);
        return;
    }
    m_pipeWrite = ends[1];
    m_watcher = child;
    LogLine(QtDebugMsg, lcWipe()) << "wipe free space:" << m_knob << "is" << m_saved << "- watcher" << child;
}

Ext4Margin::~Ext4Margin()
{
    putBack();
    if (m_knobFd >= 0)
        ::close(m_knobFd);
}

bool Ext4Margin::lower()
{
    if (!armed() || m_lowered)
        return m_lowered;
    ssize_t written;
    while ((written = ::pwrite(m_knobFd, "0", 1, 0)) < 0 && errno == EINTR) {
    }
    m_lowered = written == 1;
    if (!m_lowered)
        LogLine(QtWarningMsg, lcWipe()) << "wipe free space: set" << m_knob
                                        << "to 0 failed:" << systemReason(written < 0 ? errno : EIO);
    return m_lowered;
}

bool Ext4Margin::putBack()
{
    if (!armed())
        return true;
    if (!m_lowered)
        while (::write(m_pipeWrite, &NothingLowered, 1) < 0 && errno == EINTR) {
        }
    ::close(m_pipeWrite);
    m_pipeWrite = -1;
    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(m_watcher, &status, 0)) < 0 && errno == EINTR) {
    }
    const int waitError = waited < 0 ? errno : 0;
    m_watcher = -1;
    if (!m_lowered)
        return true;
    m_lowered = false;
    if (waited > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    // The watcher could not say (waited for elsewhere) or failed: the knob itself tells.
    if (readKnob(m_knobFd) == m_saved)
        return true;
    const int error = waitError ? waitError : WIFEXITED(status) ? WEXITSTATUS(status) : EINTR;
    LogLine(QtWarningMsg, lcWipe()) << "wipe free space: set" << m_knob << "back to" << m_saved
                                    << "failed:" << systemReason(error);
    return false;
}

} // namespace dravik
