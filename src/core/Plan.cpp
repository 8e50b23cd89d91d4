#include "core/Plan.h"

#include "core/EraseRun.h"
#include "core/FolderWalker.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"

#include <QCoreApplication>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

namespace {

// The translation context of the texts below.
class PlanText {
    Q_DECLARE_TR_FUNCTIONS(Plan)
};

} // namespace

QString goneAtLookReason()
{
    return PlanText::tr("Nothing was under the name any more when it was looked at before the question.");
}

QString pseudoFileSystemReason(const QString& name)
{
    //: Why a path named is refused, after the path: %1 is the file system's name (proc, sysfs).
    return PlanText::tr("lies on %1, a file system of the kernel's settings and information, not of data on a disk"
                        "; nothing there is erased")
        .arg(name);
}

namespace {

ItemRecord refusal(const NativePath& path, const QString& reason, bool folder = false)
{
    ItemRecord r = untouched(path, reason, folder);
    r.refused = true;
    return r;
}

QString mountPointReason()
{
    //: Why a path named is refused, after the path.
    return PlanText::tr("is a mount point; it is left as it is");
}

ItemRecord goneAtLook(const NativePath& path)
{
    ItemRecord r = untouched(path, goneAtLookReason());
    r.state = ItemState::Gone;
    return r;
}

// A descriptor of the folder `name` in the open folder dirfd, never through a link; -1 with errno.
int openFolderAt(int dirfd, const char* name)
{
    return sysCalls().openat(dirfd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// One trash folder, opened so that no link at its last steps can lead elsewhere: a shared
// ".Trash/UID" through a real, sticky ".Trash"; any other as a real folder in its parent.  It is
// taken only when the folder opened is owned by uid.
std::shared_ptr<const FolderHandle> openTrashFolder(const NativePath& trash, uid_t uid)
{
    const NativePath path = trash.withoutSlash();
    const NativePath up = path.parent();
    const QByteArray last = path.fileName().bytes();
    if (up.isEmpty() || last.isEmpty())
        return {};
    const auto refused = [&](const char* why, int error) -> std::shared_ptr<const FolderHandle> {
        qCWarning(lcErase).noquote() << "trash:" << path.quotedText() << why << systemReason(error);
        return {};
    };
    const NativePath upBare = up.withoutSlash();
    const bool shared = upBare.fileName().bytes() == ".Trash";
    // The folder above what the trash standard lays out (a volume's top, the data home) is taken
    // as the shell takes it; every step below it is not followed through a link.
    const NativePath top = shared ? upBare.parent() : up;
    int fd = sysCalls().openat(AT_FDCWD, top.isEmpty() ? "." : top.withoutSlash().constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return refused("cannot be opened:", errno);
    struct stat st {};
    if (shared) {
        const int next = openFolderAt(fd, ".Trash");
        const int error = errno;
        ::close(fd);
        fd = next;
        if (fd < 0)
            return refused("cannot be opened:", error);
        // Anyone could have made a shared .Trash that is not sticky: it is no trash of this user's.
        if (sysCalls().fstat(fd, &st) != 0 || !(st.st_mode & S_ISVTX)) {
            ::close(fd);
            return refused("is not under a sticky .Trash:", EPERM);
        }
    }
    const int trashFd = openFolderAt(fd, last.constData());
    const int error = errno;
    ::close(fd);
    if (trashFd < 0)
        return refused("cannot be opened:", error);
    auto handle = std::make_shared<const FolderHandle>(trashFd, path);
    if (sysCalls().fstat(trashFd, &st) != 0 || st.st_uid != uid)
        return refused("is not this user's own folder:", EPERM);
    return handle;
}

void addEntry(Plan& plan, const std::shared_ptr<const FolderHandle>& folder, const QByteArray& name)
{
    PlanItem item;
    item.parent = folder;
    item.name = name;
    item.info = statEntryAt(folder->fd(), name);
    item.path = folder->path() / name;
    if (!item.info.exists) {
        plan.ended.append(goneAtLook(item.path));
        return;
    }
    if (item.info.isDirectory && !item.info.mountRoot) {
        item.tree = true;
        item.path = item.path.withSlash();
    } else if (item.info.mountRoot) {
        plan.ended.append(refusal(item.path, mountPointReason(), item.info.isDirectory));
        return;
    }
    plan.items.append(item);
}

} // namespace

Plan planMarked(const std::shared_ptr<const FolderHandle>& folder, const QList<MarkedName>& marked)
{
    Plan plan;
    for (const MarkedName& m : marked) {
        PlanItem item;
        item.parent = folder;
        item.name = m.name;
        item.path = folder->path() / m.name;
        item.info = statEntryAt(folder->fd(), m.name);
        if (!item.info.exists) {
            // Whatever is put under the name later was never chosen.
            plan.ended.append(goneAtLook(item.path));
            continue;
        }
        if (m.inode != 0 && item.info.inode != m.inode) {
            // Replaced since it was listed: the file the user marked is the one pinned.
            item.info.inode = m.inode;
            item.info.links = 1;
        }
        plan.items.append(item);
    }
    return plan;
}

Plan planFolder(const NativePath& folder, FolderId listed)
{
    Plan plan;
    PlanItem item;
    item.path = folder.withSlash();
    item.tree = true;
    const NativePath up = item.path.parent();
    item.name = item.path.withoutSlash().fileName().bytes();
    if (!up.isEmpty() && !isVolumeRoot(item.path)) {
        FolderHandle parent = openFolderNoFollow(up);
        if (parent.isOpen()) {
            item.info = statEntryAt(parent.fd(), item.name);
            item.parent = std::make_shared<const FolderHandle>(std::move(parent));
        }
    } else {
        item.info = statEntry(item.path);
    }
    if (!item.info.exists || !item.info.isDirectory) {
        plan.ended.append(untouched(item.path, changedReason(), true));
        return plan;
    }
    if (listed.isValid() && !(item.folderId() == listed)) {
        plan.ended.append(untouched(item.path, changedReason(), true));
        return plan;
    }
    plan.items.append(item);
    return plan;
}

Plan planPaths(const QList<NativePath>& paths, bool recursive)
{
    Plan plan;
    SysCalls& sys = sysCalls();
    NativePath lastNamed;
    std::shared_ptr<const FolderHandle> lastFolder;
    QString lastPseudo; // of the last folder: 5,000 files named in one folder ask its file system once
    QSet<QByteArray> seen;
    for (const NativePath& named : paths) {
        // "dir/" and "dir" alike; a link named with a closing "/" is still the link, never its folder.
        const NativePath bare = named.withoutSlash();
        const QByteArray last = bare.fileName().bytes();
        if (bare.isEmpty()) {
            plan.ended.append(refusal(named, systemReason(ENOENT)));
            continue;
        }
        if (last == "." || last == "..") {
            plan.ended.append(refusal(named, PlanText::tr("refusing to erase \".\" or \"..\"")));
            continue;
        }
        // The folders on the way are taken as the shell takes them (links followed); the last
        // name never is.  The folder is held open from here on, so it cannot be swapped.
        const NativePath up = bare.parent().isEmpty() ? NativePath("./") : bare.parent();
        // Paths named in one folder share one descriptor of it: 5,000 files, one folder held.
        std::shared_ptr<const FolderHandle> folder;
        if (lastFolder && lastNamed == up)
            folder = lastFolder;
        if (!folder) {
            const int fd = sys.openat(AT_FDCWD, up.withoutSlash().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) {
                plan.ended.append(refusal(named, systemReason(errno)));
                continue;
            }
            folder = std::make_shared<const FolderHandle>(fd, resolveFolder(up));
            lastFolder = folder;
            lastNamed = up;
            lastPseudo = pseudoFileSystemOf(*folder);
        }
        if (!lastPseudo.isEmpty()) {
            plan.ended.append(refusal(named, pseudoFileSystemReason(lastPseudo)));
            continue;
        }
        const NativePath path = folder->path() / last;
        const EntryInfo info = statEntryAt(folder->fd(), last);
        if (!info.exists) {
            plan.ended.append(refusal(named, systemReason(errno == 0 ? ENOENT : errno)));
            continue;
        }
        // The same file named twice is one item (other names of it are grouped by the run).
        if (seen.contains(path.bytes()))
            continue;
        seen.insert(path.bytes());
        PlanItem item{path, folder, last, info, false};
        if (!info.isDirectory) {
            if (info.mountRoot)
                plan.ended.append(refusal(path, mountPointReason()));
            else
                plan.items.append(item);
            continue;
        }
        item.path = path.withSlash();
        item.tree = true;
        if (!recursive)
            plan.ended.append(
                refusal(named, PlanText::tr("is a folder; erase it and everything in it with --recursive")));
        else if (info.mountRoot || isVolumeRoot(item.path))
            plan.ended.append(refusal(named, PlanText::tr("is the root folder of a volume and is never erased"
                                                          "; name what is in it instead")));
        else
            plan.items.append(item);
    }
    return plan;
}

Plan planTrash(const QList<NativePath>& trashFolders, uid_t uid)
{
    Plan plan;
    for (const NativePath& trashPath : trashFolders) {
        const std::shared_ptr<const FolderHandle> trash = openTrashFolder(trashPath, uid);
        if (!trash)
            continue;
        for (const char* part : {"files", "expunged", "info"}) {
            // A part that is a link is not followed: it is no trash of ours.
            const int fd = openFolderAt(trash->fd(), part);
            if (fd < 0) {
                if (errno != ENOENT)
                    qCWarning(lcErase).noquote() << "trash:" << (trash->path() / QByteArray(part)).quotedText()
                                                 << "is not entered:" << systemReason(errno);
                continue;
            }
            const auto folder = std::make_shared<const FolderHandle>(fd, trash->path() / QByteArray(part));
            const FolderListing listing = listFolderAt(*folder);
            if (!listing.ok)
                qCWarning(lcErase).noquote() << "trash:" << folder->path().quotedText() << "cannot be read";
            // Another file system mounted in the trash is never entered: it is refused with a reason.
            for (const QList<NativePath>* names : {&listing.files, &listing.subfolders, &listing.otherMounts})
                for (const NativePath& entry : *names)
                    addEntry(plan, folder, entry.withoutSlash().fileName().bytes());
        }
        if (statEntryAt(trash->fd(), "directorysizes").exists)
            addEntry(plan, trash, "directorysizes");
    }
    return plan;
}

void countPlan(Plan& plan, EraseRun& run, const std::function<void()>& folderDone)
{
    PlanCounts& c = plan.counts;
    c = {};
    run.forgetChosen();
    const auto countFile = [&](const EntryInfo& info) {
        addCapped(c.files, 1);
        run.noteChosen(info);
        // Links and special entries are removed as names: no bytes of theirs are written.
        if (info.isRegular && !info.mountRoot)
            addCapped(c.bytes, info.length);
    };
    for (const PlanItem& item : std::as_const(plan.items)) {
        if (!item.tree) {
            countFile(item.info);
            continue;
        }
        addCapped(c.trees, 1);
        FolderVisitor counting;
        counting.enterSubfolder = [&](const NativePath&) { addCapped(c.subfolders, 1); };
        counting.file = [&](const FolderHandle& dir, const NativePath& file) {
            countFile(statEntryAt(dir.fd(), file.fileName().bytes()));
            return true;
        };
        if (folderDone)
            counting.leave = [&](const FolderHandle*, const FolderHandle&) { folderDone(); };
        walkFolderIn(item.parent.get(), item.path, WalkOrder::SubfoldersFirst, counting, item.folderId());
    }
}

} // namespace dravik
