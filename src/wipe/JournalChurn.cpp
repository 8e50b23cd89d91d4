#include "wipe/JournalChurn.h"

#include "platform/Log.h"
#include "wipe/FreeSpaceFill.h"
#include "wipe/RunLeftovers.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <linux/types.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dravik {

namespace {

// Each round makes this many empty folders and commits: every new folder brings a block of its
// own, an inode and an entry, so a round logs about one block per folder for one cheap system
// call.  (Renames in a large folder log a third as much for the time, links and files less.)
constexpr int FoldersPerRound = 2000;
constexpr int NameLength = 16;
constexpr int StopCheckEvery = 250;
// Rounds without a block logged before the churn gives up: the journal does not move.
constexpr int RoundsWithoutProgress = 20;

QByteArray randomName()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name(NameLength, 'x');
    for (char& c : name)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

class Churn {
public:
    explicit Churn(const ChurnOptions& options) : m_options(options) {}

    ChurnReport run()
    {
        const std::optional<JournalStats> start = journalStatsOf(m_options.folderFd);
        if (!start)
            return m_report;
        m_report.journalKnown = true;
        m_report.journalBlocks = journalBlocksOf(m_options.folderFd).value_or(journalBlocksAtMost(*start));
        m_report.loggedBlocks = m_options.loggedBefore;
        // Named for this run, so that a later wipe can tell it from a live run's and remove it when
        // this process dies before it does (RunLeftovers).
        const QByteArray name = ".dravik-journal-" + runTag() + '-' + randomName().left(8);
        if (::mkdirat(m_options.folderFd, name.constData(), 0700) != 0)
            return failed(QT_TRANSLATE_NOOP("JournalChurn", "make its private folder"), errno);
        m_folder = ::openat(m_options.folderFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_folder < 0) {
            failed(QT_TRANSLATE_NOOP("JournalChurn", "open its private folder"), errno);
        } else {
            rounds(*start);
            removeNames();
            ::close(m_folder);
        }
        if (::unlinkat(m_options.folderFd, name.constData(), AT_REMOVEDIR) != 0)
            failed(QT_TRANSLATE_NOOP("JournalChurn", "remove its private folder"), errno);
        ::fsync(m_options.folderFd);
        return m_report;
    }

private:
    ChurnReport failed(const char* step, int error)
    {
        if (!m_report.error) {
            m_report.error = error;
            // The step as the user reads it; the log's line keeps it in English.
            m_report.failedStep = QCoreApplication::translate("JournalChurn", step);
        }
        LogLine(QtWarningMsg, lcWipe()) << "journal churn:" << step << "failed:" << systemReason(error);
        return m_report;
    }

    bool commit()
    {
        if (::fsync(m_folder) == 0)
            return true;
        failed(QT_TRANSLATE_NOOP("JournalChurn", "commit a change"), errno);
        return false;
    }

    void rounds(const JournalStats& start)
    {
        int idle = 0;
        // Told at once, so that a front end shows the churn from its start, not a round later.
        if (m_options.progress)
            m_options.progress(m_report.loggedBlocks, m_report.journalBlocks);
        while (m_report.loggedBlocks < m_report.journalBlocks) {
            if (m_options.stop && m_options.stop()) {
                m_report.cancelled = true;
                return;
            }
            if (m_options.pause && m_options.pause())
                m_report.paused = true;
            if (m_report.paused || !round())
                return;
            const std::optional<JournalStats> now = journalStatsOf(m_options.folderFd);
            if (!now) {
                failed(QT_TRANSLATE_NOOP("JournalChurn", "read the journal's figures"), ENOENT);
                return;
            }
            // The averages are rounded down: what is surely logged since the start.
            const qint64 logged = m_options.loggedBefore + now->transactions * now->loggedBlocksPerTransaction -
                                  start.transactions * (start.loggedBlocksPerTransaction + 1);
            idle = logged > m_report.loggedBlocks ? 0 : idle + 1;
            m_report.loggedBlocks = std::max(m_report.loggedBlocks, logged);
            if (idle >= RoundsWithoutProgress) {
                failed(QT_TRANSLATE_NOOP("JournalChurn", "drive the journal"), EIO);
                return;
            }
            if (m_options.progress)
                m_options.progress(m_report.loggedBlocks, m_report.journalBlocks);
        }
    }

    void removeNames()
    {
        for (const QByteArray& name : m_names)
            if (::unlinkat(m_folder, name.constData(), AT_REMOVEDIR) != 0)
                failed(QT_TRANSLATE_NOOP("JournalChurn", "remove a folder"), errno);
        m_report.changes += static_cast<qint64>(m_names.size());
        m_names.clear();
        commit();
    }

    bool round()
    {
        for (int i = 0; i < FoldersPerRound; ++i) {
            // A round takes a tenth of a second or more on a slow disk: a stop is seen within it.
            if (i % StopCheckEvery == 0 && m_options.stop && m_options.stop()) {
                m_report.cancelled = true;
                return false;
            }
            const QByteArray name = randomName();
            if (::mkdirat(m_folder, name.constData(), 0700) == 0) {
                m_names.push_back(name);
                ++m_report.changes;
            } else if (errno == ENOSPC || errno == EDQUOT || errno == EMLINK) {
                // No inode or block left for more: the ones made go, and the making starts over;
                // beside a fill, the rest waits until the fill has let go.
                if (m_options.pause && errno != EMLINK)
                    m_report.paused = true;
                removeNames();
                return m_report.error == 0;
            } else if (errno != EEXIST) {
                failed(QT_TRANSLATE_NOOP("JournalChurn", "make a folder"), errno);
                return false;
            }
        }
        return commit();
    }

    const ChurnOptions& m_options;
    ChurnReport m_report;
    int m_folder = -1;
    std::vector<QByteArray> m_names;
};

} // namespace

std::optional<JournalStats> parseJournalInfo(const QByteArray& text)
{
    static const QRegularExpression head(
        QStringLiteral("^(\\d+) transactions \\(\\d+ requested\\), each up to (\\d+) blocks"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression logged(QStringLiteral("^\\s*(\\d+) logged blocks per transaction"),
                                           QRegularExpression::MultilineOption);
    const QString t = QString::fromLatin1(text);
    const QRegularExpressionMatch h = head.match(t);
    if (!h.hasMatch())
        return std::nullopt;
    JournalStats s;
    s.transactions = h.captured(1).toLongLong();
    s.maxTransactionBlocks = h.captured(2).toLongLong();
    const QRegularExpressionMatch l = logged.match(t);
    s.loggedBlocksPerTransaction = l.hasMatch() ? l.captured(1).toLongLong() : 0;
    return s;
}

std::optional<qint64> parseExtJournalBlocks(const QByteArray& superblock)
{
    // The ext2/3/4 superblock: its magic, the block size, and a copy of the journal inode's
    // size kept in s_jnl_blocks when s_jnl_backup_type says so.
    const auto u32 = [&](int at) {
        return static_cast<quint32>(static_cast<quint8>(superblock[at])) |
               static_cast<quint32>(static_cast<quint8>(superblock[at + 1])) << 8 |
               static_cast<quint32>(static_cast<quint8>(superblock[at + 2])) << 16 |
               static_cast<quint32>(static_cast<quint8>(superblock[at + 3])) << 24;
    };
    if (superblock.size() < 0x150 || static_cast<quint8>(superblock[0x38]) != 0x53 ||
        static_cast<quint8>(superblock[0x39]) != 0xEF || static_cast<quint8>(superblock[0xFD]) != 1)
        return std::nullopt;
    const quint32 logBlock = u32(0x18);
    if (logBlock > 6)
        return std::nullopt;
    const qint64 blockSize = qint64(1024) << logBlock;
    const qint64 bytes = static_cast<qint64>(u32(0x10C + 15 * 4)) << 32 | u32(0x10C + 16 * 4);
    if (bytes <= 0)
        return std::nullopt;
    return bytes / blockSize;
}

std::optional<qint64> journalBlocksOf(int folderFd)
{
    const QByteArray device = blockDeviceNameOf(folderFd);
    if (device.isEmpty())
        return std::nullopt;
    // Only root may read the device; anyone else takes the bound from the kernel's figures.
    QFile disk(QStringLiteral("/dev/%1").arg(QString::fromLocal8Bit(device)));
    if (!disk.open(QIODevice::ReadOnly) || !disk.seek(1024))
        return std::nullopt;
    return parseExtJournalBlocks(disk.read(1024));
}

std::optional<JournalStats> journalStatsOf(int folderFd)
{
    const QByteArray device = blockDeviceNameOf(folderFd);
    if (device.isEmpty())
        return std::nullopt;
    QFile info(QStringLiteral("/proc/fs/jbd2/%1-8/info").arg(QString::fromLocal8Bit(device)));
    if (!info.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseJournalInfo(info.readAll());
}

int zeroJournal(int folderFd)
{
    // The request and its flag, from the kernel's ext4 header (not among the installed ones).
    constexpr unsigned long CheckpointRequest = _IOW('f', 43, __u32);
    constexpr __u32 ZeroOut = 0x2;
    __u32 flags = ZeroOut;
    if (::ioctl(folderFd, CheckpointRequest, &flags) == 0)
        return 0;
    const int error = errno;
    LogLine(QtDebugMsg, lcWipe()) << "journal: zero through the file system refused:" << systemReason(error)
                                  << "- the churn rewrites it";
    return error;
}

ChurnReport churnJournal(const ChurnOptions& options)
{
    return Churn(options).run();
}

} // namespace dravik
