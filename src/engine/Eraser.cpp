#include "engine/Eraser.h"

#include "engine/Numbers.h"
#include "platform/Events.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace dravik {

namespace {
// Events run before a block at most this often: a file of many blocks is not slowed by a
// repaint of the progress window for every 200 KB, and Cancel still answers at once.
constexpr int EventIntervalMs = 10;
// While files are in flight the waiting thread looks up at least this often.
constexpr int FlightWaitMs = 10;
// With many small files in flight, redrawing the lines for each file would cost more than
// erasing it: they are redrawn this often.
constexpr qint64 LineIntervalMs = 20;
} // namespace

QString UnableToDeleteText(const QString& path)
{
    return QStringLiteral("Unable to delete ") + path + QStringLiteral(".  It may be in use ") +
           QStringLiteral("by another program.  You may need to ") + QStringLiteral("\"release\"") +
           QStringLiteral(" it from ") + QStringLiteral("the other program before continuing.  Try again?");
}

QString UnableToDeleteQuestion(const QString& path, const QString& reason)
{
    QString text = UnableToDeleteText(path);
    if (!reason.isEmpty())
        text += QStringLiteral("\r\r") + reason;
    return text;
}

Eraser::Eraser(DeletionRun& run, ProgressView& view, int filesInFlight)
    : m_run(run), m_view(view), m_events(EventPacer(EventIntervalMs)), m_width(std::max(1, filesInFlight))
{
    m_files.flushGate = &m_flushGate;
}

// The pool lets each worker finish the file it holds; nothing is asked any more, but a name
// a worker left is finished with the other held names rather than left behind.
Eraser::~Eraser()
{
    m_pool.reset();
    m_files.namesFinished = {};
    for (const std::shared_ptr<EraseJob>& job : std::as_const(m_flying))
        if (job->outcome.namePending && job->folder)
            m_files.holdName(*job->folder, job->path.fileName().bytes(), job->outcome.heldDevice,
                             job->outcome.heldInode, job->outcome.bytesWritten);
    m_files.flushGate = nullptr; // no flush is left, and the gate goes before m_files
}

void Eraser::setFilesInFlight(int count)
{
    FinishFiles();
    m_pool.reset();
    m_width = std::max(1, count);
}

void Eraser::UpdateProgress()
{
    const DeletionCounters& c = m_run.counters;
    m_view.setText(ProgressLine::lblBytesProcessed, QStringLiteral("Bytes Erased: ") + GroupedNumber(c.BytesErased));
    if (c.TotalBytes != 0) {
        const double percent =
            std::floor(static_cast<double>(c.BytesErased) / static_cast<double>(c.TotalBytes) * 100.0);
        if (percent != LastPercent) {
            LastPercent = std::clamp(percent, 1.0, 97.0);
            m_view.setText(ProgressLine::TotalComplete,
                           QString::number(static_cast<int>(LastPercent)) + QStringLiteral("% Complete "));
            m_view.setFilledWidth(static_cast<int>(std::lround(m_view.trackWidth() * LastPercent / 100.0)));
        }
    }
    // The seconds field of the clock: the barrel flares at most once a second.
    const int second = static_cast<int>(std::fmod(std::floor(clockSeconds()), 60.0));
    if (second != LastSecond) {
        LastSecond = second;
        m_view.setFlareVisible(!m_view.flareVisible());
        m_view.repaintFlare();
    }
}

void Eraser::EraseFile(const NativePath& path)
{
    FinishFiles();
    // The chain opens the file's folder itself, at each attempt.
    eraseFile(nullptr, path);
}

void Eraser::EraseFileIn(const FolderHandle& folder, const QByteArray& name)
{
    FinishFiles();
    eraseFile(&folder, folder.path() / name);
}

bool Eraser::StartFileIn(const FolderHandle& folder, const QByteArray& name)
{
    if (m_run.cancelRequested())
        return false;
    if (m_width <= 1) {
        eraseFile(&folder, folder.path() / name);
        return true;
    }
    if (!m_pool)
        m_pool = std::make_unique<EraserPool>(m_width);
    while (!m_pool->hasRoom()) {
        pump(FlightWaitMs);
        if (m_run.cancelRequested())
            return false;
    }
    auto job = std::make_shared<EraseJob>();
    job->folder = sharedFolder(folder);
    job->path = folder.path() / name;
    job->verify = m_files.verify;
    job->holdName = m_holdNames;
    job->flushGate = &m_flushGate;
    job->beforeDelete = m_files.beforeDelete;
    m_flying.append(job);
    launch(job);
    return true;
}

void Eraser::FinishFiles()
{
    while (m_pool && (!m_flying.isEmpty() || m_pool->hasSteps()))
        pump(FlightWaitMs);
    showLines(true);
    // No folder stays open once nothing is in flight: a volume erased on can be unmounted.
    m_shown.reset();
    m_lastFolder.reset();
}

void Eraser::showLines(bool now)
{
    const qint64 t = QDeadlineTimer::current().deadline();
    if (!now && m_linesShownAt >= 0 && t - m_linesShownAt < LineIntervalMs)
        return;
    m_linesShownAt = t;
    // The line names a file that is still in flight.
    if (!m_flying.isEmpty() && (!m_shown || !m_flying.contains(m_shown))) {
        m_shown = m_flying.constFirst();
        m_view.setText(ProgressLine::ErasingData, QStringLiteral("Erasing Data in: ") + m_shown->path.displayText());
    }
    if (m_bytesChanged)
        UpdateProgress();
    if (m_filesChanged)
        m_view.setText(ProgressLine::lblFilesErased,
                       QStringLiteral("Files Erased: ") + GroupedNumber(m_run.counters.FilesErased));
    m_bytesChanged = m_filesChanged = false;
}

void Eraser::AfterFiles(std::function<void()> step)
{
    if (!m_pool || (m_flying.isEmpty() && !m_pool->hasSteps())) {
        step();
        return;
    }
    m_pool->after(std::move(step));
}

std::shared_ptr<const FolderHandle> Eraser::sharedFolder(const FolderHandle& folder)
{
    // The files of one folder share one descriptor of it; it closes when the last of them is back.
    if (!m_lastFolder || !m_lastFolder->isOpen() || !(m_lastFolder->id() == folder.id()) ||
        m_lastFolder->path() != folder.path())
        m_lastFolder = shareFolder(folder);
    return m_lastFolder;
}

void Eraser::launch(const std::shared_ptr<EraseJob>& job)
{
    m_pool->start(job);
    if (!m_shown || !m_flying.contains(m_shown)) {
        m_shown = job;
        m_view.setText(ProgressLine::ErasingData, QStringLiteral("Erasing Data in: ") + job->path.displayText());
    }
}

bool Eraser::countWritten(EraseJob& job)
{
    const qint64 written = job.written.load(std::memory_order_relaxed);
    if (written == job.seen)
        return false;
    DeletionCounters& c = m_run.counters;
    const qint64 before = c.BytesErased;
    addCapped(c.BytesErased, written - job.seen);
    job.counted += c.BytesErased - before;
    job.seen = written;
    return true;
}

void Eraser::pump(int waitMs)
{
    const QList<std::shared_ptr<EraseJob>> back = m_pool->takeFinished(waitMs);
    for (const std::shared_ptr<EraseJob>& job : std::as_const(m_flying))
        m_bytesChanged |= countWritten(*job);
    for (const std::shared_ptr<EraseJob>& job : back)
        settle(job);
    m_pool->runReadySteps();
    showLines(false);
    if (m_events)
        m_events();
}

void Eraser::settle(const std::shared_ptr<EraseJob>& job)
{
    const EraseOutcome& outcome = job->outcome;
    const NativePath& path = job->path;
    const QString shown = path.displayText();
    DeletionCounters& c = m_run.counters;
    m_bytesChanged |= countWritten(*job);
    writeHeldLines(job->log);
    m_unsyncedFolders.unite(job->changedFolders);

    const auto done = [&] {
        m_flying.removeOne(job);
        m_pool->settled(*job);
    };
    if (outcome.kind == EntryKind::MountPoint) {
        m_run.left.append({path, outcome.reason()});
        return done();
    }
    noteSharedData(path, outcome);
    if (outcome.namePending) {
        // The data is gone; the name joins its folder's held names (see eraseFile).
        m_files.holdName(*job->folder, path.fileName().bytes(), outcome.heldDevice, outcome.heldInode,
                         outcome.bytesWritten);
        m_unsyncedFolders.unite(m_files.takeChangedFolders());
    }
    if (outcome.gone || outcome.namePending) {
        qCDebug(lcErase).noquote() << "erased" << shown << "-" << outcome.bytesWritten << "bytes overwritten"
                                   << (outcome.namePending ? "(name held)" : "");
        addCapped(c.FilesErased, 1);
        m_filesChanged = true;
        return done();
    }

    // Only bytes of files that are gone count; the window is up to date under the question.
    const qint64 counted = std::exchange(job->counted, 0);
    showLines(true);
    if (askAfterFailure(path, outcome, counted)) {
        // Another attempt, behind the files already in flight; what waits for it still does.
        launch(job);
        return;
    }
    done();
}

void Eraser::eraseFile(const FolderHandle* folder, const NativePath& path)
{
    // The path is the file's real name, never a list line: nothing is cut off it, so a name
    // ending in tag-shaped text cannot lead to its neighbour.
    const QString shown = path.displayText();
    DeletionCounters& c = m_run.counters;

    for (;;) {
        m_view.setText(ProgressLine::ErasingData, QStringLiteral("Erasing Data in: ") + shown);
        qint64 added = 0;
        m_files.beforeBlock = m_events;
        m_files.afterBlock = [&](qint64 length) {
            const qint64 before = c.BytesErased;
            addCapped(c.BytesErased, length);
            added += c.BytesErased - before;
            UpdateProgress();
        };
        const EraseOutcome outcome = folder ? m_files.eraseIn(*folder, path.fileName().bytes()) : m_files.erase(path);
        m_unsyncedFolders.unite(m_files.takeChangedFolders());

        if (outcome.kind == EntryKind::MountPoint) {
            // Trying again cannot help: it is told at the end of the run.
            m_run.left.append({path, outcome.reason()});
            return;
        }
        noteSharedData(path, outcome);
        // A held name counts as erased now: its data is gone; should the name stay, the count is
        // taken back when it is finished.
        if (outcome.gone || outcome.namePending) {
            qCDebug(lcErase).noquote() << "erased" << shown << "-" << outcome.bytesWritten << "bytes overwritten"
                                       << (outcome.namePending ? "(name held)" : "");
            addCapped(c.FilesErased, 1);
            m_view.setText(ProgressLine::lblFilesErased,
                           QStringLiteral("Files Erased: ") + GroupedNumber(c.FilesErased));
            return;
        }
        if (!askAfterFailure(path, outcome, added))
            return;
    }
}

void Eraser::noteSharedData(const NativePath& path, const EraseOutcome& outcome)
{
    if (outcome.gone && outcome.kind == EntryKind::SharedData) {
        m_run.left.append({path, outcome.reason()});
        m_run.sharedData.add(path, outcome.heldDevice, outcome.heldInode);
        return;
    }
    if (outcome.kind != EntryKind::Regular || !outcome.overwritten)
        return;
    for (const NativePath& earlier : m_run.sharedData.takeOverwritten(outcome.heldDevice, outcome.heldInode)) {
        m_run.left.removeIf([&](const LeftItem& item) { return item.path == earlier; });
        qCDebug(lcErase).noquote() << "erase: the data of" << earlier.displayText()
                                   << "was overwritten after all, through" << path.displayText();
    }
}

bool Eraser::askAfterFailure(const NativePath& path, const EraseOutcome& outcome, qint64 added)
{
    // Only bytes of files that are gone count.
    m_run.counters.BytesErased -= added;
    UpdateProgress();
    const QString shown = path.displayText();
    const QString reason = outcome.reason();
    qCWarning(lcErase).noquote() << "erase:" << shown << "is still there:" << reason;
    const MsgAnswer answer = MsgBox(UnableToDeleteQuestion(shown, reason), MsgButtons::YesNoCancel, MsgIcon::None,
                                    QStringLiteral("Unable to Delete File"));
    if (answer == MsgAnswer::Yes)
        return true;
    m_run.left.append({path, reason});
    if (answer == MsgAnswer::Cancel) {
        m_run.requestCancel();
        m_view.hideCancel();
    }
    return false;
}

void Eraser::setHoldNames(bool on)
{
    FinishFiles();
    m_holdNames = on;
    if (on) {
        m_files.namesFinished = [this](const NativePath& path, const EraseOutcome& outcome) {
            m_finished.append({path, outcome});
        };
    } else {
        FinishNames();
        m_files.namesFinished = {};
    }
}

void Eraser::RemoveFolderLater(const FolderHandle& parent, const QByteArray& name)
{
    m_files.removeFolderLater(parent, name);
    m_unsyncedFolders.unite(m_files.takeChangedFolders());
}

void Eraser::FinishNames(const FolderHandle* folder)
{
    if (folder)
        FinishNames(folder->id());
    else
        finishNames([this] { m_files.finishNames(); });
}

void Eraser::FinishNames(const FolderId& folder)
{
    finishNames([this, folder] { m_files.finishNames(folder); });
}

void Eraser::finishNames(const std::function<void()>& finish)
{
    finish();
    m_unsyncedFolders.unite(m_files.takeChangedFolders());
    const auto finished = std::exchange(m_finished, {});
    DeletionCounters& c = m_run.counters;
    for (const auto& [path, outcome] : finished) {
        if (outcome.gone)
            continue;
        // Counted as erased when its data was overwritten: taken back, and asked about now.
        c.FilesErased -= 1;
        m_view.setText(ProgressLine::lblFilesErased, QStringLiteral("Files Erased: ") + GroupedNumber(c.FilesErased));
        if (!askAfterFailure(path, outcome, outcome.bytesWritten))
            continue;
        // Tried again at once, name and all.
        auto hold = std::exchange(m_files.namesFinished, {});
        eraseFile(nullptr, path);
        m_files.namesFinished = std::move(hold);
    }
}

void Eraser::SyncFolders()
{
    // The contents were flushed file by file; the folders' entries (renames, removals) are made
    // durable once per folder at the end of a run rather than once per file.
    FinishFiles();
    FinishNames();
    syncFolders(m_unsyncedFolders);
    m_unsyncedFolders.clear();
}

} // namespace dravik
