/*
 * Looks up entries, lists folders and opens them, and turns what the kernel reports into the
 * program's own attribute bits. Single entries go through statx into infoFrom or fileStatusFrom; a
 * folder is read through an open descriptor, and its names are looked up relative to that. The
 * walks use FolderHandle, which owns its descriptor and keeps the device and inode read from it,
 * so that openSubfolder can compare them with the ids of an earlier listing. The file list's
 * readings work in batches, with the statx calls of one batch shared among threads.
 */
#include "platform/FileSystem.h"

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SharedWork.h"
#include "platform/SysCalls.h"
#include "platform/VolumeVerdict.h"

#include <cerrno>

#include <QFile>
#include <QHash>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>
#include <vector>

#ifndef STATX_ATTR_MOUNT_ROOT
#define STATX_ATTR_MOUNT_ROOT 0x00002000
#endif

namespace dravik {

namespace {

// An absolute path makes the kernel ignore dirfd. AT_NO_AUTOMOUNT keeps a mere look from mounting
// something. The mask is only a request: a file system may leave a field out, which is why
// readOnlyFor tests stx_mask before it relies on the owner.
bool statxNoFollow(int dirfd, const char* path, struct statx* st)
{
    const unsigned mask = STATX_TYPE | STATX_MODE | STATX_UID | STATX_NLINK | STATX_INO | STATX_SIZE | STATX_MTIME;
    return ::statx(dirfd, path, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mask, st) == 0;
}

bool nameIsHidden(const NativePath& path)
{
    const QByteArray name = path.fileName().bytes();
    return name.startsWith('.') && name != "." && name != "..";
}

bool isMountRoot(const struct statx& st)
{
    return (st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (st.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

// ReadOnly: the owner has taken the write bit away, the file is immutable or append-only, or the
// file is another user's and the user running Dravik may not write it: the system's own check
// for the effective user, so the group's and others' bits, an ACL and a read-only mount count
// (for root it answers "writable" nearly always, which is the truth for root).
bool readOnlyFor(int dirfd, const char* name, const struct statx& st)
{
    const bool protectedFlags = (st.stx_attributes_mask & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) &&
                                (st.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND));
    // The owner's write bit is tested first and for every user, root included: mode 0444 has no
    // 0200 bit, so the file is ReadOnly even where the kernel would let root write to it.
    if (!(st.stx_mode & S_IWUSR) || protectedFlags)
        return true;
    // A link's own permission bits are never used: what it is, not what it points to, is listed.
    if (S_ISLNK(st.stx_mode))
        return false;
    // For the owner the system decides by the owner's bits (an ACL keeps them as its owner entry),
    // so the check, one more call per file of a folder of 100,000, is spared for one's own files.
    if ((st.stx_mask & STATX_UID) && st.stx_uid == ::geteuid())
        return false;
    if (::faccessat(dirfd, name, W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0)
        return false;
    // Kept at once, since logging can change errno. The four values tested next mean that writing
    // is refused; another one, such as ENOENT for a file deleted since the statx, says nothing
    // about permission.
    const int error = errno;
    if (error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY)
        return true;
    // Gone meanwhile, or the check itself failed: the bits read above stand.
    qCDebug(lcWalk).noquote() << "access check:" << NativePath(name).quotedText() << "failed:" << systemReason(error);
    return false;
}

// name is what the access check resolves against dirfd, while path only supplies the file name for
// the Hidden bit. They may therefore differ in form: statEntry passes the whole path for both,
// statEntryAt just the name in the open folder.
EntryInfo infoFrom(const struct statx& st, int dirfd, const char* name, const NativePath& path)
{
    EntryInfo info;
    info.exists = true;
    info.isRegular = S_ISREG(st.stx_mode);
    info.isDirectory = S_ISDIR(st.stx_mode);
    info.isSymlink = S_ISLNK(st.stx_mode);
    info.length = static_cast<qint64>(st.stx_size);
    // The instant in UTC: a local time would look up the time zone for every entry, which costs
    // more than the statx itself when a deletion counts 100,000 files.
    info.modified = QDateTime::fromMSecsSinceEpoch(
        static_cast<qint64>(st.stx_mtime.tv_sec) * 1000 + st.stx_mtime.tv_nsec / 1000000, Qt::UTC);
    // Encoded as stat() gives st_dev, so the two compare.
    info.device = ::makedev(st.stx_dev_major, st.stx_dev_minor);
    info.inode = st.stx_ino;
    info.links = st.stx_nlink;
    info.mountRoot = (st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (st.stx_attributes & STATX_ATTR_MOUNT_ROOT);
    int attrs = 0;
    if (readOnlyFor(dirfd, name, st))
        attrs |= AttrReadOnly;
    if (nameIsHidden(path))
        attrs |= AttrHidden;
    // The link count is not tested for a folder: on many file systems it grows with the number of
    // subfolders, so it says nothing about hard links there.
    if (info.isDirectory)
        attrs |= AttrDirectory;
    else if (!info.isRegular || info.links > 1 || isMountRoot(st))
        attrs |= AttrSystem; // a bind-mounted file shows another file system's data
    info.attributes = attrs;
    return info;
}

struct Entry {
    QByteArray name;
    QString key;
};

void sortEntries(QList<Entry>& entries)
{
    // The byte names settle a tie, so the order does not depend on the order of reading: "a" and
    // "A" share the key "a", and "A" comes first because byte 0x41 is below 0x61.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int c = a.key.compare(b.key);
        return c != 0 ? c < 0 : a.name < b.name;
    });
}

// Reads the entries (without "." and ".." ) of the folder open as fd, which it takes over;
// keeps d_type to spare a stat where it can.
template <typename Visit> bool readFolderFd(int fd, const NativePath& dir, Visit visit)
{
    // Callers pass the result of their open call straight in, so errno must still be the one that
    // call left.
    if (fd < 0) {
        qCWarning(lcWalk).noquote() << "list:" << dir.quotedText() << "cannot be read:" << systemReason(errno);
        return false;
    }
    // On success the stream owns fd and closedir closes it; only when fdopendir fails must fd be
    // closed by hand.
    DIR* d = ::fdopendir(fd);
    if (!d) {
        qCWarning(lcWalk).noquote() << "list:" << dir.quotedText() << "cannot be read:" << systemReason(errno);
        ::close(fd);
        return false;
    }
    while (dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        // The name lies in the stream's own buffer and may be overwritten by the next readdir, so
        // visit must copy what it wants to keep. The descriptor passed along lets it look at the
        // entry without building a path.
        visit(::dirfd(d), n, e->d_type);
    }
    ::closedir(d);
    return true;
}

template <typename Visit> bool readFolder(const NativePath& folder, Visit visit)
{
    const NativePath dir = folder.isEmpty() ? NativePath("/") : folder;
    return readFolderFd(::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), dir, visit);
}

FolderId idOf(const struct stat& st)
{
    return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

FolderId idOf(const struct statx& st)
{
    return {static_cast<quint64>(::makedev(st.stx_dev_major, st.stx_dev_minor)), static_cast<quint64>(st.stx_ino)};
}

} // namespace

// When fstat fails the handle is open but its id stays invalid. openSubfolder then refuses it if
// an identity is expected, because an invalid id never equals a valid one.
FolderHandle::FolderHandle(int fd, const NativePath& path) : m_fd(fd), m_path(path.withSlash())
{
    struct stat st {};
    if (m_fd >= 0 && sysCalls().fstat(m_fd, &st) == 0)
        m_id = idOf(st);
}

FolderHandle::~FolderHandle()
{
    if (m_fd >= 0)
        sysCalls().close(m_fd);
}

// The source is left with -1, so its destructor closes nothing and the descriptor keeps exactly
// one owner.
FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(other.m_path), m_id(other.m_id), m_error(other.m_error)
{}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept
{
    // Without this test, moving a handle onto itself would close the very descriptor it goes on to
    // hold.
    if (this != &other) {
        if (m_fd >= 0)
            sysCalls().close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = other.m_path;
        m_id = other.m_id;
        m_error = other.m_error;
    }
    return *this;
}

FolderHandle FolderHandle::failed(const NativePath& path, int error)
{
    FolderHandle h;
    h.m_path = path.withSlash();
    h.m_error = error;
    return h;
}

FolderId folderIdOf(const NativePath& path)
{
    struct stat st {};
    // The closing slash has to go: lstat on "link/" would follow the link and report the folder
    // behind it.
    const NativePath p = path.withoutSlash();
    if (p.isEmpty() || ::lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    return idOf(st);
}

FolderHandle openFolderNoFollow(const NativePath& path)
{
    SysCalls& sys = sysCalls();
    constexpr int Flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = sys.openat(AT_FDCWD, path.isAbsolute() ? "/" : ".", Flags);
    // O_NOFOLLOW guards only the last component of a path, so each component is opened by itself,
    // relative to the one before: "/a/b" takes three opens, "/", then "a" in it, then "b" in that.
    // A link at any step makes openat fail and ends the loop.
    for (const QByteArray& part : path.components()) {
        if (fd < 0)
            break;
        const int next = sys.openat(fd, part.constData(), Flags);
        // close may change errno, so the value from openat is carried across it for the log line
        // and the handle's error.
        const int error = errno;
        sys.close(fd);
        fd = next;
        errno = error;
    }
    if (fd < 0) {
        const int error = errno;
        qCWarning(lcWalk).noquote() << "open folder:" << path.quotedText() << "failed:" << systemReason(error);
        return FolderHandle::failed(path, error);
    }
    return FolderHandle(fd, path);
}

FolderHandle openSubfolder(const FolderHandle& parent, const QByteArray& name, FolderId expected)
{
    const NativePath path = parent.path() / name;
    const int fd = sysCalls().openat(parent.fd(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        qCWarning(lcWalk).noquote() << "open folder:" << path.quotedText() << "failed:" << systemReason(error);
        return FolderHandle::failed(path, error);
    }
    FolderHandle h(fd, path);
    // The identity is read from the opened descriptor, not from the path, so a folder swapped
    // after the listing is noticed however late the swap came. On a mismatch h goes out of scope
    // and closes the descriptor.
    if (expected.isValid() && !(h.id() == expected)) {
        qCWarning(lcWalk).noquote() << "open folder:" << path.quotedText() << "is not the folder that was listed";
        return FolderHandle::failed(path, ESTALE);
    }
    return h;
}

namespace {
constexpr unsigned long TmpfsMagic = 0x01021994;

// The type the mount table gives for the mount an open folder lies on; empty when unknown.
QByteArray mountTypeOf(int fd)
{
    struct statx st {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &st) != 0 || !(st.stx_mask & STATX_MNT_ID)) {
        qCWarning(lcWalk).noquote() << "mount of an open folder: statx failed:" << systemReason(errno);
        return {};
    }
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    // The mount id picks the row, because several mounts can share one device or even one mount
    // point.
    for (const MountRow& row : parseMountInfo(table.readAll()))
        if (row.mountId == static_cast<int>(st.stx_mnt_id))
            return row.fsType;
    return {};
}
} // namespace

QString pseudoFileSystemNamed(unsigned long magic, const QByteArray& mountType)
{
    static const struct {
        unsigned long magic;
        const char* name;
    } pseudo[] = {
        {0x9fa0, "proc"},
        {0x62656572, "sysfs"},
        {0x27e0eb, "cgroup"},
        {0x63677270, "cgroup2"},
        {0x64626720, "debugfs"},
        {0x73636673, "securityfs"},
        {0x62656570, "configfs"},
        {0xde5e81e4, "efivarfs"},
        {0x74726163, "tracefs"},
        {0xcafe4a11, "bpf"},
        {0x6165676c, "pstore"},
        {0xf97cff8c, "selinuxfs"},
        {0x42494e4d, "binfmt_misc"},
        {0x65735543, "fusectl"},
        {0x1cd1, "devpts"},
        {0x19800202, "mqueue"},
        {0x6e736673, "nsfs"},
        {0x67596969, "rpc_pipefs"},
    };
    for (const auto& p : pseudo)
        if (magic == p.magic)
            return QString::fromLatin1(p.name);
    // A plain tmpfs holds data and must give an empty name. Only the mount type tells the two
    // apart, so a type that could not be found leaves the folder counted as tmpfs.
    if (magic == TmpfsMagic && mountType == "devtmpfs")
        return QStringLiteral("devtmpfs");
    return QString();
}

QString pseudoFileSystemOf(const FolderHandle& folder)
{
    struct statfs st {};
    if (!folder.isOpen() || sysCalls().fstatfs(folder.fd(), &st) != 0)
        return QString();
    const auto magic = static_cast<unsigned long>(st.f_type);
    return pseudoFileSystemNamed(magic, magic == TmpfsMagic ? mountTypeOf(folder.fd()) : QByteArray());
}

EntryInfo statEntryAt(int dirfd, const QByteArray& name)
{
    struct statx st {};
    if (name.isEmpty() || !statxNoFollow(dirfd, name.constData(), &st))
        return {};
    return infoFrom(st, dirfd, name.constData(), NativePath(name));
}

EntryInfo statEntry(const NativePath& path)
{
    struct statx st {};
    if (path.isEmpty() || !statxNoFollow(AT_FDCWD, path.constData(), &st))
        return {};
    return infoFrom(st, AT_FDCWD, path.constData(), path);
}

bool readAttributes(const NativePath& path, int* attributes)
{
    const EntryInfo info = statEntry(path);
    if (!info.exists)
        return false;
    if (attributes)
        *attributes = info.attributes;
    return true;
}

bool isNormalFile(const NativePath& path)
{
    const EntryInfo info = statEntry(path);
    // The attribute test also turns away a regular file with several hard links or one that is
    // itself a mount root, since infoFrom gives both AttrSystem.
    return info.exists && info.isRegular && !(info.attributes & (AttrHidden | AttrSystem));
}

bool entryExists(const NativePath& path)
{
    struct stat st {};
    return !path.isEmpty() && ::lstat(path.constData(), &st) == 0;
}

bool folderExists(const NativePath& path)
{
    const NativePath p = path.withoutSlash();
    struct stat st {};
    return !p.isEmpty() && ::lstat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

// The listing of the folder open as fd (taken over); self is the folder's own statx.
FolderListing listOpenFolder(int fd, const NativePath& base, const struct statx& self)
{
    FolderListing out;
    QList<Entry> files, folders, mounts;
    QHash<QByteArray, FolderId> ids;
    out.ok = readFolderFd(fd, base, [&](int dfd, const char* name, unsigned char) {
        struct statx st {};
        const QByteArray n(name);
        // An entry that cannot be looked at is kept among the files instead of being dropped, so
        // the listing still shows that something is there.
        if (!statxNoFollow(dfd, name, &st)) {
            files.append({n, QFile::decodeName(n).toCaseFolded()});
            return;
        }
        if (S_ISDIR(st.stx_mode)) {
            const bool otherMount =
                st.stx_dev_major != self.stx_dev_major || st.stx_dev_minor != self.stx_dev_minor || isMountRoot(st);
            // A bind mount of a folder from the same file system has the same device numbers as
            // its surroundings, so comparing devices is not enough and the mount-root attribute is
            // tested as well.
            if (otherMount) {
                mounts.append({n, QFile::decodeName(n).toCaseFolded()});
            } else {
                folders.append({n, QFile::decodeName(n).toCaseFolded()});
                ids.insert(n, idOf(st));
            }
        } else {
            files.append({n, QFile::decodeName(n).toCaseFolded()});
        }
    });
    sortEntries(files);
    sortEntries(folders);
    sortEntries(mounts);
    for (const Entry& e : files)
        out.files.append(base / e.name);
    // The ids are fetched by name after the sorting, which keeps subfolders and subfolderIds in
    // step: the same index means the same folder in both, so the id can serve as openSubfolder's
    // expected identity.
    for (const Entry& e : folders) {
        out.subfolders.append(base / e.name);
        out.subfolderIds.append(ids.value(e.name));
    }
    for (const Entry& e : mounts)
        out.otherMounts.append((base / e.name).withSlash());
    return out;
}

} // namespace

FolderListing listFolderAt(const FolderHandle& folder)
{
    struct statx self {};
    if (!folder.isOpen() || ::statx(folder.fd(), "", AT_EMPTY_PATH, STATX_TYPE | STATX_INO, &self) != 0)
        return {};
    // A descriptor of its own for the reading, from the start of the folder.
    const int fd = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return listOpenFolder(fd, folder.path(), self);
}

namespace {

// The lighter counterpart of infoFrom for long lists: whole seconds instead of a QDateTime, and
// the Hidden bit taken from the first bytes of name, which must therefore have no folder part. A
// change to the attribute rules has to be made in both functions, or the list and readAttributes
// will disagree.
FileStatus fileStatusFrom(const struct statx& st, int dirfd, const char* name)
{
    FileStatus s;
    s.exists = true;
    s.isDirectory = S_ISDIR(st.stx_mode);
    s.length = static_cast<qint64>(st.stx_size);
    s.modifiedSeconds = static_cast<qint64>(st.stx_mtime.tv_sec);
    if (st.stx_mask & STATX_INO)
        s.inode = static_cast<quint64>(st.stx_ino);
    int attrs = 0;
    if (readOnlyFor(dirfd, name, st))
        attrs |= AttrReadOnly;
    if (name[0] == '.' && !(name[1] == 0 || (name[1] == '.' && name[2] == 0)))
        attrs |= AttrHidden;
    if (s.isDirectory)
        attrs |= AttrDirectory;
    else if (!S_ISREG(st.stx_mode) || st.stx_nlink > 1 || isMountRoot(st))
        attrs |= AttrSystem; // a bind-mounted file shows another file system's data
    s.attributes = attrs;
    return s;
}

// What the list shows (type, mode, link count, length and time), the owner (whether the user may
// write it) and the inode, by which a marked file is known again when it is erased.
bool statxForList(int dirfd, const char* name, struct statx* st)
{
    constexpr unsigned Mask = STATX_TYPE | STATX_MODE | STATX_UID | STATX_NLINK | STATX_SIZE | STATX_MTIME | STATX_INO;
    return ::statx(dirfd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, Mask, st) == 0;
}

int openForListing(const NativePath& folder)
{
    const NativePath dir = folder.isEmpty() ? NativePath("/") : folder;
    return ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

FileStatus fileStatusAt(int dirfd, const char* name)
{
    struct statx st {};
    if (!name || !*name || !statxForList(dirfd, name, &st))
        return {};
    return fileStatusFrom(st, dirfd, name);
}

namespace {

// A big folder's listing is mostly its statx calls, and the calls for one folder do not wait on
// each other: names are looked at in batches, each batch shared out among a few threads (100,000
// files: 0.19 s on two threads against 0.31 s on one).  A batch is small enough for a listing
// to stop within milliseconds.
constexpr size_t StatBatchSize = 4096;
constexpr size_t StatPerThreadAtLeast = 512;
constexpr unsigned MostStatThreads = 4;

// statuses[i] = the status of names[i] in the open folder fd.
void statBatch(int fd, const std::vector<const char*>& names, std::vector<FileStatus>& statuses)
{
    // Sized in full before the work is shared out, so the threads only assign to existing elements
    // and no reallocation can happen under them.
    statuses.assign(names.size(), FileStatus{});
    // The number of names limits the threads as well: a full batch allows 4096 / 512 = 8, which
    // MostStatThreads cuts to 4, while 1000 names allow only 1.
    const size_t wanted = std::min<size_t>(std::max(std::thread::hardware_concurrency(), 1u), MostStatThreads);
    shareWork(names.size(), std::min(wanted, names.size() / StatPerThreadAtLeast), [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            statuses[i] = fileStatusAt(fd, names[i]);
    });
}

// The names of one batch, copied out of the folder reading's own buffer.
class NameBatch {
public:
    void add(const char* name)
    {
        // Offsets are kept instead of pointers because m_text may move as it grows; pointers()
        // turns them into addresses once the batch is complete. Adding "ab" and then "c" stores
        // five bytes, closing zeros included, with offsets 0 and 3.
        m_at.push_back(m_text.size());
        m_text.insert(m_text.end(), name, name + std::strlen(name) + 1);
    }
    size_t size() const { return m_at.size(); }
    bool full() const { return m_at.size() >= StatBatchSize; }
    std::vector<const char*> pointers() const
    {
        std::vector<const char*> out;
        out.reserve(m_at.size());
        for (size_t at : m_at)
            out.push_back(m_text.data() + at);
        return out;
    }
    void clear()
    {
        m_at.clear();
        m_text.clear();
    }

private:
    std::vector<char> m_text;
    std::vector<size_t> m_at;
};

} // namespace

bool forEachFileEntry(const NativePath& folder, const FileEntryVisit& visit, int* error)
{
    const int fd = openForListing(folder);
    if (fd < 0) {
        if (error)
            *error = errno;
        qCWarning(lcWalk).noquote() << "list:" << folder.quotedText() << "cannot be read:" << systemReason(errno);
        return false;
    }
    DIR* d = ::fdopendir(fd);
    if (!d) {
        if (error)
            *error = errno;
        qCWarning(lcWalk).noquote() << "list:" << folder.quotedText() << "cannot be read:" << systemReason(errno);
        ::close(fd);
        return false;
    }
    NameBatch batch;
    std::vector<FileStatus> statuses;
    // The batch's entries, visited in the order the folder gave them.
    const auto visitBatch = [&] {
        const std::vector<const char*> names = batch.pointers();
        statBatch(fd, names, statuses);
        batch.clear();
        for (size_t i = 0; i < names.size(); ++i) {
            // Folders are sorted out a second time because the reading can only skip those
            // reported as DT_DIR; for DT_UNKNOWN the statx decides. An entry that vanished has a
            // default status, so it is not taken for a folder and still reaches visit.
            if (statuses[i].isDirectory)
                continue;
            if (!visit(names[i], std::strlen(names[i]), statuses[i]))
                return false;
        }
        return true;
    };
    bool completed = true;
    int readError = 0;
    for (;;) {
        // readdir returns null both at the end and on an error, and leaves errno alone at the end.
        // Clearing it before each call is what tells the two apart, as the statx calls of a batch
        // may have left a value behind.
        errno = 0;
        const dirent* e = ::readdir(d);
        if (!e) {
            readError = errno;
            break;
        }
        const char* n = e->d_name;
        if (e->d_type == DT_DIR || (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))))
            continue;
        batch.add(n);
        if (batch.full() && !(completed = visitBatch()))
            break;
    }
    // A failed read lists nothing, so its last batch is not looked at.
    if (completed && readError == 0)
        completed = visitBatch();
    ::closedir(d);
    if (readError != 0) {
        if (error)
            *error = readError;
        qCWarning(lcWalk).noquote() << "list:" << folder.quotedText() << "read failed:" << systemReason(readError);
        return false;
    }
    return completed;
}

// Up to 4096 pointers from nameAt are gathered before the first is used, so they must stay valid
// until their batch has been visited. With 10,000 names the batches begin at 0, 4096 and 8192.
// Unlike forEachFileEntry this passes folders to visit too, because each index needs its answer,
// and a count of 0 returns true once the folder opens.
bool statFileNames(const NativePath& folder, qsizetype count, const std::function<const char*(qsizetype)>& nameAt,
                   const FileStatusVisit& visit, int* error)
{
    const int fd = openForListing(folder);
    if (fd < 0) {
        if (error)
            *error = errno;
        qCWarning(lcWalk).noquote() << "list:" << folder.quotedText() << "cannot be opened:" << systemReason(errno);
        return false;
    }
    bool completed = true;
    std::vector<const char*> names;
    std::vector<FileStatus> statuses;
    for (qsizetype first = 0; first < count && completed;) {
        const qsizetype end = std::min<qsizetype>(count, first + qsizetype(StatBatchSize));
        names.clear();
        for (qsizetype i = first; i < end; ++i)
            names.push_back(nameAt(i));
        statBatch(fd, names, statuses);
        for (qsizetype i = first; i < end && completed; ++i)
            completed = visit(i, statuses[size_t(i - first)]);
        first = end;
    }
    ::close(fd);
    return completed;
}

QList<NativePath> listFileNames(const NativePath& folder, bool* ok)
{
    QList<Entry> files;
    const bool read = readFolder(folder.withSlash(), [&](int dfd, const char* name, unsigned char type) {
        bool isDir = type == DT_DIR;
        // Some file systems do not fill in the type, and then each entry costs one fstatat. If
        // that fails, isDir stays false and the name is listed as a file.
        if (type == DT_UNKNOWN) {
            struct stat st {};
            isDir = ::fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        if (!isDir) {
            const QByteArray n(name);
            files.append({n, QFile::decodeName(n).toCaseFolded()});
        }
    });
    if (ok)
        *ok = read;
    sortEntries(files);
    QList<NativePath> out;
    out.reserve(files.size());
    for (const Entry& e : files)
        out.append(e.name);
    return out;
}

QList<NativePath> listSubfolderNames(const NativePath& folder, bool includeHidden, bool* ok,
                                     const std::function<bool()>& step)
{
    constexpr int EntriesPerStep = 4096;
    QList<Entry> folders;
    int sinceStep = 0;
    bool stopped = false;
    const bool read = readFolder(folder.withSlash(), [&](int dfd, const char* name, unsigned char type) {
        // readFolder offers no early exit, so after a stop the remaining entries are still read
        // but passed over without further work.
        if (stopped)
            return;
        // Entries of every kind count, files included: step runs at entry 4096, 8192 and so on,
        // and a folder with fewer entries never calls it.
        if (step && ++sinceStep == EntriesPerStep) {
            sinceStep = 0;
            stopped = !step();
        }
        bool isDir = type == DT_DIR;
        if (type == DT_UNKNOWN) {
            struct stat st {};
            isDir = ::fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        if (!isDir || (!includeHidden && name[0] == '.'))
            return;
        const QByteArray n(name);
        folders.append({n, QFile::decodeName(n).toCaseFolded()});
    });
    if (ok)
        *ok = read && !stopped;
    if (stopped)
        return {};
    sortEntries(folders);
    QList<NativePath> out;
    for (const Entry& e : folders)
        out.append(e.name);
    return out;
}

bool folderHoldsFile(const NativePath& folder)
{
    bool found = false;
    readFolder(folder.withSlash(), [&](int dfd, const char* name, unsigned char type) {
        if (found || type == DT_DIR)
            return;
        struct stat st {};
        // A known type other than DT_DIR settles the matter without a stat. An entry of unknown
        // type that cannot be looked at does not count, and a folder that cannot be read gives
        // false.
        if (type != DT_UNKNOWN || (::fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode)))
            found = true;
    });
    return found;
}

bool folderHasVisibleSubfolder(const NativePath& folder)
{
    bool found = false;
    readFolder(folder.withSlash(), [&](int dfd, const char* name, unsigned char) {
        if (found || name[0] == '.')
            return;
        struct stat st {};
        // The reported type is not used, because a failed look has to count as a subfolder here,
        // the opposite of folderHoldsFile. Links are not followed, so a link to a folder does not
        // count.
        if (::fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode))
            found = true;
    });
    return found;
}

NativePath resolveFolder(const NativePath& path)
{
    if (path.isEmpty())
        return {};
    // With a null buffer realpath allocates the result, which is freed here. It fails when a
    // component is missing; a path to a plain file resolves but does not pass the folder test.
    // Both cases go on to the cleaning below.
    if (char* real = ::realpath(path.constData(), nullptr)) {
        const NativePath resolved(real);
        std::free(real);
        struct stat st {};
        if (::stat(resolved.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            return resolved.withSlash();
    }
    // Cleaned on bytes, so a name that is not valid UTF-8 keeps its true bytes.
    QByteArray base;
    if (!path.isAbsolute()) {
        if (char* cwd = ::getcwd(nullptr, 0)) {
            base = cwd;
            std::free(cwd);
        }
    }
    // The cleaning works on the names alone and follows no links. With the working folder /home/u,
    // the path "../a/./b" starts from home and u, drops u, adds a, skips "." and adds b, giving
    // /home/a/b/. A ".." with nothing left to drop is ignored, so the result never climbs above
    // "/".
    QList<QByteArray> parts;
    for (const QByteArray& part : NativePath(base).components() + path.components()) {
        if (part == ".")
            continue;
        if (part == "..") {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    NativePath out("/");
    for (const QByteArray& part : parts)
        out = out / part;
    return out.withSlash();
}

bool isVolumeRoot(const NativePath& folder)
{
    const NativePath p = folder.withoutSlash();
    if (p == "/")
        return true;
    struct statx self {
    }, parent{};
    if (!statxNoFollow(AT_FDCWD, p.constData(), &self))
        return false;
    if ((self.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (self.stx_attributes & STATX_ATTR_MOUNT_ROOT))
        return true;
    // Without a mount-root attribute the folder is compared with its own "..": another device
    // means that a mount begins here, and the same device and inode mean that it is its own
    // parent, as at the top of a tree.
    const NativePath up = p / "..";
    if (::statx(AT_FDCWD, up.constData(), AT_NO_AUTOMOUNT, STATX_INO, &parent) != 0)
        return false;
    return self.stx_dev_major != parent.stx_dev_major || self.stx_dev_minor != parent.stx_dev_minor ||
           self.stx_ino == parent.stx_ino;
}

} // namespace dravik
