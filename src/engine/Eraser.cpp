#include "engine/Eraser.h"

#include "engine/Numbers.h"
#include "platform/Events.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace dravik {

namespace {
// Events run before a block at most this often: a file of many blocks is not slowed by a
// repaint of the progress window for every 200 KB, and Cancel still answers at once.
constexpr int EventIntervalMs = 10;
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

Eraser::Eraser(DeletionRun& run, ProgressView& view) : m_run(run), m_view(view), m_events(EventPacer(EventIntervalMs))
{}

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
    // The chain opens the file's folder itself, at each attempt.
    eraseFile(nullptr, path);
}

void Eraser::EraseFileIn(const FolderHandle& folder, const QByteArray& name)
{
    eraseFile(&folder, folder.path() / name);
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
        if (outcome.gone && outcome.kind == EntryKind::SharedData)
            m_run.left.append({path, outcome.reason()});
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
    m_holdNames = on;
    if (on)
        m_files.namesFinished = [this](const NativePath& path, const EraseOutcome& outcome) {
            m_finished.append({path, outcome});
        };
    else
        FinishNames();
}

void Eraser::RemoveFolderLater(const FolderHandle& parent, const QByteArray& name)
{
    m_files.removeFolderLater(parent, name);
    m_unsyncedFolders.unite(m_files.takeChangedFolders());
}

void Eraser::FinishNames(const FolderHandle* folder)
{
    if (folder)
        m_files.finishNames(folder->id());
    else
        m_files.finishNames();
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
    FinishNames();
    syncFolders(m_unsyncedFolders);
    m_unsyncedFolders.clear();
}

} // namespace dravik
