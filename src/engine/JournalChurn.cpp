/*
 * Makes a file system's journal log new blocks until their number reaches journalBlocks. A private
 * folder takes rounds of entries that are made, renamed and removed, with an fsync of the folder
 * after each of the three steps. After each round the journal's figures are read again and
 * compared with those from the start, which decides whether to go on. Failures land in one report,
 * and removal of the folder is tried whether the rounds succeeded or not.
 */
#include "engine/JournalChurn.h"

#include "engine/FreeSpaceFill.h"
#include "platform/Log.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dravik {

namespace {

// Entries made, renamed and removed per round, each step committed on its own.  Long names fill
// folder blocks, so each round logs dozens of blocks.
constexpr int EntriesPerRound = 128;
constexpr int NameLength = 200;
// Rounds without a block logged before the churn gives up: the journal does not move.
constexpr int RoundsWithoutProgress = 20;

QByteArray randomName()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name(NameLength, 'x');
    // sizeof counts the closing zero byte, so one is taken off: 36 letters and digits, with
    // bounded giving 0 to 35.
    for (char& c : name)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

class Churn {
public:
    explicit Churn(const ChurnOptions& options) : m_options(options) {}

    ChurnReport run()
    {
        // Without starting figures no progress could be measured, so the churn returns before it
        // creates anything.
        const std::optional<JournalStats> start = journalStatsOf(m_options.folderFd);
        if (!start)
            return m_report;
        m_report.journalKnown = true;
        m_report.journalBlocks = journalBlocksAtMost(*start);
        const QByteArray name = ".dravik-journal-" + randomName().left(12);
        if (::mkdirat(m_options.folderFd, name.constData(), 0700) != 0)
            return failed("make its private folder", errno);
        // O_NOFOLLOW makes the open fail if a link has taken the folder's place since mkdirat.
        m_folder = ::openat(m_options.folderFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_folder < 0) {
            failed("open its private folder", errno);
        } else {
            rounds(*start);
            ::close(m_folder);
        }
        // This removes an empty folder only, so an entry that a round could not remove makes it
        // fail too.
        if (::unlinkat(m_options.folderFd, name.constData(), AT_REMOVEDIR) != 0)
            failed("remove its private folder", errno);
        ::fsync(m_options.folderFd);
        return m_report;
    }

private:
    // Keeps the first failure in the report; later ones are only logged. It returns the report so
    // that callers can return it or test it in the same statement.
    ChurnReport failed(const char* step, int error)
    {
        if (!m_report.error) {
            m_report.error = error;
            m_report.failedStep = QString::fromLatin1(step);
        }
        LogLine(QtWarningMsg, lcWipe()) << "journal churn:" << step << "failed:" << systemReason(error);
        return m_report;
    }

    bool commit()
    {
        if (::fsync(m_folder) == 0)
            return true;
        failed("commit a change", errno);
        return false;
    }

    void rounds(const JournalStats& start)
    {
        int idle = 0;
        while (m_report.loggedBlocks < m_report.journalBlocks) {
            // Asked between rounds only, so a round once begun still gets to remove its entries.
            if (m_options.stop && m_options.stop()) {
                m_report.cancelled = true;
                return;
            }
            if (!round())
                return;
            const std::optional<JournalStats> now = journalStatsOf(m_options.folderFd);
            if (!now) {
                failed("read the journal's figures", ENOENT);
                return;
            }
            // The averages are rounded down: what is surely logged since the start.
            const qint64 logged = now->transactions * now->loggedBlocksPerTransaction -
                                  start.transactions * (start.loggedBlocksPerTransaction + 1);
            // For example, 100 transactions averaging 9 at the start are taken as at most 1000
            // blocks, and 130 averaging 12 now as at least 1560, so 560 were logged. The estimate
            // can fall or be negative as the average shifts, so only a new highest value counts as
            // progress and resets idle.
            idle = logged > m_report.loggedBlocks ? 0 : idle + 1;
            m_report.loggedBlocks = std::max(m_report.loggedBlocks, logged);
            if (idle >= RoundsWithoutProgress) {
                failed("drive the journal", EIO);
                return;
            }
            if (m_options.progress)
                m_options.progress(m_report.loggedBlocks, m_report.journalBlocks);
        }
    }

    bool round()
    {
        // Holds the present name of each entry really made. A successful rename updates it, so the
        // removal looks for the right names.
        std::vector<QByteArray> names;
        names.reserve(EntriesPerRound);
        for (int i = 0; i < EntriesPerRound; ++i) {
            const QByteArray name = randomName();
            const int fd = ::openat(m_folder, name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0) {
                // A name already taken is skipped; the round then has one entry fewer.
                if (errno == EEXIST)
                    continue;
                failed("make an entry", errno);
                break;
            }
            ::close(fd);
            names.push_back(name);
        }
        // A failure while making entries skips the renames, but not the removals further down.
        bool ok = m_report.error == 0 && commit();
        for (QByteArray& name : names) {
            if (!ok)
                break;
            const QByteArray renamed = randomName();
            // RENAME_NOREPLACE keeps one entry from replacing another; on EEXIST the entry keeps
            // its old name. With another errno, failed has set the error by the time it returns,
            // so ok becomes false.
            if (::renameat2(m_folder, name.constData(), m_folder, renamed.constData(), RENAME_NOREPLACE) == 0)
                name = renamed;
            else if (errno != EEXIST)
                ok = failed("rename an entry", errno).error == 0;
        }
        ok = ok && commit();
        // Whatever happened, nothing of ours stays behind.
        for (const QByteArray& name : names)
            if (::unlinkat(m_folder, name.constData(), 0) != 0)
                failed("remove an entry", errno);
        m_report.changes += 3 * static_cast<qint64>(names.size());
        // commit stands first in the condition so that the removals are synced even when an
        // earlier step failed.
        return commit() && ok && m_report.error == 0;
    }

    // A reference, so the options must outlive this object.
    const ChurnOptions& m_options;
    ChurnReport m_report;
    int m_folder = -1;
};

} // namespace

std::optional<JournalStats> parseJournalInfo(const QByteArray& text)
{
    // MultilineOption lets ^ match at each line's start. "500 transactions (480 requested), each
    // up to 4096 blocks" gives 500 and 4096.
    static const QRegularExpression head(QStringLiteral("^(\\d+) transactions \\(\\d+ requested\\), each up to (\\d+) blocks"),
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
    // Only the head line is required; without an average the figure is 0.
    s.loggedBlocksPerTransaction = l.hasMatch() ? l.captured(1).toLongLong() : 0;
    return s;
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

ChurnReport churnJournal(const ChurnOptions& options)
{
    return Churn(options).run();
}

} // namespace dravik
