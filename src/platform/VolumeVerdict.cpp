/*
 * Works out how far overwriting a file reaches on the volume that holds a folder.
 * volumeVerdictOf() lets volumeFactsOf() gather the facts from the mount table, statfs, sysfs,
 * inode flags and extent maps, and hands them to judgeVolume(), which works on those facts alone
 * and takes the first rule that fits. The kind of disk comes from two functions that call each
 * other down a stack of devices until they meet a plain one. fileExtents() and overwritesInPlace()
 * answer for a single open file instead.
 */
#include "platform/VolumeVerdict.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace dravik {

namespace {

// The translation context of the texts below.
class VolumeVerdictText {
    Q_DECLARE_TR_FUNCTIONS(VolumeVerdict)
};

// Files whose extents are looked at for sharing: enough to notice reflinked copies, few enough
// for a folder of a million files to open at once.
constexpr int FilesProbedForSharing = 64;
constexpr int DeviceDepth = 8; // loop over dm over loop ...

// Undoes the octal escapes that the mount table uses for blanks and backslashes: "/mnt/my\040disk"
// becomes "/mnt/my disk". It must run after a line has been split at its spaces, or a blank in a
// path would make an extra field.
QByteArray unescapeOctal(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash; where they do not parse as octal, the
        // backslash is copied like any other character.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int value = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3) {
                out += static_cast<char>(value);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool isOneOf(const QByteArray& type, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (type == n)
            return true;
    return false;
}

QByteArray typeFromMagic(long magic)
{
    // A magic number with its top bit set, such as 0xFF534D42, can arrive sign-extended in a
    // signed field; the mask brings it back to 32 bits so that it matches its case.
    switch (static_cast<unsigned long>(magic) & 0xffffffffUL) {
    // ext2 and ext3 carry the same number, so "ext4" stands for all three here.
    case 0xEF53:
        return "ext4";
    case 0x58465342:
        return "xfs";
    case 0x9123683E:
        return "btrfs";
    case 0x01021994:
        return "tmpfs";
    case 0x858458f6:
        return "ramfs";
    case 0x6969:
        return "nfs";
    case 0xFF534D42:
        return "cifs";
    case 0xFE534D42:
        return "smb3";
    // A fuseblk mount reports this number too, so without a row from the mount table it is judged
    // like any other FUSE mount.
    case 0x65735546:
        return "fuse";
    case 0x794c7630:
        return "overlay";
    case 0x2fc12fc1:
        return "zfs";
    case 0xca451a4e:
        return "bcachefs";
    case 0xF2F52010:
        return "f2fs";
    default:
        return {};
    }
}

// Reads a sysfs attribute, trimmed because the kernel ends its values with a newline. A missing or
// unreadable file gives the same empty result as an empty one, which the callers treat as not
// known.
QByteArray readSmall(const QByteArray& path)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(4096).trimmed();
}

// Declared ahead because the two functions call each other: a stacked device leads back to
// kindOfNumber() for what lies under it.
DeviceKind kindOfSysDevice(const QByteArray& sysRoot, QByteArray dir, int depth);

DeviceKind kindOfNumber(const QByteArray& sysRoot, unsigned major, unsigned minor, int depth)
{
    // Ends a chain of devices that is too long or leads back to itself: depth 8 is still looked
    // at, depth 9 is Unknown.
    if (depth > DeviceDepth)
        return DeviceKind::Unknown;
    const QByteArray link = sysRoot + "/dev/block/" + QByteArray::number(major) + ':' + QByteArray::number(minor);
    // The entry, "8:1" for instance, is a link. It has to be resolved because kindOfSysDevice()
    // finds a partition's disk by cutting the last part off the path. An empty result means that
    // there is no such device.
    const QString real = QFileInfo(QString::fromLocal8Bit(link)).canonicalFilePath();
    if (real.isEmpty())
        return DeviceKind::Unknown;
    return kindOfSysDevice(sysRoot, real.toLocal8Bit(), depth);
}

// dir: the device's folder in sysfs (".../block/sda/sda1").
DeviceKind kindOfSysDevice(const QByteArray& sysRoot, QByteArray dir, int depth)
{
    // A partition is the disk it lies on.
    if (QFileInfo::exists(QString::fromLocal8Bit(dir + "/partition"))) {
        // The attributes read below belong to the whole disk, one level up: ".../block/sda/sda1"
        // becomes ".../block/sda".
        const qsizetype slash = dir.lastIndexOf('/');
        if (slash > 0)
            dir = dir.left(slash);
    }
    const QByteArray name = dir.mid(dir.lastIndexOf('/') + 1);
    // A loop device is the device that holds its backing file.
    if (name.startsWith("loop")) {
        const QByteArray backing = readSmall(dir + "/loop/backing_file");
        struct stat st {};
        // The backing file is known only by its path; when that no longer leads to a file, nothing
        // can be said of the disk.
        if (backing.isEmpty() || ::stat(backing.constData(), &st) != 0)
            return DeviceKind::Unknown;
        // st_dev is the device of the file system that holds the backing file. Where that number
        // is anonymous, as on btrfs, sysfs has no entry for it and the answer is Unknown.
        return kindOfNumber(sysRoot, ::major(st.st_dev), ::minor(st.st_dev), depth + 1);
    }
    // Device-mapper and md devices are the devices under them: flash when any of them is.
    const QDir slaves(QString::fromLocal8Bit(dir + "/slaves"));
    // A missing or empty folder means that nothing lies beneath, and the device is judged by its
    // own attributes further down.
    const QStringList under = slaves.exists() ? slaves.entryList(QDir::Dirs | QDir::NoDotAndDotDot) : QStringList();
    if (!under.isEmpty()) {
        bool allSpinning = true;
        for (const QString& s : under) {
            const QByteArray number = readSmall(sysRoot + "/class/block/" + s.toLocal8Bit() + "/dev");
            const qsizetype colon = number.indexOf(':');
            DeviceKind k = DeviceKind::Unknown;
            if (colon > 0)
                k = kindOfNumber(sysRoot, number.left(colon).toUInt(), number.mid(colon + 1).toUInt(), depth + 1);
            if (k == DeviceKind::Flash)
                return DeviceKind::Flash;
            // Spinning needs every device underneath to be Spinning: one spinning disk beside one
            // that cannot be told makes the whole Unknown. The loop still goes on, as a later one
            // may be flash.
            allSpinning = allSpinning && k == DeviceKind::Spinning;
        }
        return allSpinning ? DeviceKind::Spinning : DeviceKind::Unknown;
    }
    // SD and eMMC cards, and removable drives (USB sticks often claim to rotate), are flash.
    if (name.startsWith("mmcblk") || readSmall(dir + "/removable") == "1")
        return DeviceKind::Flash;
    const QByteArray rotational = readSmall(dir + "/queue/rotational");
    if (rotational == "1")
        return DeviceKind::Spinning;
    if (rotational == "0")
        return DeviceKind::Flash;
    return DeviceKind::Unknown;
}

// A file whose extents cannot be listed counts as not shared.
bool hasSharedExtents(int fd)
{
    const std::optional<QList<FileExtent>> extents = fileExtents(fd);
    return extents && std::any_of(extents->cbegin(), extents->cend(), [](const FileExtent& e) { return e.shared; });
}

// Samples the regular files directly in the folder and stops at the first one that shares blocks.
// A false therefore means that none was found, not that there is none.
bool folderHasSharedExtents(int dirfd)
{
    // closedir() also closes the descriptor given to fdopendir(), so it gets a duplicate and the
    // caller's dirfd stays open. The two share one read position, which the listing moves.
    const int copy = ::dup(dirfd);
    if (copy < 0)
        return false;
    DIR* d = ::fdopendir(copy);
    if (!d) {
        ::close(copy);
        return false;
    }
    bool shared = false;
    int probed = 0;
    while (!shared && probed < FilesProbedForSharing) {
        const dirent* e = ::readdir(d);
        if (!e)
            break;
        // Some file systems do not tell the type in the listing; for those entries the fstat below
        // decides.
        if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN)
            continue;
        // An entry of unknown type may be a FIFO or a link, and a name can change hands after the
        // listing: O_NONBLOCK keeps the open from waiting for a writer, and O_NOFOLLOW refuses a
        // link.
        const int fd = ::openat(dirfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            // Only files that were opened and found regular use up the limit.
            ++probed;
            shared = hasSharedExtents(fd);
        }
        ::close(fd);
    }
    ::closedir(d);
    return shared;
}

// The folders that sync programs keep at the top of what they sync.
bool insideCloudSyncedFolder(const NativePath& folder, const NativePath& mountPoint)
{
    static const char* const markers[] = {".dropbox",  ".dropbox.cache",   ".nextcloudsync.log", ".owncloudsync.log",
                                          ".stfolder", ".sync_journal.db", ".tresorit"};
    NativePath probe = folder.withSlash();
    const NativePath stop = mountPoint.withSlash();
    // Climbs from the folder towards the mount point and looks for the markers at each level,
    // since they lie at the top of the synced tree and the folder may be deep inside it. The count
    // bounds the climb.
    for (int level = 0; level < 64 && !probe.isEmpty(); ++level) {
        for (const char* m : markers) {
            struct stat st {};
            // lstat accepts any kind of entry, even a link that leads nowhere.
            if (::lstat((probe.withSlash() + m).constData(), &st) == 0)
                return true;
        }
        // Tested after the markers, so the mount point's own folder is searched as well.
        if (probe == stop || probe == NativePath("/"))
            break;
        probe = probe.parent();
    }
    return false;
}

QString fsName(const VolumeFacts& f)
{
    //: Stands for the file system's name ("ext4") at the start of a volume's line.
    return f.fsType.isEmpty() ? VolumeVerdictText::tr("an unknown file system") : QString::fromLocal8Bit(f.fsType);
}

// The file system with the kind of disk under it, where it is known: "ext4 on a spinning disk".
QString onDevice(const QString& fileSystem, DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::Spinning:
        //: %1: the file system ("ext4", "btrfs (copy-on-write)").
        return VolumeVerdictText::tr("%1 on a spinning disk").arg(fileSystem);
    case DeviceKind::Flash:
        //: %1: the file system ("ext4", "btrfs (copy-on-write)").
        return VolumeVerdictText::tr("%1 on an SSD or flash drive").arg(fileSystem);
    case DeviceKind::Unknown:
        break;
    }
    return fileSystem;
}

} // namespace

// Skips a line that does not fit and keeps the rows in the order of the text, on which
// mountHolding() relies to tell which of two mounts lies on top.
QList<MountRow> parseMountInfo(const QByteArray& text)
{
    QList<MountRow> rows;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // 36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw,errors=continue
        const qsizetype dash = fields.indexOf("-");
        // The number of optional fields before the dash varies, so what follows is counted from
        // the dash. In the sample it stands at 7, the type at 8 and the source at 9. Six fixed
        // fields come before it, and the type and source must come after it.
        if (fields.size() < 7 || dash < 6 || dash + 3 > fields.size())
            continue;
        MountRow r;
        bool okId = false, okParent = false;
        r.mountId = fields[0].toInt(&okId);
        r.parentId = fields[1].toInt(&okParent);
        const qsizetype colon = fields[2].indexOf(':');
        if (!okId || !okParent || colon < 0)
            continue;
        r.major = fields[2].left(colon).toUInt();
        r.minor = fields[2].mid(colon + 1).toUInt();
        r.root = unescapeOctal(fields[3]);
        r.mountPoint = NativePath(unescapeOctal(fields[4]));
        r.mountOptions = fields[5];
        r.fsType = fields[dash + 1];
        r.source = unescapeOctal(fields[dash + 2]);
        r.superOptions = dash + 3 < fields.size() ? fields[dash + 3] : QByteArray();
        rows.append(r);
    }
    return rows;
}

// The deepest mount point that holds the path wins: for "/home/a/x", a row for "/home/a" beats
// "/home" and "/". The result points into rows, so it is valid only while that list lives
// unchanged; it is null when no row holds the path.
const MountRow* mountHolding(const QList<MountRow>& rows, const NativePath& path)
{
    const QByteArray p = path.withoutSlash().isEmpty() ? QByteArray("/") : path.withoutSlash().bytes();
    const MountRow* best = nullptr;
    qsizetype bestLength = -1;
    for (const MountRow& r : rows) {
        const QByteArray m = r.mountPoint.bytes();
        // A slash must follow the matching part, or "/mnt/data2" would count as lying in
        // "/mnt/data". The root is tested apart because it already ends in one.
        const bool holds = m == "/" || p == m || (p.startsWith(m) && p.size() > m.size() && p[m.size()] == '/');
        // The root counts as 0, less than any other mount point but more than the starting -1, so
        // it is chosen when nothing deeper fits.
        const qsizetype length = m == "/" ? 0 : m.size();
        // The later row of the same mount point is mounted over the earlier one.
        if (holds && length >= bestLength) {
            best = &r;
            bestLength = length;
        }
    }
    return best;
}

// Finds the value of a "key=value" entry in a comma-separated list. The key must begin the entry
// and be followed by "=", so "data" does not match "metadata=1". An absent key and an empty value
// give the same empty result.
QByteArray mountOption(const QByteArray& options, const QByteArray& key)
{
    for (const QByteArray& o : options.split(',')) {
        if (o.startsWith(key + '='))
            return o.mid(key.size() + 1);
    }
    return {};
}

// The order of the rules carries meaning, as the first that fits returns. Copies kept elsewhere
// come before anything about the local disk, and the kind of disk is weighed only once the file
// system is known to write in place. A new file system must be added to the right list, or it ends
// as Unknown.
VolumeVerdict judgeVolume(const VolumeFacts& f)
{
    const QByteArray t = f.fsType;
    const QString name = fsName(f);
    VolumeVerdict v;
    const auto set = [&v](EraseReach reach, const QString& line) {
        v.reach = reach;
        v.line = line;
    };

    if (isOneOf(t, {"tmpfs", "ramfs"})) {
        set(EraseReach::MemoryOnly,
            VolumeVerdictText::tr("%1 (memory only): nothing here reaches a disk"
                                  "; the files live in memory, and in swap if the system uses it.")
                .arg(name));
        return v;
    }
    if (f.cloudSyncedFolder) {
        set(EraseReach::Remote,
            VolumeVerdictText::tr("%1, in a folder synced to a cloud service: the service and the other synced "
                                  "devices keep copies the erase cannot reach.")
                .arg(name));
        return v;
    }
    // The FUSE types named here must be caught before the general FUSE rule below, which would
    // report them as Remote.
    if (isOneOf(t, {"overlay", "aufs", "unionfs", "ecryptfs", "shiftfs", "fuse.mergerfs", "fuse.unionfs",
                    "fuse.unionfs-fuse", "fuse.gocryptfs", "fuse.encfs", "fuse.cryfs", "fuse.bindfs"})) {
        set(EraseReach::Stacked,
            VolumeVerdictText::tr("%1 (stacked on another file system): the erase reaches the upper layer only"
                                  "; files of a lower layer are not touched.")
                .arg(name));
        return v;
    }
    if (isOneOf(t, {"nfs",
                    "nfs4",
                    "cifs",
                    "smb3",
                    "smbfs",
                    "9p",
                    "ceph",
                    "glusterfs",
                    "afs",
                    "lustre",
                    "davfs",
                    "virtiofs",
                    "fuse.sshfs",
                    "fuse.rclone",
                    "fuse.s3fs",
                    "fuse.gcsfuse",
                    "fuse.onedriver",
                    "fuse.google-drive-ocamlfuse",
                    "fuse.dropbox",
                    "fuse.pcloud",
                    "fuse.davfs2",
                    "fuse.gvfsd-fuse"})) {
        set(EraseReach::Remote,
            VolumeVerdictText::tr("%1 (network or cloud): the server keeps the files and may keep copies or snapshots "
                                  "the erase cannot reach.")
                .arg(name));
        return v;
    }
    // fuseblk is let through: it is a FUSE file system on a block device, and the list of those
    // that write in place has it.
    if (t.startsWith("fuse") && t != "fuseblk") {
        set(EraseReach::Remote, VolumeVerdictText::tr("%1 (FUSE): a program behind it stores the files and may keep "
                                                      "copies the erase cannot reach.")
                                    .arg(name));
        return v;
    }
    const bool copyOnWrite = isOneOf(t, {"btrfs", "zfs", "bcachefs"});
    const bool logStructured = isOneOf(t, {"f2fs", "nilfs2"});
    // Switching copy-on-write off for the folder lets btrfs, zfs and bcachefs go on to the later
    // rules; f2fs and nilfs2 stop here whatever that flag says.
    if ((copyOnWrite && !f.folderNoCow) || logStructured) {
        const QString kind = logStructured ? VolumeVerdictText::tr("%1 (log-structured)").arg(name)
                                           : VolumeVerdictText::tr("%1 (copy-on-write)").arg(name);
        set(EraseReach::CopyOnWrite, VolumeVerdictText::tr("%1: the overwrite goes to new blocks"
                                                           "; the old ones stay on the disk until they are reused.")
                                             .arg(onDevice(kind, f.device)) +
                                         QStringLiteral("  ") +
                                         VolumeVerdictText::tr("Full-disk encryption protects them."));
        return v;
    }
    // volumeFactsOf() looks for sharing only on xfs and ocfs2. Both are in the list of file
    // systems that write in place, so this test has to come before it.
    if (f.sharedExtents) {
        set(EraseReach::CopyOnWrite,
            VolumeVerdictText::tr("%1: files here share blocks with copies (reflinks): their overwrite goes to new "
                                  "blocks and the shared old ones stay.")
                .arg(onDevice(name, f.device)));
        return v;
    }
    // copyOnWrite can be true here only with the folder's flag set, since the rule above has
    // returned for the rest.
    const bool inPlace =
        copyOnWrite || isOneOf(t, {"ext2", "ext3", "ext4", "xfs", "jfs", "reiserfs", "vfat", "msdos", "exfat", "ntfs",
                                   "ntfs3", "fuseblk", "hfs", "hfsplus", "udf", "minix", "ocfs2", "gfs2"});
    if (!inPlace) {
        set(EraseReach::Unknown, VolumeVerdictText::tr("%1: Dravik does not know how this file system stores data"
                                                       "; the erase may not reach every copy.")
                                     .arg(name));
        return v;
    }
    // Comes before the journal rule, so ext4 with data=journal on an SSD is reported as Flash, not
    // as JournalCopies.
    if (f.device == DeviceKind::Flash) {
        set(EraseReach::Flash, VolumeVerdictText::tr("%1: flash keeps old cells the erase cannot reach"
                                                     "; full-disk encryption protects them.")
                                   .arg(onDevice(name, f.device)));
        return v;
    }
    // With data=journal, file contents and not just metadata pass through the journal, so a second
    // copy exists outside the file's own blocks.
    if (isOneOf(t, {"ext3", "ext4"}) && mountOption(f.superOptions, "data") == "journal") {
        set(EraseReach::JournalCopies,
            VolumeVerdictText::tr("%1: the erase overwrites the files' blocks, but old contents may stay in the "
                                  "journal for a while.")
                .arg(onDevice(VolumeVerdictText::tr("%1 with data=journal").arg(name), f.device)));
        return v;
    }
    const QString where =
        onDevice(copyOnWrite ? VolumeVerdictText::tr("%1 (copy-on-write switched off in this folder)").arg(name) : name,
                 f.device);
    const bool diskKnown = f.device != DeviceKind::Unknown;
    // Two questions, whether copy-on-write was switched off and whether the disk is known, give
    // four whole sentences. Each keeps its %1 until the last set() fills in the file system and
    // disk.
    QString line;
    if (!copyOnWrite && diskKnown)
        line = VolumeVerdictText::tr("%1: the erase overwrites the files' own blocks.");
    else if (diskKnown)
        line = VolumeVerdictText::tr("%1: the erase overwrites the files' own blocks, except blocks a snapshot still "
                                     "shares.");
    else if (!copyOnWrite)
        line = VolumeVerdictText::tr("%1: the erase overwrites the files' own blocks (the kind of disk could not be "
                                     "told"
                                     "; on flash, old cells may keep the data).");
    else
        line = VolumeVerdictText::tr("%1: the erase overwrites the files' own blocks, except blocks a snapshot still "
                                     "shares (the kind of disk could not be told"
                                     "; on flash, old cells may keep the data).");
    set(EraseReach::OwnBlocks, line.arg(where));
    return v;
}

DeviceKind deviceKindOf(unsigned major, unsigned minor, const QByteArray& sysRoot)
{
    return kindOfNumber(sysRoot, major, minor, 0);
}

// Gathers each fact by itself: a step that fails leaves its field as it was initialised and the
// later steps still run, so even a folder that cannot be opened gets a verdict.
VolumeFacts volumeFactsOf(const NativePath& folder)
{
    VolumeFacts f;
    NativePath real = folder.withoutSlash().isEmpty() ? NativePath("/") : folder.withoutSlash();
    // The mount table lists resolved paths, so a folder reached through a link could otherwise be
    // matched to the wrong mount. If resolving fails, the path is used as given. realpath()
    // allocates its result, which has to be freed.
    if (char* r = ::realpath(real.constData(), nullptr)) {
        real = NativePath(QByteArray(r));
        std::free(r);
    }
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    QList<MountRow> rows;
    if (table.open(QIODevice::ReadOnly))
        rows = parseMountInfo(table.readAll());
    // Points into rows, which must stay unchanged as long as row is used.
    const MountRow* row = mountHolding(rows, real);

    struct statfs sfs {};
    const bool haveStatfs = ::statfs(real.constData(), &sfs) == 0;
    // The mount table is preferred because it gives the full type, such as "fuse.sshfs", on which
    // the rules of judgeVolume() depend; the magic number would say only "fuse".
    if (row) {
        f.fsType = row->fsType;
        f.superOptions = row->superOptions;
        f.source = row->source;
        f.mountPoint = row->mountPoint;
    } else if (haveStatfs) {
        f.fsType = typeFromMagic(static_cast<long>(sfs.f_type));
    }
    if (!haveStatfs)
        qCWarning(lcVolumes).noquote() << "statfs:" << real.quotedText() << "failed:" << systemReason(errno);

    if (row && row->major != 0) {
        f.device = deviceKindOf(row->major, row->minor);
    } else if (row && row->source.startsWith("/dev/")) {
        // Btrfs and others show an anonymous device number: the source names the real one.
        struct stat st {};
        // st_rdev is the number of the device that the node stands for; st_dev would be that of
        // the file system holding the node. A source that is not a block device leaves the kind as
        // it was.
        if (::stat(row->source.constData(), &st) == 0 && S_ISBLK(st.st_mode))
            f.device = deviceKindOf(::major(st.st_rdev), ::minor(st.st_rdev));
    }

    const int dirfd = ::open(real.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd >= 0) {
        int flags = 0;
        // A file system without these flags fails the call, and folderNoCow keeps its initial
        // value.
        if (::ioctl(dirfd, FS_IOC_GETFLAGS, &flags) == 0)
            f.folderNoCow = (flags & FS_NOCOW_FL) != 0;
        if (isOneOf(f.fsType, {"xfs", "ocfs2"}))
            f.sharedExtents = folderHasSharedExtents(dirfd);
        ::close(dirfd);
    }
    // Needs the mount point found above; without one the climb goes up to the root.
    f.cloudSyncedFolder = insideCloudSyncedFolder(real, f.mountPoint.isEmpty() ? NativePath("/") : f.mountPoint);
    return f;
}

VolumeVerdict volumeVerdictOf(const NativePath& folder)
{
    return judgeVolume(volumeFactsOf(folder));
}

// Lists the file's extents in file order, up to 64 with each call, every batch starting where the
// last extent ended. No value means that a call failed, even after earlier batches succeeded; an
// empty list means that the file has no extents, as when it is empty.
std::optional<QList<FileExtent>> fileExtents(int fd)
{
    constexpr unsigned Batch = 64;
    // The kernel writes the extents straight behind the header, so one aligned buffer holds the
    // header and room for a full batch.
    alignas(struct fiemap) char storage[sizeof(struct fiemap) + Batch * sizeof(struct fiemap_extent)];
    QList<FileExtent> out;
    quint64 from = 0;
    for (;;) {
        // Cleared for each batch because the kernel has written its answer into the same storage.
        // This also leaves the request flags at 0: the file is not flushed first, and data still
        // waiting for its blocks is reported as delayed.
        std::fill(std::begin(storage), std::end(storage), 0);
        auto* map = reinterpret_cast<struct fiemap*>(storage);
        map->fm_start = from;
        // Shortened by the start, so that the range ends at the largest allowed offset and does
        // not run past it.
        map->fm_length = FIEMAP_MAX_OFFSET - from;
        map->fm_extent_count = Batch;
        if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0)
            return std::nullopt;
        if (map->fm_mapped_extents == 0)
            return out;
        for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
            const struct fiemap_extent& e = map->fm_extents[i];
            // An extent with one of these flags has no settled place on the disk, shares its
            // blocks, or does not hold the file's bytes there as they are. Preallocated extents
            // that were never written are not among them and count as placed.
            constexpr quint32 Unplaced = FIEMAP_EXTENT_UNKNOWN | FIEMAP_EXTENT_DELALLOC | FIEMAP_EXTENT_DATA_INLINE |
                                         FIEMAP_EXTENT_DATA_TAIL | FIEMAP_EXTENT_NOT_ALIGNED | FIEMAP_EXTENT_SHARED |
                                         FIEMAP_EXTENT_ENCODED | FIEMAP_EXTENT_DATA_ENCRYPTED;
            out.append({e.fe_logical, e.fe_physical, e.fe_length, (e.fe_flags & Unplaced) == 0,
                        (e.fe_flags & FIEMAP_EXTENT_SHARED) != 0});
            if (e.fe_flags & FIEMAP_EXTENT_LAST)
                return out;
            // The next batch begins right behind this extent: one at 8192 with 4096 bytes gives
            // 12288. A hole after it does no harm, as the kernel goes on to the next extent.
            from = e.fe_logical + e.fe_length;
        }
    }
}

// Says yes only for a type on its short list, and no when the type cannot be read. ext2 and ext3
// pass as well, since they share ext4's magic number. It looks at the type alone; whether the file
// shares blocks is for fileExtents() to tell.
bool overwritesInPlace(int fd)
{
    struct statfs st {};
    if (::fstatfs(fd, &st) != 0)
        return false;
    const QByteArray type = typeFromMagic(static_cast<long>(st.f_type));
    return type == "ext4" || type == "xfs";
}

} // namespace dravik
