#include "core/FileEraser.h"

#include "core/RunRecord.h"
#include "core/WriteBehind.h"

#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"
#include "platform/VolumeVerdict.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>

namespace dravik {

namespace {

// The translation context of the texts below.
class FileEraserText {
    Q_DECLARE_TR_FUNCTIONS(FileEraser)
};

constexpr char FillByte = ' ';
constexpr qint64 LengtheningBase = 100;
constexpr qint64 LengtheningRange = 999;     // r is 1..999
constexpr qint64 RandomNameRange = 99999999; // names 1..99999999
constexpr int MaxGrowthRounds = 3;           // overwrites of data appended during the erase
constexpr size_t DirectAlignment = 4096;     // buffer, offset and length alignment of direct reads
// Names held back at most: a folder of a million files is finished in parts, and a tree's pending
// folders (one per level being erased) stay well below the limit of open descriptors.  Each held
// name keeps its file open, so fewer are held where the process may open fewer files.
constexpr qsizetype MostPendingNames = 4096;
qsizetype maxPendingNames()
{
    struct rlimit r {};
    if (::getrlimit(RLIMIT_NOFILE, &r) != 0 || r.rlim_cur == RLIM_INFINITY)
        return MostPendingNames;
    // Room left for the files in flight, the folders held and whatever else the program has open.
    const qint64 room = (static_cast<qint64>(r.rlim_cur) - 256) / 2;
    return static_cast<qsizetype>(std::clamp<qint64>(room, 16, MostPendingNames));
}
constexpr size_t MaxPendingFolders = 64;
static_assert(EraseBlockSize % DirectAlignment == 0);
// Direct reads of 4 MiB: each request pays its own round trip, so on a virtual disk 1 GiB reads
// back in half the time of 200 KB reads, and a 1 GiB erase with its read-back takes about 0.9 of
// the time it takes with 1 MiB reads.
constexpr qint64 ReadBackBlockSize = 4 * 1048576;
static_assert(ReadBackBlockSize % DirectAlignment == 0);
// A big file's direct reads go four at a time: the disk then serves the next while one is
// compared and while later ranges are written.  1 GiB with its read-back takes about 0.9 of the
// time it takes with one read at a time.
constexpr int ReadBackDepth = 4;
// Write-behind in chunks of 8 MB (see WriteBehind): 1 GiB with rm takes about 0.85 of the time
// of dd with rm.  Each chunk waited for is on the disk and is read back at once, while the later
// ones are written; the final flush still comes before the rest is read back and the rename.
constexpr qint64 WriteBehindChunk = 40 * EraseBlockSize;
static_assert(WriteBehindChunk % DirectAlignment == 0);

// True when the entry is the root of a mount (a file or folder bind-mounted here).
bool isMountPoint(int dirfd, const QByteArray& name)
{
    struct statx st {};
    if (::statx(dirfd, name.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS, &st) != 0)
        return false;
    return (st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (st.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

bool unsupported(int error)
{
    return error == ENOSYS || error == EINVAL || error == EOPNOTSUPP;
}

void fail(EraseOutcome& out, EraseStep step, int error, const NativePath& path)
{
    if (!out.failedStep) {
        out.failedStep = step;
        out.error = error;
    }
    LogLine(QtWarningMsg, lcErase()) << "erase:" << stepName(step) << path.quotedText()
                                     << "failed:" << systemReason(error);
}

// Opens the overwritten file by its name again to read it back, past the page cache when direct:
// the descriptor, with the length the file has now; -1 with errno, ESTALE when another file has
// taken the name since it was overwritten.
int openToReadBack(SysCalls& sys, int dirfd, const QByteArray& name, const struct stat& written, bool direct,
                   qint64& size)
{
    const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = sys.openat(dirfd, name.constData(), direct ? flags | O_DIRECT : flags);
    if (fd < 0)
        return -1;
    struct stat now {};
    int error = 0;
    if (sys.fstat(fd, &now) != 0)
        error = errno;
    else if (now.st_dev != written.st_dev || now.st_ino != written.st_ino)
        error = ESTALE;
    if (error) {
        sys.close(fd);
        errno = error;
        return -1;
    }
    size = static_cast<qint64>(now.st_size);
    return fd;
}

void keepIdentity(EraseOutcome& out, const struct stat& st)
{
    out.heldDevice = static_cast<quint64>(st.st_dev);
    out.heldInode = static_cast<quint64>(st.st_ino);
}

} // namespace

bool writeAll(SysCalls& sys, int fd, const char* data, qint64 count, qint64 offset)
{
    while (count > 0) {
        const ssize_t n = sys.pwrite(fd, data, static_cast<size_t>(count), static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        count -= n;
        offset += n;
    }
    return true;
}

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

const char* stepName(EraseStep step)
{
    switch (step) {
    case EraseStep::OpenFolder:
        return "open folder";
    case EraseStep::Inspect:
        return "inspect";
    case EraseStep::MakeWritable:
        return "make writable";
    case EraseStep::Open:
        return "open";
    case EraseStep::Write:
        return "write";
    case EraseStep::Lengthen:
        return "lengthen";
    case EraseStep::Flush:
        return "flush";
    case EraseStep::Verify:
        return "verify";
    case EraseStep::Close:
        return "close";
    case EraseStep::Rename:
        return "rename";
    case EraseStep::Unlink:
        return "unlink";
    case EraseStep::Check:
        return "check";
    }
    return "?";
}

QString EraseOutcome::reason() const
{
    if (!note.isEmpty())
        return note;
    if (error != 0)
        return systemReason(error);
    if (!gone)
        return FileEraserText::tr("The file is still there after it was deleted.");
    return QString();
}

QString readBackMismatchNote()
{
    return FileEraserText::tr("The data read back from the disk is not what was written.");
}

int renameNoReplace(SysCalls& sys, int dirfd, const char* from, const char* to)
{
    if (sys.renameat2(dirfd, from, dirfd, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (!unsupported(errno))
        return -1;
    // link() never replaces an existing name either; the old name goes once the new one stands.
    if (sys.linkat(dirfd, from, dirfd, to, 0) != 0)
        return -1;
    if (sys.unlinkat(dirfd, from, 0) != 0) {
        const int error = errno;
        sys.unlinkat(dirfd, to, 0);
        errno = error;
        return -1;
    }
    return 0;
}

int flushData(SysCalls& sys, int fd)
{
    for (;;) {
        if (sys.fdatasync(fd) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (errno != EINVAL && errno != ENOTSUP)
            return -1;
        break;
    }
    while (sys.fsync(fd) != 0) {
        if (errno != EINTR)
            return -1;
    }
    return 0;
}

void syncFolders(const QSet<NativePath>& folders)
{
    SysCalls& sys = sysCalls();
    for (const NativePath& folder : folders) {
        const int fd = sys.openat(AT_FDCWD, folder.withoutSlash().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A folder the run removed afterwards has nothing left to sync.
        if (fd < 0 && errno == ENOENT)
            continue;
        if (fd < 0) {
            qCWarning(lcErase).noquote() << "sync folder:" << folder.quotedText() << "failed:" << systemReason(errno);
            continue;
        }
        FdGuard guard(sys, fd);
        int rc;
        while ((rc = sys.fsync(fd)) != 0 && errno == EINTR) {
        }
        if (rc != 0)
            qCWarning(lcErase).noquote() << "sync folder:" << folder.quotedText() << "failed:" << systemReason(errno);
    }
}

qint64 FileEraser::draw(qint64 range)
{
    // The whole part of range * u + 1, kept inside 1..range whatever the source returns.
    const double u = uniformRandom();
    const qint64 n = static_cast<qint64>(std::floor(static_cast<double>(range) * u + 1.0));
    return std::clamp<qint64>(n, 1, range);
}

EraseOutcome FileEraser::erase(const NativePath& path, const Pin& pin)
{
    const NativePath folder = path.parent().isEmpty() ? NativePath("./") : path.parent();
    const FolderHandle dir = openFolderNoFollow(folder);
    if (!dir.isOpen()) {
        EraseOutcome out;
        fail(out, EraseStep::OpenFolder, dir.error(), folder);
        // Without its folder nothing was done; the file is gone only if its folder is.
        out.gone = dir.error() == ENOENT;
        if (out.gone)
            out.kind = EntryKind::Missing;
        return out;
    }
    return eraseIn(dir, path.fileName().bytes(), pin);
}

HeldFile::~HeldFile()
{
    close();
}

void HeldFile::close()
{
    if (fd >= 0 && sysCalls().close(std::exchange(fd, -1)) != 0)
        LogLine(QtDebugMsg, lcErase()) << "erase: close after the name went failed:" << systemReason(errno);
}

bool HeldFile::writtenSince(const struct stat& now) const
{
    const auto same = [](const struct timespec& a, const struct timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    if (static_cast<qint64>(now.st_size) != size || !same(now.st_mtim, modified))
        return true;
    // Removing another chosen name of the file changes its ctime too: only a file whose names
    // are as they were is judged by it.
    return static_cast<quint64>(now.st_nlink) == links && !same(now.st_ctim, changed);
}

namespace {

// What the file is right after its last write and flush, for the check before its name goes.
void snapshot(HeldFile& held, const struct stat& st)
{
    held.size = static_cast<qint64>(st.st_size);
    held.modified = st.st_mtim;
    held.changed = st.st_ctim;
    held.links = static_cast<quint64>(st.st_nlink);
}

QString writtenDuringEraseNote()
{
    return FileEraserText::tr("Written to by another program during the erase: its name was kept.");
}

void changedUnderErase(EraseOutcome& out, const NativePath& path, const char* how)
{
    if (out.changedUnderErase)
        return;
    out.changedUnderErase = true;
    out.note = FileEraserText::tr("Changed by another program during the erase (written to, cut, or grown): what "
                                  "it holds now may not all have been overwritten, so its name was kept.");
    LogLine(QtWarningMsg, lcErase()) << "erase:" << path.quotedText()
                                     << "was changed by another program during the erase:" << how;
}

// True when every block the file's first LIMIT bytes lay in before the overwrite lies in the same
// place after it, and no part of the first SIZE bytes is a hole: a truncate or a punched hole
// gives blocks back to the free space (with the old data in them), and writing there again takes
// others.
bool keptItsBlocks(const QList<FileExtent>& before, const QList<FileExtent>& after, quint64 limit, quint64 size)
{
    quint64 covered = 0;
    for (const FileExtent& e : after) {
        if (e.logical > covered)
            break;
        covered = std::max(covered, e.logical + e.length);
    }
    if (covered < size)
        return false;
    for (const FileExtent& b : before) {
        if (!b.placed || b.logical >= limit)
            continue;
        const quint64 end = std::min(limit, b.logical + b.length);
        quint64 at = b.logical;
        for (const FileExtent& a : after) {
            if (a.logical + a.length <= at || a.logical >= end)
                continue;
            if (a.logical > at || a.physical + b.logical != b.physical + a.logical)
                return false;
            at = std::min(end, a.logical + a.length);
            if (at >= end)
                break;
        }
        if (at < end)
            return false;
    }
    return true;
}

// A write moves the change time (to a value of its own once the time has been looked at), a
// truncate or an extension the size: anything between two of the eraser's own steps is another's.
bool changedBetween(const struct stat& before, const struct stat& now)
{
    return now.st_size != before.st_size || now.st_ctim.tv_sec != before.st_ctim.tv_sec ||
           now.st_ctim.tv_nsec != before.st_ctim.tv_nsec;
}

} // namespace

Admission::~Admission()
{
    close();
}

Admission::Admission(Admission&& other) noexcept
    : out(std::move(other.out)), entry(other.entry), fd(std::exchange(other.fd, -1)), allowedLinks(other.allowedLinks),
      removeName(other.removeName)
{}

Admission& Admission::operator=(Admission&& other) noexcept
{
    if (this != &other) {
        close();
        out = std::move(other.out);
        entry = other.entry;
        fd = std::exchange(other.fd, -1);
        allowedLinks = other.allowedLinks;
        removeName = other.removeName;
    }
    return *this;
}

void Admission::close()
{
    if (fd >= 0)
        sysCalls().close(std::exchange(fd, -1));
}

Admission FileEraser::admit(const FolderHandle& dir, const QByteArray& name, const Pin& pin)
{
    SysCalls& sys = sysCalls();
    Admission a;
    EraseOutcome& out = a.out;
    const int dirfd = dir.fd();
    const NativePath path = dir.path() / name;
    // The chosen names of the file: it may have that many and still be overwritten.
    a.allowedLinks = pin.isSet() ? std::max<quint64>(1, pin.names) : 1;
    const auto notPinned = [&](const struct stat& st) {
        return pin.isSet() &&
               (static_cast<quint64>(st.st_dev) != pin.device || static_cast<quint64>(st.st_ino) != pin.inode);
    };
    struct stat& st = a.entry;
    if (sys.fstatat(dirfd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            fail(out, EraseStep::Inspect, errno, path);
        else
            out.kind = EntryKind::Missing;
        return a;
    }
    if (notPinned(st)) {
        // Another file stands under the chosen name now: it was not chosen, so it is not touched.
        out.kind = EntryKind::Changed;
        fail(out, EraseStep::Inspect, ESTALE, path);
        out.note = changedReason();
        return a;
    }
    if (S_ISDIR(st.st_mode)) {
        out.kind = EntryKind::Directory;
        fail(out, EraseStep::Inspect, EISDIR, path);
        return a;
    }
    if (static_cast<quint64>(st.st_dev) != dir.id().device || isMountPoint(dirfd, name)) {
        // A file mounted here shows another file system's data: it is never opened or written.
        out.kind = EntryKind::MountPoint;
        fail(out, EraseStep::Inspect, EBUSY, path);
        out.note = FileEraserText::tr("It is a mount point: its data belongs to another file system and was not "
                                      "overwritten.");
        return a;
    }
    if (!S_ISREG(st.st_mode) || static_cast<quint64>(st.st_nlink) > a.allowedLinks) {
        // A link, device, FIFO or socket is never opened, and a file whose data other names share
        // is never overwritten: only this entry goes.
        out.kind = S_ISREG(st.st_mode) ? EntryKind::SharedData : EntryKind::Special;
        if (out.kind == EntryKind::SharedData)
            keepIdentity(out, st);
        a.removeName = true;
        return a;
    }
    out.kind = EntryKind::Regular;
    out.length = static_cast<qint64>(st.st_size);
    if (!(st.st_mode & S_IWUSR)) {
        // The mode is changed through a descriptor of the entry that was inspected.
        const int ro = sys.openat(dirfd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        FdGuard guard(sys, ro);
        struct stat now {};
        if (ro < 0 || sys.fstat(ro, &now) != 0)
            fail(out, EraseStep::MakeWritable, errno, path);
        else if (now.st_dev != st.st_dev || now.st_ino != st.st_ino || !S_ISREG(now.st_mode))
            fail(out, EraseStep::MakeWritable, ESTALE, path);
        else if (sys.fchmod(ro, (now.st_mode & 07777) | S_IWUSR) != 0)
            fail(out, EraseStep::MakeWritable, errno, path);
    }
    // O_NONBLOCK: should the entry have become a FIFO since it was inspected, the open must
    // not wait for a reader; the fstat below then refuses it.
    const int fd = sys.openat(dirfd, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fail(out, EraseStep::Open, errno, path);
        return a;
    }
    FdGuard file(sys, fd);
    struct stat opened {};
    if (sys.fstat(fd, &opened) != 0) {
        fail(out, EraseStep::Open, errno, path);
    } else if (!S_ISREG(opened.st_mode)) {
        fail(out, EraseStep::Open, EINVAL, path);
    } else if (notPinned(opened) || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino) {
        // Swapped since the inspection: the file now under the name was not chosen.
        out.kind = EntryKind::Changed;
        fail(out, EraseStep::Open, ESTALE, path);
        out.note = changedReason();
    } else if (static_cast<quint64>(opened.st_nlink) > a.allowedLinks) {
        // Given another name since the inspection: nothing is written.
        out.kind = EntryKind::SharedData;
        keepIdentity(out, opened);
        fail(out, EraseStep::Open, EBUSY, path);
        out.note = FileEraserText::tr("Its data is shared with other names and was not overwritten.");
    } else {
        // The descriptor's length is the file that is actually overwritten.
        a.entry = opened;
        out.length = static_cast<qint64>(opened.st_size);
        a.fd = file.release();
    }
    return a;
}

bool FileEraser::overwritesInPlace(int fd, dev_t device)
{
    if (device != m_inPlaceDevice) {
        m_inPlaceDevice = device;
        m_inPlace = dravik::overwritesInPlace(fd);
    }
    return m_inPlace;
}

EraseOutcome FileEraser::eraseIn(const FolderHandle& dir, const QByteArray& name, const Pin& pin)
{
    return eraseAdmitted(dir, name, admit(dir, name, pin));
}

EraseOutcome FileEraser::eraseAdmitted(const FolderHandle& dir, const QByteArray& name, Admission admission)
{
    SysCalls& sys = sysCalls();
    EraseOutcome out = std::move(admission.out);
    const int dirfd = dir.fd();
    const NativePath& folder = dir.path();
    const NativePath path = folder / name;
    if (out.kind == EntryKind::Changed)
        return out;
    if (admission.removeName) {
        if (handOverNames || namesFinished) {
            // It goes with the folder's other names (removeNameLater): removed now, it would be
            // committed by the next flush with the names still waiting beside it.
            keepIdentity(out, admission.entry);
            out.namePending = true;
            return out;
        }
        settleNameRemoval(out, removeNameNow(dirfd, folder, name, admission.entry.st_dev, admission.entry.st_ino));
    } else if (admission.isOpen()) {
        const struct stat opened = admission.entry; // the file actually overwritten: its name may only go with it
        auto held = std::make_shared<HeldFile>();
        {
            FdGuard file(sys, std::exchange(admission.fd, -1));
            const int fd = file.get();
            RangeCheck early{.dirfd = dirfd, .name = name, .written = opened, .off = !verify, .queue = {}};
            // Where the data lies before it is overwritten, on file systems that overwrite in place.
            std::optional<QList<FileExtent>> blocks;
            if (opened.st_size > 0 && overwritesInPlace(fd, opened.st_dev))
                blocks = fileExtents(fd);
            // Another process's change is told by the watch.  Where there is none, the file is
            // looked at between the eraser's own writes; that makes each of them update the
            // file's times on the disk (a time once looked at is refined at the next change),
            // so it is done only then.
            const bool watching = m_watch.begin(fd);
            struct stat seen = opened;
            overwrite(fd, static_cast<qint64>(opened.st_size), path, out, &early, watching ? nullptr : &seen);
            std::shared_lock<std::shared_mutex> gate;
            if (flushGate)
                gate = std::shared_lock(*flushGate);
            if (out.overwritten && flushData(sys, fd) != 0) {
                out.overwritten = false;
                fail(out, EraseStep::Flush, errno, path);
            }
            if (out.overwritten && verify)
                readBack(dirfd, name, opened, path, out, early);
            // Looked at even when the read-back failed: another program's write is the likeliest
            // reason, and the user is told that rather than of a faulty disk.
            struct stat after {};
            const bool looked = sys.fstat(fd, &after) == 0;
            if (looked && out.bytesWritten > 0 && !watching && changedBetween(seen, after))
                changedUnderErase(out, path, "while it was flushed and read back");
            if (out.overwritten)
                snapshot(*held, looked ? after : opened);
            if (looked && out.bytesWritten > 0 && blocks) {
                const std::optional<QList<FileExtent>> now = fileExtents(fd);
                if (now && !keptItsBlocks(*blocks, *now, static_cast<quint64>(opened.st_size),
                                          static_cast<quint64>(after.st_size)))
                    changedUnderErase(out, path, "its blocks are no longer the ones it had");
            }
            if (watching && m_watch.end())
                changedUnderErase(out, path, "another process wrote to it, cut it or grew it");
            if (out.changedUnderErase && out.overwritten) {
                // Every byte it has now was written, but not every byte it had: the name stays.
                out.overwritten = false;
                if (!out.failedStep) {
                    out.failedStep = EraseStep::Check;
                    out.error = EBUSY;
                }
            }
            if (out.overwritten && (handOverNames || namesFinished)) {
                // Open until its name goes: see HeldFile.
                held->fd = file.release();
                out.held = held;
            } else if (sys.close(file.release()) != 0 && out.overwritten) {
                out.overwritten = false;
                fail(out, EraseStep::Close, errno, path);
            }
        }
        if (out.overwritten)
            keepIdentity(out, opened);
        if (out.overwritten && handOverNames) {
            out.namePending = true;
            return out;
        }
        // Only a file whose every byte reached the disk is renamed and deleted.
        if (out.overwritten && namesFinished) {
            if (PendingFolder* pending = pendingFolder(dir)) {
                pending->entries.push_back(heldEntry(name, out));
                pending->entries.back().names = admission.allowedLinks;
                out.namePending = true;
                return out;
            }
        }
        if (out.overwritten)
            renameAndUnlink(dirfd, folder, name, out);
    }

    // Anything at all under the old name, hidden or special, means the file is still there.
    struct stat left {};
    if (sys.fstatat(dirfd, name.constData(), &left, AT_SYMLINK_NOFOLLOW) == 0) {
        out.gone = false;
        if (!out.failedStep) {
            out.failedStep = EraseStep::Check;
            LogLine(QtWarningMsg, lcErase())
                << "erase: check" << path.quotedText() << "failed: the file is still there";
        }
    } else {
        out.gone = true;
    }
    return out;
}

FileEraser::PendingEntry FileEraser::heldEntry(const QByteArray& name, const EraseOutcome& outcome)
{
    PendingEntry e;
    e.name = name;
    e.device = outcome.heldDevice;
    e.inode = outcome.heldInode;
    e.bytesWritten = outcome.bytesWritten;
    e.length = outcome.length;
    e.readBack = outcome.readBack;
    e.held = outcome.held;
    return e;
}

FileEraser::~FileEraser()
{
    namesFinished = {};
    finishNames();
}

qsizetype FileEraser::pendingNames() const
{
    qsizetype n = 0;
    for (const PendingFolder& f : m_pending)
        n += static_cast<qsizetype>(f.entries.size());
    return n;
}

FileEraser::PendingFolder* FileEraser::pendingFolder(const FolderHandle& folder)
{
    // Too many names held: only the folder holding the most goes now, in part.  Finishing them
    // all would also remove the emptied subfolders a parent holds while its own files still have
    // their names, and the next flush would commit the parent's block with those names in it.
    // The limit is read once per eraser, not at every file held.
    if (m_mostPending < 0)
        m_mostPending = maxPendingNames();
    const qsizetype most = m_mostPending;
    while (pendingNames() >= most) {
        const auto fullest =
            std::max_element(m_pending.begin(), m_pending.end(), [](const PendingFolder& a, const PendingFolder& b) {
                return a.entries.size() < b.entries.size();
            });
        finishNames(fullest->id);
    }
    for (PendingFolder& f : m_pending)
        if (f.id == folder.id())
            return &f;
    if (m_pending.size() >= MaxPendingFolders)
        finishNames(m_pending.front().id);
    const int fd = ::fcntl(folder.fd(), F_DUPFD_CLOEXEC, 0);
    if (fd < 0) {
        qCWarning(lcErase).noquote() << "hold folder:" << folder.path().quotedText()
                                     << "failed:" << systemReason(errno);
        return nullptr; // its names go at once instead
    }
    m_pending.push_back({fd, folder.id(), folder.path(), {}});
    return &m_pending.back();
}

void FileEraser::holdName(const FolderHandle& folder, const QByteArray& name, const EraseOutcome& outcome)
{
    PendingEntry entry = heldEntry(name, outcome);
    if (outcome.held)
        entry.names = std::max<quint64>(1, outcome.held->links);
    if (PendingFolder* pending = pendingFolder(folder)) {
        pending->entries.push_back(std::move(entry));
        return;
    }
    // No descriptor of its own for the folder: the name goes now, through the caller's.
    const PendingFolder now{folder.fd(), folder.id(), folder.path(), {}};
    std::vector<Leaving> one{{&entry, {}, {}, 0}};
    finishHeldFiles(now, one);
}

bool FileEraser::removeFolderLater(const FolderHandle& parent, const QByteArray& name)
{
    if (namesFinished) {
        struct stat st {};
        if (sysCalls().fstatat(parent.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
            if (PendingFolder* pending = pendingFolder(parent)) {
                pending->entries.push_back({name, true, st.st_dev, st.st_ino, 0, 0, false, 1, {}, {}});
                return true;
            }
        }
    }
    if (sysCalls().unlinkat(parent.fd(), name.constData(), AT_REMOVEDIR) != 0) {
        const int error = errno;
        qCWarning(lcWalk).noquote() << "remove folder:" << (parent.path() / name).quotedText()
                                    << "failed:" << systemReason(error);
        if (folderRemoved)
            folderRemoved(parent.path() / name, error);
        return false;
    }
    m_changedFolders.insert(parent.path());
    if (folderRemoved)
        folderRemoved(parent.path() / name, 0);
    return true;
}

void FileEraser::removeNameLater(const FolderHandle& folder, const QByteArray& name, quint64 device, quint64 inode,
                                 std::function<void(int error)> removed)
{
    if (namesFinished) {
        if (PendingFolder* pending = pendingFolder(folder)) {
            PendingEntry e;
            e.name = name;
            e.device = device;
            e.inode = inode;
            e.nameRemoved = std::move(removed);
            pending->entries.push_back(std::move(e));
            return;
        }
    }
    const int error = removeNameNow(folder.fd(), folder.path(), name, device, inode);
    if (removed)
        removed(error);
}

int FileEraser::removeNameNow(int dirfd, const NativePath& folder, const QByteArray& name, quint64 device,
                              quint64 inode)
{
    SysCalls& sys = sysCalls();
    struct stat st {};
    int error = 0;
    if (sys.fstatat(dirfd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        error = errno;
    else if (static_cast<quint64>(st.st_dev) != device || static_cast<quint64>(st.st_ino) != inode ||
             S_ISDIR(st.st_mode))
        error = ESTALE;
    else if (sys.unlinkat(dirfd, name.constData(), 0) != 0)
        error = errno;
    if (error != 0) {
        qCWarning(lcErase).noquote() << "erase: unlink" << (folder / name).quotedText()
                                     << "failed:" << systemReason(error);
        return error;
    }
    m_changedFolders.insert(folder);
    return 0;
}

void FileEraser::finishNames(const FolderId& folder)
{
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (it->id == folder) {
            PendingFolder taken = std::move(*it);
            m_pending.erase(it);
            finishFolder(std::move(taken));
            return;
        }
    }
}

void FileEraser::finishNames()
{
    while (!m_pending.empty()) {
        PendingFolder taken = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        finishFolder(std::move(taken));
    }
}

void FileEraser::finishFolder(PendingFolder folder)
{
    // A folder's block keeps on the disk what it last held there once the folder is removed.  The
    // subfolders removed here were emptied earlier (the file system wipes a removed entry in the
    // folder's block): their blocks are written to their place first, names wiped.  This folder's
    // own names are all still waiting, so its block is not written now.
    if (std::any_of(folder.entries.begin(), folder.entries.end(), [](const PendingEntry& e) { return e.isFolder; }) &&
        ::syncfs(folder.fd) != 0)
        qCWarning(lcWalk).noquote() << "sync file system of:" << folder.path.quotedText()
                                    << "failed:" << systemReason(errno);
    std::unique_lock<std::shared_mutex> gate;
    if (flushGate)
        gate = std::unique_lock(*flushGate);
    // Files first, then the subfolders they may have emptied; no flush in between, so the folder's
    // block reaches the journal with the names already wiped.
    std::vector<Leaving> files;
    for (const PendingEntry& e : folder.entries)
        if (!e.isFolder && !e.nameRemoved)
            files.push_back({&e, {}, {}, 0});
    finishHeldFiles(folder, files);
    for (const PendingEntry& e : folder.entries)
        if (e.nameRemoved)
            e.nameRemoved(removeNameNow(folder.fd, folder.path, e.name, e.device, e.inode));
    for (const PendingEntry& e : folder.entries) {
        if (!e.isFolder)
            continue;
        struct stat st {};
        const NativePath path = folder.path / e.name;
        if (sysCalls().fstatat(folder.fd, e.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_dev != e.device ||
            st.st_ino != e.inode) {
            qCWarning(lcWalk).noquote() << "remove folder:" << path.quotedText()
                                        << "failed: it changed after it was emptied";
            if (folderRemoved)
                folderRemoved(path, ESTALE);
            continue;
        }
        if (sysCalls().unlinkat(folder.fd, e.name.constData(), AT_REMOVEDIR) != 0) {
            const int error = errno;
            qCWarning(lcWalk).noquote() << "remove folder:" << path.quotedText() << "failed:" << systemReason(error);
            if (folderRemoved)
                folderRemoved(path, error);
            continue;
        }
        qCDebug(lcWalk).noquote() << "removed folder" << path.quotedText();
        m_changedFolders.insert(folder.path);
        if (folderRemoved)
            folderRemoved(path, 0);
    }
    ::close(folder.fd);
}

void FileEraser::finishHeldFiles(const PendingFolder& folder, std::vector<Leaving>& files)
{
    renameAndUnlinkHeld(folder, files);
    for (Leaving& file : files)
        checkGone(folder, file);
}

void FileEraser::renameHeld(const PendingFolder& folder, Leaving& file)
{
    SysCalls& sys = sysCalls();
    const PendingEntry& e = *file.entry;
    const NativePath path = folder.path / e.name;
    EraseOutcome& out = file.out;
    out.kind = EntryKind::Regular;
    out.overwritten = true;
    out.bytesWritten = e.bytesWritten;
    out.heldDevice = e.device;
    out.heldInode = e.inode;
    out.length = e.length;
    out.readBack = e.readBack;
    struct stat now {};
    struct stat open {};
    if (sys.fstatat(folder.fd, e.name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            fail(out, EraseStep::Check, errno, path);
    } else if (now.st_dev != e.device || now.st_ino != e.inode || !S_ISREG(now.st_mode) ||
               static_cast<quint64>(now.st_nlink) > e.names) {
        // The name now stands for another file (or shares its data): that file is not ours to delete.
        fail(out, EraseStep::Rename, ESTALE, path);
        out.note = FileEraserText::tr("After it was overwritten, its name was given to another file, which was left "
                                      "as it is.");
    } else if (e.held && e.held->fd >= 0 && sys.fstat(e.held->fd, &open) == 0 && e.held->writtenSince(open)) {
        // Data written after the read-back would outlive the erase under a random name.
        fail(out, EraseStep::Check, EBUSY, path);
        changedUnderErase(out, path, "after it was read back");
        out.note = writtenDuringEraseNote();
    } else {
        renameToRandom(folder.fd, folder.path, e.name, out, file.random);
    }
}

void FileEraser::unlinkRenamed(const PendingFolder& folder, Leaving& file)
{
    // Only the random name goes, and only while it is still the file that was overwritten.
    SysCalls& sys = sysCalls();
    struct stat st {};
    if (sys.fstatat(folder.fd, file.random.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        file.unlinkError = errno == ENOENT ? 0 : errno;
    else if (st.st_dev != file.entry->device || st.st_ino != file.entry->inode)
        file.unlinkError = ESTALE;
    else if (sys.unlinkat(folder.fd, file.random.constData(), 0) != 0)
        file.unlinkError = errno;
    // The file's blocks are freed when its last descriptor closes (on a disk mounted with
    // "discard", as slowly as an unlink was): closed here, on the unlinking thread.
    if (file.unlinkError == 0 && file.entry->held)
        file.entry->held->close();
}

void FileEraser::renameAndUnlinkHeld(const PendingFolder& folder, std::vector<Leaving>& files)
{
    // Each unlink waits for the file system to free the file's blocks (on a disk mounted with
    // "discard", for the disk to be told).  The renames are made here, one after another, and
    // each renamed file is unlinked by one of up to sixteen threads (5,000 small files: about
    // 0.4 s of unlinks, against 0.7 s on one thread).
    constexpr size_t UnlinksPerThreadAtLeast = 32;
    constexpr size_t MostUnlinkThreads = 16;
    const size_t threads = std::min(MostUnlinkThreads, files.size() / UnlinksPerThreadAtLeast);
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Leaving*> renamed;
    bool allRenamed = false;
    const auto unlinker = [&] {
        for (;;) {
            Leaving* file = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [&] { return allRenamed || !renamed.empty(); });
                if (renamed.empty())
                    return;
                file = renamed.front();
                renamed.pop_front();
            }
            unlinkRenamed(folder, *file);
        }
    };
    std::vector<std::thread> helpers;
    try {
        while (threads > 1 && helpers.size() < threads)
            helpers.emplace_back(unlinker);
    } catch (const std::system_error&) {
        // Fewer threads, or none: what no thread takes is unlinked here.
    }
    for (Leaving& file : files) {
        renameHeld(folder, file);
        if (file.random.isEmpty())
            continue;
        if (helpers.empty()) {
            unlinkRenamed(folder, file);
            continue;
        }
        {
            const std::lock_guard<std::mutex> lock(mutex);
            renamed.push_back(&file);
        }
        wake.notify_one();
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        allRenamed = true;
    }
    wake.notify_all();
    for (std::thread& t : helpers)
        t.join();
}

void FileEraser::checkGone(const PendingFolder& folder, Leaving& file)
{
    EraseOutcome& out = file.out;
    const NativePath path = folder.path / file.entry->name;
    if (file.unlinkError != 0)
        fail(out, EraseStep::Unlink, file.unlinkError, out.randomPath);
    struct stat left {};
    if (sysCalls().fstatat(folder.fd, file.entry->name.constData(), &left, AT_SYMLINK_NOFOLLOW) == 0) {
        out.gone = false;
        if (!out.failedStep) {
            out.failedStep = EraseStep::Check;
            qCWarning(lcErase).noquote() << "erase: check" << path.quotedText() << "failed: the file is still there";
        }
    } else {
        out.gone = true;
    }
    if (!out.gone) {
        const int fd = ::fcntl(folder.fd, F_DUPFD_CLOEXEC, 0);
        if (fd >= 0)
            out.retryFolder = std::make_shared<const FolderHandle>(fd, folder.path);
        out.retryPin = {file.entry->device, file.entry->inode, file.entry->names};
    }
    if (namesFinished)
        namesFinished(path, out);
}

void settleNameRemoval(EraseOutcome& out, int error)
{
    if (error == 0) {
        out.gone = true;
        if (out.kind == EntryKind::SharedData)
            out.note = FileEraserText::tr("Not overwritten: its data is shared with other names.");
        return;
    }
    if (error == ENOENT) {
        out.kind = EntryKind::Missing;
        return;
    }
    if (error == ESTALE)
        out.kind = EntryKind::Changed;
    if (!out.failedStep) {
        out.failedStep = EraseStep::Unlink;
        out.error = error;
    }
}

void FileEraser::overwrite(int fd, qint64 length, const NativePath& path, EraseOutcome& out, RangeCheck* check,
                           struct stat* seen)
{
    SysCalls& sys = sysCalls();
    // Around each of its own writes: was the file touched since the eraser last left it?
    const auto before = [&] {
        struct stat now {};
        if (seen && sys.fstat(fd, &now) == 0 && changedBetween(*seen, now))
            changedUnderErase(out, path, "between two of its writes");
    };
    const auto after = [&] {
        if (seen && sys.fstat(fd, seen) != 0)
            changedUnderErase(out, path, "it could not be looked at after a write");
    };
    // A whole block even for a short file: data appended during the erase is overwritten from it.
    if (static_cast<qint64>(m_fill.size()) < EraseBlockSize)
        m_fill.assign(static_cast<size_t>(EraseBlockSize), FillByte);

    const BlockPlan plan{length};
    const qint64 blocks = plan.count();
    WriteBehind behind(sys, fd, WriteBehindChunk, path);
    for (qint64 i = 0; i < blocks; ++i) {
        const EraseBlock block = plan.at(i);
        if (beforeBlock)
            beforeBlock();
        if (abort && abort->load(std::memory_order_relaxed)) {
            fail(out, EraseStep::Write, ECANCELED, path);
            out.note =
                FileEraserText::tr("Stopped part way when the run was interrupted: the rest of it is as it was.");
            return;
        }
        before();
        if (!writeAll(sys, fd, m_fill.data(), block.length, block.offset)) {
            fail(out, EraseStep::Write, errno, path);
            return;
        }
        after();
        out.bytesWritten += block.length;
        const qint64 done = block.offset + block.length;
        if (done % WriteBehindChunk == 0 && behind.written(done) == WriteBehind::State::Failed) {
            fail(out, EraseStep::Flush, behind.error(), path);
            return;
        }
        if (check)
            checkOnDisk(*check, behind.onDisk(), path);
        if (afterBlock)
            afterBlock(block.length);
    }
    // The reads still in flight are finished before the flush.
    if (check)
        checkOnDisk(*check, behind.onDisk(), path, true);
    // The run of spaces starts over the last byte; an empty file stays empty.
    const qint64 run = LengtheningBase + draw(LengtheningRange);
    if (length >= 1) {
        before();
        if (!writeAll(sys, fd, m_fill.data(), run, length - 1)) {
            fail(out, EraseStep::Lengthen, errno, path);
            return;
        }
        after();
    }
    // Data another program wrote meanwhile lies beyond what was overwritten: it is overwritten
    // too, and a file that keeps growing is left for the retry question.
    qint64 end = length >= 1 ? length - 1 + run : 0;
    for (int round = 0;; ++round) {
        struct stat now {};
        if (sys.fstat(fd, &now) != 0) {
            fail(out, EraseStep::Lengthen, errno, path);
            return;
        }
        const qint64 size = static_cast<qint64>(now.st_size);
        // The eraser's writes end at END: any other length is another program's doing.
        if ((seen && changedBetween(*seen, now)) || size != end)
            changedUnderErase(out, path, size > end ? "it grew" : size < end ? "it was cut" : "after its last write");
        if (size <= end)
            break;
        if (round == MaxGrowthRounds) {
            fail(out, EraseStep::Lengthen, EBUSY, path);
            out.note = FileEraserText::tr("It kept growing while it was erased: another program is writing to it.");
            return;
        }
        for (qint64 at = end; at < size; at += EraseBlockSize) {
            if (!writeAll(sys, fd, m_fill.data(), std::min(EraseBlockSize, size - at), at)) {
                fail(out, EraseStep::Lengthen, errno, path);
                return;
            }
        }
        after();
        end = size;
    }
    out.overwritten = true;
}

bool FileEraser::readBuffers()
{
    if (!m_readBuffer) {
        void* buffer = nullptr;
        if (::posix_memalign(&buffer, DirectAlignment, static_cast<size_t>(ReadBackBlockSize)) != 0)
            return false;
        m_readBuffer.reset(static_cast<char*>(buffer));
    }
    if (static_cast<qint64>(m_fill.size()) < EraseBlockSize)
        m_fill.assign(static_cast<size_t>(EraseBlockSize), FillByte);
    return true;
}

FileEraser::RangeCheck::~RangeCheck()
{
    if (fd >= 0)
        sysCalls().close(fd);
}

void FileEraser::checkOnDisk(RangeCheck& check, qint64 upTo, const NativePath& path, bool wait)
{
    if (check.off || (upTo <= check.checked && !check.queue))
        return;
    SysCalls& sys = sysCalls();
    // Anything that goes wrong here only leaves more for the read-back after the flush, which
    // reports it.
    const auto leave = [&] {
        check.off = true;
        LogLine(QtDebugMsg, lcErase()) << "read-back" << path.quotedText() << "left to after the flush from byte"
                                       << check.checked << "-" << systemReason(errno);
    };
    if (check.fd < 0) {
        if (!readBuffers())
            return leave();
        qint64 size = 0;
        check.fd = openToReadBack(sys, check.dirfd, check.name, check.written, true, size);
        if (check.fd < 0)
            return leave();
        check.queue = std::make_unique<QueuedReads>(sys, ReadBackBlockSize, ReadBackDepth);
        if (check.queue->ready()) {
            check.queue->start(check.fd, check.checked);
        } else {
            LogLine(QtDebugMsg, lcErase())
                << "read-back" << path.quotedText() << "one read at a time:" << systemReason(errno);
            check.queue.reset();
        }
    }
    qint64 mismatchAt = -1;
    char found = 0;
    bool read;
    if (check.queue) {
        read = compareQueued(*check.queue, upTo, wait, mismatchAt, found);
        check.checked = check.queue->taken();
    } else {
        read = compareRange(check.fd, check.checked, upTo, mismatchAt, found);
        if (read && mismatchAt < 0)
            check.checked = upTo;
    }
    if (mismatchAt >= 0) {
        check.mismatchAt = mismatchAt;
        check.found = found;
        check.off = true;
        return;
    }
    if (!read)
        return leave();
}

void FileEraser::readBack(int dirfd, const QByteArray& name, const struct stat& written, const NativePath& path,
                          EraseOutcome& out, RangeCheck& early)
{
    SysCalls& sys = sysCalls();
    auto failed = [&](int error) {
        out.overwritten = false;
        fail(out, EraseStep::Verify, error, path);
    };
    const auto mismatch = [&](qint64 at, char found) {
        out.overwritten = false;
        if (!out.failedStep) {
            out.failedStep = EraseStep::Verify;
            out.error = EIO;
        }
        out.note = readBackMismatchNote();
        LogLine(QtWarningMsg, lcErase()) << "erase: verify" << path.quotedText() << "failed: byte" << at
                                         << "reads back as" << static_cast<int>(static_cast<unsigned char>(found))
                                         << "instead of a space";
    };
    if (early.mismatchAt >= 0)
        return mismatch(early.mismatchAt, early.found);
    if (!readBuffers())
        return failed(ENOMEM);

    // A descriptor of its own: direct reads bypass the page cache, so what is compared is what
    // the disk returns, not the pages the writes left in memory.  Where direct I/O is refused
    // (at the open or at the first read) the flushed, clean pages are dropped and read again.
    for (const bool direct : {true, false}) {
        qint64 size = 0;
        const int fd = openToReadBack(sys, dirfd, name, written, direct, size);
        if (fd < 0) {
            if (direct && errno == EINVAL)
                continue;
            return failed(errno);
        }
        FdGuard guard(sys, fd);
        if (!direct) {
            if (const int rc = sys.posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED); rc != 0)
                LogLine(QtWarningMsg, lcErase())
                    << "erase: drop cached pages" << path.quotedText() << "failed:" << systemReason(rc);
        }
        qint64 mismatchAt = -1;
        char found = 0;
        // What was read back while the later ranges were written is not read again; the rest
        // goes through the same queue.  Files too short for that read one request at a time, so
        // the many files in flight together do not each hold a queue's buffers.
        QueuedReads* const queue = direct ? early.queue.get() : nullptr;
        if (!compareRange(fd, early.checked, size, mismatchAt, found, queue)) {
            if (direct && errno == EINVAL)
                continue;
            return failed(errno);
        }
        if (mismatchAt >= 0)
            return mismatch(mismatchAt, found);
        out.readBack = true;
        LogLine(QtDebugMsg, lcErase()) << "verified" << path.quotedText() << "-" << size << "bytes read back"
                                       << (direct ? "directly" : "after dropping the cached pages");
        return;
    }
}

bool FileEraser::compareRead(const char* data, qint64 offset, qint64 got, qint64 wanted, qint64& mismatchAt,
                             char& found) const
{
    // Compared against the fill buffer one erase block at a time.
    for (qint64 at = 0; at < got; at += EraseBlockSize) {
        const qint64 part = std::min(EraseBlockSize, got - at);
        if (std::memcmp(data + at, m_fill.data(), static_cast<size_t>(part)) != 0) {
            const char* bad = std::find_if(data + at, data + at + part, [](char c) { return c != FillByte; });
            mismatchAt = offset + (bad - data);
            found = *bad;
            return false;
        }
    }
    if (got < wanted) {
        // Shorter than it was a moment ago: what was written is no longer all there.
        mismatchAt = offset + got;
        found = 0;
        return false;
    }
    return true;
}

bool FileEraser::compareQueued(QueuedReads& queue, qint64 upTo, bool wait, qint64& mismatchAt, char& found)
{
    return queue.advance(upTo, wait, [&](qint64 offset, const char* data, qint64 got, qint64 wanted) {
        return compareRead(data, offset, got, wanted, mismatchAt, found);
    });
}

bool FileEraser::compareRange(int fd, qint64 from, qint64 length, qint64& mismatchAt, char& found, QueuedReads* queue)
{
    mismatchAt = -1;
    if (queue) {
        queue->start(fd, from);
        return compareQueued(*queue, length, true, mismatchAt, found) || mismatchAt >= 0;
    }
    SysCalls& sys = sysCalls();
    char* const buffer = m_readBuffer.get();
    qint64 offset = from;
    while (offset < length) {
        // Whole aligned blocks, no more than the file holds: a direct read past the end fills the
        // rest of the buffer with zeros, 1 MiB of them for every small file.
        const qint64 want = std::min(ReadBackBlockSize, (length - offset + qint64(DirectAlignment) - 1) /
                                                            qint64(DirectAlignment) * qint64(DirectAlignment));
        const ssize_t n = sys.pread(fd, buffer, static_cast<size_t>(want), static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        const qint64 count = std::min<qint64>(n, length - offset);
        // n == 0: the file ends too soon.
        if (!compareRead(buffer, offset, count, n == 0 ? 1 : count, mismatchAt, found))
            return true;
        offset += n;
    }
    return true;
}

void FileEraser::renameAndUnlink(int dirfd, const NativePath& folder, const QByteArray& name, EraseOutcome& out)
{
    QByteArray random;
    if (!renameToRandom(dirfd, folder, name, out, random))
        return;
    if (sysCalls().unlinkat(dirfd, random.constData(), 0) != 0)
        fail(out, EraseStep::Unlink, errno, out.randomPath);
}

bool FileEraser::renameToRandom(int dirfd, const NativePath& folder, const QByteArray& name, EraseOutcome& out,
                                QByteArray& random)
{
    SysCalls& sys = sysCalls();
    for (;;) {
        // A name any entry already has is drawn again; so is one taken between this look and
        // the rename, which never replaces it.
        struct stat st {};
        do
            random = QByteArray::number(draw(RandomNameRange));
        while (sys.fstatat(dirfd, random.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0);
        if (renameNoReplace(sys, dirfd, name.constData(), random.constData()) == 0)
            break;
        if (errno != EEXIST) {
            fail(out, EraseStep::Rename, errno, folder / name);
            random.clear();
            return false;
        }
    }
    out.randomPath = folder / random;
    m_changedFolders.insert(folder);
    if (beforeDelete)
        beforeDelete(out.randomPath);
    return true;
}

} // namespace dravik
