/*
 * Runs a wipe of a volume's free space from the terminal. run() opens a folder on the volume,
 * turns the volume's verdict into what a fill can reach, and finishes its checks before it asks,
 * so no free block is touched until the checks and the answer allow it. The fill comes first, then
 * the rewriting of the journal, both through that one open folder and under the same stop
 * function. Their results stay in m_report and m_churn, from which the summary, the JSON report
 * and the exit status are made. Text goes out through say(), which first clears a progress line
 * left standing.
 */
#include "engine/ScriptWipeFree.h"

#include "engine/JournalChurn.h"
#include "engine/ScriptErase.h"
#include "platform/Log.h"
#include "platform/Volumes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace dravik {

namespace {

// Progress is redrawn at most this often (seconds).
constexpr double ProgressInterval = 0.2;
// The paces the time is estimated at, in bytes a second: a fill is one long sequential write.
constexpr double SpinningPace = 100.0 * 1024 * 1024;
constexpr double FlashPace = 300.0 * 1024 * 1024;

// Owns one file descriptor and closes it when it goes out of scope, so that every early return of
// run() lets the folder go. It accepts the -1 of a failed open and then closes nothing.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same number twice, and the second close could hit a descriptor opened
    // since.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

// Turns the verdict into a decision and a sentence. A refused text is a fragment in lower case,
// because run() puts it after "volume ...: "; the others are whole sentences, which ask() shows on
// their own line before the question.
FillReach fillReachOf(EraseReach reach)
{
    switch (reach) {
    case EraseReach::OwnBlocks:
    case EraseReach::JournalCopies:
        return {false, QStringLiteral("The fill overwrites every block the file system has free.")};
    case EraseReach::CopyOnWrite:
        return {false, QStringLiteral("The fill overwrites the free blocks; blocks still held by snapshots are not "
                                      "free and keep their old data.")};
    case EraseReach::Flash:
        return {false, QStringLiteral("The fill overwrites the free blocks the device shows; cells the device has "
                                      "set aside or remapped may keep old data.")};
    case EraseReach::MemoryOnly:
        return {true, QStringLiteral("it lives in memory only: nothing of it is on a disk to wipe")};
    case EraseReach::Remote:
        return {true, QStringLiteral("it is on another machine: its free space cannot be reached from here")};
    case EraseReach::Stacked:
        return {true, QStringLiteral("it is stacked on another file system: wipe the free space of the one below")};
    // Unknown leaves the switch for the return below: a file system that could not be judged is
    // still filled, but with a warning in place of a promise.
    case EraseReach::Unknown:
        break;
    }
    return {false, QStringLiteral("Nothing is known of how this file system writes: the fill may not reach every "
                                  "free block.")};
}

// The options are held by value for the run; the console is kept as a reference and has to outlive
// this object.
ScriptWipeFree::ScriptWipeFree(const EraseOptions& options, Console& console) : m_options(options), m_console(console)
{
}

// Only differences between two readings are used, so the clock may start anywhere from zero up,
// but it must not jump back.
double ScriptWipeFree::now() const
{
    if (clock)
        return clock();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void ScriptWipeFree::say(const QString& text, bool toError)
{
    // Other text would land on top of the progress line, so that is cleared first. The flag is set
    // only after a call to m_console.status, which is why status needs no test here.
    if (m_statusShown) {
        m_console.status(QString());
        m_statusShown = false;
    }
    (toError ? m_console.err : m_console.out)(text);
}

// The common end of the checks in run() that find the volume or the folder unfit: the reason goes
// to the log, the console and the report. The status is ExitSomethingLeft, since the free space is
// as it was.
int ScriptWipeFree::refuse(const QString& reason)
{
    qCWarning(lcErase).noquote() << "wipe free space refused:" << reason;
    say(QStringLiteral("dravik: wipe-free: ") + reason + QLatin1Char('\n'), true);
    writeReport(QStringLiteral("refused"), reason);
    return ExitSomethingLeft;
}

void ScriptWipeFree::showProgress(const FillProgress& p)
{
    // A line that is redrawn in place makes sense only on a terminal; with the error output sent
    // to a file no progress is shown.
    if (!m_console.errorIsTerminal || !m_console.status)
        return;
    const double t = now();
    // m_lastShown starts at -1, so the first call draws at once. After a draw at 10.0 s a call at
    // 10.1 s is dropped and one at 10.3 s draws again.
    if (m_lastShown >= 0 && t - m_lastShown < ProgressInterval)
        return;
    m_lastShown = t;
    // The fill is measured in bytes, not files, hence the 0 and -1 where progressLine() takes the
    // files done and their total.
    m_console.status(progressLine(p.bytesWritten, p.bytesExpected, 0, -1, t - m_started));
    m_statusShown = true;
}

// Does nothing unless a report path was given. It takes whatever m_report and m_churn hold by
// then, so a refusal before the fill is written with their starting values.
void ScriptWipeFree::writeReport(const QString& state, const QString& reason)
{
    if (m_options.report.isEmpty())
        return;
    QJsonObject o;
    o.insert(QStringLiteral("volume"), m_volume.displayText());
    o.insert(QStringLiteral("state"), state);
    o.insert(QStringLiteral("reason"), reason);
    o.insert(QStringLiteral("bytesWritten"), m_report.bytesWritten);
    o.insert(QStringLiteral("bytesFree"), m_report.bytesExpected);
    o.insert(QStringLiteral("smallFiles"), m_report.smallFiles);
    o.insert(QStringLiteral("reachedFull"), m_report.reachedFull);
    o.insert(QStringLiteral("fullSeconds"), m_report.fullSeconds);
    o.insert(QStringLiteral("journalBlocks"), m_churn.journalBlocks);
    o.insert(QStringLiteral("journalRewritten"), m_churn.wrapped());
    o.insert(QStringLiteral("verdict"), m_verdict);
    QFile f(QFile::decodeName(m_options.report.bytes()));
    // An earlier report at this path is replaced. A failure to open or write is logged and told on
    // the console, but does not change the exit status of run().
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n') < 0) {
        qCWarning(lcErase).noquote() << "report:" << m_options.report.quotedText() << "cannot be written:" << f.errorString();
        say(QStringLiteral("dravik: ") + m_options.report.quotedText() + QStringLiteral(": ") + f.errorString() +
                QLatin1Char('\n'),
            true);
    }
}

// Shows what will be filled, how long it may take and what stays out of reach, then waits for the
// answer. Only "y" or "yes" agrees, in capitals or not and with blanks around it; an empty line
// means no.
bool ScriptWipeFree::ask(qint64 freeBytes, qint64 reservedBytes, const QString& reach)
{
    // The time shown is the free bytes over this pace, rounded up to a second: 30 GiB at the flash
    // pace take 102.4 s, so 103 s, shown as 1:43.
    const double pace = m_verdict.contains(QLatin1String("flash")) ? FlashPace : SpinningPace;
    QString text = QStringLiteral("dravik: about to wipe the free space of volume ") + m_volume.quotedText() +
                   QStringLiteral(" (") + m_verdict + QStringLiteral("):\n  ") + byteSize(freeBytes) +
                   QStringLiteral(" free; at about ") + byteSize(static_cast<qint64>(pace)) +
                   QStringLiteral("/s that takes about ") +
                   clockTime(static_cast<qint64>(std::ceil(static_cast<double>(freeBytes) / pace))) +
                   QStringLiteral(".\n  ") + reach + QLatin1Char('\n');
    if (reservedBytes > 0)
        text += QStringLiteral("  ") + byteSize(reservedBytes) +
                QStringLiteral(" kept for root are not reached; run as root to reach them.\n");
    text += QStringLiteral("  While it is full, other programs' writes to this volume can fail.\n"
                           "Wipe it? [y/N] ");
    say(text, true);
    const std::optional<QString> answer = m_console.readLine();
    // End of input gives no answer and leaves the cursor behind the question, so the line is ended
    // here. value_or() below then makes it a no.
    if (!answer)
        say(QStringLiteral("\n"), true);
    const QString a = answer.value_or(QString()).trimmed().toLower();
    return a == QLatin1String("y") || a == QLatin1String("yes");
}

// The order is fixed: open the folder, judge the volume, measure the space, test write access,
// ask, fill, rewrite the journal, sum up. A step that fails before the fill is done returns early;
// later shortfalls are told in the summary and some of them change the status.
int ScriptWipeFree::run()
{
    NativePath path = m_options.paths.value(0);
    if (!path.isAbsolute())
        path = NativePath::fromDisplay(QDir::currentPath()).withSlash() / path;
    // Holds the path as named until the root is known, so that the report of a failed open still
    // names something.
    m_volume = path;
    // The folder named, or the folder of the file named: the unnamed files are made there.
    NativePath folderPath = path;
    int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // With O_DIRECTORY a file gives ENOTDIR, and its parent is tried instead: for /data/a.txt that
    // is /data. Other errors, such as a missing path, are not tried again.
    if (fd < 0 && errno == ENOTDIR) {
        folderPath = path.withoutSlash().parent();
        fd = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    // The folder stays open until run() returns. The space check, the fill, the journal step and
    // the discard all use this one descriptor, so they keep to the same folder even if its path is
    // renamed meanwhile.
    const Descriptor folder(fd);
    if (folder.get() < 0) {
        // Saved at once, because logging and building the text may change errno.
        const int error = errno;
        qCWarning(lcErase).noquote() << "wipe free space: open" << path.quotedText() << "failed:" << systemReason(error);
        return refuse(path.quotedText() + QStringLiteral(": ") + systemReason(error));
    }
    m_volume = volumeRootOf(folderPath);
    const VolumeVerdict verdict = volumeVerdictOf(folderPath);
    m_verdict = verdict.line;
    const FillReach reach = fillReachOf(verdict.reach);
    if (reach.refused)
        return refuse(QStringLiteral("volume ") + m_volume.quotedText() + QStringLiteral(": ") + reach.text);

    struct statvfs vfs {};
    if (::fstatvfs(folder.get(), &vfs) != 0) {
        const int error = errno;
        qCWarning(lcErase).noquote() << "wipe free space: statvfs" << folderPath.quotedText()
                                     << "failed:" << systemReason(error);
        return refuse(folderPath.quotedText() + QStringLiteral(": ") + systemReason(error));
    }
    if (vfs.f_flag & ST_RDONLY)
        return refuse(QStringLiteral("volume ") + m_volume.quotedText() +
                      QStringLiteral(" is read-only: nothing can be written to it"));
    // Root can also fill the blocks kept for root, so it counts f_bfree and others count f_bavail.
    // With units of 4096 bytes, 1,000,000 free and 750,000 available, an ordinary user has
    // 3,072,000,000 bytes to fill and 1,024,000,000 are told as reserved.
    const bool root = ::geteuid() == 0;
    const qint64 unit = static_cast<qint64>(vfs.f_frsize);
    const qint64 freeBytes = static_cast<qint64>(root ? vfs.f_bfree : vfs.f_bavail) * unit;
    const qint64 reservedBytes = root ? 0 : static_cast<qint64>(vfs.f_bfree - vfs.f_bavail) * unit;
    if (freeBytes <= 0)
        return refuse(QStringLiteral("volume ") + m_volume.quotedText() +
                      QStringLiteral(" has no free space: there is nothing to wipe"));
    // AT_EACCESS tests the effective user, as whom the files are made; the default would be the
    // real user. Testing before the question keeps a person from agreeing to a wipe that cannot
    // make its files.
    if (::faccessat(folder.get(), ".", W_OK, AT_EACCESS) != 0) {
        const int error = errno;
        return refuse(folderPath.quotedText() + QStringLiteral(": ") + systemReason(error) +
                      QStringLiteral(": name a folder you can write to on the same volume"));
    }

    QString reachText = reach.text;
    // The journal is mentioned only where its figures can be read. Its blocks become bytes through
    // f_bsize, the free blocks above through f_frsize.
    if (const std::optional<JournalStats> journal = journalStatsOf(folder.get()))
        reachText += QStringLiteral("\n  Then its journal (") +
                     byteSize(journalBlocksAtMost(*journal) * static_cast<qint64>(vfs.f_bsize)) +
                     QStringLiteral(" at most) is rewritten, so that old copies of names in it are overwritten too.");
    if (!m_options.yes) {
        // With no one to ask, the run ends here rather than take silence for consent. Neither this
        // exit nor a declined question writes a report.
        if (!m_console.inputIsTerminal) {
            say(QStringLiteral("dravik: not wiping without --yes: standard input is not a terminal, so no one can "
                               "answer the question\n"),
                true);
            return ExitWrongUsage;
        }
        if (!ask(freeBytes, reservedBytes, reachText)) {
            say(QStringLiteral("Nothing was written.\n"), true);
            return ExitSomethingLeft;
        }
    }

    m_started = now();
    FillOptions fill;
    fill.folderFd = folder.get();
    // An empty function means that the fill is not stopped. The same lambda is handed to the
    // journal step, so Ctrl+C ends either one.
    fill.stop = [this] { return interrupted && interrupted(); };
    fill.progress = [this](const FillProgress& p) { showProgress(p); };
    fill.clock = clock;
    m_report = fillFreeSpace(fill);
    // Taken before the journal step, so the summary gives the time of the fill alone; 61.2 s is
    // shown as 1:02.
    const QString took = clockTime(static_cast<qint64>(std::ceil(now() - m_started)));

    if (m_report.cancelled) {
        say(QStringLiteral("dravik: interrupted: the fill was let go at once; ") + byteSize(m_report.bytesWritten) +
                QStringLiteral(" of ") + byteSize(m_report.bytesExpected) +
                QStringLiteral(" free had been overwritten\n"),
            true);
        writeReport(QStringLiteral("interrupted"), QStringLiteral("interrupted"));
        return ExitInterrupted;
    }
    if (m_report.error) {
        const QString reason = m_report.failedStep + QStringLiteral(": ") + systemReason(m_report.error);
        say(QStringLiteral("dravik: wipe-free: volume ") + m_volume.quotedText() + QStringLiteral(": ") + reason +
                QStringLiteral("; the fill was let go\n"),
            true);
        writeReport(QStringLiteral("failed"), reason);
        return ExitSomethingLeft;
    }
    if (m_options.verbose)
        say(QStringLiteral("filled ") + byteSize(m_report.bytesWritten) + QStringLiteral(", then ") +
                QString::number(m_report.smallFiles) +
                QStringLiteral(" one-block files; flushed and let go\n"),
            false);

    // Then the journal's old copies of folder blocks, names of deleted files among them.
    ChurnOptions churn;
    churn.folderFd = folder.get();
    churn.stop = fill.stop;
    churn.progress = [this](qint64 logged, qint64 needed) {
        if (!m_console.errorIsTerminal || !m_console.status)
            return;
        // max() avoids a division by zero when nothing is needed, and min() holds the figure at
        // 100 when more is logged than needed; 3,000 of 8,192 blocks show as 36%.
        m_console.status(QStringLiteral("journal: ") + QString::number(std::min<qint64>(100, logged * 100 / std::max<qint64>(1, needed))) +
                         QStringLiteral("% of its blocks rewritten"));
        m_statusShown = true;
    };
    m_churn = churnJournal(churn);
    // The fill is complete by now, so the message says which half was done, though the status is
    // that of an interrupted run.
    if (m_churn.cancelled) {
        say(QStringLiteral("dravik: interrupted: the free space was wiped; the journal was not yet rewritten, so "
                           "old copies of names may remain in it\n"),
            true);
        writeReport(QStringLiteral("interrupted"), QStringLiteral("interrupted while the journal was rewritten"));
        return ExitInterrupted;
    }
    if (m_options.verbose && m_churn.journalKnown)
        say(QStringLiteral("journal: ") + QString::number(m_churn.changes) + QStringLiteral(" changes committed, ") +
                byteSize(m_churn.loggedBlocks * static_cast<qint64>(vfs.f_bsize)) + QStringLiteral(" logged\n"),
            false);
    QString summary = QStringLiteral("Wiped the free space of volume ") + m_volume.quotedText() + QStringLiteral(": ") +
                      byteSize(m_report.bytesWritten) + QStringLiteral(" written in ") + took;
    // Only a volume that became full shows that the fill ran to its end; otherwise the summary
    // says so and the status at the end is not ExitAllErased.
    if (m_report.reachedFull)
        summary += QStringLiteral(", the volume full for ") + QString::number(m_report.fullSeconds, 'f', 1) +
                   QStringLiteral(" s.\n");
    else
        summary += QStringLiteral(".  The volume never said it was full: some free space may not have been "
                                  "reached.\n");
    say(summary, false);
    // On flash the device decides what becomes of cells it remapped; a discard of the free blocks
    // at least tells it they hold nothing worth keeping.
    if (verdict.reach == EraseReach::Flash) {
        // The discard is tried only as root. A failure of it is told, but does not change the exit
        // status.
        if (!root) {
            say(QStringLiteral("Not reached: cells the device set aside; run as root to have the free space "
                               "discarded.\n"),
                false);
        } else {
            const TrimResult trim = discardFreeSpace(folder.get());
            say(trim.error ? QStringLiteral("The device was not asked to discard the free space: ") +
                                 systemReason(trim.error) + QStringLiteral(".\n")
                           : QStringLiteral("The device was asked to discard ") + byteSize(trim.bytes) +
                                 QStringLiteral(" of free space; what it does with cells it set aside is its own.\n"),
                false);
        }
    }
    // A rewritten journal and a known one that could not be rewritten each get a line; where no
    // journal is known, nothing is said of it.
    if (m_churn.wrapped())
        say(QStringLiteral("The journal (") + byteSize(m_churn.journalBlocks * static_cast<qint64>(vfs.f_bsize)) +
                QStringLiteral(" at most) was rewritten: its old copies of names are overwritten.\n"),
            false);
    else if (m_churn.journalKnown)
        say(QStringLiteral("Not reached: the journal could not be rewritten (") + m_churn.failedStep +
                QStringLiteral(": ") + systemReason(m_churn.error) +
                QStringLiteral("); old copies of names may remain in it.\n"),
            false);
    if (reservedBytes > 0)
        say(QStringLiteral("Not reached: ") + byteSize(reservedBytes) + QStringLiteral(" kept for root.\n"), false);
    writeReport(QStringLiteral("wiped"), QString());
    // A journal that is not known does not count as left, so such a volume can still end with
    // ExitAllErased. Blocks kept for root do not change the status either; they only get their
    // line above.
    const bool journalLeft = m_churn.journalKnown && !m_churn.wrapped();
    return m_report.reachedFull && !journalLeft ? ExitAllErased : ExitSomethingLeft;
}

} // namespace dravik
