#include "platform/ChangeWatch.h"

#include "platform/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/fanotify.h>
#include <unistd.h>

namespace dravik {

namespace {

// Reads every event queued; true when one came from another process or events were lost.
bool drain(int group)
{
    static const pid_t self = ::getpid();
    bool foreign = false;
    alignas(struct fanotify_event_metadata) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(group, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return foreign;
        const bool full = n > static_cast<ssize_t>(sizeof buffer) - 512;
        const auto* event = reinterpret_cast<const struct fanotify_event_metadata*>(buffer);
        ssize_t left = n;
        while (FAN_EVENT_OK(event, left)) {
            // A listener without privileges sees 0 for every other process, its own id for itself.
            if ((event->mask & FAN_Q_OVERFLOW) || event->pid != self)
                foreign = true;
            if (event->fd >= 0)
                ::close(event->fd);
            event = FAN_EVENT_NEXT(event, left);
        }
        // The mark is gone before the queue is read: a read that did not fill the buffer took all.
        if (!full)
            return foreign;
    }
}

} // namespace

ChangeWatch::~ChangeWatch()
{
    if (m_group >= 0)
        ::close(m_group);
}

bool ChangeWatch::begin(int fd)
{
    if (m_unavailable)
        return false;
    if (m_group < 0) {
        // File handles instead of descriptors: available without privileges (Linux 5.13 on).
        m_group = ::fanotify_init(FAN_CLASS_NOTIF | FAN_REPORT_FID | FAN_CLOEXEC | FAN_NONBLOCK, O_RDONLY);
        if (m_group < 0) {
            m_unavailable = true;
            qCDebug(lcErase).noquote() << "watch for other writers: fanotify_init failed:" << systemReason(errno);
            return false;
        }
    }
    if (::fanotify_mark(m_group, FAN_MARK_ADD, FAN_MODIFY, fd, nullptr) != 0) {
        qCDebug(lcErase).noquote() << "watch for other writers: fanotify_mark failed:" << systemReason(errno);
        return false;
    }
    m_watched = fd;
    return true;
}

bool ChangeWatch::end()
{
    if (m_watched < 0)
        return false;
    // The mark goes first, so that nothing of this file is left in the queue for the next one.
    if (::fanotify_mark(m_group, FAN_MARK_REMOVE, FAN_MODIFY, m_watched, nullptr) != 0)
        qCDebug(lcErase).noquote() << "watch for other writers: removing the mark failed:" << systemReason(errno);
    m_watched = -1;
    return drain(m_group);
}

} // namespace dravik
