// What the erase reaches on a volume: the judgement from rows of a mount table, the device found
// through a sysfs tree built in the test, and real volumes made in the test (ext4 loop images in
// two journal modes, tmpfs, Btrfs, XFS with a reflinked copy, an overlay).
#include "platform/VolumeVerdict.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

using namespace dravik;
using dravik::test::TempFolder;

namespace {

// ------------------------------------------------------------------ the mount table

TEST(MountTable, RowsAreParsedWithEscapedBlanksAndTheirOptions)
{
    const QList<MountRow> rows =
        parseMountInfo("27 1 254:0 / / rw,relatime - ext4 /dev/vda rw,discard\n"
                       "not a row\n"
                       "40 27 7:1 / /media/My\\040Disk rw,nosuid shared:5 - ext4 /dev/loop1 rw,data=journal\n"
                       "41 27 0:50 /sub /srv/bind rw - btrfs /dev/sdb2 rw,ssd,subvol=/sub\n");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].mountPoint, NativePath("/media/My Disk"));
    EXPECT_EQ(rows[1].major, 7u);
    EXPECT_EQ(rows[1].minor, 1u);
    EXPECT_EQ(rows[1].fsType, "ext4");
    EXPECT_EQ(rows[1].source, "/dev/loop1");
    EXPECT_EQ(mountOption(rows[1].superOptions, "data"), "journal");
    EXPECT_EQ(mountOption(rows[0].superOptions, "data"), "");
    EXPECT_EQ(rows[2].root, "/sub");
    EXPECT_EQ(rows[2].fsType, "btrfs");
}

TEST(MountTable, TheLongestMountPointHoldsAPathAndTheLaterOfTwoOnOnePointWins)
{
    const QList<MountRow> rows = parseMountInfo("1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                                "2 1 8:2 / /home rw - xfs /dev/sda2 rw\n"
                                                "3 2 0:40 / /home/u/cloud rw - fuse.rclone remote: rw\n"
                                                "4 1 0:41 / /home rw - tmpfs tmpfs rw\n");
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(mountHolding(rows, "/etc/x")->fsType, "ext4");
    EXPECT_EQ(mountHolding(rows, "/home/u/")->fsType, "tmpfs"); // mounted over the xfs one
    EXPECT_EQ(mountHolding(rows, "/home/u/cloud/docs")->fsType, "fuse.rclone");
    EXPECT_EQ(mountHolding(rows, "/home/u/cloudy")->fsType, "tmpfs"); // a prefix of the name is not the folder
    EXPECT_EQ(mountHolding(rows, "/")->fsType, "ext4");
    EXPECT_EQ(mountHolding({}, "/"), nullptr);
}

// ------------------------------------------------------------------ the judgement

struct VerdictCase {
    const char* name;
    const char* row;    // a line of the mount table
    DeviceKind device;  // what sysfs said about the device behind it
    bool folderNoCow;   // the folder carries FS_NOCOW_FL
    bool shared;        // a file of the folder has shared extents
    bool synced;        // a sync program's folder
    EraseReach reach;   // the verdict
    const char* phrase; // a part of the line the user reads
};

class Judgement : public testing::TestWithParam<VerdictCase> {};

TEST_P(Judgement, GivesTheReachAndSaysIt)
{
    const VerdictCase& c = GetParam();
    const QList<MountRow> rows = parseMountInfo(c.row);
    ASSERT_EQ(rows.size(), 1);
    VolumeFacts f;
    f.fsType = rows[0].fsType;
    f.superOptions = rows[0].superOptions;
    f.source = rows[0].source;
    f.device = c.device;
    f.folderNoCow = c.folderNoCow;
    f.sharedExtents = c.shared;
    f.cloudSyncedFolder = c.synced;
    const VolumeVerdict v = judgeVolume(f);
    EXPECT_EQ(v.reach, c.reach) << v.line.toStdString();
    EXPECT_TRUE(v.line.startsWith(QString::fromLatin1(rows[0].fsType))) << v.line.toStdString();
    EXPECT_TRUE(v.line.contains(QLatin1String(c.phrase))) << v.line.toStdString();
    EXPECT_FALSE(v.line.contains(QLatin1Char('\n')));
}

constexpr DeviceKind Spin = DeviceKind::Spinning;
constexpr DeviceKind Flash = DeviceKind::Flash;
constexpr DeviceKind Unknown = DeviceKind::Unknown;

INSTANTIATE_TEST_SUITE_P(
    MountRows, Judgement,
    testing::Values(
        VerdictCase{"Ext4OrderedOnASpinningDiskOverwritesTheOwnBlocks",
                    "1 0 8:1 / / rw - ext4 /dev/sda1 rw,data=ordered", Spin, false, false, false, EraseReach::OwnBlocks,
                    "on a spinning disk: the erase overwrites the files' own blocks"},
        VerdictCase{"Ext4WritebackIsTheSame", "1 0 8:1 / / rw - ext4 /dev/sda1 rw,data=writeback", Spin, false, false,
                    false, EraseReach::OwnBlocks, "own blocks"},
        VerdictCase{"Ext2WithoutAJournalIsTheSame", "1 0 8:1 / / rw - ext2 /dev/sda1 rw", Spin, false, false, false,
                    EraseReach::OwnBlocks, "own blocks"},
        VerdictCase{"XfsOnASpinningDiskOverwritesTheOwnBlocks", "1 0 8:1 / / rw - xfs /dev/sda1 rw", Spin, false, false,
                    false, EraseReach::OwnBlocks, "own blocks"},
        VerdictCase{"AnUnknownDiskSaysSo", "1 0 8:1 / / rw - ext4 /dev/sda1 rw", Unknown, false, false, false,
                    EraseReach::OwnBlocks, "could not be told"},
        VerdictCase{"Ext4DataJournalMayKeepOldContentsInTheJournal", "1 0 8:1 / / rw - ext4 /dev/sda1 rw,data=journal",
                    Spin, false, false, false, EraseReach::JournalCopies, "stay in the journal"},
        VerdictCase{"Ext3DataJournalToo", "1 0 8:1 / / rw - ext3 /dev/sda1 rw,data=journal", Spin, false, false, false,
                    EraseReach::JournalCopies, "journal"},
        VerdictCase{"BtrfsIsCopyOnWrite", "1 0 0:33 / / rw - btrfs /dev/sda2 rw,space_cache=v2", Spin, false, false,
                    false, EraseReach::CopyOnWrite, "the overwrite goes to new blocks"},
        VerdictCase{"BtrfsFolderWithoutCopyOnWriteIsOverwrittenInPlace", "1 0 0:33 / / rw - btrfs /dev/sda2 rw", Spin,
                    true, false, false, EraseReach::OwnBlocks, "copy-on-write switched off"},
        VerdictCase{"ZfsIsCopyOnWrite", "1 0 0:44 / /tank rw - zfs tank/home rw", Unknown, false, false, false,
                    EraseReach::CopyOnWrite, "new blocks"},
        VerdictCase{"BcachefsIsCopyOnWrite", "1 0 0:44 / /b rw - bcachefs /dev/sdc rw", Spin, false, false, false,
                    EraseReach::CopyOnWrite, "new blocks"},
        VerdictCase{"ReflinkedFilesOnXfsAreCopyOnWrite", "1 0 8:1 / / rw - xfs /dev/sda1 rw", Spin, false, true, false,
                    EraseReach::CopyOnWrite, "reflinks"},
        VerdictCase{"AnSsdKeepsOldCellsAndEncryptionIsAdvised", "1 0 259:1 / / rw - ext4 /dev/nvme0n1p1 rw", Flash,
                    false, false, false, EraseReach::Flash, "full-disk encryption"},
        VerdictCase{"AUsbStickIsFlashToo", "1 0 8:17 / /media/stick rw - vfat /dev/sdb1 rw", Flash, false, false, false,
                    EraseReach::Flash, "flash keeps old cells"},
        VerdictCase{"TmpfsIsMemoryOnly", "1 0 0:50 / /tmp rw - tmpfs tmpfs rw", Unknown, false, false, false,
                    EraseReach::MemoryOnly, "nothing here reaches a disk"},
        VerdictCase{"RamfsIsMemoryOnly", "1 0 0:51 / /r rw - ramfs ramfs rw", Unknown, false, false, false,
                    EraseReach::MemoryOnly, "memory"},
        VerdictCase{"NfsServerMayKeepCopies", "1 0 0:60 / /net rw - nfs4 srv:/export rw", Unknown, false, false, false,
                    EraseReach::Remote, "the server keeps the files"},
        VerdictCase{"CifsServerMayKeepCopies", "1 0 0:61 / /smb rw - cifs //srv/share rw", Unknown, false, false, false,
                    EraseReach::Remote, "copies"},
        VerdictCase{"ACloudMountKeepsCopies", "1 0 0:62 / /cloud rw - fuse.rclone gdrive: rw", Unknown, false, false,
                    false, EraseReach::Remote, "copies"},
        VerdictCase{"AnyOtherFuseFileSystemIsAProgramThatMayKeepCopies", "1 0 0:63 / /f rw - fuse.someapp x rw",
                    Unknown, false, false, false, EraseReach::Remote, "a program behind it"},
        VerdictCase{"AFolderSyncedToTheCloudKeepsCopies", "1 0 8:1 / / rw - ext4 /dev/sda1 rw", Spin, false, false,
                    true, EraseReach::Remote, "synced to a cloud service"},
        VerdictCase{"OverlayLeavesTheLowerLayer", "1 0 0:70 / / rw - overlay overlay rw,lowerdir=/l,upperdir=/u",
                    Unknown, false, false, false, EraseReach::Stacked, "lower layer are not touched"},
        VerdictCase{"EcryptfsIsStackedToo", "1 0 0:71 / /home/u rw - ecryptfs /home/.u rw", Unknown, false, false,
                    false, EraseReach::Stacked, "stacked"},
        VerdictCase{"FuseblkIsALocalDisk", "1 0 8:1 / /win rw - fuseblk /dev/sda3 rw", Spin, false, false, false,
                    EraseReach::OwnBlocks, "own blocks"},
        VerdictCase{"F2fsIsLogStructured", "1 0 179:1 / /sd rw - f2fs /dev/mmcblk0p1 rw", Flash, false, false, false,
                    EraseReach::CopyOnWrite, "log-structured"},
        VerdictCase{"AnUnknownFileSystemSaysItIsNotKnown", "1 0 0:80 / /x rw - weirdfs none rw", Spin, false, false,
                    false, EraseReach::Unknown, "does not know"}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ the device behind a mount

// A sysfs tree of the shape the kernel builds: /dev/block/M:m links to the device's folder.
class FakeSys {
public:
    explicit FakeSys(const TempFolder& t) : temp(t) {}
    void disk(const QByteArray& path, const QByteArray& number, const QByteArray& rotational,
              const QByteArray& removable = "0")
    {
        temp.write(path + "/dev", number);
        if (!rotational.isEmpty())
            temp.write(path + "/queue/rotational", rotational + "\n");
        temp.write(path + "/removable", removable + "\n");
        link(path, number);
    }
    void partition(const QByteArray& path, const QByteArray& number)
    {
        temp.write(path + "/partition", "1\n");
        temp.write(path + "/dev", number);
        link(path, number);
    }
    void under(const QByteArray& upper, const QByteArray& lowerName, const QByteArray& lowerPath)
    {
        temp.mkdir(upper + "/slaves/" + lowerName);
        temp.mkdir("sys/class/block");
        ::symlink(temp.file(lowerPath).constData(), temp.file("sys/class/block/" + lowerName).constData());
    }
    QByteArray root() const { return temp.file("sys").bytes(); }

private:
    void link(const QByteArray& path, const QByteArray& number)
    {
        temp.mkdir("sys/dev/block");
        ASSERT_EQ(::symlink(temp.file(path).constData(), temp.file("sys/dev/block/" + number).constData()), 0);
    }
    const TempFolder& temp;
};

TEST(DeviceBehindAMount, PartitionsDeviceMapperCardsAndRemovableDrivesAreTracedToWhatTheyAre)
{
    TempFolder temp;
    FakeSys sys(temp);
    sys.disk("sys/devices/pci/sda", "8:0", "1");
    sys.partition("sys/devices/pci/sda/sda1", "8:1");
    sys.disk("sys/devices/pci/nvme0n1", "259:0", "0");
    sys.partition("sys/devices/pci/nvme0n1/nvme0n1p2", "259:2");
    sys.disk("sys/devices/virtual/dm-0", "253:0", "1"); // device mapper says it rotates ...
    sys.under("sys/devices/virtual/dm-0", "nvme0n1p2", "sys/devices/pci/nvme0n1/nvme0n1p2"); // ... over flash
    sys.disk("sys/devices/virtual/dm-1", "253:1", "0");
    sys.under("sys/devices/virtual/dm-1", "sda1", "sys/devices/pci/sda/sda1");
    sys.disk("sys/devices/mmc/mmcblk0", "179:0", "1");
    sys.partition("sys/devices/mmc/mmcblk0/mmcblk0p1", "179:1");
    sys.disk("sys/devices/usb/sdb", "8:16", "1", "1");
    sys.disk("sys/devices/odd/sdc", "8:32", "");

    EXPECT_EQ(deviceKindOf(8, 1, sys.root()), DeviceKind::Spinning);
    EXPECT_EQ(deviceKindOf(259, 2, sys.root()), DeviceKind::Flash);
    EXPECT_EQ(deviceKindOf(253, 0, sys.root()), DeviceKind::Flash);
    EXPECT_EQ(deviceKindOf(253, 1, sys.root()), DeviceKind::Spinning);
    EXPECT_EQ(deviceKindOf(179, 1, sys.root()), DeviceKind::Flash);
    EXPECT_EQ(deviceKindOf(8, 16, sys.root()), DeviceKind::Flash);
    EXPECT_EQ(deviceKindOf(8, 32, sys.root()), DeviceKind::Unknown);
    EXPECT_EQ(deviceKindOf(9, 9, sys.root()), DeviceKind::Unknown);
}

// ------------------------------------------------------------------ real volumes

int sh(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str());
}

std::string q(const NativePath& p)
{
    return "'" + p.toStdString() + "'";
}

// A mount made for one case, undone at the end of it.
class Mounted {
public:
    explicit Mounted(const std::string& command, const NativePath& at) : m_at(at)
    {
        m_ok = sh(command + " " + q(at)) == 0;
    }
    ~Mounted()
    {
        if (m_ok && sh("umount " + q(m_at)) != 0)
            sh("umount -l " + q(m_at));
    }
    bool ok() const { return m_ok; }

private:
    NativePath m_at;
    bool m_ok = false;
};

struct RealCase {
    const char* name;
    const char* tool;    // what must be there to make it
    const char* mkfs;    // makes the image {img}; empty: no image
    const char* mount;   // mounts on the place named after it
    const char* prepare; // run in the mounted folder {mnt} before the verdict; may be empty
    const char* folder;  // the folder judged, inside {mnt}
    EraseReach reach;    // on a spinning disk (flash under the test folder gives Flash for the in-place ones)
};

std::string fill(std::string text, const NativePath& image, const NativePath& mnt, const NativePath& temp)
{
    for (const auto& [key, value] :
         {std::pair<std::string, NativePath>{"{img}", image}, {"{mnt}", mnt}, {"{tmp}", temp}}) {
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key))
            text.replace(at, key.size(), q(value));
    }
    return text;
}

class RealVolume : public testing::TestWithParam<RealCase> {};

TEST_P(RealVolume, GivesItsVerdict)
{
    const RealCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting needs root";
    if (sh(std::string("command -v ") + c.tool) != 0)
        GTEST_SKIP() << c.tool << " is not installed here";
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const NativePath image = temp.file("disk.img");
    const NativePath mnt = temp.mkdir("mnt").withoutSlash();
    temp.mkdir("lower");
    temp.write("lower/old", "lower layer");
    temp.mkdir("upper");
    temp.mkdir("work");
    if (*c.mkfs && (sh("truncate -s 320M " + q(image)) != 0 || sh(fill(c.mkfs, image, mnt, temp.path())) != 0))
        GTEST_SKIP() << "cannot make the image: " << c.mkfs;
    Mounted mount(fill(c.mount, image, mnt, temp.path()), mnt);
    if (!mount.ok())
        GTEST_SKIP() << "the kernel cannot mount it here: " << c.mount;
    if (*c.prepare)
        ASSERT_EQ(sh(fill(c.prepare, image, mnt, temp.path())), 0) << c.prepare;

    const VolumeFacts facts = volumeFactsOf(mnt + c.folder);
    const VolumeVerdict v = judgeVolume(facts);
    EraseReach expected = c.reach;
    // The image lies on the test folder's disk: on flash the in-place cases are flash.
    if (*c.mkfs && facts.device == DeviceKind::Flash &&
        (expected == EraseReach::OwnBlocks || expected == EraseReach::JournalCopies))
        expected = EraseReach::Flash;
    EXPECT_EQ(v.reach, expected) << v.line.toStdString();
    EXPECT_EQ(volumeVerdictOf(mnt + c.folder).line, v.line);
    EXPECT_FALSE(v.line.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    MadeInTheTest, RealVolume,
    testing::Values(
        RealCase{"Ext4Ordered", "mkfs.ext4", "mkfs.ext4 -q -F {img}", "mount -o loop,data=ordered {img}", "", "/",
                 EraseReach::OwnBlocks},
        RealCase{"Ext4DataJournal", "mkfs.ext4", "mkfs.ext4 -q -F {img}", "mount -o loop,data=journal {img}", "", "/",
                 EraseReach::JournalCopies},
        RealCase{"Tmpfs", "mount", "", "mount -t tmpfs -o size=1m dravik-test", "", "/", EraseReach::MemoryOnly},
        RealCase{"Btrfs", "mkfs.btrfs", "mkfs.btrfs -q -f {img}", "mount -o loop {img}", "", "/",
                 EraseReach::CopyOnWrite},
        RealCase{"BtrfsFolderWithoutCopyOnWrite", "mkfs.btrfs", "mkfs.btrfs -q -f {img}", "mount -o loop {img}",
                 "mkdir {mnt}/nocow && chattr +C {mnt}/nocow", "/nocow", EraseReach::OwnBlocks},
        RealCase{"XfsWithoutSharedFiles", "mkfs.xfs", "mkfs.xfs -q -f -m reflink=1 {img}", "mount -o loop {img}",
                 "mkdir {mnt}/d && head -c 65536 /dev/urandom > {mnt}/d/a && sync", "/d", EraseReach::OwnBlocks},
        RealCase{"XfsWithAReflinkedCopy", "mkfs.xfs", "mkfs.xfs -q -f -m reflink=1 {img}", "mount -o loop {img}",
                 "mkdir {mnt}/d && head -c 65536 /dev/urandom > {mnt}/d/a && cp --reflink=always {mnt}/d/a "
                 "{mnt}/d/b && sync",
                 "/d", EraseReach::CopyOnWrite},
        RealCase{"Overlay", "mount", "",
                 "mount -t overlay overlay -o lowerdir={tmp}lower,upperdir={tmp}upper,workdir={tmp}work", "", "/",
                 EraseReach::Stacked}),
    [](const testing::TestParamInfo<RealCase>& info) { return std::string(info.param.name); });

} // namespace
