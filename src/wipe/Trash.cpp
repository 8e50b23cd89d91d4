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
