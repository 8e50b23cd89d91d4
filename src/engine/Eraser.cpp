#include "engine/Eraser.h"

#include "engine/Numbers.h"
#include "platform/EraseOps.h"
#include "platform/Events.h"
#include "platform/Prompts.h"
#include "startup/AppState.h"

#include <QRandomGenerator>
#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>

namespace dravik {

namespace {

constexpr char FillByte = ' ';
// Events run before a block at most this often: a file of many blocks is not slowed by a
// repaint of the progress window for every 200 KB, and Cancel still answers at once.
constexpr int EventIntervalMs = 10;
constexpr qint64 LengtheningBase = 100;
constexpr qint64 LengtheningRange = 999;     // r is 1..999
constexpr qint64 RandomNameRange = 99999999; // names 1..99999999

} // namespace

qint64 BlockPlan::count() const
{
    if (fileLength <= EraseBlockSize)
        return 1;
    return (fileLength + EraseBlockSize - 1) / EraseBlockSize;
}

EraseBlock BlockPlan::at(qint64 index) const
{
    if (fileLength <= EraseBlockSize)
        return {0, std::max<qint64>(fileLength, 0)};
    const qint64 offset = index * EraseBlockSize;
    return {offset, std::min(EraseBlockSize, fileLength - offset)};
}

QString UnableToDeleteText(const QString& path)
{
    return QStringLiteral("Unable to delete ") + path + QStringLiteral(".  It may be in use ") +
           QStringLiteral("by another program.  You may need to ") + QStringLiteral("\"release\"") +
           QStringLiteral(" it from ") + QStringLiteral("the other program before continuing.  Try again?");
}

Eraser::Eraser(DeletionCounters& counters, ProgressView& view)
    : m_counters(counters), m_view(view), m_ops(&defaultEraseOps()),
      m_uniform([] { return QRandomGenerator::global()->generateDouble(); }),
      m_seconds([] { return QTime::currentTime().second(); }), m_events(EventPacer(EventIntervalMs))
{}

void Eraser::setRandomSource(std::function<double()> uniform)
{
    m_uniform = std::move(uniform);
}
void Eraser::setClock(std::function<int()> seconds)
{
    m_seconds = std::move(seconds);
}
void Eraser::setEvents(std::function<void()> doEvents)
{
    m_events = std::move(doEvents);
}
void Eraser::setOps(EraseOps* ops)
{
    m_ops = ops ? ops : &defaultEraseOps();
}
void Eraser::setBeforeDelete(std::function<void(const NativePath&)> hook)
{
    m_beforeDelete = std::move(hook);
}

qint64 Eraser::draw(qint64 range)
{
    // The whole part of range * u + 1, kept inside 1..range whatever the source returns.
    const double u = m_uniform();
    const qint64 n = static_cast<qint64>(std::floor(static_cast<double>(range) * u + 1.0));
    return std::clamp<qint64>(n, 1, range);
}

void Eraser::UpdateProgress()
{
    m_view.setText(ProgressLine::lblBytesProcessed,
                   QStringLiteral("Bytes Erased: ") + GroupedNumber(m_counters.BytesErased));
    if (m_counters.TotalBytes != 0) {
        const double percent = std::floor(static_cast<double>(m_counters.BytesErased) /
                                          static_cast<double>(m_counters.TotalBytes) * 100.0);
        if (percent != LastPercent) {
            LastPercent = std::clamp(percent, 1.0, 97.0);
            m_view.setText(ProgressLine::TotalComplete,
                           QString::number(static_cast<int>(LastPercent)) + QStringLiteral("% Complete "));
            m_view.setFilledWidth(static_cast<int>(std::lround(m_view.trackWidth() * LastPercent / 100.0)));
        }
    }
    const int second = m_seconds();
    if (second != LastSecond) {
        LastSecond = second;
        m_view.setFlareVisible(!m_view.flareVisible());
        m_view.repaintFlare();
    }
}

bool Eraser::overwrite(const NativePath& path, qint64& length, qint64& added)
{
    qint64 openedLength = 0;
    const int fd = m_ops->openRegular(path, &openedLength);
    if (fd < 0)
        return false;
    // The descriptor's length is the file that is actually overwritten.
    length = openedLength;

    const BlockPlan plan{length};
    const qint64 fillSize = std::min(length, EraseBlockSize);
    if (static_cast<qint64>(m_fill.size()) < fillSize)
        m_fill.assign(static_cast<size_t>(EraseBlockSize), FillByte);

    bool ok = true;
    const qint64 blocks = plan.count();
    for (qint64 i = 0; i < blocks && ok; ++i) {
        const EraseBlock block = plan.at(i);
        m_events();
        if (!m_ops->writeAt(fd, m_fill.data(), block.length, block.offset)) {
            ok = false;
            break;
        }
        const qint64 before = m_counters.BytesErased;
        addCapped(m_counters.BytesErased, block.length);
        added += m_counters.BytesErased - before;
        UpdateProgress();
    }

    if (ok) {
        // The run of spaces starts over the last byte; an empty file stays empty.
        const qint64 run = LengtheningBase + draw(LengtheningRange);
        if (length >= 1) // the fill buffer then holds a whole block, more than the longest run
            ok = m_ops->writeAt(fd, m_fill.data(), run, length - 1);
    }
    // Only data that reached the disk counts: the flush comes before the close and the rename.
    if (ok)
        ok = m_ops->flush(fd);
    const bool closed = m_ops->close(fd);
    return ok && closed;
}

void Eraser::EraseFile(const NativePath& path, const NativePath& folder)
{
    // The path is the file's real name, never a list line: nothing is cut off it, so a name
    // ending in tag-shaped text cannot lead to its neighbour.
    const QString shown = displayName(path);
    const NativePath nameFolder = folder.isEmpty() ? parentFolder(path) : withSlash(folder);
    qint64 length = 0;

    for (;;) {
        m_ops->setAttributesNormal(path);
        const EntryKind kind = m_ops->kind(path);
        qint64 readLength = 0;
        if (kind == EntryKind::Regular && m_ops->length(path, &readLength))
            length = readLength;
        else if (kind == EntryKind::Special)
            length = 0;
        m_view.setText(ProgressLine::ErasingData, QStringLiteral("Erasing Data in: ") + shown);

        qint64 added = 0;
        if (kind == EntryKind::Special) {
            // A link, device, FIFO or socket is never opened: only its entry goes.
            if (m_ops->unlinkEntry(path))
                m_unsyncedFolders.insert(parentFolder(path));
        } else if (kind == EntryKind::Regular && overwrite(path, length, added)) {
            NativePath randomPath;
            RenameResult renamed;
            do {
                do
                    randomPath = nameFolder + QByteArray::number(draw(RandomNameRange));
                while (m_ops->exists(randomPath));
                renamed = m_ops->renameNoReplace(path, randomPath);
            } while (renamed == RenameResult::Taken);
            if (renamed == RenameResult::Done) {
                if (m_beforeDelete)
                    m_beforeDelete(randomPath);
                m_ops->unlinkEntry(randomPath);
                m_unsyncedFolders.insert(nameFolder);
                const NativePath ownFolder = parentFolder(path);
                if (!ownFolder.isEmpty())
                    m_unsyncedFolders.insert(ownFolder);
            }
        }

        // Anything at all under the old name, hidden or special, means the file is still there.
        if (!m_ops->exists(path)) {
            addCapped(m_counters.FilesErased, 1);
            m_view.setText(ProgressLine::lblFilesErased,
                           QStringLiteral("Files Erased: ") + GroupedNumber(m_counters.FilesErased));
            return;
        }

        m_counters.BytesErased -= added;
        UpdateProgress();
        const MsgAnswer answer = MsgBox(UnableToDeleteText(shown), MsgButtons::YesNoCancel, MsgIcon::None,
                                        QStringLiteral("Unable to Delete File"));
        if (answer == MsgAnswer::Yes)
            continue;
        if (answer == MsgAnswer::Cancel) {
            CancelRequested = true;
            m_view.hideCancel();
        }
        return;
    }
}

void Eraser::SyncFolders()
{
    // The contents were flushed file by file; the folders' entries (renames, removals) are made
    // durable once per folder at the end of a run rather than once per file.
    for (const NativePath& folder : std::as_const(m_unsyncedFolders))
        m_ops->syncFolder(folder);
    m_unsyncedFolders.clear();
}

} // namespace dravik
