#include "deletion/Eraser.h"

#include "core/Numbers.h"
#include "platform/Console.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace dravik {

namespace {
// With many small files in flight, redrawing the lines for each file would cost more than
// erasing it: they are redrawn this often.
constexpr qint64 LineIntervalMs = 20;
} // namespace

QString UnableToDeleteText(const QString& path)
{
    return QCoreApplication::translate("Eraser",
                                       "Unable to delete %1.  It may be in use by another program.  You may need to "
                                       "\"release\" it from the other program before continuing.  Try again?")
        .arg(path);
}

QString UnableToDeleteQuestion(const QString& path, const QString& reason)
{
    QString text = UnableToDeleteText(path);
    if (!reason.isEmpty())
        text += QStringLiteral("\r\r") + reason;
    return text;
}

Eraser::Eraser(DeletionRun& run, ProgressView& view, int filesInFlight)
    : m_run(run), m_view(view), m_erase(run.counters, filesInFlight)
{
    RunHooks& h = m_erase.hooks;
    h.stopRequested = [this] { return m_run.cancelRequested(); };
    h.begun = [this](const NativePath& path) {
        if (m_shownRun != m_run.number()) {
            m_shownRun = m_run.number();
            m_shown = {};
        }
        m_begun = path;
        if (m_inline || m_erase.filesInFlight() <= 1 || m_shown.isEmpty()) {
            m_shown = path;
            m_view.setText(ProgressLine::ErasingData,
                           QCoreApplication::translate("Eraser", "Erasing Data in: %1").arg(path.shownText()));
        }
    };
    h.counted = [this](bool files) {
        (files ? m_filesChanged : m_bytesChanged) = true;
        // One file at a time: every block shows at once, as does every file counted.
        if (m_inline || m_erase.filesInFlight() <= 1)
            showLines(true);
    };
    h.retry = [this](const ItemRecord& record) { return askAgain(record); };
    h.settled = [this](const ItemRecord& record) { settled(record); };
    h.waiting = [this] {
        showLines(false);
        if (m_events)
            m_events();
    };
    m_erase.setBeforeBlock([this] {
        if (m_events)
            m_events();
    });
}

Eraser::~Eraser() = default;

void Eraser::UpdateProgress()
{
    const DeletionCounters& c = m_run.counters;
    m_view.setText(ProgressLine::lblBytesProcessed,
                   QCoreApplication::translate("Eraser", "Bytes Erased: %1").arg(GroupedNumber(c.BytesErased)));
    if (c.TotalBytes != 0) {
        const double percent =
            std::floor(static_cast<double>(c.BytesErased) / static_cast<double>(c.TotalBytes) * 100.0);
        if (percent != LastPercent) {
            LastPercent = std::clamp(percent, 1.0, 97.0);
            m_view.setText(ProgressLine::TotalComplete,
                           QCoreApplication::translate("Eraser", "%1% Complete ").arg(static_cast<int>(LastPercent)));
            m_view.setFilledWidth(static_cast<int>(std::lround(m_view.trackWidth() * LastPercent / 100.0)));
        }
    }
    // The seconds field of the clock: the barrel flares at most once a second.
    const int second = static_cast<int>(std::fmod(std::floor(clockSeconds()), 60.0));
    if (second == LastSecond && c.TotalBytes > 0 && c.BytesErased >= c.TotalBytes && !m_paceWithTimeLeft.isEmpty() &&
        m_view.text(ProgressLine::Rate) == m_paceWithTimeLeft) {
        // Every byte is written (the flush and the read-back remain): a time left shown now would
        // run out while the line stands still.
        const double now = m_paceClock ? m_paceClock() : steadySeconds();
        showPace(now);
    }
    if (second != LastSecond) {
        LastSecond = second;
        m_view.setFlareVisible(!m_view.flareVisible());
        m_view.repaintFlare();
        // A run that lasts gets its pace and the time left, once a second.
        const double now = m_paceClock ? m_paceClock() : steadySeconds();
        if (m_run.rateSince < 0)
            m_run.rateSince = now;
        else if (now - m_run.rateSince >= PaceAfterSeconds && c.TotalBytes > 0)
            showPace(now);
    }
}

void Eraser::showPace(double now)
{
    const DeletionCounters& c = m_run.counters;
    const QString pace = rateText(c.BytesErased, c.TotalBytes, now - m_run.rateSince);
    m_view.setText(ProgressLine::Rate, pace);
    // The pace names a time left while bytes remain and some have been written (a rate above 0).
    m_paceWithTimeLeft = c.BytesErased > 0 && c.BytesErased < c.TotalBytes ? pace : QString();
}

void Eraser::EraseFile(const NativePath& path)
{
    // The chain opens the file's folder itself, at each attempt.
    m_erase.finishFiles();
    m_inline = true;
    m_erase.eraseNow(nullptr, path);
    m_inline = false;
    showLines(true);
}

void Eraser::EraseFileIn(const FolderHandle& folder, const QByteArray& name)
{
    m_erase.finishFiles();
    m_inline = true;
    m_erase.eraseNow(&folder, folder.path() / name);
    m_inline = false;
    showLines(true);
}

bool Eraser::StartFileIn(const FolderHandle& folder, const QByteArray& name, const Pin& pin)
{
    return m_erase.startFile(folder, name, pin);
}

void Eraser::showLines(bool now)
{
    const qint64 t = QDeadlineTimer::current().deadline();
    if (!now && m_linesShownAt >= 0 && t - m_linesShownAt < LineIntervalMs)
        return;
    m_linesShownAt = t;
    // The line names a file still on its way: the last one begun.
    if (!m_begun.isEmpty() && m_begun != m_shown) {
        m_shown = m_begun;
        m_view.setText(ProgressLine::ErasingData,
                       QCoreApplication::translate("Eraser", "Erasing Data in: %1").arg(m_shown.shownText()));
    }
    if (m_bytesChanged)
        UpdateProgress();
    if (m_filesChanged) {
        m_view.setText(
            ProgressLine::lblFilesErased,
            QCoreApplication::translate("Eraser", "Files Erased: %1").arg(GroupedNumber(m_run.counters.FilesErased)));
    }
    m_bytesChanged = m_filesChanged = false;
}

bool Eraser::askAgain(const ItemRecord& record)
{
    // The window is up to date under the question, the file's bytes already taken off.
    m_bytesChanged = true;
    m_filesChanged = true;
    showLines(true);
    const QString shown = record.path.shownText();
    const MsgAnswer answer = MsgBox(UnableToDeleteQuestion(shown, record.reason), MsgButtons::YesNoCancel,
                                    MsgIcon::None, QCoreApplication::translate("Eraser", "Unable to Delete File"));
    if (answer == MsgAnswer::Yes)
        return true;
    if (answer == MsgAnswer::Cancel) {
        m_run.requestCancel();
        m_view.hideCancel();
    }
    return false;
}

void Eraser::settled(const ItemRecord& record)
{
    if (record.state == ItemState::Erased && !record.folder)
        qCDebug(lcErase).noquote() << "erased" << record.path.quotedText() << "-" << record.bytesOverwritten
                                   << "bytes overwritten";
}

QList<LeftItem> Eraser::left() const
{
    QList<LeftItem> out;
    for (const ItemRecord& record : m_erase.records()) {
        if (record.state == ItemState::Erased || (record.folder && record.reason.isEmpty()))
            continue;
        // A file whose data or name is gone says so: it was not left as it was.
        const bool partly = record.state == ItemState::NameKept || record.state == ItemState::NameRemoved;
        out.append({record.path, partly ? stateText(record) : record.reason});
    }
    return out;
}

void Eraser::FinishNames(const FolderHandle* folder)
{
    if (folder)
        m_erase.finishNames(folder->id());
    else
        m_erase.finishNames();
    showLines(true);
}

} // namespace dravik
