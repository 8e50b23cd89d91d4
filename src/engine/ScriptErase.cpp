/*
 * Carries out one erase command: the named paths are checked and turned into targets, counted for
 * the question, erased through m_run and summed up in an exit code. The stages build on each
 * other: inspect keeps the parent folders open and notes what each entry was, count gives the
 * totals that the question and the progress line need, and finish reads the records held by m_run.
 * During the work m_run calls back through its hooks, which pass on an interruption, report
 * settled items and redraw the progress line. A refused path becomes a record too, so it does not
 * stop the others but does rule out ExitAllErased.
 */
#include "engine/ScriptErase.h"

#include "engine/FolderWalker.h"
#include "engine/Numbers.h"
#include "engine/RunRecord.h"
#include "engine/Trash.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"

#include <QFile>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>

namespace dravik {

namespace {

// The progress line is redrawn at most this often.
constexpr double ProgressInterval = 0.25;
// The question lists at most this many of the paths named.
constexpr qsizetype ListedPaths = 10;
// Only exactly 1 takes the singular: "0 files", "1 file", "1,234 files".
QString plural(qint64 n, const char* one, const char* many)
{
    return GroupedNumber(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

} // namespace

// Below 1024 the exact count is shown; above it the value has one decimal in units of 1024, so
// 1536 gives "1.5 KiB".
QString byteSize(qint64 bytes)
{
    static const char* const units[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" B");
    double value = static_cast<double>(bytes);
    // Starts at -1 because the first division is what leads to KiB at index 0. The limit of 5 in
    // the loop keeps the index inside the table.
    int unit = -1;
    while (value >= 1024.0 && unit < 5) {
        value /= 1024.0;
        ++unit;
    }
    // 1023.96 KiB would round to "1024.0 KiB": show it as the next unit.
    if (std::round(value * 10.0) >= 10240.0 && unit < 5) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

// Hours appear only when there are some, and only then are minutes padded: 65 gives "1:05" and
// 3725 gives "1:02:05". Negative input is shown as "0:00".
QString clockTime(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    const QString mmss = QStringLiteral("%1:%2")
                             .arg(h > 0 ? QString::number(m).rightJustified(2, QLatin1Char('0')) : QString::number(m))
                             .arg(s, 2, 10, QLatin1Char('0'));
    return h > 0 ? QString::number(h) + QLatin1Char(':') + mmss : mmss;
}

QString progressLine(qint64 bytesDone, qint64 bytesTotal, qint64 filesDone, qint64 filesTotal, double seconds)
{
    // Bytes decide the percentage. When none are to be written, as with links alone, the files do,
    // and with neither it is 100. The division rounds down, so 999 of 1000 bytes is still 99%, and
    // the cap covers more work done than was planned.
    const qint64 percent = bytesTotal > 0
                               ? std::min<qint64>(100, bytesDone * 100 / bytesTotal)
                               : (filesTotal > 0 ? std::min<qint64>(100, filesDone * 100 / filesTotal) : 100);
    QString line = QString::number(percent).rightJustified(3) + QStringLiteral("%  ") + byteSize(bytesDone) +
                   QStringLiteral(" of ") + byteSize(bytesTotal);
    // A negative filesTotal leaves the file count out of the line.
    if (filesTotal >= 0)
        line += QStringLiteral(", ") + GroupedNumber(filesDone) + QStringLiteral(" of ") +
                plural(filesTotal, "file", "files");
    const QString rate = rateText(bytesDone, bytesTotal, seconds);
    if (!rate.isEmpty())
        line += QStringLiteral(", ") + rate;
    return line;
}

// Gives the average speed since the start and the time left at that speed. With 100 MiB of 300 MiB
// done in 10 seconds the text is "10.0 MiB/s, 0:20 left".
QString rateText(qint64 bytesDone, qint64 bytesTotal, double seconds)
{
    // So short a time gives no useful speed, and zero seconds would divide by zero; progressLine
    // drops the empty text.
    if (seconds < 0.1)
        return QString();
    const double rate = static_cast<double>(bytesDone) / seconds;
    QString text = byteSize(static_cast<qint64>(rate)) + QStringLiteral("/s");
    // A rate of zero cannot be divided by, and finished work has no time left. Rounding up keeps
    // "0:00 left" from showing while bytes remain.
    if (rate > 0 && bytesDone < bytesTotal)
        text += QStringLiteral(", ") +
                clockTime(static_cast<qint64>(std::ceil(static_cast<double>(bytesTotal - bytesDone) / rate))) +
                QStringLiteral(" left");
    return text;
}

// The hooks capture this, so the object must stay at its address for as long as m_run may call
// them.
ScriptErase::ScriptErase(const EraseOptions& options, Console& console)
    : m_options(options), m_console(console), m_run(m_counters)
{
    m_run.setVerify(options.verify);
    // A folder's names go together once its files' data is on the disk (see
    // FileEraser::namesFinished); each file is settled when its name has gone.
    m_run.setHoldNames(true);
    RunHooks& h = m_run.hooks;
    h.stopRequested = [this] { return stopRequested(); };
    h.settled = [this](const ItemRecord& record) { settled(record); };
    h.counted = [this](bool) { showProgress(false); };
    // stopRequested is called here for its effect, not its result: a second interruption is then
    // noticed even while the run only waits for files already begun.
    h.waiting = [this] {
        stopRequested();
        showProgress(false);
    };
}

ScriptErase::~ScriptErase() = default;

// Answers whether to stop, and announces each of the two interruptions once. m_stopped and
// m_stoppedAgain are never reset here, so after the first interruption the answer stays true. The
// second is asked about only after the first was seen, though one call can find both.
bool ScriptErase::stopRequested()
{
    if (!m_stopped && interrupted && interrupted()) {
        m_stopped = true;
        // Said at once, so that no one takes the wait for the files begun for a hang.
        const qsizetype begun = m_run.filesBegun();
        say(QStringLiteral("dravik: interrupted: finishing ") + plural(begun, "file", "files") +
                QStringLiteral(" already begun (interrupt again to stop them at once)\n"),
            true);
    }
    if (m_stopped && !m_stoppedAgain && interruptedAgain && interruptedAgain()) {
        m_stoppedAgain = true;
        m_run.stopFilesNow();
        say(QStringLiteral("dravik: interrupted again: stopping the files begun at their next block\n"), true);
    }
    return m_stopped;
}

// Seconds from clock when one is set, otherwise from steadySeconds. Both the redraw interval and
// the speed are worked out from this value, so the two sources must not be mixed within a run.
double ScriptErase::now() const
{
    return clock ? clock() : steadySeconds();
}

void ScriptErase::say(const QString& text, bool toError)
{
    m_lines.say(text, toError);
}

void ScriptErase::reportLeft(const NativePath& path, const QString& reason)
{
    qCWarning(lcErase).noquote() << "left:" << path.quotedText() << "-" << reason;
    say(QStringLiteral("dravik: ") + path.quotedText() + QStringLiteral(": ") + reason + QLatin1Char('\n'), true);
}

// Redraws the status line, at most once per ProgressInterval unless forced. Forcing skips only the
// interval: where no status can be shown, nothing is drawn. A negative m_lastShown stands for no
// earlier drawing and lets the call through.
void ScriptErase::showProgress(bool force)
{
    if (!m_lines.canShowStatus())
        return;
    const double t = now();
    if (!force && m_lastShown >= 0 && t - m_lastShown < ProgressInterval)
        return;
    m_lastShown = t;
    m_lines.status(progressLine(m_counters.BytesErased, m_planned.bytes, m_filesDone, m_planned.files,
                                  t - m_started));
}

// The order matters: the totals must exist before the question is asked, and nothing is erased
// before it is answered. The early exits differ in their code: an empty trash is a success, a
// question no one can answer is wrong usage, and a refusal by the user is ExitSomethingLeft.
int ScriptErase::run()
{
    if (m_options.trash) {
        // Each entry of the trash is erased whole, its record with it; the folders stay.
        m_options.paths = trashEntries(trashFolders ? trashFolders() : userTrashFolders());
        // Trash entries may be folders, which inspect would otherwise refuse.
        m_options.recursive = true;
        if (m_options.paths.isEmpty()) {
            say(QStringLiteral("The trash is empty.\n"), false);
            return ExitAllErased;
        }
    }
    inspect();
    // With no target left there is nothing to ask about, but finish still has to report the
    // refused paths.
    if (m_targets.isEmpty())
        return finish();
    count();
    if (!m_options.yes) {
        if (!m_console.inputIsTerminal) {
            say(QStringLiteral("dravik: not erasing without --yes: standard input is not a terminal, so no one "
                               "can answer the question\n"),
                true);
            return ExitWrongUsage;
        }
        if (!ask()) {
            say(QStringLiteral("Nothing was erased.\n"), true);
            return ExitSomethingLeft;
        }
    }
    erase();
    return finish();
}

// Records the path as refused; finish counts such records before it looks at any other state.
void ScriptErase::refuse(const NativePath& named, const QString& reason)
{
    ItemRecord r = untouched(named, reason);
    r.refused = true;
    m_run.record(r);
}

// Turns the named paths into targets or refusals, in the order given. Each target keeps its open
// parent folder and the entry's information as seen now, and erase works from these rather than
// looking the name up afresh.
void ScriptErase::inspect()
{
    SysCalls& sys = sysCalls();
    for (const NativePath& named : std::as_const(m_options.paths)) {
        // "dir/" and "dir" alike; a link named with a closing "/" is still the link, never its folder.
        const NativePath bare = named.withoutSlash();
        const QByteArray last = bare.fileName().bytes();
        if (bare.isEmpty()) {
            refuse(named, systemReason(ENOENT));
            continue;
        }
        // Tested after the closing slash is gone, so "a/b/../" is caught as well.
        if (last == "." || last == "..") {
            refuse(named, QStringLiteral("refusing to erase \".\" or \"..\""));
            continue;
        }
        // The folders on the way are taken as the shell takes them (links followed); the last
        // name never is.  The folder is held open from here on, so it cannot be swapped.
        const NativePath up = bare.parent().isEmpty() ? NativePath("./") : bare.parent();
        // Paths named in one folder share one descriptor of it: 5,000 files, one folder held.
        std::shared_ptr<const FolderHandle> folder;
        // Only the latest target is compared. Paths from one folder named in a row share a
        // descriptor, while going back to an earlier folder opens it again.
        if (!m_targets.isEmpty() && m_targets.constLast().named == up)
            folder = m_targets.constLast().folder;
        if (!folder) {
            const int fd = sys.openat(AT_FDCWD, up.withoutSlash().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) {
                refuse(named, systemReason(errno));
                continue;
            }
            folder = std::make_shared<const FolderHandle>(fd, resolveFolder(up));
        }
        const QString pseudo = pseudoFileSystemOf(*folder);
        if (!pseudo.isEmpty()) {
            refuse(named, QStringLiteral("lies on ") + pseudo +
                              QStringLiteral(", a file system of the kernel's settings and information, not of "
                                             "data on a disk; nothing there is erased"));
            continue;
        }
        // Built from the resolved folder, so two spellings of one folder lead to the same path and
        // the duplicate check below can match them.
        const NativePath path = folder->path() / last;
        EntryInfo info = statEntryAt(folder->fd(), last);
        if (!info.exists) {
            // errno can be 0 here even though the entry does not exist; ENOENT then supplies the
            // reason.
            refuse(named, systemReason(errno == 0 ? ENOENT : errno));
            continue;
        }
        // The same file named twice is one item (other names of it are grouped by the run).
        const bool twice = std::any_of(m_targets.cbegin(), m_targets.cend(), [&](const Target& t) {
            return t.path.withoutSlash() == path && t.info.device == info.device && t.info.inode == info.inode;
        });
        if (twice)
            continue;
        if (!info.isDirectory) {
            if (info.mountRoot)
                refuse(path, QStringLiteral("is a mount point; it is left as it is"));
            else
                m_targets.append({path, TargetKind::File, info, folder, up});
            continue;
        }
        if (!m_options.recursive)
            refuse(named, QStringLiteral("is a folder; erase it and everything in it with --recursive"));
        else if (info.mountRoot || isVolumeRoot(path))
            refuse(named, QStringLiteral("is the root folder of a volume and is never erased; name what is in it "
                                         "instead"));
        else
            m_targets.append({path.withSlash(), TargetKind::Folder, info, folder, up});
    }
}

// Adds up files, folders and bytes in m_planned and tells m_run of each file through noteChosen,
// all before erasing starts. Named files use the information from inspect; files inside folders
// are looked up during the walk.
void ScriptErase::count()
{
    const auto countFile = [this](const EntryInfo& info) {
        ++m_planned.files;
        m_run.noteChosen(info);
        // Links and special entries are removed as names: no bytes of theirs are written.
        if (info.isRegular && !info.mountRoot)
            m_planned.bytes += info.length;
        // True keeps the walk going, so counting never cuts it short.
        return true;
    };
    for (const Target& t : std::as_const(m_targets)) {
        if (t.kind == TargetKind::File) {
            countFile(t.info);
            continue;
        }
        // The walker announces only subfolders, so the named folder is added here: one with two
        // subfolders counts as 3.
        ++m_planned.folders;
        FolderVisitor counting;
        counting.enterSubfolder = [this](const NativePath&) { ++m_planned.folders; };
        counting.file = [&](const FolderHandle& dir, const NativePath& file) {
            return countFile(statEntryAt(dir.fd(), file.fileName().bytes()));
        };
        walkFolder(t.path, WalkOrder::FilesFirst, counting, FolderId{t.info.device, t.info.inode});
    }
}

bool ScriptErase::ask()
{
    QString text = QStringLiteral("dravik: about to erase ") + plural(m_planned.files, "file", "files") +
                   QStringLiteral(" (") + byteSize(m_planned.bytes) + QStringLiteral(")");
    if (m_planned.folders > 0)
        text += QStringLiteral(" and remove ") + plural(m_planned.folders, "folder", "folders");
    text += QStringLiteral(":\n");
    for (qsizetype i = 0; i < m_targets.size() && i < ListedPaths; ++i)
        text += QStringLiteral("  ") + m_targets.at(i).path.quotedText() +
                (m_targets.at(i).kind == TargetKind::Folder ? QStringLiteral(" (with everything in it)") : QString()) +
                QLatin1Char('\n');
    // With 12 targets the first ten are listed and this line says "and 2 more".
    if (m_targets.size() > ListedPaths)
        text += QStringLiteral("  and ") + QString::number(m_targets.size() - ListedPaths) + QStringLiteral(" more\n");
    text += QStringLiteral("They cannot be got back.  Erase them? [y/N] ");
    return m_lines.askYesNo(text);
}

void ScriptErase::erase()
{
    // Taken after the question has been answered, so the time spent waiting for the user does not
    // lower the speed shown.
    m_started = now();
    // The volumes are judged while the folders are still there.
    if (volumeVerdict)
        for (const Target& t : std::as_const(m_targets))
            volumeLineOf(t.path);
    // Declared outside the loop because it marks where the work stopped: the targets from this
    // index on are recorded as not reached.
    qsizetype next = 0;
    for (; next < m_targets.size(); ++next) {
        const Target& t = m_targets.at(next);
        if (t.kind == TargetKind::File) {
            // On failure next stays at this file, so the loop further down records it along with
            // the rest.
            if (!m_run.startFile(*t.folder, t.path.fileName().bytes(), m_run.pinOf(t.info)))
                break;
            continue;
        }
        // The named files before it say their lines first: their names go before the tree's.
        m_run.finishFiles();
        m_run.finishNames();
        if (!m_run.eraseTree(t.path, FolderId{t.info.device, t.info.inode}, {})) {
            // Only an interruption adds a record for the tree itself, next to those of the items
            // in it. notReached keeps finish from counting it as a folder left.
            if (stopRequested()) {
                ItemRecord r = untouched(t.path, QStringLiteral("interrupted before everything in it was erased; the "
                                                                "rest of it is as it was"),
                                         true);
                r.notReached = true;
                m_run.record(r);
            }
            // This tree has been begun and dealt with, so it is passed over; otherwise the loop
            // below would record it again as a target not reached.
            ++next;
            break;
        }
    }
    m_run.syncFolders();
    for (; next < m_targets.size(); ++next) {
        ItemRecord r = untouched(m_targets.at(next).path, cancelledReason(),
                                 m_targets.at(next).kind == TargetKind::Folder);
        r.notReached = true;
        m_run.record(r);
    }
    if (m_lines.statusShown()) {
        // Forced, so that the final figures are drawn even within the interval; the line is then
        // cleared before finish prints its summary.
        showProgress(true);
        m_lines.clearStatus();
    }
}

// Called through the hook for each settled item: advances the file count and prints the line that
// its state calls for. Successes are printed only in verbose mode, while names kept and items left
// are reported in either case.
void ScriptErase::settled(const ItemRecord& record)
{
    // Folders are left out because m_planned.files, which this is shown against, does not include
    // them.
    if (!record.folder)
        ++m_filesDone;
    switch (record.state) {
    case ItemState::Erased:
        if (!m_options.verbose)
            break;
        // An erased file can still carry a reason, and this goes to the error output in place of
        // the usual line. The test has to come before nameOnly, or the reason of a link would be
        // lost.
        if (!record.reason.isEmpty() && !record.folder)
            say(QStringLiteral("dravik: ") + record.path.quotedText() + QStringLiteral(": ") + record.reason +
                    QLatin1Char('\n'),
                true);
        else if (record.folder)
            say(QStringLiteral("removed folder ") + record.path.quotedText() + QLatin1Char('\n'), false);
        else if (record.nameOnly)
            say(QStringLiteral("removed ") + record.path.quotedText() +
                    QStringLiteral(" (a link or special file: removed as a name, not opened)\n"),
                false);
        else
            say(QStringLiteral("erased ") + record.path.quotedText() + QLatin1Char('\n'), false);
        break;
    case ItemState::NameKept:
        reportLeft(record.path, stateText(record));
        break;
    case ItemState::PartlyOverwritten:
    case ItemState::NotTouched:
    case ItemState::Gone:
        // A folder kept by what it holds needs no line: what it holds has had its own.  What an
        // interruption left unreached is summed up in the summary, not named one by one.
        if (!(record.folder && record.reason.isEmpty()) && !record.notReached)
            reportLeft(record.path, record.reason);
        break;
    }
    showProgress(false);
}

// Gives the volume's line for a path from m_volumeLines, asking volumeVerdict only for a folder
// not seen before. erase calls it for each target just to fill the map, so finish gets the stored
// lines after the folders may have been removed.
QString ScriptErase::volumeLineOf(const NativePath& path)
{
    if (!volumeVerdict)
        return QString();
    // A path with a closing slash is a folder and is judged itself; a file is judged by the folder
    // it is in. An empty path is passed on as it is.
    const NativePath folder = path.isEmpty() || path.bytes().endsWith('/') ? path : path.withoutSlash().parent();
    const auto it = m_volumeLines.constFind(folder);
    if (it != m_volumeLines.constEnd())
        return *it;
    // Each folder is judged once: 5,000 files named in one folder are one volume to look at.
    const QString line = volumeVerdict(folder);
    m_volumeLines.insert(folder, line);
    return line;
}

// Sums up the records, writes the report if one was asked for, and chooses the exit code. It must
// run after the last record has been added, since it reads them all.
int ScriptErase::finish()
{
    qint64 files = 0, bytes = 0, folders = 0, filesLeft = 0, foldersLeft = 0, shared = 0, gone = 0, changed = 0,
           refused = 0;
    for (const ItemRecord& r : m_run.records()) {
        // The order of the tests decides, and each record is counted at most once. An erased file
        // that is also marked shared counts as erased, and a file marked both shared and changed
        // counts as shared.
        if (r.refused) {
            ++refused;
        } else if (r.notReached) {
            // Not counted anywhere: the closing words about the interruption stand for these
            // records.
            continue;
        } else if (r.state == ItemState::Erased) {
            if (r.folder)
                ++folders;
            else
                ++files, bytes += r.bytesOverwritten;
        } else if (r.state == ItemState::Gone) {
            ++gone;
        } else if (r.folder) {
            ++foldersLeft;
        } else if (r.shared) {
            ++shared;
        } else if (r.changed) {
            ++changed;
        } else {
            ++filesLeft;
        }
    }
    if (!m_options.report.isEmpty()) {
        QFile out(QString::fromLocal8Bit(m_options.report.bytes()));
        // A report that cannot be opened gets a message of its own and has no effect on the exit
        // code. An existing file is emptied first, so reports do not pile up in it.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            say(QStringLiteral("dravik: ") + m_options.report.quotedText() + QStringLiteral(": ") + out.errorString() +
                    QLatin1Char('\n'),
                true);
        } else {
            for (const ItemRecord& r : m_run.records())
                out.write(reportLine(r, volumeLineOf(r.path)));
        }
    }
    // m_stopped has to be tested separately, because items not reached appear in none of the
    // counters.
    const bool clean =
        filesLeft == 0 && foldersLeft == 0 && shared == 0 && gone == 0 && changed == 0 && refused == 0 && !m_stopped;
    QString done = QStringLiteral("erased ") + plural(files, "file", "files") + QStringLiteral(" (") + byteSize(bytes) +
                   QStringLiteral(")");
    if (folders > 0)
        done += QStringLiteral(", removed ") + plural(folders, "folder", "folders");
    QStringList verdicts;
    if (volumeVerdict) {
        for (const Target& t : std::as_const(m_targets)) {
            const QString line = volumeLineOf(t.path);
            // Targets on one volume can give the same line, which is then said once, in the order
            // of the targets.
            if (!line.isEmpty() && !verdicts.contains(line))
                verdicts.append(line);
        }
    }
    const auto sayVerdicts = [&](bool toError) {
        for (const QString& line : std::as_const(verdicts))
            say(QStringLiteral("dravik: ") + line + QLatin1Char('\n'), toError);
    };
    if (clean) {
        // Complete success is silent unless verbose was asked for. The summary then stands as a
        // sentence, so its first letter is made a capital: "Erased 3 files (1.5 KiB)."
        if (m_options.verbose) {
            say(done.left(1).toUpper() + done.mid(1) + QStringLiteral(".\n"), false);
            sayVerdicts(false);
        }
        return ExitAllErased;
    }
    // Never ends up empty: each condition that makes clean false adds its own words here.
    QStringList left;
    if (filesLeft > 0)
        left << plural(filesLeft, "file", "files");
    if (foldersLeft > 0)
        left << plural(foldersLeft, "folder", "folders");
    if (refused > 0)
        left << plural(refused, "path named", "paths named") + QStringLiteral(" that could not be erased");
    if (changed > 0)
        left << plural(changed, "file", "files") + QStringLiteral(" changed since they were named");
    if (gone > 0)
        left << plural(gone, "file", "files") + QStringLiteral(" gone before they were reached");
    if (shared > 0)
        left << QStringLiteral("the data of ") + plural(shared, "file", "files") +
                    QStringLiteral(" with other hard links");
    if (m_stopped)
        left << QStringLiteral("everything not reached before the interruption");
    say(QStringLiteral("dravik: ") + done + QStringLiteral("; left: ") + left.join(QStringLiteral(", ")) +
            QStringLiteral("\n"),
        true);
    sayVerdicts(true);
    // An interruption takes precedence over items left for other reasons.
    return m_stopped ? ExitInterrupted : ExitSomethingLeft;
}

} // namespace dravik
