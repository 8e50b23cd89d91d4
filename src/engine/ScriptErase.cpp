#include "engine/ScriptErase.h"

#include "engine/FolderWalker.h"
#include "engine/Numbers.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>

namespace dravik {

namespace {

// The progress line is redrawn at most this often.
constexpr double ProgressInterval = 0.25;
// The question lists at most this many of the paths named.
constexpr qsizetype ListedPaths = 10;
// While files are in flight the run looks up at least this often (progress, Ctrl+C).
constexpr int FlightWaitMs = 50;

// The folder holding the last component of a path, "./" for a name alone.
NativePath folderOf(const NativePath& path)
{
    const NativePath parent = path.withoutSlash().parent();
    return parent.isEmpty() ? NativePath("./") : parent;
}

// Opens the folder holding a path without following a link in its place.
int openFolderOf(SysCalls& sys, const NativePath& path)
{
    return sys.openat(AT_FDCWD, folderOf(path).withoutSlash().constData(),
                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

QString plural(qint64 n, const char* one, const char* many)
{
    return GroupedNumber(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

} // namespace

QString byteSize(qint64 bytes)
{
    static const char* const units[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" B");
    double value = static_cast<double>(bytes);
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
    const qint64 percent = bytesTotal > 0
                               ? std::min<qint64>(100, bytesDone * 100 / bytesTotal)
                               : (filesTotal > 0 ? std::min<qint64>(100, filesDone * 100 / filesTotal) : 100);
    QString line = QString::number(percent).rightJustified(3) + QStringLiteral("%  ") + byteSize(bytesDone) +
                   QStringLiteral(" of ") + byteSize(bytesTotal) + QStringLiteral(", ") + GroupedNumber(filesDone) +
                   QStringLiteral(" of ") + plural(filesTotal, "file", "files");
    if (seconds >= 0.1) {
        const double rate = static_cast<double>(bytesDone) / seconds;
        line += QStringLiteral(", ") + byteSize(static_cast<qint64>(rate)) + QStringLiteral("/s");
        if (rate > 0 && bytesDone < bytesTotal)
            line += QStringLiteral(", ") +
                    clockTime(static_cast<qint64>(std::ceil(static_cast<double>(bytesTotal - bytesDone) / rate))) +
                    QStringLiteral(" left");
    }
    return line;
}

ScriptErase::ScriptErase(const EraseOptions& options, Console& console) : m_options(options), m_console(console)
{
    m_eraser.verify = options.verify;
}

ScriptErase::~ScriptErase()
{
    m_pool.reset();               // the workers finish the files they hold
    m_eraser.flushGate = nullptr; // the gate goes before m_eraser, which may still finish names
}

bool ScriptErase::stopRequested() const
{
    return m_stopped || (interrupted && interrupted());
}

double ScriptErase::now() const
{
    if (clock)
        return clock();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void ScriptErase::say(const QString& text, bool toError)
{
    // A line printed over the progress line would mix with it: the progress line goes first.
    if (m_statusShown) {
        m_console.status(QString());
        m_statusShown = false;
    }
    (toError ? m_console.err : m_console.out)(text);
}

void ScriptErase::reportLeft(const NativePath& path, const QString& reason)
{
    qCWarning(lcErase).noquote() << "left:" << path.displayText() << "-" << reason;
    say(QStringLiteral("dravik: ") + path.displayText() + QStringLiteral(": ") + reason + QLatin1Char('\n'), true);
}

void ScriptErase::showProgress(bool force)
{
    if (!m_console.errorIsTerminal || !m_console.status)
        return;
    const double t = now();
    if (!force && m_lastShown >= 0 && t - m_lastShown < ProgressInterval)
        return;
    m_lastShown = t;
    m_console.status(progressLine(m_bytesDone, m_planned.bytes, m_filesDone, m_planned.files, t - m_started));
    m_statusShown = true;
}

void ScriptErase::holdsSomethingLeft(const NativePath& path)
{
    m_holdingFolders.insert(folderOf(path));
}

int ScriptErase::run()
{
    inspect();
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

void ScriptErase::inspect()
{
    SysCalls& sys = sysCalls();
    for (const NativePath& named : std::as_const(m_options.paths)) {
        // "dir/" and "dir" alike; a link named with a closing "/" is still the link, never its folder.
        const NativePath path = named.withoutSlash();
        const QByteArray last = path.fileName().bytes();
        if (last == "." || last == "..") {
            reportLeft(named, QStringLiteral("refusing to erase \".\" or \"..\""));
            ++m_pathsRefused;
            continue;
        }
        struct stat st {};
        if (path.isEmpty() || sys.fstatat(AT_FDCWD, path.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            reportLeft(named, systemReason(path.isEmpty() ? ENOENT : errno));
            ++m_pathsRefused;
            continue;
        }
        if (!S_ISDIR(st.st_mode)) {
            m_targets.append({path, TargetKind::File});
            continue;
        }
        if (!m_options.recursive) {
            reportLeft(named, QStringLiteral("is a folder; erase it and everything in it with --recursive"));
            ++m_pathsRefused;
        } else if (isVolumeRoot(path)) {
            reportLeft(named, QStringLiteral("is the root folder of a volume and is never erased; name what is in it "
                                             "instead"));
            ++m_pathsRefused;
        } else {
            m_targets.append({path.withSlash(), TargetKind::Folder});
        }
    }
}

void ScriptErase::count()
{
    const auto countFile = [this](const NativePath& file) {
        ++m_planned.files;
        // Links and special entries are removed as names: no bytes of theirs are written.
        const EntryInfo info = statEntry(file);
        if (info.isRegular && info.links <= 1 && !info.mountRoot)
            m_planned.bytes += info.length;
        return true;
    };
    for (const Target& t : std::as_const(m_targets)) {
        if (t.kind == TargetKind::File) {
            countFile(t.path);
            continue;
        }
        ++m_planned.folders;
        FolderVisitor counting;
        counting.enterSubfolder = [this](const NativePath&) { ++m_planned.folders; };
        counting.file = [&](const FolderHandle&, const NativePath& file) { return countFile(file); };
        walkFolder(t.path, WalkOrder::FilesFirst, counting);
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
        text += QStringLiteral("  ") + m_targets.at(i).path.displayText() +
                (m_targets.at(i).kind == TargetKind::Folder ? QStringLiteral(" (with everything in it)") : QString()) +
                QLatin1Char('\n');
    if (m_targets.size() > ListedPaths)
        text += QStringLiteral("  and ") + QString::number(m_targets.size() - ListedPaths) + QStringLiteral(" more\n");
    text += QStringLiteral("They cannot be got back.  Erase them? [y/N] ");
    say(text, true);
    const std::optional<QString> answer = m_console.readLine();
    if (!answer)
        say(QStringLiteral("\n"), true);
    const QString a = answer.value_or(QString()).trimmed().toLower();
    return a == QLatin1String("y") || a == QLatin1String("yes");
}

void ScriptErase::erase()
{
    m_started = now();
    // A folder's names go together once its files' data is on the disk (see
    // FileEraser::namesFinished); each file is told of when its name has gone.
    m_eraser.namesFinished = [this](const NativePath& path, const EraseOutcome& outcome) { settle(path, outcome); };
    m_eraser.folderRemoved = [this](const NativePath& folder, int error) { folderRemoved(folder, error); };
    m_eraser.flushGate = &m_flushGate;
    m_eraser.afterBlock = [this](qint64 length) {
        m_bytesDone += length;
        showProgress(false);
    };
    for (const Target& t : std::as_const(m_targets)) {
        if (stopRequested()) {
            m_stopped = true;
            break;
        }
        if (t.kind == TargetKind::File) {
            eraseFile(t.path);
        } else {
            // The named files before it say their lines first: their names go before the tree's.
            finishFiles();
            m_eraser.finishNames();
            eraseTree(t.path);
        }
    }
    finishFiles();
    m_eraser.finishNames();
    m_changedFolders.unite(m_eraser.takeChangedFolders());
    syncFolders(m_changedFolders);
    if (m_statusShown) {
        showProgress(true);
        m_console.status(QString());
        m_statusShown = false;
    }
}

void ScriptErase::eraseTree(const NativePath& folder)
{
    FolderVisitor removing;
    removing.stopped = [this] {
        if (stopRequested())
            m_stopped = true;
        return m_stopped;
    };
    removing.file = [this](const FolderHandle& dir, const NativePath& file) {
        eraseFile(file, &dir);
        return !stopRequested();
    };
    removing.notEntered = [this](const NativePath& folder, int error) {
        reportLeft(folder.withSlash(), error == EXDEV
                                           ? QStringLiteral("another file system is mounted here; it is left as it is")
                                           : QStringLiteral("changed after it was listed (moved, or replaced by a "
                                                            "link); it was not entered"));
        ++m_foldersLeft;
        holdsSomethingLeft(folder);
    };
    // The folder's files may still be in flight when the walk leaves it: its names, and then its
    // removal together with its parent's names, wait for them.
    removing.leave = [this](const FolderHandle* parent, const FolderHandle& dir) {
        std::shared_ptr<const FolderHandle> up;
        if (parent && parent->isOpen())
            up = shareFolder(*parent);
        auto step = [this, up, id = dir.id(), path = dir.path()] {
            m_eraser.finishNames(id);
            if (up && !isVolumeRoot(path.withoutSlash()))
                m_eraser.removeFolderLater(*up, path.withoutSlash().fileName().bytes());
            else
                removeTreeFolder(path);
        };
        if (m_pool && (!m_flying.isEmpty() || m_pool->hasSteps()))
            m_pool->after(std::move(step));
        else
            step();
    };
    if (!walkFolder(folder, WalkOrder::SubfoldersFirst, removing))
        m_stopped = true;
}

void ScriptErase::eraseFile(const NativePath& path, const FolderHandle* folder)
{
    const EntryInfo info = statEntry(path);
    if (info.exists && info.mountRoot) {
        // Something is mounted over this name: its data is another file's, and the name cannot go.
        reportLeft(path, QStringLiteral("is a mount point; it is left as it is"));
        ++m_filesLeft;
        holdsSomethingLeft(path);
        return;
    }
    if (info.exists && info.isRegular && info.links > 1) {
        removeNameOnly(path, info.device, info.inode);
        return;
    }
    if (m_width <= 1) {
        const EraseOutcome outcome = folder ? m_eraser.eraseIn(*folder, path.fileName().bytes()) : m_eraser.erase(path);
        if (!outcome.namePending) // else settled when its folder's names go
            settle(path, outcome);
        return;
    }
    if (!m_pool)
        m_pool = std::make_unique<EraserPool>(m_width);
    while (!m_pool->hasRoom()) {
        pump(FlightWaitMs);
        if (stopRequested()) {
            m_stopped = true; // not begun: the summary says what the interruption left
            return;
        }
    }
    auto job = std::make_shared<EraseJob>();
    if (folder) {
        // The files of one folder share one descriptor of it, open until the last is back.
        if (!m_lastFolder || !(m_lastFolder->id() == folder->id()) || m_lastFolder->path() != folder->path())
            m_lastFolder = shareFolder(*folder);
        job->folder = m_lastFolder;
    } else {
        // A path named alone: its folder is opened here, so that a worker only erases.
        auto named = std::make_shared<const FolderHandle>(openFolderNoFollow(folderOf(path)));
        if (!named->isOpen()) {
            settle(path, m_eraser.erase(path)); // fails here as it would there, and says why
            return;
        }
        job->folder = std::move(named);
    }
    job->path = path;
    job->verify = m_options.verify;
    job->holdName = true;
    job->flushGate = &m_flushGate;
    m_flying.append(job);
    m_pool->start(job);
}

void ScriptErase::pump(int waitMs)
{
    const QList<std::shared_ptr<EraseJob>> back = m_pool->takeFinished(waitMs);
    for (const std::shared_ptr<EraseJob>& job : std::as_const(m_flying)) {
        const qint64 written = job->written.load(std::memory_order_relaxed);
        m_bytesDone += written - job->seen;
        job->seen = written;
    }
    for (const std::shared_ptr<EraseJob>& job : back)
        m_back.insert(job.get());
    // Settled in the order they were begun: the lines come in the order the paths were named,
    // however the files overtake each other on the disk.
    while (!m_flying.isEmpty() && m_back.contains(m_flying.constFirst().get())) {
        const std::shared_ptr<EraseJob> job = m_flying.takeFirst();
        m_back.remove(job.get());
        m_changedFolders.unite(job->changedFolders);
        writeHeldLines(job->log);
        if (job->outcome.namePending) // settled when its folder's names go
            m_eraser.holdName(*job->folder, job->path.fileName().bytes(), job->outcome.heldDevice,
                              job->outcome.heldInode, job->outcome.bytesWritten);
        else
            settle(job->path, job->outcome);
        m_pool->settled(*job);
    }
    m_pool->runReadySteps();
    showProgress(false);
}

void ScriptErase::finishFiles()
{
    while (m_pool && (!m_flying.isEmpty() || m_pool->hasSteps()))
        pump(FlightWaitMs);
    m_lastFolder.reset();
}

void ScriptErase::settle(const NativePath& path, const EraseOutcome& outcome)
{
    ++m_filesDone;
    if (outcome.gone) {
        if (outcome.kind == EntryKind::Regular && outcome.overwritten) {
            ++m_erased.files;
            m_erased.bytes += outcome.bytesWritten;
            if (m_options.verbose)
                say(QStringLiteral("erased ") + path.displayText() + QLatin1Char('\n'), false);
            dataOverwritten(path, outcome.heldDevice, outcome.heldInode);
        } else if (outcome.kind == EntryKind::SharedData) {
            // It gained another name after it was inspected: only this name went.
            nameOnlyRemoved(path, outcome.heldDevice, outcome.heldInode);
        } else if (outcome.kind == EntryKind::Special) {
            ++m_erased.files;
            if (m_options.verbose)
                say(QStringLiteral("removed ") + path.displayText() +
                        QStringLiteral(" (a link or special file: removed as a name, not opened)\n"),
                    false);
        }
        // Otherwise it went away by itself meanwhile: nothing of it is left to erase.
    } else {
        reportLeft(path, outcome.reason());
        ++m_filesLeft;
        holdsSomethingLeft(path);
    }
    showProgress(false);
}

void ScriptErase::removeNameOnly(const NativePath& path, quint64 device, quint64 inode)
{
    // Other names share this file's data: overwriting it would destroy what they hold.
    SysCalls& sys = sysCalls();
    const int dirfd = openFolderOf(sys, path);
    FdGuard dir(sys, dirfd);
    ++m_filesDone;
    if (dirfd < 0 || sys.unlinkat(dirfd, path.fileName().constData(), 0) != 0) {
        reportLeft(path, systemReason(errno));
        ++m_filesLeft;
        holdsSomethingLeft(path);
        return;
    }
    m_changedFolders.insert(folderOf(path));
    nameOnlyRemoved(path, device, inode);
}

void ScriptErase::nameOnlyRemoved(const NativePath& path, quint64 device, quint64 inode)
{
    ++m_namesOnly;
    m_sharedData.add(path, device, inode);
    reportLeft(path, QStringLiteral("has other hard links: this name was removed, the data was not overwritten"));
}

void ScriptErase::dataOverwritten(const NativePath& path, quint64 device, quint64 inode)
{
    for (const NativePath& earlier : m_sharedData.takeOverwritten(device, inode)) {
        --m_namesOnly;
        qCDebug(lcErase).noquote() << "the data of" << earlier.displayText() << "was overwritten after all, through"
                                   << path.displayText();
        say(QStringLiteral("dravik: ") + earlier.displayText() +
                QStringLiteral(": its data was overwritten after all, through ") + path.displayText() +
                QLatin1Char('\n'),
            true);
    }
}

void ScriptErase::removeTreeFolder(const NativePath& folder)
{
    const NativePath path = folder.withoutSlash();
    if (isVolumeRoot(path))
        return;
    SysCalls& sys = sysCalls();
    const int dirfd = openFolderOf(sys, path);
    FdGuard dir(sys, dirfd);
    if (dirfd >= 0 && sys.unlinkat(dirfd, path.fileName().constData(), AT_REMOVEDIR) == 0) {
        m_changedFolders.insert(folderOf(path));
        ++m_erased.folders;
        if (m_options.verbose)
            say(QStringLiteral("removed folder ") + folder.displayText() + QLatin1Char('\n'), false);
        return;
    }
    const int error = errno;
    qCWarning(lcWalk).noquote() << "remove folder:" << folder.displayText() << "failed:" << systemReason(error);
    ++m_foldersLeft;
    holdsSomethingLeft(path);
    // What it still holds has had its line already.
    if (!(error == ENOTEMPTY && m_holdingFolders.contains(folder)))
        reportLeft(folder, systemReason(error));
}

void ScriptErase::folderRemoved(const NativePath& path, int error)
{
    const NativePath folder = path.withSlash();
    if (error == 0) {
        ++m_erased.folders;
        if (m_options.verbose)
            say(QStringLiteral("removed folder ") + folder.displayText() + QLatin1Char('\n'), false);
        return;
    }
    ++m_foldersLeft;
    holdsSomethingLeft(path.withoutSlash());
    // What it still holds has had its line already.
    if (!(error == ENOTEMPTY && m_holdingFolders.contains(folder)))
        reportLeft(folder, systemReason(error));
}

int ScriptErase::finish()
{
    const bool clean = m_filesLeft == 0 && m_foldersLeft == 0 && m_pathsRefused == 0 && m_namesOnly == 0 && !m_stopped;
    QString done = QStringLiteral("erased ") + plural(m_erased.files, "file", "files") + QStringLiteral(" (") +
                   byteSize(m_erased.bytes) + QStringLiteral(")");
    if (m_erased.folders > 0)
        done += QStringLiteral(", removed ") + plural(m_erased.folders, "folder", "folders");
    // What the erase reached on each volume it worked on, once per volume, after the summary.
    QStringList verdicts;
    if (volumeVerdict) {
        // Each folder is judged once: 5,000 files named in one folder are one volume to look at.
        QSet<NativePath> judged;
        for (const Target& t : std::as_const(m_targets)) {
            const NativePath folder = t.kind == TargetKind::Folder ? t.path : folderOf(t.path);
            if (judged.contains(folder))
                continue;
            judged.insert(folder);
            const QString line = volumeVerdict(folder);
            if (!line.isEmpty() && !verdicts.contains(line))
                verdicts.append(line);
        }
    }
    const auto sayVerdicts = [&](bool toError) {
        for (const QString& line : std::as_const(verdicts))
            say(QStringLiteral("dravik: ") + line + QLatin1Char('\n'), toError);
    };
    if (clean) {
        if (m_options.verbose) {
            say(done.left(1).toUpper() + done.mid(1) + QStringLiteral(".\n"), false);
            sayVerdicts(false);
        }
        return ExitAllErased;
    }
    QStringList left;
    if (m_filesLeft > 0)
        left << plural(m_filesLeft, "file", "files");
    if (m_foldersLeft > 0)
        left << plural(m_foldersLeft, "folder", "folders");
    if (m_pathsRefused > 0)
        left << plural(m_pathsRefused, "path named", "paths named") + QStringLiteral(" that could not be erased");
    if (m_namesOnly > 0)
        left << QStringLiteral("the data of ") + plural(m_namesOnly, "file", "files") +
                    QStringLiteral(" with other hard links");
    if (m_stopped)
        left << QStringLiteral("everything not reached before the interruption");
    say(QStringLiteral("dravik: ") + done + QStringLiteral("; left: ") + left.join(QStringLiteral(", ")) +
            QStringLiteral("\n"),
        true);
    sayVerdicts(true);
    return ExitSomethingLeft;
}

} // namespace dravik
