#include "wipe/FreeSpaceFill.h"

#include "core/WriteBehind.h"

#include "platform/Console.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"
#include "wipe/Ext4Margin.h"
#include "wipe/RunLeftovers.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <optional>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace dravik {

Q_LOGGING_CATEGORY(lcWipe, "dravik.wipe", QtInfoMsg)

namespace {

// The eraser's own pattern.
constexpr char FillByte = ' ';
// Buffered writes of 1 MiB, as `dd bs=1M` makes them; each 32 MiB is handed to the disk at once
// and the range two steps back waited for and let go, so little of the fill sits in memory.
constexpr qint64 LargeWrite = 1 << 20;
constexpr qint64 WriteBehindChunk = 32 * LargeWrite;
// Direct writes of 8 MiB past the page cache where the file system takes them: a 2 GiB volume
// fills in 0.86 of the time of `dd bs=1M oflag=direct`, against 1.3 with buffered writes
// written behind, which copy every byte once more.
constexpr qint64 DirectWrite = 8 * LargeWrite;
constexpr size_t DirectAlignment = 4096;
// Left to fill, at least, when the fill tells that the volume is nearly full.
constexpr qint64 NearlyFullBytes = 64 * LargeWrite;
// Descriptors kept for everything else the program has open.
constexpr qint64 DescriptorsKept = 256;
constexpr qint64 MostSmallFilesAtAll = 200000;

bool fullVolume(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

class Fill {
public:
    explicit Fill(const FillOptions& options) : m_options(options) {}

    FillReport run()
    {
        struct statvfs vfs {};
        if (::fstatvfs(m_options.folderFd, &vfs) != 0)
            return failed(QT_TRANSLATE_NOOP("FreeSpaceFill", "look at the volume"), errno);
        m_block = std::max<qint64>(512, static_cast<qint64>(vfs.f_bsize));
        const bool root = ::geteuid() == 0;
        m_report.bytesExpected =
            static_cast<qint64>(root ? vfs.f_bfree : vfs.f_bavail) * static_cast<qint64>(vfs.f_frsize);
        m_buffer = QByteArray(LargeWrite, FillByte);
        void* direct = nullptr;
        if (::posix_memalign(&direct, DirectAlignment, static_cast<size_t>(DirectWrite)) == 0) {
            m_direct.reset(static_cast<char*>(direct));
            std::fill_n(m_direct.get(), DirectWrite, FillByte);
        }

        if (largeWrites() && smallerWrites() && oneBlockFiles()) {
            if (m_options.handingBack)
                m_options.handingBack({m_report.bytesWritten, m_report.bytesExpected, m_report.smallFiles});
            flush();
        }
        letGo();
        return m_report;
    }

private:
    FillReport failed(const char* step, int error)
    {
        if (!m_report.error) {
            m_report.error = error;
            // The step as the user reads it; the log's line keeps it in English.
            m_report.failedStep = QCoreApplication::translate("FreeSpaceFill", step);
        }
        LogLine(QtWarningMsg, lcWipe()) << "wipe free space:" << step << "failed:" << systemReason(error);
        return m_report;
    }

    double now() const { return m_options.clock ? m_options.clock() : steadySeconds(); }

    bool stopped()
    {
        if (!m_report.cancelled && m_options.stop && m_options.stop())
            m_report.cancelled = true;
        return m_report.cancelled;
    }

    void tell()
    {
        if (m_options.progress)
            m_options.progress({m_report.bytesWritten, m_report.bytesExpected, m_report.smallFiles});
    }

    void full()
    {
        if (!m_report.reachedFull) {
            if (m_options.full)
                m_options.full();
            m_report.reachedFull = true;
            m_fullSince = now();
        }
    }

    void tellWhenNearlyFull()
    {
        if (m_nearlyFullTold)
            return;
        const qint64 margin = std::max(NearlyFullBytes, m_report.bytesExpected / 20);
        if (m_report.bytesExpected - m_report.bytesWritten > margin)
            return;
        m_nearlyFullTold = true;
        // Direct writes leave the device's cache to flush: done now, the flush after the first
        // "no space" finds little left, and the volume is full for a moment only.
        if (m_directOn)
            ::fdatasync(m_fd);
        if (m_options.nearlyFull)
            m_options.nearlyFull();
    }

    // A file without a name on the volume; -1 with errno set when none can be made.
    int openUnnamed()
    {
        int fd = ::openat(m_options.folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
            return fd;
        // No unnamed files on this file system: a name of our own, gone again at once.
        for (int attempt = 0; attempt < 16; ++attempt) {
            // Named for this run: a later wipe removes it when this process dies between the two
            // steps (RunLeftovers).
            const QByteArray name = ".dravik-fill-" + runTag() + '-' +
                                    QByteArray::number(QRandomGenerator::global()->generate64(), 36).left(12);
            fd = ::openat(m_options.folderFd, name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC,
                          0600);
            if (fd < 0 && errno == EEXIST)
                continue;
            if (fd >= 0 && ::unlinkat(m_options.folderFd, name.constData(), 0) != 0) {
                const int error = errno;
                ::close(fd);
                errno = error;
                return -1;
            }
            return fd;
        }
        errno = EEXIST;
        return -1;
    }

    // Writes `count` bytes of the pattern at the end of the current file; the bytes written, or
    // -1 with errno set.  A short write is a volume about to be full.
    qint64 writeSome(qint64 count)
    {
        for (;;) {
            const char* data = m_directOn ? m_direct.get() : m_buffer.constData();
            const ssize_t n = ::pwrite(m_fd, data, static_cast<size_t>(count), m_offset);
            if (n < 0 && errno == EINTR)
                continue;
            if (n > 0) {
                m_offset += n;
                m_report.bytesWritten += n;
            }
            return n;
        }
    }

    bool newLargeFile()
    {
        if (m_fd >= 0)
            m_held.push_back(m_fd);
        m_fd = openUnnamed();
        m_offset = 0;
        m_behind.reset();
        m_directOn = false;
        if (m_fd >= 0 && m_direct) {
            const int flags = ::fcntl(m_fd, F_GETFL);
            m_directOn = flags >= 0 && ::fcntl(m_fd, F_SETFL, flags | O_DIRECT) == 0;
        }
        if (m_fd >= 0 && !m_directOn)
            startWriteBehind();
        if (m_fd < 0) {
            if (fullVolume(errno)) {
                full();
                return true;
            }
            failed(QT_TRANSLATE_NOOP("FreeSpaceFill", "make an unnamed file"), errno);
            return false;
        }
        return true;
    }

    // Hands the chunks just written to the disk (see WriteBehind).  A failed write-back only
    // leaves it to the final flush, which says whether the data reached the disk.
    void writeBehind()
    {
        if (m_behind && m_behind->state() == WriteBehind::State::Going &&
            m_behind->written(m_offset) == WriteBehind::State::Failed)
            LogLine(QtWarningMsg, lcWipe())
                << "wipe free space: write-behind failed:" << systemReason(m_behind->error());
    }

    // The rest of the fill goes through the page cache: its writes are not whole aligned blocks.
    void buffered()
    {
        if (!m_directOn)
            return;
        m_directOn = false;
        const int flags = ::fcntl(m_fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(m_fd, F_SETFL, flags & ~O_DIRECT);
        startWriteBehind();
    }

    void startWriteBehind()
    {
        m_behind.emplace(sysCalls(), m_fd, WriteBehindChunk, NativePath("(the free-space fill)"));
    }

    // Large writes until the volume says it is full; a file that reaches the largest size the
    // file system allows is followed by another.
    bool largeWrites()
    {
        if (!newLargeFile() || m_fd < 0)
            return m_fd >= 0 || m_report.reachedFull;
        for (;;) {
            if (stopped())
                return false;
            const qint64 size = m_directOn ? DirectWrite : LargeWrite;
            const qint64 n = writeSome(size);
            if (n == size) {
                writeBehind();
                if (m_offset % WriteBehindChunk == 0) {
                    tell();
                    tellWhenNearlyFull();
                }
                continue;
            }
            if (n > 0)
                continue; // short: the next write says why
            if (fullVolume(errno)) {
                buffered();
                full();
                return true;
            }
            if (m_directOn && errno == EINVAL) {
                buffered(); // direct writes refused after all
                continue;
            }
            if (errno == EFBIG) {
                if (!newLargeFile())
                    return false;
                if (m_fd < 0)
                    return true;
                continue;
            }
            failed(QT_TRANSLATE_NOOP("FreeSpaceFill", "write the fill"), errno);
            return false;
        }
    }

    // What is left once large writes find no room: halves of the write, down to one block.
    // Delayed allocation reserves more than it uses, so the big file is flushed first and the
    // room that frees is taken too.
    bool smallerWrites()
    {
        if (m_fd < 0)
            return true;
        ::fdatasync(m_fd);
        if (m_options.margin)
            m_report.marginLowered = m_options.margin->lower();
        for (qint64 size = LargeWrite / 2; size >= m_block; size /= 2) {
            for (;;) {
                if (stopped())
                    return false;
                const qint64 n = writeSome(size);
                if (n == size || n > 0)
                    continue;
                if (fullVolume(errno))
                    break;
                failed(QT_TRANSLATE_NOOP("FreeSpaceFill", "write the fill"), errno);
                return false;
            }
        }
        tell();
        return true;
    }

    qint64 mostSmallFiles() const
    {
        if (m_options.mostSmallFiles > 0)
            return m_options.mostSmallFiles;
        struct rlimit limit {};
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
            return MostSmallFilesAtAll;
        return std::clamp<qint64>(static_cast<qint64>(limit.rlim_cur) - DescriptorsKept -
                                      static_cast<qint64>(m_held.size()),
                                  0, MostSmallFilesAtAll);
    }

    // One-block files, each open until the end (an unnamed file closed gives its blocks back),
    // until the volume has no block or no inode left.
    bool oneBlockFiles()
    {
        const qint64 most = mostSmallFiles();
        while (m_report.smallFiles < most) {
            if (stopped())
                return false;
            const int fd = openUnnamed();
            if (fd < 0) {
                if (fullVolume(errno) || errno == EMFILE || errno == ENFILE)
                    break;
                failed(QT_TRANSLATE_NOOP("FreeSpaceFill", "make an unnamed file"), errno);
                return false;
            }
            m_held.push_back(fd);
            ssize_t n;
            while ((n = ::pwrite(fd, m_buffer.constData(), static_cast<size_t>(m_block), 0)) < 0 && errno == EINTR) {
            }
            if (n > 0)
                m_report.bytesWritten += n;
            if (n != m_block) {
                if (n < 0 && !fullVolume(errno)) {
                    failed(QT_TRANSLATE_NOOP("FreeSpaceFill", "write the fill"), errno);
                    return false;
                }
                break;
            }
            ++m_report.smallFiles;
            if (m_report.smallFiles % 1024 == 0)
                tell();
        }
        tell();
        return true;
    }

    // Everything written reaches the disk before it is let go: delayed blocks of a file that
    // is closed unflushed are never written at all.
    void flush()
    {
        const int fd = m_fd >= 0 ? m_fd : (m_held.empty() ? -1 : m_held.front());
        if (fd >= 0 && ::syncfs(fd) != 0)
            failed(QT_TRANSLATE_NOOP("FreeSpaceFill", "flush the fill"), errno);
    }

    void letGo()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        for (const int fd : m_held)
            ::close(fd);
        m_held.clear();
        if (m_options.margin && m_report.marginLowered)
            m_report.marginPutBack = m_options.margin->putBack();
        if (m_report.reachedFull)
            m_report.fullSeconds = now() - m_fullSince;
    }

    const FillOptions& m_options;
    FillReport m_report;
    QByteArray m_buffer;
    qint64 m_block = 4096;
    int m_fd = -1; // the file the large and smaller writes go to
    qint64 m_offset = 0;
    std::optional<WriteBehind> m_behind; // of the large file being written
    std::unique_ptr<char, decltype(&std::free)> m_direct{nullptr, &std::free};
    bool m_directOn = false;
    std::vector<int> m_held; // the files full already, and the one-block files
    double m_fullSince = 0;
    bool m_nearlyFullTold = false;
};

} // namespace

QByteArray blockDeviceNameOf(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || major(st.st_dev) == 0)
        return {};
    const QByteArray device =
        "/sys/dev/block/" + QByteArray::number(major(st.st_dev)) + ':' + QByteArray::number(minor(st.st_dev));
    char target[4096];
    const ssize_t n = ::readlink(device.constData(), target, sizeof target - 1);
    if (n <= 0)
        return {};
    const QByteArray path(target, n);
    return path.mid(path.lastIndexOf('/') + 1);
}

FillReport fillFreeSpace(const FillOptions& options)
{
    return Fill(options).run();
}

TrimResult discardFreeSpace(int folderFd, const std::function<bool()>& stop,
                            const std::function<void(qint64 done, qint64 total)>& progress)
{
    // A part of the volume per request: a discard of a large flash volume takes long, and one
    // request cannot be stopped.
    constexpr quint64 Part = quint64(4) << 30;
    struct statvfs vfs {};
    if (::fstatvfs(folderFd, &vfs) != 0) {
        const int error = errno;
        LogLine(QtWarningMsg, lcWipe()) << "wipe free space: look at the volume to discard failed:"
                                        << systemReason(error);
        return {0, error, false};
    }
    const quint64 size = static_cast<quint64>(vfs.f_blocks) * static_cast<quint64>(vfs.f_frsize);
    TrimResult result;
    for (quint64 start = 0; start < size; start += Part) {
        if (stop && stop()) {
            result.cancelled = true;
            return result;
        }
        struct fstrim_range range {};
        range.start = start;
        range.len = std::min(Part, size - start);
        if (::ioctl(folderFd, FITRIM, &range) != 0) {
            result.error = errno;
            LogLine(QtWarningMsg, lcWipe())
                << "wipe free space: discard the free blocks failed:" << systemReason(result.error);
            return result;
        }
        result.bytes += static_cast<qint64>(range.len);
        if (progress)
            progress(static_cast<qint64>(std::min(size, start + Part)), static_cast<qint64>(size));
    }
    return result;
}

} // namespace dravik
