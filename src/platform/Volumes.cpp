/*
 * Turns the system's mount table into the drives a user picks from, and finds the volume that any
 * path belongs to. mountedVolumes filters in two stages, first by kind of file system and then by
 * place through listedAsVolume. volumeRootOf walks a path upwards to its mount root, and its
 * result is also the key under which each volume's current folder is remembered. That memory is
 * one process-wide map, and storing into it moves the working folder of the process too.
 * volumeReadable and isDriveNotReady work as a pair: one gives the errno, the other sorts it.
 */
#include "platform/Volumes.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStorageInfo>

#include <cerrno>
#include <dirent.h>
#include <pwd.h>
#include <unistd.h>

namespace dravik {

namespace {
// Keys are volume roots ending in "/", as volumeRootOf returns them; a key without the slash would
// not be found again.
QHash<NativePath, NativePath>& currentFolders()
{
    static QHash<NativePath, NativePath> map;
    return map;
}

bool isPseudo(const QStorageInfo& s)
{
    static const QSet<QByteArray> pseudo = {
        "proc",        "sysfs",      "cgroup", "cgroup2",  "devpts",    "devtmpfs",        "securityfs", "debugfs",
        "tracefs",     "configfs",   "pstore", "bpf",      "mqueue",    "hugetlbfs",       "fusectl",    "autofs",
        "binfmt_misc", "rpc_pipefs", "nsfs",   "efivarfs", "selinuxfs", "overlay_ignored", "ramfs"};
    const QByteArray type = s.fileSystemType();
    if (pseudo.contains(type))
        return true;
    const QString root = s.rootPath();
    // A tmpfs is judged by its place: one on /tmp passes here and is left to listedAsVolume.
    if (type == "tmpfs" && (root.startsWith("/run") || root.startsWith("/dev") || root.startsWith("/sys")))
        return true;
    if (root.startsWith("/proc") || root.startsWith("/sys"))
        return true;
    return false;
}
} // namespace

QString Volume::entryText() const
{
    const QString r = root.displayText();
    return label.isEmpty() ? r : r + QStringLiteral(" [") + label + QLatin1Char(']');
}

bool listedAsVolume(const QByteArray& mountPoint, const QByteArray& type, const QByteArray& home,
                    const QByteArray& homeRoot, const QByteArray& user)
{
    // The closing slash makes prefixes stop at whole names: "/mnt2/" does not start with "/mnt/".
    const QByteArray at = mountPoint.endsWith('/') ? mountPoint : mountPoint + '/';
    if (at == "/")
        return true;
    // Snap packages and container layers are mounted as these; a user's disk never is.
    static const QSet<QByteArray> layers = {"squashfs", "overlay", "fuse.portal", "fuse.gvfsd-fuse", "nsfs"};
    if (layers.contains(type))
        return false;
    const auto under = [&at](const QByteArray& folder) {
        if (folder.isEmpty())
            return false;
        const QByteArray f = folder.endsWith('/') ? folder : folder + '/';
        // The size test leaves out the folder itself: a mount on /mnt is not under /mnt, one on
        // /mnt/usb is.
        return at.size() > f.size() && at.startsWith(f);
    };
    if (!homeRoot.isEmpty() && at == (homeRoot.endsWith('/') ? homeRoot : homeRoot + '/'))
        return true;
    // An empty user must be skipped, or "/run/media/" would let in the mounts of every user.
    return under("/media") || under("/mnt") || (!user.isEmpty() && under("/run/media/" + user)) || under(home);
}

QList<Volume> mountedVolumes()
{
    QList<Volume> out;
    QSet<NativePath> seen;
    const QByteArray home = QFile::encodeName(QDir::homePath());
    const QByteArray homeRoot = volumeRootOf(NativePath(home)).bytes();
    const struct passwd* account = ::getpwuid(::getuid());
    const QByteArray user = account && account->pw_name ? QByteArray(account->pw_name) : qgetenv("USER");
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || isPseudo(s) ||
            !listedAsVolume(QFile::encodeName(s.rootPath()), s.fileSystemType(), home, homeRoot, user))
            continue;
        Volume v;
        v.root = NativePath::fromDisplay(s.rootPath()).withSlash();
        if (seen.contains(v.root))
            continue;
        seen.insert(v.root);
        v.label = s.name();
        out.append(v);
    }
    std::sort(out.begin(), out.end(), [](const Volume& a, const Volume& b) { return a.root < b.root; });
    // Done after the sort so that "/" stands first even when the system did not report it; the
    // list is thus never empty.
    if (!seen.contains("/"))
        out.prepend(Volume{"/", QString()});
    return out;
}

NativePath volumeRootOf(const NativePath& path)
{
    const NativePath p = path;
    if (!p.isAbsolute())
        return "/";
    // Walk up until a mount root is found (the longest mounted root that holds the path).
    NativePath probe = p.withSlash();
    // The deepest folder is tried first, so the first hit is the longest root: /mnt/usb/a is
    // probed, then /mnt/usb. Names that do not exist are stepped over, so a path still to be made
    // gets an answer too.
    while (probe.size() > 1) {
        if (entryExists(probe) && isVolumeRoot(probe))
            return probe.withSlash();
        probe = probe.parent();
        if (probe.isEmpty())
            break;
    }
    return "/";
}

NativePath rootFromEntryText(const QString& entryText)
{
    QString t = entryText;
    const qsizetype bracket = t.indexOf(QStringLiteral(" ["));
    if (bracket >= 0)
        t = t.left(bracket);
    return NativePath::fromDisplay(t).withSlash();
}

NativePath currentFolderOf(const NativePath& volumeRoot)
{
    const NativePath root = volumeRoot.withSlash();
    const auto it = currentFolders().constFind(root);
    return it == currentFolders().constEnd() ? root : it.value();
}

void setCurrentFolder(const NativePath& folder)
{
    // Stored before the folder change is tried, so the folder stays remembered even if chdir
    // fails.
    currentFolders().insert(volumeRootOf(folder), folder);
    // The process's working folder follows the folder shown.
    if (::chdir(folder.constData()) != 0)
        qCWarning(lcVolumes).noquote() << "change folder:" << folder.quotedText() << "failed:" << systemReason(errno);
}

bool isDriveNotReady(int error)
{
    // ENOMEDIUM is also what volumeReadable reports for a lost mount. A refusal such as EACCES is
    // not in the set, since the volume is there.
    return error == ENOMEDIUM || error == ENODEV || error == ENXIO || error == EIO || error == ENOENT ||
           error == ENOTDIR || error == ESTALE;
}

bool volumeReadable(const NativePath& volumeRoot, int* errnoOut)
{
    // A root that is no longer a mount point is a volume that went away.
    if (!isVolumeRoot(volumeRoot)) {
        if (errnoOut)
            *errnoOut = ENOMEDIUM;
        return false;
    }
    DIR* d = ::opendir(volumeRoot.withSlash().constData());
    if (!d) {
        // Kept at once, because logging may change errno.
        const int error = errno;
        qCWarning(lcVolumes).noquote() << "read volume:" << volumeRoot.quotedText() << "failed:" << systemReason(error);
        if (errnoOut)
            *errnoOut = error;
        return false;
    }
    // readdir returns null both at the end of a folder and on failure; only an errno cleared
    // beforehand tells them apart.
    errno = 0;
    ::readdir(d);
    // Read before closedir, which may set errno itself.
    const int err = errno;
    ::closedir(d);
    if (err != 0) {
        if (errnoOut)
            *errnoOut = err;
        return false;
    }
    return true;
}

} // namespace dravik
