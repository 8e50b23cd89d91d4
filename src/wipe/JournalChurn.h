#pragma once
// A file system's journal keeps copies of the metadata blocks it wrote last, folder blocks with
// the names of deleted files among them, long after the files are gone.  A journal is a ring: once
// enough new blocks have gone through it, every old copy is overwritten.  This drives small,
// committed metadata changes (empty folders made, then removed, in a private folder of its own)
// through the journal of a volume until it has wrapped at least once.
#include "platform/NativePath.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace dravik {

// What the kernel says of a journal (/proc/fs/jbd2/<device>/info): the largest transaction it
// takes, and how many transactions and logged blocks went through it since the mount.
struct JournalStats {
    qint64 maxTransactionBlocks = 0;
    qint64 transactions = 0;
    qint64 loggedBlocksPerTransaction = 0; // the kernel's average, rounded down
};
std::optional<JournalStats> parseJournalInfo(const QByteArray& text);

// The jbd2 journal of the volume of the open folder; none when it has no such journal.
std::optional<JournalStats> journalStatsOf(int folderFd);

// The journal's size in blocks at most: the kernel keeps a transaction to a third or a quarter of
// the journal, depending on its version.
inline qint64 journalBlocksAtMost(const JournalStats& s)
{
    return 4 * s.maxTransactionBlocks;
}

// The journal's size in blocks from an ext2/3/4 superblock (the 1,024 bytes at offset 1,024 of
// the device); none when it is no such superblock or keeps no copy of the journal's size.
std::optional<qint64> parseExtJournalBlocks(const QByteArray& superblock);
// The same read from the device under the open folder (root only); none otherwise.
std::optional<qint64> journalBlocksOf(int folderFd);

// ext4 (Linux 5.13 on) writes every transaction of its journal to its place and zeroes the
// journal's blocks when root asks (EXT4_IOC_CHECKPOINT): the old copies go without a churn, in
// the time it takes to write the journal once.  0 when done, else the errno that refused it.
int zeroJournal(int folderFd);

struct ChurnReport {
    bool journalKnown = false; // the volume has a journal the kernel tells about
    qint64 journalBlocks = 0;  // its size (read from the device as root), or at most that
    qint64 loggedBlocks = 0;   // blocks logged while the churn ran, at least
    qint64 changes = 0;        // entries made, renamed and removed
    bool cancelled = false;
    bool paused = false; // ended early by ChurnOptions::pause: another part is to follow
    bool zeroed = false; // the file system zeroed the journal itself (zeroJournal)
    int error = 0;
    QString failedStep;
    bool wrapped() const { return journalKnown && (zeroed || loggedBlocks >= journalBlocks); }
};

struct ChurnOptions {
    int folderFd = -1; // a writable folder on the volume; the private folder is made in it
    std::function<bool()> stop;
    std::function<void(qint64 logged, qint64 needed)> progress;
    // Set while the churn runs beside a fill: true ends it for now (not a cancel), and so does a
    // volume with no room left for its folders.  Whatever it made is removed either way.
    std::function<bool()> pause;
    // Blocks an earlier part of the same churn logged: they count toward the journal's size.
    qint64 loggedBefore = 0;
};

ChurnReport churnJournal(const ChurnOptions& options);

} // namespace dravik
