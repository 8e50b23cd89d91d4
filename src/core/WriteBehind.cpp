#include "core/WriteBehind.h"

#include "platform/Log.h"
#include "platform/SysCalls.h"

#include <cerrno>
#include <fcntl.h>

namespace dravik {

WriteBehind::WriteBehind(SysCalls& sys, int fd, qint64 chunk, const NativePath& path, qint64 lag)
    : m_sys(sys), m_fd(fd), m_chunk(chunk), m_lag(lag), m_path(path)
{}

int WriteBehind::sync(qint64 index, unsigned flags)
{
    int rc;
    while ((rc = m_sys.sync_file_range(m_fd, static_cast<off_t>(index * m_chunk), static_cast<off_t>(m_chunk),
                                       flags)) != 0 &&
           errno == EINTR) {
    }
    return rc;
}

WriteBehind::State WriteBehind::written(qint64 end)
{
    while (m_state == State::Going && (m_next + 1) * m_chunk <= end) {
        const qint64 chunk = m_next++;
        int rc = sync(chunk, SYNC_FILE_RANGE_WRITE);
        if (rc == 0 && chunk >= m_lag) {
            const qint64 back = chunk - m_lag;
            rc = sync(back, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
            if (rc == 0) {
                m_onDisk = (back + 1) * m_chunk;
                // Written out, its pages are of no more use: they are let go rather than pushing
                // other programs' data out of memory.  Only a hint; a read-back reads the disk.
                if (const int dropped = m_sys.posix_fadvise(m_fd, static_cast<off_t>(back * m_chunk),
                                                            static_cast<off_t>(m_chunk), POSIX_FADV_DONTNEED))
                    LogLine(QtDebugMsg, lcErase()) << "write-behind: drop written pages" << m_path.quotedText()
                                                   << "failed:" << systemReason(dropped);
            }
        }
        if (rc == 0)
            continue;
        m_error = errno;
        if (m_error == ENOSYS || m_error == EINVAL || m_error == ESPIPE || m_error == EOPNOTSUPP) {
            LogLine(QtDebugMsg, lcErase())
                << "write-behind" << m_path.quotedText() << "not offered:" << systemReason(m_error)
                << "- the final flush writes it all";
            m_state = State::NotOffered;
        } else {
            m_state = State::Failed; // the caller logs it as the step it belongs to
        }
    }
    return m_state;
}

} // namespace dravik
