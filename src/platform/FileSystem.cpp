#include "platform/FileSystem.h"

#include <QFile>
#include <QTimeZone>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef STATX_ATTR_MOUNT_ROOT
#define STATX_ATTR_MOUNT_ROOT 0x00002000
#endif

namespace dravik {

namespace {

bool statxNoFollow(int dirfd, const char* path, struct statx* st)
{
    const unsigned mask = STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_INO | STATX_SIZE | STATX_MTIME;
    return ::statx(dirfd, path, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mask, st) == 0;
}

bool nameIsHidden(const NativePath& path)
{
    const NativePath name = baseName(path);
    return name.startsWith('.') && name != "." && name != "..";
}

EntryInfo infoFrom(const struct statx& st, const NativePath& path)
{
    EntryInfo info;
    info.exists = true;
    info.isRegular = S_ISREG(st.stx_mode);
    info.isDirectory = S_ISDIR(st.stx_mode);
    info.isSymlink = S_ISLNK(st.stx_mode);
    info.length = static_cast<qint64>(st.stx_size);
    info.modified = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(st.stx_mtime.tv_sec) * 1000 +
                                                   st.stx_mtime.tv_nsec / 1000000);
    info.device = (static_cast<quint64>(st.stx_dev_major) << 32) | st.stx_dev_minor;
    info.inode = st.stx_ino;
    info.links = st.stx_nlink;
    int attrs = 0;
    const bool protectedFlags = (st.stx_attributes_mask & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) &&
                                (st.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND));
    if (!(st.stx_mode & S_IWUSR) || protectedFlags)
        attrs |= AttrReadOnly;
    if (nameIsHidden(path))
        attrs |= AttrHidden;
    if (info.isDirectory)
        attrs |= AttrDirectory;
    else if (!info.isRegular || info.links > 1)
        attrs |= AttrSystem;
    info.attributes = attrs;
    return info;
}

struct Entry {
    NativePath name;
    QString key;
};

void sortEntries(QList<Entry>& entries)
{
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int c = a.key.compare(b.key);
        return c != 0 ? c < 0 : a.name < b.name;
    });
}

// Reads a folder's entries (without "." and ".."), keeping d_type to spare a stat where it can.
template <typename Visit> bool readFolder(const NativePath& folder, Visit visit)
{
    const NativePath dir = folder.isEmpty() ? NativePath("/") : folder;
    int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return false;
    }
    while (dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        visit(::dirfd(d), n, e->d_type);
    }
    ::closedir(d);
    return true;
}

} // namespace

EntryInfo statEntry(const NativePath& path)
{
    struct statx st {};
    if (path.isEmpty() || !statxNoFollow(AT_FDCWD, path.constData(), &st))
        return {};
    return infoFrom(st, path);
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

bool setAttributesNormal(const NativePath& path)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (st.st_mode & S_IWUSR)
        return true;
    return ::fchmodat(AT_FDCWD, path.constData(), (st.st_mode & 07777) | S_IWUSR, 0) == 0;
}

bool isNormalFile(const NativePath& path)
{
    const EntryInfo info = statEntry(path);
    return info.exists && info.isRegular && !(info.attributes & (AttrHidden | AttrSystem));
}

bool entryExists(const NativePath& path)
{
    struct stat st {};
    return !path.isEmpty() && ::lstat(path.constData(), &st) == 0;
}

bool folderExists(const NativePath& path)
{
    NativePath p = path;
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    struct stat st {};
    return !p.isEmpty() && ::lstat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

NativePath baseName(const NativePath& path)
{
    NativePath p = path;
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    const qsizetype slash = p.lastIndexOf('/');
    return slash < 0 ? p : p.mid(slash + 1);
}

NativePath parentFolder(const NativePath& path)
{
    NativePath p = path;
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    const qsizetype slash = p.lastIndexOf('/');
    if (slash < 0)
        return NativePath();
    return p.left(slash + 1);
}

NativePath withSlash(const NativePath& path)
{
    return path.endsWith('/') ? path : path + '/';
}

FolderListing listFolder(const NativePath& folder)
{
    FolderListing out;
    const NativePath base = withSlash(folder);
    struct statx self {};
    if (!statxNoFollow(AT_FDCWD, base.constData(), &self))
        return out;
    QList<Entry> files, folders;
    out.ok = readFolder(base, [&](int dfd, const char* name, unsigned char) {
        struct statx st {};
        const NativePath n(name);
        if (!statxNoFollow(dfd, name, &st)) {
            files.append({n, QFile::decodeName(n).toCaseFolded()});
            return;
        }
        if (S_ISDIR(st.stx_mode)) {
            const bool otherMount =
                st.stx_dev_major != self.stx_dev_major || st.stx_dev_minor != self.stx_dev_minor ||
                ((st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (st.stx_attributes & STATX_ATTR_MOUNT_ROOT));
            if (!otherMount)
                folders.append({n, QFile::decodeName(n).toCaseFolded()});
        } else {
            files.append({n, QFile::decodeName(n).toCaseFolded()});
        }
    });
    sortEntries(files);
    sortEntries(folders);
    for (const Entry& e : files)
        out.files.append(base + e.name);
    for (const Entry& e : folders)
        out.subfolders.append(base + e.name);
    return out;
}

QList<NativePath> listFileNames(const NativePath& folder, bool* ok)
{
    QList<Entry> files;
    const bool read = readFolder(withSlash(folder), [&](int dfd, const char* name, unsigned char type) {
        bool isDir = type == DT_DIR;
        if (type == DT_UNKNOWN) {
            struct stat st {};
            isDir = ::fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        if (!isDir) {
            const NativePath n(name);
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

QList<NativePath> listSubfolderNames(const NativePath& folder, bool includeHidden, bool* ok)
{
    QList<Entry> folders;
    const bool read = readFolder(withSlash(folder), [&](int dfd, const char* name, unsigned char type) {
        bool isDir = type == DT_DIR;
        if (type == DT_UNKNOWN) {
            struct stat st {};
            isDir = ::fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        if (!isDir || (!includeHidden && name[0] == '.'))
            return;
        const NativePath n(name);
        folders.append({n, QFile::decodeName(n).toCaseFolded()});
    });
    if (ok)
        *ok = read;
    sortEntries(folders);
    QList<NativePath> out;
    for (const Entry& e : folders)
        out.append(e.name);
    return out;
}

bool folderHasNormalFile(const NativePath& folder)
{
    bool found = false;
    readFolder(withSlash(folder), [&](int dfd, const char* name, unsigned char) {
        if (found || name[0] == '.')
            return;
        struct stat st {};
        if (::fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_nlink <= 1)
            found = true;
    });
    return found;
}

bool folderHasVisibleSubfolder(const NativePath& folder)
{
    bool found = false;
    readFolder(withSlash(folder), [&](int dfd, const char* name, unsigned char) {
        if (found || name[0] == '.')
            return;
        struct stat st {};
        if (::fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode))
            found = true;
    });
    return found;
}

bool removeFolder(const NativePath& folder)
{
    NativePath p = folder;
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    return !p.isEmpty() && ::rmdir(p.constData()) == 0;
}

bool isVolumeRoot(const NativePath& folder)
{
    NativePath p = folder;
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    if (p == "/")
        return true;
    struct statx self {
    }, parent{};
    if (!statxNoFollow(AT_FDCWD, p.constData(), &self))
        return false;
    if ((self.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (self.stx_attributes & STATX_ATTR_MOUNT_ROOT))
        return true;
    const NativePath up = p + "/..";
    if (::statx(AT_FDCWD, up.constData(), AT_NO_AUTOMOUNT, STATX_INO, &parent) != 0)
        return false;
    return self.stx_dev_major != parent.stx_dev_major || self.stx_dev_minor != parent.stx_dev_minor ||
           self.stx_ino == parent.stx_ino;
}

QString displayName(const NativePath& path)
{
    return QFile::decodeName(path);
}

NativePath nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

} // namespace dravik
