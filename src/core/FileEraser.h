#pragma once
// The erase of one file as a chain of checked steps, in the order a careful shredder takes them:
// inspect the entry once, open it without following links, overwrite every byte, lengthen,
// flush, read back what reached the disk, close, rename to a random free name without replacing
// anything, unlink, and check that nothing is left under the old name.  Every step works on
// (folder descriptor, name) through the system-call seam.  It never touches a window: it reports
// each block written through a hook and returns what happened, with the step that failed and the
// system's reason.
#include "core/QueuedReads.h"
#include "platform/ChangeWatch.h"
#include "platform/FileSystem.h"
#include "platform/NativePath.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

#include <atomic>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <vector>

namespace dravik {

class FolderHandle;
class SysCalls;

// What the user is told about a file whose data, read back after the flush, is not all spaces.
QString readBackMismatchNote();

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

enum class EntryKind {
    Missing,    // nothing under the name
    Regular,    // a regular file (the entry itself, links are not followed)
    Directory,  // a folder: never erased here
    Special,    // a symbolic link, device, FIFO or socket: removed as an entry, never opened
    SharedData, // a regular file with more than one name: removed as a name, never overwritten
    MountPoint, // a file or folder mounted here: never opened, never written, left in place
    Changed,    // no longer the file that was chosen (moved away and replaced): not touched
};

// What a chosen entry was when it was chosen: the file (device and inode) and how many of its
// names were chosen with it.  An entry that is no longer that file is never touched; a file
// whose every name was chosen is overwritten although it has more than one.
struct Pin {
    quint64 device = 0;
    quint64 inode = 0;
    quint64 names = 1;
    bool isSet() const { return device != 0 || inode != 0; }
};

// A file whose data was overwritten, still open until its name goes: the descriptor keeps the
// file (and its inode number) from being taken by another, and what it was after the last write
// shows whether another program wrote to it since.
struct HeldFile {
    int fd = -1;
    qint64 size = 0;
    struct timespec modified {};
    struct timespec changed {};
    quint64 links = 1;
    HeldFile() = default;
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile();
    void close();
    // True when the file was written to (or grew or shrank) since the snapshot.
    bool writtenSince(const struct stat& now) const;
};

enum class EraseStep {
    OpenFolder,
    Inspect,
    MakeWritable,
    Open,
    Write,
    Lengthen,
    Flush,
    Verify,
    Close,
    Rename,
    Unlink,
    Check
};
// "open", "write", "flush" ...: the step's name for the log.
const char* stepName(EraseStep step);

struct EraseOutcome {
    EntryKind kind = EntryKind::Missing;
    bool overwritten = false; // every byte written, the lengthening run too, and flushed
    bool gone = false;        // nothing is left under the old name
    // Another program wrote to it, cut it, punched a hole in it or grew it between its first
    // overwrite and the removal of its name: its name is kept.
    bool changedUnderErase = false;
    std::optional<EraseStep> failedStep; // the first step that failed
    int error = 0;                       // its errno
    qint64 bytesWritten = 0;             // of the file's own blocks (the lengthening not counted)
    NativePath randomPath;               // where the file was renamed to; empty when it was not
    // Overwritten, flushed and read back, but its name is still there: it goes later, together
    // with the other pending names of its folder (FileEraser::finishNames).
    bool namePending = false;
    // The identity of the file that was overwritten (a name handed over or held may only go with
    // it), or of the file whose data other names share.
    quint64 heldDevice = 0;
    quint64 heldInode = 0;
    // The overwritten file, open until its name goes (names handed over only).
    std::shared_ptr<HeldFile> held;
    qint64 length = 0;     // the file's length when it was opened
    bool readBack = false; // every byte was read back from the disk as written
    QString note;          // what the user is told besides the system's reason
    // A name finished later and still there: the folder it was held in and the file it must still
    // be, so that trying again acts on that file and never on whatever else takes the name.
    std::shared_ptr<const FolderHandle> retryFolder;
    Pin retryPin;

    // What the user is told: the note, else the system's reason ("Permission denied"), else
    // what the check found.
    QString reason() const;
};

// What removing a name that is not overwritten (a link, a special entry, a name of shared data)
// came to, from the errno of FileEraser::removeNameLater (0: removed; ESTALE: something else
// stands under the name now; ENOENT: nothing does).
void settleNameRemoval(EraseOutcome& out, int error);

// A chosen entry looked at and, for a regular file, opened for writing: the part of the erase
// that decides whether it can be overwritten at all.  The run takes it in the order of its plan,
// so a file that cannot be opened is asked about before any later file is touched.
struct Admission {
    EraseOutcome out;     // what the look found; the failed step when it cannot be opened
    struct stat entry {}; // the entry as inspected; the open descriptor's once opened
    int fd = -1;          // open for writing, owned here until the overwrite takes it
    quint64 allowedLinks = 1;
    bool removeName = false; // a link, special entry or shared data: only its name goes

    Admission() = default;
    Admission(Admission&& other) noexcept;
    Admission& operator=(Admission&& other) noexcept;
    Admission(const Admission&) = delete;
    Admission& operator=(const Admission&) = delete;
    ~Admission();
    void close();
    bool isOpen() const { return fd >= 0; }
    // A regular file that could not be opened for writing: nothing of it was written.
    bool refused() const { return out.kind == EntryKind::Regular && fd < 0; }
};

// Renames within one folder without ever replacing an existing entry: renameat2 with
// RENAME_NOREPLACE, or link and unlink where the file system does not offer it.  0 on success;
// otherwise -1 with errno (EEXIST when the new name is taken).
int renameNoReplace(SysCalls& sys, int dirfd, const char* from, const char* to);

// Writes count bytes at offset, going on after short and interrupted writes; false with errno
// (EIO when a write wrote nothing).
bool writeAll(SysCalls& sys, int fd, const char* data, qint64 count, qint64 offset);

// Flushes a file's data to stable storage: fdatasync, or fsync where that is refused.
int flushData(SysCalls& sys, int fd);

// Makes the folders' entries (renames, removals) durable, one fsync per folder; a folder that has
// gone since is skipped, a failure is logged.
void syncFolders(const QSet<NativePath>& folders);

class FileEraser {
public:
    FileEraser() = default;
    // Pending names are finished (without hand-over) rather than left behind.
    ~FileEraser();
    FileEraser(const FileEraser&) = delete;
    FileEraser& operator=(const FileEraser&) = delete;

    // Runs before each block is written (letting window events run).
    std::function<void()> beforeBlock;
    // Runs after each block has been written, with its length.
    std::function<void(qint64 length)> afterBlock;
    // Runs after the rename, just before the unlink, with the random path.
    std::function<void(const NativePath& randomPath)> beforeDelete;
    // After the flush, read every byte back past the page cache and keep (neither rename nor
    // delete) a file that does not read back as spaces.
    bool verify = true;

    // Set while the run stops the files in flight at their next block (a second Ctrl+C): the
    // file is left partly overwritten, under its own name.
    const std::atomic<bool>* abort = nullptr;

    EraseOutcome erase(const NativePath& path, const Pin& pin = {});
    // The entry name of an open folder: the folder cannot be swapped under the erase.  With a
    // pin, only the file it names is touched.
    EraseOutcome eraseIn(const FolderHandle& folder, const QByteArray& name, const Pin& pin = {});
    // The two halves of eraseIn: the look and the open (cheap, taken in order), and the rest
    // (the overwrite, the flush, the read-back and the name), which may run on another thread.
    Admission admit(const FolderHandle& folder, const QByteArray& name, const Pin& pin = {});
    EraseOutcome eraseAdmitted(const FolderHandle& folder, const QByteArray& name, Admission admission);

    // While set, names are finished a folder at a time.  A folder's entries are written to the
    // journal at every commit while the block is dirty, and every flush of the next file commits;
    // renaming each file right after its own flush would put the names of the files still waiting
    // into one journal copy of the folder after another.  So a file whose every byte reached the
    // disk keeps its name (outcome.namePending) until finishNames(): then all the folder's pending
    // files are renamed and unlinked, and its pending subfolders removed, in one go, and each
    // file's final outcome is handed over here.
    std::function<void(const NativePath& path, const EraseOutcome& outcome)> namesFinished;
    // Shared by the erasers of one run: each flush holds it shared, and a folder's names are
    // finished holding it alone, so that no flush of another file commits the folder's block
    // half way through its names.  Null: no other eraser flushes meanwhile.
    std::shared_mutex* flushGate = nullptr;
    // Set on a worker's eraser (EraserPool): a file whose every byte reached the disk keeps its
    // name, and the outcome (namePending, with the identity of the file overwritten) hands it to
    // the eraser that holds the folder's names, through holdName.
    bool handOverNames = false;
    // Holds the name of a file that another eraser overwrote (see handOverNames) with the folder's
    // other pending names; should the folder not be held, the name is finished at once.
    void holdName(const FolderHandle& folder, const QByteArray& name, const EraseOutcome& outcome);
    // Told of each subfolder removeFolderLater was given, once it is removed (0) or could not be
    // (its errno; ESTALE when it was replaced after it was emptied).
    std::function<void(const NativePath& folder, int error)> folderRemoved;
    // Removes an empty subfolder together with the pending names of its parent (at once when
    // names are not held).  False when an immediate removal failed.
    bool removeFolderLater(const FolderHandle& parent, const QByteArray& name);
    // Removes a name that is not overwritten (a link, a FIFO, a socket, a name whose data goes
    // through another) together with the folder's pending names, and only while it still names
    // the entry DEVICE and INODE; at once when names are not held.  REMOVED is told the errno
    // (0: removed; ESTALE: the name now stands for something else).
    void removeNameLater(const FolderHandle& folder, const QByteArray& name, quint64 device, quint64 inode,
                         std::function<void(int error)> removed);
    // Finishes the pending names of one folder, or of all.
    void finishNames(const FolderId& folder);
    void finishNames();
    qsizetype pendingNames() const;

    // The folders whose entries changed since the last call (renames, removals).
    QSet<NativePath> takeChangedFolders() { return std::exchange(m_changedFolders, {}); }

private:
    // The read-back of a big file's ranges that are already on the disk, while the later ones are
    // written: a direct descriptor of the very file overwritten, opened at the first such range.
    struct RangeCheck {
        int dirfd = -1;
        const QByteArray& name;
        const struct stat& written;
        int fd = -1;
        bool off = false;       // the rest is left to the read-back after the flush
        qint64 checked = 0;     // bytes from the start read back as written
        qint64 mismatchAt = -1; // the first byte read back wrongly
        char found = 0;
        // Several reads in flight; none where the kernel offers no asynchronous I/O.
        std::unique_ptr<QueuedReads> queue;
        ~RangeCheck();
    };
    // SEEN (null: not looked at): the file as the eraser last left it; each write is checked
    // against it before it is made, and it is taken again after: a change between two of the
    // eraser's own steps is another program's.
    void overwrite(int fd, qint64 length, const NativePath& path, EraseOutcome& out, RangeCheck* check,
                   struct stat* seen);
    // Whether the file system of DEVICE overwrites in place, looked up once per device.
    bool overwritesInPlace(int fd, dev_t device);
    // Reads back what is on the disk up to `upTo`; with `wait`, it has all been read on return.
    void checkOnDisk(RangeCheck& check, qint64 upTo, const NativePath& path, bool wait = false);
    // The read-back buffer and the fill buffer to compare with; false when there is no memory.
    bool readBuffers();

    // Every byte after the flush that was not read back before it (early.checked on).
    void readBack(int dirfd, const QByteArray& name, const struct stat& written, const NativePath& path,
                  EraseOutcome& out, RangeCheck& early);
    // Reads the file on fd from `from` to `length` block by block; false with errno when a read
    // fails (EINVAL from a direct read: direct I/O refused), else true with mismatchAt at the
    // first byte that is not a space, or where the file ends too soon (-1 when every byte is).
    // With a queue (its reads direct), several requests are in flight at once.
    bool compareRange(int fd, qint64 from, qint64 length, qint64& mismatchAt, char& found,
                      QueuedReads* queue = nullptr);
    // Advances the queue to `upTo` (see QueuedReads::advance), comparing what comes back; false
    // when a read failed (errno) or, with mismatchAt set, a byte is not what was written.
    bool compareQueued(QueuedReads& queue, qint64 upTo, bool wait, qint64& mismatchAt, char& found);
    // Compares `got` bytes read at `offset` with the fill; false with mismatchAt and found at the
    // first byte that differs, or where the file ended before the `wanted` bytes.
    bool compareRead(const char* data, qint64 offset, qint64 got, qint64 wanted, qint64& mismatchAt, char& found) const;
    // Unlinks the name while it still stands for the entry given; the errno, 0 when removed.
    int removeNameNow(int dirfd, const NativePath& folder, const QByteArray& name, quint64 device, quint64 inode);
    void renameAndUnlink(int dirfd, const NativePath& folder, const QByteArray& name, EraseOutcome& out);
    // Renames the entry to a free random number; false (the step and errno in out) when it fails.
    bool renameToRandom(int dirfd, const NativePath& folder, const QByteArray& name, EraseOutcome& out,
                        QByteArray& random);
    qint64 draw(qint64 range);
    struct PendingEntry {
        QByteArray name;
        bool isFolder = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 bytesWritten = 0;
        qint64 length = 0;
        bool readBack = false;
        quint64 names = 1; // names of the file chosen with it
        std::shared_ptr<HeldFile> held;
        // A name that goes without a rename (see removeNameLater), and whom to tell.
        std::function<void(int error)> nameRemoved;
    };
    // The entry held for its name, from what the worker handed over.
    static PendingEntry heldEntry(const QByteArray& name, const EraseOutcome& outcome);
    struct PendingFolder {
        int fd = -1; // a descriptor of its own, so the folder cannot be swapped meanwhile
        FolderId id;
        NativePath path;
        std::vector<PendingEntry> entries;
    };
    // A held file on its way out: renamed on the calling thread, then unlinked together with the
    // folder's others, then checked and handed over on the calling thread again.
    struct Leaving {
        const PendingEntry* entry = nullptr;
        EraseOutcome out;
        QByteArray random; // the name it was renamed to; empty when it was not renamed
        int unlinkError = 0;
    };
    PendingFolder* pendingFolder(const FolderHandle& folder);
    void finishFolder(PendingFolder folder);
    // Renames and unlinks held files of one folder, then looks that each is gone.
    void finishHeldFiles(const PendingFolder& folder, std::vector<Leaving>& files);
    void renameHeld(const PendingFolder& folder, Leaving& file);
    void renameAndUnlinkHeld(const PendingFolder& folder, std::vector<Leaving>& files);
    static void unlinkRenamed(const PendingFolder& folder, Leaving& file);
    void checkGone(const PendingFolder& folder, Leaving& file);

    std::vector<PendingFolder> m_pending;
    qsizetype m_mostPending = -1; // names held at most; read from the process's limit once

    std::vector<char> m_fill; // the one fill buffer, at most one block
    ChangeWatch m_watch;      // other processes' writes to the file being overwritten
    dev_t m_inPlaceDevice = static_cast<dev_t>(-1);
    bool m_inPlace = false;
    // The read-back buffer: 1 MiB, aligned as direct I/O needs it.
    std::unique_ptr<char, decltype(&std::free)> m_readBuffer{nullptr, &std::free};
    QSet<NativePath> m_changedFolders;
};

} // namespace dravik
