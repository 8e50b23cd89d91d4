#pragma once
// EraseFile: destroys one file (overwrite with spaces, lengthen, random name, delete, test), and
// UpdateProgress, which shows the bytes, the percentage, the bar and the flaring barrel.
#include "engine/DeletionState.h"
#include "engine/ProgressView.h"
#include "platform/FileSystem.h"

#include <QSet>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace dravik {

class EraseOps;

// Size of one overwrite block, and so of the one fill buffer the eraser holds.
inline constexpr qint64 EraseBlockSize = 204800;

// The blocks a file of a given length is overwritten in: at most 204800 bytes is one block of
// the whole length (an empty file one empty block); a longer file is cut into 204800-byte blocks
// from its first byte, the last holding what remains (1..204800 bytes).
struct EraseBlock {
    qint64 offset = 0;
    qint64 length = 0;
};
struct BlockPlan {
    qint64 fileLength = 0;
    qint64 count() const;
    EraseBlock at(qint64 index) const;
};

// The retry question for a file that is still there after an attempt.
QString UnableToDeleteText(const QString& path);

class Eraser {
public:
    Eraser(DeletionCounters& counters, ProgressView& view);

    // Destroys the file; on return it is gone, or the user answered No or Cancel at the prompt.
    // folder is where the random name is made (normally the file's own folder).
    void EraseFile(const NativePath& path, const NativePath& folder);
    // Bytes erased, percentage and bar (when they change), and the barrel's flare once a second.
    void UpdateProgress();
    // Makes the folder entries changed since the last call durable (one sync per folder).
    void SyncFolders();

    // Kept from one call to the next for the life of the main window.
    double LastPercent = 0;
    int LastSecond = 0;

    // Seams.  Each has a real default; tests replace them.
    void setRandomSource(std::function<double()> uniform); // uniform in [0, 1)
    void setClock(std::function<int()> seconds);           // the clock's seconds field 0..59
    void setEvents(std::function<void()> doEvents);        // "let pending window events run"
    void setOps(EraseOps* ops);                            // nullptr: the real operations
    // Runs after the rename, just before the delete, with the file's random path.
    void setBeforeDelete(std::function<void(const NativePath& randomPath)> hook);

private:
    // Overwrites blocks and the lengthening run and flushes; false when any of it failed.
    bool overwrite(const NativePath& path, qint64& length, qint64& added);
    qint64 draw(qint64 range);

    DeletionCounters& m_counters;
    ProgressView& m_view;
    EraseOps* m_ops;
    std::function<double()> m_uniform;
    std::function<int()> m_seconds;
    std::function<void()> m_events;
    std::function<void(const NativePath&)> m_beforeDelete;
    std::vector<char> m_fill; // the one fill buffer, at most one block
    QSet<NativePath> m_unsyncedFolders;
};

} // namespace dravik
