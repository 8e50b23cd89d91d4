#pragma once
// What an erase can reach on the volume of a folder: the file system, how it writes (in place,
// through a data journal, copy-on-write, in memory, over the network, stacked on another) and the
// kind of device under it.  The judgement is a plain function of facts; the facts come from the
// mount table, statfs, sysfs and the file system's own flags, read by volumeVerdictOf.
#include "platform/NativePath.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace dravik {

// One line of /proc/self/mountinfo.
struct MountRow {
    int mountId = 0;
    int parentId = 0;
    unsigned major = 0;
    unsigned minor = 0;
    QByteArray root;         // the part of the file system mounted here
    NativePath mountPoint;   // ends without "/" except for "/" itself
    QByteArray mountOptions; // per mount: "rw,relatime"
    QByteArray fsType;       // "ext4", "fuse.sshfs"
    QByteArray source;       // "/dev/sda1", "server:/export"
    QByteArray superOptions; // per file system: "rw,data=ordered"
};

// Parses the text of /proc/self/mountinfo; lines that do not parse are left out.  Octal escapes
// (\040 for a blank) in paths are undone.
QList<MountRow> parseMountInfo(const QByteArray& text);

// The row of the mount that holds the path: the longest mount point that is a prefix of it, the
// later row where several are mounted on the same point.  Null when none holds it.
const MountRow* mountHolding(const QList<MountRow>& rows, const NativePath& path);

// The value of one option ("data" in "rw,data=journal" gives "journal"); empty when absent.
QByteArray mountOption(const QByteArray& options, const QByteArray& key);

// What the erase reaches, from best to worst known.
enum class EraseReach {
    OwnBlocks,     // the overwrite lands on the file's own blocks
    JournalCopies, // it does, but the data journal may hold old contents for a while
    CopyOnWrite,   // the overwrite goes to new blocks; the old ones stay
    Flash,         // the device remaps writes: old cells may keep the data
    MemoryOnly,    // nothing reaches a disk
    Remote,        // another machine (or a sync program) holds the data and may keep copies
    Stacked,       // a file system over another: the lower layer is not touched
    Unknown,       // nothing is known about how this file system writes
};

enum class DeviceKind { Unknown, Spinning, Flash };

struct VolumeFacts {
    QByteArray fsType;       // from the mount table, or the statfs magic when there is none
    QByteArray superOptions; // the file system's options ("data=journal")
    QByteArray source;
    NativePath mountPoint;
    DeviceKind device = DeviceKind::Unknown;
    bool folderNoCow = false;       // the folder carries FS_NOCOW_FL: files made there are not copy-on-write
    bool sharedExtents = false;     // a file in the folder shares extents with another (reflink)
    bool cloudSyncedFolder = false; // a sync program's folder (Dropbox, Nextcloud ...)
};

struct VolumeVerdict {
    EraseReach reach = EraseReach::Unknown;
    QString line; // the one plain line the window and the script mode show
};

// The judgement itself, from facts alone.
VolumeVerdict judgeVolume(const VolumeFacts& facts);

// The kind of block device behind major:minor: a partition is judged by its disk, a device-mapper
// or md device by the devices under it (flash when any is), a loop device by the device that holds
// its backing file.  sysRoot is "/sys" but for tests.
DeviceKind deviceKindOf(unsigned major, unsigned minor, const QByteArray& sysRoot = "/sys");

// Reads the facts of the folder's volume from the system (mount table, statfs, sysfs, the
// folder's flags, the extents of a few of its files).
VolumeFacts volumeFactsOf(const NativePath& folder);
VolumeVerdict volumeVerdictOf(const NativePath& folder);

// Where a file's data lies on its device: byte ranges of the file and of the device.
struct FileExtent {
    quint64 logical = 0;
    quint64 physical = 0;
    quint64 length = 0;
    bool placed = true;  // false: not yet given blocks, kept in the inode, or shared with other files
    bool shared = false; // its blocks are shared with other files (a reflink or snapshot)
};
// The file's extents (FIEMAP), in order; nullopt where the file system cannot tell (errno set).
std::optional<QList<FileExtent>> fileExtents(int fd);
// True for the file systems that overwrite a file's blocks where they lie (ext2/3/4, XFS).
bool overwritesInPlace(int fd);

} // namespace dravik
