#pragma once
// Overwrites the free space of a volume: it is filled with the eraser's pattern until the file
// system has no block left, flushed, and given back.  Everything is written into files that have
// no name (O_TMPFILE, or a file unlinked as soon as it is made), so a crash, a kill or a Cancel
// gives the space back at once: nothing can be left to keep the volume full.
//
// The fill goes in three stages: large direct writes (or, where the file system refuses them,
// buffered ones written behind as the big-file erase writes them); smaller and smaller writes
// down to one block once the first write finds no space; then many one-block files, which take
// the blocks the allocator keeps aside for small files.  The volume is full from the first "no
// space" until everything is flushed and let go.
#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace dravik {

Q_DECLARE_LOGGING_CATEGORY(lcWipe)

// The kernel's name of the block device that holds the open file or folder ("sda1", "loop0",
// "dm-0"); empty when it is on none.
QByteArray blockDeviceNameOf(int fd);

struct FillProgress {
    qint64 bytesWritten = 0;  // so far, in all stages
    qint64 bytesExpected = 0; // the free space when the fill began
    qint64 smallFiles = 0;
};

struct FillReport {
    qint64 bytesWritten = 0;
    qint64 bytesExpected = 0; // the free space this process could write when the fill began
    qint64 smallFiles = 0;    // one-block files made once the volume was full
    bool reachedFull = false; // the file system said "no space" at last
    bool cancelled = false;
    double fullSeconds = 0;     // from the first "no space" to the space given back
    int error = 0;              // the errno of a step that failed for another reason than a full volume
    QString failedStep;         // which step that was; empty when none failed
    bool marginLowered = false; // ext4's metadata margin was lowered for the end of the fill
    bool marginPutBack = false; // and put back to its value when the fill let go
};

class Ext4Margin;

struct FillOptions {
    // An open folder on the volume, writable: the unnamed files are made there.
    int folderFd = -1;
    // True once the fill is to end: everything is let go at once, without the last flush.
    std::function<bool()> stop;
    // Called now and then from the filling thread.
    std::function<void(const FillProgress&)> progress;
    // Called once from the filling thread when what is left to fill is down to a few per cent,
    // and once at the first "no space", before the smaller writes take the last blocks.
    std::function<void()> nearlyFull;
    std::function<void()> full;
    // Called once from the filling thread, with what was written, when the fill is done and its
    // last flush and the letting go of its files begin (not after a stop or a failure).
    std::function<void(const FillProgress&)> handingBack;
    // Seconds on a steady clock; empty: the system's.
    std::function<double()> clock;
    // Most one-block files held open at once; 0: as many as the open-file limit leaves room for.
    qint64 mostSmallFiles = 0;
    // ext4's metadata margin, lowered once the volume first says it is full and put back when the
    // fill lets go; null: the margin is kept, and the blocks it holds back are not reached.
    Ext4Margin* margin = nullptr;
};

FillReport fillFreeSpace(const FillOptions& options);

// Asks the device under the open folder's volume to discard every free block (FITRIM; root only).
// The bytes the file system says it handed over, or the errno that refused it.  It goes through
// the volume in parts, so that a stop is seen between two and the progress (bytes of the volume
// gone through, of its size) moves.
struct TrimResult {
    qint64 bytes = 0;
    int error = 0;
    bool cancelled = false; // stopped before the end of the volume
};
TrimResult discardFreeSpace(int folderFd, const std::function<bool()>& stop = {},
                            const std::function<void(qint64 done, qint64 total)>& progress = {});

} // namespace dravik
