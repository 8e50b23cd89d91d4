#include "platform/FileSystem.h"

#include "platform/Log.h"

#include <QFile>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>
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
    const QByteArray name = path.fileName().bytes();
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
    info.mountRoot = (st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (st.stx_attributes & STATX_ATTR_MOUNT_ROOT);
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
    QByteArray name;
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
    if (fd < 0) {
        qCWarning(lcWalk).noquote() << "list:" << dir.displayText() << "cannot be read:" << systemReason(errno);
        return false;
    }
    DIR* d = ::fdopendir(fd);
    if (!d) {
        qCWarning(lcWalk).noquote() << "list:" << dir.displayText() << "cannot be read:" << systemReason(errno);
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
    const NativePath p = path.withoutSlash();
    struct stat st {};
    return !p.isEmpty() && ::lstat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

FolderListing listFolder(const NativePath& folder)
{
    FolderListing out;
    const NativePath base = folder.withSlash();
    struct statx self {};
    if (!statxNoFollow(AT_FDCWD, base.constData(), &self))
        return out;
    QList<Entry> files, folders, mounts;
    out.ok = readFolder(base, [&](int dfd, const char* name, unsigned char) {
        struct statx st {};
        const QByteArray n(name);
        if (!statxNoFollow(dfd, name, &st)) {
            files.append({n, QFile::decodeName(n).toCaseFolded()});
            return;
        }
        if (S_ISDIR(st.stx_mode)) {
            const bool otherMount =
                st.stx_dev_major != self.stx_dev_major || st.stx_dev_minor != self.stx_dev_minor ||
                ((st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (st.stx_attributes & STATX_ATTR_MOUNT_ROOT));
            (otherMount ? mounts : folders).append({n, QFile::decodeName(n).toCaseFolded()});
        } else {
            files.append({n, QFile::decodeName(n).toCaseFolded()});
        }
    });
    sortEntries(files);
    sortEntries(folders);
    for (const Entry& e : files)
        out.files.append(base / e.name);
    for (const Entry& e : folders)
        out.subfolders.append(base / e.name);
    sortEntries(mounts);
    for (const Entry& e : mounts)
        out.mounts.append(base / e.name);
    return out;
}

QList<NativePath> listFileNames(const NativePath& folder, bool* ok)
{
    QList<Entry> files;
    const bool read = readFolder(folder.withSlash(), [&](int dfd, const char* name, unsigned char type) {
        bool isDir = type == DT_DIR;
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

QList<NativePath> listSubfolderNames(const NativePath& folder, bool includeHidden, bool* ok)
{
    QList<Entry> folders;
    const bool read = readFolder(folder.withSlash(), [&](int dfd, const char* name, unsigned char type) {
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
    readFolder(folder.withSlash(), [&](int dfd, const char* name, unsigned char) {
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
    readFolder(folder.withSlash(), [&](int dfd, const char* name, unsigned char) {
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
    const NativePath p = folder.withoutSlash();
    if (p.isEmpty())
        return false;
    if (::rmdir(p.constData()) != 0) {
        qCWarning(lcWalk).noquote() << "remove folder:" << p.displayText() << "failed:" << systemReason(errno);
        return false;
    }
    return true;
}

NativePath resolveFolder(const NativePath& path)
{
    if (path.isEmpty())
        return {};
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
    const NativePath up = p / "..";
    if (::statx(AT_FDCWD, up.constData(), AT_NO_AUTOMOUNT, STATX_INO, &parent) != 0)
        return false;
    return self.stx_dev_major != parent.stx_dev_major || self.stx_dev_minor != parent.stx_dev_minor ||
           self.stx_ino == parent.stx_ino;
}

} // namespace dravik
