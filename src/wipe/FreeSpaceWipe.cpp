#include "wipe/FreeSpaceWipe.h"

#include "core/Numbers.h"
#include "platform/Log.h"
#include "platform/Volumes.h"
#include "wipe/Ext4Margin.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

namespace dravik {

namespace {

// The translation context of the texts below.
class FreeSpaceWipeText {
    Q_DECLARE_TR_FUNCTIONS(FreeSpaceWipe)
};

// The paces the time is estimated at, in bytes a second: a fill is one long sequential write.
constexpr double SpinningPace = 100.0 * 1024 * 1024;
constexpr double FlashPace = 300.0 * 1024 * 1024;

} // namespace

QString shellWord(const NativePath& path)
{
    const QString quoted = path.quotedText();
    // quotedText leaves a printable path without quotes as it is, and quotes every other as
    // a shell reads it back; a plain one still needs quotes where it holds a space or a $.
    if (quoted != path.displayText())
        return quoted;
    static const QString safe =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_@%+=:,./-");
    for (const QChar c : quoted)
        if (!safe.contains(c))
            return QLatin1Char('\'') + quoted + QLatin1Char('\'');
    return quoted.isEmpty() ? QStringLiteral("''") : quoted;
}

FillReach fillReachOf(EraseReach reach)
{
    switch (reach) {
    case EraseReach::OwnBlocks:
    case EraseReach::JournalCopies:
        return {false, FreeSpaceWipeText::tr("The fill overwrites every block the file system has free.")};
    case EraseReach::CopyOnWrite:
        return {false, FreeSpaceWipeText::tr("The fill overwrites the free blocks"
                                             "; blocks still held by snapshots are not free and keep their old data.")};
    case EraseReach::Flash:
        return {false, FreeSpaceWipeText::tr("The fill overwrites the free blocks the device shows"
                                             "; cells the device has set aside or remapped may keep old data.")};
    case EraseReach::MemoryOnly:
        //: Why a volume's free space is not wiped, after "volume '/run/user/1000': ".
        return {true, FreeSpaceWipeText::tr("it lives in memory only: nothing of it is on a disk to wipe")};
    case EraseReach::Remote:
        //: Why a volume's free space is not wiped, after "volume '/mnt/share': ".
        return {true, FreeSpaceWipeText::tr("it is on another machine: its free space cannot be reached from here")};
    case EraseReach::Stacked:
        //: Why a volume's free space is not wiped, after "volume '/': ".
        return {true,
                FreeSpaceWipeText::tr("it is stacked on another file system: wipe the free space of the one below")};
    case EraseReach::Unknown:
        break;
    }
    return {false, FreeSpaceWipeText::tr("Nothing is known of how this file system writes: the fill may not reach "
                                         "every free block.")};
}

FreeSpaceWipe::FreeSpaceWipe(const NativePath& named, const WipeChoices& choices) : m_choices(choices)
{
    if (m_choices.reachExt4Margin && ::geteuid() != 0) {
        refuse(FreeSpaceWipeText::tr("--reach-ext4-margin is for root only: only root may lower ext4's metadata "
                                     "margin"));
        return;
    }
    NativePath path = named;
    if (!path.isAbsolute())
        path = NativePath::fromDisplay(QDir::currentPath()).withSlash() / path;
    m_volume = path;
    // The folder named, or the folder of the file named: the unnamed files are made there.
    NativePath folderPath = path;
    m_folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0 && errno == ENOTDIR) {
        folderPath = path.withoutSlash().parent();
        m_folder = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (m_folder < 0) {
        const int error = errno;
        LogLine(QtWarningMsg, lcWipe()) << "wipe free space: open" << path.quotedText()
                                        << "failed:" << systemReason(error);
        refuse(path.quotedText() + QStringLiteral(": ") + systemReason(error));
        return;
    }
    m_folderPath = folderPath;
    m_volume = volumeRootOf(folderPath);
    m_verdict = volumeVerdictOf(folderPath);
    const FillReach reach = fillReachOf(m_verdict.reach);
    if (reach.refused) {
        //: %1: the volume's root folder; %2: why its free space is not wiped.
        refuse(FreeSpaceWipeText::tr("volume %1: %2").arg(m_volume.quotedText(), reach.text));
        return;
    }
    struct statvfs vfs {};
    if (::fstatvfs(m_folder, &vfs) != 0) {
        const int error = errno;
        LogLine(QtWarningMsg, lcWipe()) << "wipe free space: statvfs" << folderPath.quotedText()
                                        << "failed:" << systemReason(error);
        refuse(folderPath.quotedText() + QStringLiteral(": ") + systemReason(error));
        return;
    }
    if (vfs.f_flag & ST_RDONLY) {
        refuse(
            FreeSpaceWipeText::tr("volume %1 is read-only: nothing can be written to it").arg(m_volume.quotedText()));
        return;
    }
    m_root = ::geteuid() == 0;
    m_blockSize = static_cast<qint64>(vfs.f_bsize);
    const qint64 unit = static_cast<qint64>(vfs.f_frsize);
    m_freeBytes = static_cast<qint64>(m_root ? vfs.f_bfree : vfs.f_bavail) * unit;
    m_reservedBytes = m_root ? 0 : static_cast<qint64>(vfs.f_bfree - vfs.f_bavail) * unit;
    if (m_freeBytes <= 0) {
        refuse(
            FreeSpaceWipeText::tr("volume %1 has no free space: there is nothing to wipe").arg(m_volume.quotedText()));
        return;
    }
    if (::faccessat(m_folder, ".", W_OK, AT_EACCESS) != 0) {
        const int error = errno;
        //: %1: the folder; %2: the system's reason ("Permission denied").
        refuse((m_choices.fromWindow
                    ? FreeSpaceWipeText::tr("%1: %2: open a folder of this volume that you can write "
                                            "to, and wipe from there")
                    : FreeSpaceWipeText::tr("%1: %2: name a folder you can write to on the same volume"))
                   .arg(folderPath.quotedText(), systemReason(error)));
        return;
    }
    if (m_root) {
        m_marginKnob = ext4MarginKnobOf(m_folder);
        if (const std::optional<qint64> clusters = readExt4Margin(m_marginKnob))
            m_marginBytes = *clusters * m_blockSize;
    }
    if (m_choices.reachExt4Margin && m_marginKnob.isEmpty()) {
        refuse(FreeSpaceWipeText::tr("volume %1 has no ext4 metadata margin to reach: --reach-ext4-margin is for ext4 "
                                     "volumes")
                   .arg(m_volume.quotedText()));
        return;
    }
    if (!lockVolume(folderPath))
        return;
    if (const std::optional<JournalStats> journal = journalStatsOf(m_folder)) {
        const std::optional<qint64> exact = journalBlocksOf(m_folder);
        m_journalBlocks = exact.value_or(journalBlocksAtMost(*journal));
        m_journalExact = exact.has_value();
    }
}

QString FreeSpaceWipe::journalSize(qint64 blocks, const std::function<QString(qint64)>& size) const
{
    const QString bytes = size(blocks * m_blockSize);
    //: A journal's size where only a bound is known: "128.0 MiB at most".
    return m_journalExact ? bytes : FreeSpaceWipeText::tr("%1 at most").arg(bytes);
}

FreeSpaceWipe::~FreeSpaceWipe()
{
    releaseVolume();
    if (m_folder >= 0)
        ::close(m_folder);
}

void FreeSpaceWipe::releaseVolume()
{
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}

// An exclusive lock on the volume's root folder (on the folder itself where the root cannot be
// opened), held until the wipe ends, and by the margin's watcher until the margin is back.
bool FreeSpaceWipe::lockVolume(const NativePath& folderPath)
{
    struct stat folder {};
    struct stat root {};
    m_lock = ::open(m_volume.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock >= 0 &&
        (::fstat(m_folder, &folder) != 0 || ::fstat(m_lock, &root) != 0 || root.st_dev != folder.st_dev)) {
        ::close(m_lock);
        m_lock = -1;
    }
    NativePath locked = m_volume;
    if (m_lock < 0) {
        locked = folderPath;
        m_lock = ::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) == 0)
        return true;
    const int error = errno;
    if (error == EWOULDBLOCK) {
        refuse(FreeSpaceWipeText::tr("volume %1 is being wiped already by another Dravik: one wipe at a time on a "
                                     "volume")
                   .arg(m_volume.quotedText()));
        return false;
    }
    LogLine(QtWarningMsg, lcWipe()) << "wipe free space: lock" << locked.quotedText()
                                    << "failed:" << systemReason(error);
    refuse(locked.quotedText() + QStringLiteral(": ") + systemReason(error));
    return false;
}

void FreeSpaceWipe::refuse(const QString& reason)
{
    m_refusal = reason;
    LogLine(QtWarningMsg, lcWipe()) << "wipe free space refused:" << reason;
}

QStringList FreeSpaceWipe::questionLines(const SummaryStyle& style) const
{
    const std::function<QString(qint64)> byteSize = style.size ? style.size : dravik::byteSize;
    const double pace = m_verdict.reach == EraseReach::Flash ? FlashPace : SpinningPace;
    QStringList lines{//: %1: the volume's root folder; %2: what an erase reaches there.
                      FreeSpaceWipeText::tr("Volume %1 (%2)").arg(m_volume.quotedText(), m_verdict.line),
                      //: %1: the free space; %2: the pace ("100.0 MiB"); %3: the time ("1:23").
                      FreeSpaceWipeText::tr("%1 free; at about %2/s that takes about %3.")
                          .arg(byteSize(m_freeBytes), byteSize(static_cast<qint64>(pace)),
                               clockTime(static_cast<qint64>(std::ceil(static_cast<double>(m_freeBytes) / pace)))),
                      fillReachOf(m_verdict.reach).text};
    if (m_journalBlocks > 0)
        lines.append(FreeSpaceWipeText::tr("Then its journal (%1) is rewritten, so that old copies of names in it are "
                                           "overwritten too.")
                         .arg(journalSize(m_journalBlocks, byteSize)));
    if (m_reservedBytes > 0 && style.offersAdministrator)
        lines.append(FreeSpaceWipeText::tr("%1 kept for the administrator are not reached"
                                           "; a wipe as administrator is offered after.")
                         .arg(byteSize(m_reservedBytes)));
    else if (m_reservedBytes > 0)
        lines.append(FreeSpaceWipeText::tr("%1 kept for root are not reached; run as root to reach them.")
                         .arg(byteSize(m_reservedBytes)));
    if (m_marginBytes > 0 && m_choices.reachExt4Margin)
        lines.append(FreeSpaceWipeText::tr("%1 ext4 keeps for its metadata are reached: that margin is lowered for the "
                                           "end of the fill and put back after"
                                           "; meanwhile other programs' delayed writes can fail.")
                         .arg(byteSize(m_marginBytes)));
    else if (m_marginBytes > 0)
        lines.append(FreeSpaceWipeText::tr("%1 ext4 keeps for its metadata are not reached"
                                           "; dravik wipe-free --reach-ext4-margin reaches them.")
                         .arg(byteSize(m_marginBytes)));
    lines.append(FreeSpaceWipeText::tr("While it is full, other programs' writes to this volume can fail."));
    return lines;
}

void FreeSpaceWipe::run(const std::function<bool()>& stop, const std::function<void(const WipeProgress&)>& progress)
{
    if (!m_refusal.isEmpty())
        return;
    // However the run ends, the volume is let go after it (and after the margin is back).
    struct Release {
        FreeSpaceWipe* wipe;
        ~Release() { wipe->releaseVolume(); }
    } release{this};
    m_leftovers = removeLeftovers(m_folder, m_folderPath);
    // Armed before the fill: the watcher is forked while nothing of the fill is open yet.
    std::optional<Ext4Margin> margin;
    if (m_choices.reachExt4Margin)
        margin.emplace(m_marginKnob, m_lock);
    // The journal's old copies of folder blocks (names of deleted files among them) must go too.
    // As root ext4 zeroes its journal itself once the fill let go.  Otherwise a churn of folders
    // runs beside the fill's large writes (both wait on the disk); it stops when the volume is
    // nearly full, so the fill takes the blocks its folders held, and the rest of it runs after.
    const bool zeroing = m_root && m_journalBlocks > 0;
    std::atomic<bool> nearlyFull{false};
    ChurnOptions churn;
    churn.folderFd = m_folder;
    churn.stop = stop;
    churn.pause = [&] { return nearlyFull.load(); };
    std::thread beside;
    if (!zeroing)
        beside = std::thread([&] { m_churn = churnJournal(churn); });
    const auto endBeside = [&] {
        nearlyFull = true;
        if (beside.joinable())
            beside.join();
    };

    FillOptions fill;
    fill.folderFd = m_folder;
    fill.stop = stop;
    fill.progress = [&](const FillProgress& p) {
        if (progress)
            progress({WipeStage::Fill, p.bytesWritten, p.bytesExpected});
    };
    fill.nearlyFull = [&] { nearlyFull = true; };
    fill.full = endBeside;
    fill.handingBack = [&](const FillProgress& p) {
        if (progress)
            progress({WipeStage::HandBack, p.bytesWritten, p.bytesExpected});
    };
    if (margin && margin->armed())
        fill.margin = &*margin;
    m_fill = fillFreeSpace(fill);
    margin.reset();
    endBeside();
    if (m_fill.cancelled || m_fill.error || m_churn.cancelled)
        return;
    // A stop seen between two phases: what is done stands, the next phase does not begin.
    const auto stopsBefore = [&](WipeStage stage) {
        if (!stop || !stop())
            return false;
        m_stoppedBefore = stage;
        return true;
    };
    if (zeroing) {
        if (stopsBefore(WipeStage::Journal))
            return;
        if (progress)
            progress({WipeStage::Journal, 0, m_journalBlocks});
        if (zeroJournal(m_folder) == 0) {
            m_churn.journalKnown = true;
            m_churn.journalBlocks = m_journalBlocks;
            m_churn.zeroed = true;
        }
    }
    const bool churnLeft = zeroing ? !m_churn.zeroed : m_churn.journalKnown && !m_churn.error && !m_churn.wrapped();
    if (churnLeft) {
        churn.pause = nullptr;
        churn.loggedBefore = m_churn.loggedBlocks;
        churn.progress = [&](qint64 logged, qint64 needed) {
            if (progress)
                progress({WipeStage::Journal, logged, needed});
        };
        const qint64 changes = m_churn.changes;
        m_churn = churnJournal(churn);
        m_churn.changes += changes;
    }
    if (m_churn.cancelled)
        return;
    // On flash the device decides what becomes of cells it remapped; a discard of the free blocks
    // at least tells it they hold nothing worth keeping.
    if (m_verdict.reach == EraseReach::Flash && m_root) {
        if (stopsBefore(WipeStage::Discard))
            return;
        if (progress)
            progress({WipeStage::Discard, 0, 0});
        m_trim = discardFreeSpace(m_folder, stop, [&](qint64 done, qint64 total) {
            if (progress)
                progress({WipeStage::Discard, done, total});
        });
        if (m_trim->cancelled)
            m_stoppedBefore = WipeStage::Discard;
    }
}

QString FreeSpaceWipe::failure() const
{
    if (m_fill.error)
        return m_fill.failedStep + QStringLiteral(": ") + systemReason(m_fill.error);
    return QString();
}

bool FreeSpaceWipe::reachedAllItCould() const
{
    return m_refusal.isEmpty() && !cancelled() && !m_fill.error && m_fill.reachedFull &&
           (!m_churn.journalKnown || m_churn.wrapped()) && (!m_fill.marginLowered || m_fill.marginPutBack);
}

qint64 FreeSpaceWipe::bytesNotReached() const
{
    return m_reservedBytes + (m_root && !marginReached() ? m_marginBytes : 0);
}

QStringList FreeSpaceWipe::summaryLines(double seconds, const SummaryStyle& style) const
{
    const std::function<QString(qint64)> size = style.size ? style.size : byteSize;
    const QString took = clockTime(static_cast<qint64>(std::ceil(seconds)));
    const QString fullFor = decimalText(m_fill.fullSeconds, 1);
    const qint64 notReached = bytesNotReached();
    QString summary;
    if (notReached == 0 && m_fill.reachedFull) {
        //: %1: the volume's root folder; %2: the bytes written; %3: the time taken ("1:23"); %4: the
        //: seconds the volume was full ("0.4").
        summary =
            FreeSpaceWipeText::tr("Wiped the free space of volume %1: %2 written in %3, the volume full for %4 s.")
                .arg(m_volume.quotedText(), size(m_fill.bytesWritten), took, fullFor);
    } else {
        // Clauses joined by "; ".  What was not reached is said where it is read first, with the way
        // to reach it.
        QStringList clauses;
        if (m_fill.reachedFull)
            //: %1: the bytes written; %2: the free space; %3: the volume's root folder; %4: the time
            //: taken ("1:23"); %5: the seconds the volume was full ("0.4").  Other clauses may follow,
            //: after "; ".
            clauses << FreeSpaceWipeText::tr("Wiped %1 of %2 free on volume %3 in %4, the volume full for %5 s")
                           .arg(size(m_fill.bytesWritten), size(m_freeBytes + m_reservedBytes), m_volume.quotedText(),
                                took, fullFor);
        else
            //: %1: the bytes written; %2: the free space; %3: the volume's root folder; %4: the time
            //: taken ("1:23").  Other clauses follow, after "; ".
            clauses << FreeSpaceWipeText::tr("Wiped %1 of %2 free on volume %3 in %4")
                           .arg(size(m_fill.bytesWritten), size(m_freeBytes + m_reservedBytes), m_volume.quotedText(),
                                took);
        const QString folder = shellWord(m_folderPath.withoutSlash());
        if (notReached > 0 && m_reservedBytes > 0 && style.offersAdministrator)
            //: A clause after "; ".  %1: the bytes not reached.
            clauses << FreeSpaceWipeText::tr("%1 reachable only as root were not: files removed recently may be "
                                             "there; a wipe as administrator reaches them")
                           .arg(size(notReached));
        else if (notReached > 0 && m_reservedBytes > 0)
            //: A clause after "; ".  %1: the bytes not reached; %2: the command that reaches them.
            clauses << FreeSpaceWipeText::tr("%1 reachable only as root were not: files removed recently may be "
                                             "there; %2 reaches them")
                           .arg(size(notReached), QStringLiteral("sudo dravik wipe-free ") + folder);
        else if (notReached > 0)
            //: A clause after "; ".  %1: the bytes not reached; %2: the command that reaches them.
            clauses << FreeSpaceWipeText::tr("%1 ext4 keeps for its metadata were not: files removed recently may "
                                             "be there; %2 reaches them")
                           .arg(size(notReached), QStringLiteral("dravik wipe-free --reach-ext4-margin ") + folder);
        if (!m_fill.reachedFull)
            //: The last clause, after "; ".
            clauses << FreeSpaceWipeText::tr("the volume never said it was full: some free space may not have been "
                                             "reached");
        summary = clauses.join(QStringLiteral("; ")) + QLatin1Char('.');
    }
    QStringList lines{summary};
    if (m_churn.wrapped())
        lines.append(FreeSpaceWipeText::tr("The journal (%1) was rewritten: its old copies of names are overwritten.")
                         .arg(journalSize(m_churn.journalBlocks, size)));
    else if (m_churn.journalKnown)
        //: %1: the step that failed; %2: the system's reason.
        lines.append(FreeSpaceWipeText::tr("Not reached: the journal could not be rewritten (%1: %2)"
                                           "; old copies of names may remain in it.")
                         .arg(m_churn.failedStep, systemReason(m_churn.error)));
    if (m_verdict.reach == EraseReach::Flash) {
        if (!m_trim)
            lines.append(FreeSpaceWipeText::tr("Not reached: cells the device set aside"
                                               "; run as root to have the free space discarded."));
        else if (m_trim->error)
            lines.append(FreeSpaceWipeText::tr("The device was not asked to discard the free space: %1.")
                             .arg(systemReason(m_trim->error)));
        else
            lines.append(FreeSpaceWipeText::tr("The device was asked to discard %1 of free space"
                                               "; what it does with cells it set aside is its own.")
                             .arg(size(m_trim->bytes)));
    }
    if (m_reservedBytes > 0)
        lines.append(FreeSpaceWipeText::tr("Not reached: %1 kept for root.").arg(size(m_reservedBytes)));
    if (m_marginBytes > 0 && !marginReached())
        lines.append(FreeSpaceWipeText::tr("Not reached: %1 ext4 keeps for its metadata.").arg(size(m_marginBytes)));
    if (marginReached() && !m_fill.marginPutBack)
        lines.append(FreeSpaceWipeText::tr("ext4's metadata margin could not be put back (see the log)"
                                           "; it is back at the next mount."));
    if (m_leftovers.removed > 0)
        //: %1: how many entries; %2: the folder.
        lines.append(FreeSpaceWipeText::tr("Removed %1 entries that earlier wipes which ended early had left in %2.",
                                           nullptr, countForm(m_leftovers.removed))
                         .arg(GroupedNumber(m_leftovers.removed), m_folderPath.quotedText()));
    return lines;
}

QByteArray FreeSpaceWipe::reportJson(const QString& state, const QString& reason) const
{
    QJsonObject o;
    o.insert(QStringLiteral("volume"), m_volume.displayText());
    o.insert(QStringLiteral("state"), state);
    o.insert(QStringLiteral("reason"), reason);
    o.insert(QStringLiteral("bytesWritten"), m_fill.bytesWritten);
    o.insert(QStringLiteral("bytesFree"), m_fill.bytesExpected);
    o.insert(QStringLiteral("smallFiles"), m_fill.smallFiles);
    o.insert(QStringLiteral("reachedFull"), m_fill.reachedFull);
    o.insert(QStringLiteral("fullSeconds"), m_fill.fullSeconds);
    o.insert(QStringLiteral("journalBlocks"), m_churn.journalBlocks);
    o.insert(QStringLiteral("journalRewritten"), m_churn.wrapped());
    o.insert(QStringLiteral("verdict"), m_verdict.line);
    o.insert(QStringLiteral("ext4MarginBytes"), m_marginBytes);
    o.insert(QStringLiteral("ext4MarginReached"), marginReached());
    o.insert(QStringLiteral("leftoversRemoved"), m_leftovers.removed);
    o.insert(QStringLiteral("bytesNotReached"), bytesNotReached());
    o.insert(QStringLiteral("complete"), complete());
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace dravik
