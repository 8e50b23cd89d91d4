#include "wipe/Trash.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

namespace {

// A real folder of this user: what is in it may be erased on the user's word.
bool ownFolder(const NativePath& path, uid_t uid)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid;
}

void addIfOwn(QList<NativePath>& out, const NativePath& path, uid_t uid)
{
    if (ownFolder(path, uid) && !out.contains(path))
        out.append(path);
}

// The names in a folder, as their bytes, in order; "." and ".." left out.
QList<NativePath> namesIn(const NativePath& folder)
{
    QList<NativePath> out;
    DIR* dir = ::opendir(folder.constData());
    if (!dir) {
        qCWarning(lcErase).noquote() << "trash:" << folder.quotedText() << "cannot be read:" << systemReason(errno);
        return out;
    }
    QList<QByteArray> names;
    while (const struct dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    for (const QByteArray& name : std::as_const(names))
        out.append(folder / name);
    return out;
}

} // namespace

QList<NativePath> trashFoldersOf(uid_t uid, const NativePath& dataHome, const QList<MountRow>& mounts)
{
    QList<NativePath> out;
    if (!dataHome.isEmpty())
        addIfOwn(out, dataHome.withoutSlash() / NativePath("Trash"), uid);
    const QByteArray id = QByteArray::number(static_cast<qulonglong>(uid));
    for (const MountRow& m : mounts) {
        const NativePath top = m.mountPoint.withoutSlash();
        // A shared .Trash counts only when it is a real folder with the sticky bit, as the
        // freedesktop.org trash standard asks: anyone could have made one that is not.
        const NativePath shared = top / NativePath(".Trash");
        struct stat st {};
        if (::lstat(shared.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX))
            addIfOwn(out, shared / NativePath(id), uid);
        addIfOwn(out, top / NativePath(".Trash-" + id), uid);
    }
    return out;
}

QList<NativePath> trashEntries(const QList<NativePath>& trashFolders)
{
    QList<NativePath> out;
    for (const NativePath& trash : trashFolders) {
        for (const char* part : {"files", "expunged", "info"}) {
            const NativePath folder = trash / NativePath(part);
            struct stat st {};
            // A part that is a link is not followed: it is no trash of ours.
            if (::lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
                continue;
            out += namesIn(folder);
        }
        const NativePath sizes = trash / NativePath("directorysizes");
        struct stat st {};
        if (::lstat(sizes.constData(), &st) == 0)
            out.append(sizes);
    }
    return out;
}

QList<NativePath> userTrashFolders()
{
    QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    if (dataHome.isEmpty() || !dataHome.startsWith('/'))
        dataHome = QFile::encodeName(QDir::homePath()) + "/.local/share";
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    QList<MountRow> mounts;
    if (table.open(QIODevice::ReadOnly))
        mounts = parseMountInfo(table.readAll());
    else
        qCWarning(lcErase).noquote() << "trash: /proc/self/mountinfo cannot be read:" << table.errorString();
    return trashFoldersOf(::getuid(), NativePath(dataHome), mounts);
}

} // namespace dravik
