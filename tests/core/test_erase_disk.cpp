// Proof on a real disk: files full of a marker are erased on a small ext4 image mounted through
// a loop device; afterwards the marker is nowhere in the raw image.  The same image is searched
// before the erase too, so the search is shown to find the marker when it is there.
#include "deletion/Eraser.h"

#include "core/FileEraser.h"
#include "core/RunRecord.h"
#include "platform/FileSystem.h"

#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "loop_image_kit.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dravik;
using dravik::test::FakeProgressView;
using dravik::test::ScriptedPrompts;
using dravik::test::TempFolder;
using dravik::test::WatchedOps;
using namespace dravik::test::disk;

namespace {

TEST(EraseDisk, MarkerIsGoneFromTheRawImage)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const NativePath image = temp.file("disk.img");
    const NativePath mountPoint = temp.mkdir("mnt");
    if (run("truncate -s 64M " + quoted(image)) != 0 || run("mkfs.ext4 -q -F " + quoted(image)) != 0)
        GTEST_SKIP() << "cannot make an ext4 image here (truncate or mkfs.ext4 failed)";

    const qint64 sizes[] = {0, 1, 204800, 204801, 614400, 5 * 1024 * 1024 + 3};
    QList<NativePath> files;
    qint64 total = 0;
    {
        LoopMount mount(image, mountPoint);
        if (!mount.mounted())
            GTEST_SKIP() << "mounting a loop device is not possible here (needs root and /dev/loop*)";
        for (qint64 size : sizes) {
            files.append(mountPoint + "f" + QByteArray::number(size) + ".dat");
            writeSynced(files.last(), size);
            total += size;
        }
        ASSERT_TRUE(mount.unmount());
    }
    // Control: the marker is on the disk before the erase.
    const qint64 before = countMarkers(TempFolder::read(image));
    ASSERT_GE(before, (5 * 1024 * 1024) / Marker.size()) << "the search does not find the marker";

    DeletionRun run;
    DeletionCounters& counters = run.counters;
    counters.TotalBytes = total;
    FakeProgressView view;
    ScriptedPrompts prompts;
    Eraser eraser(run, view);
    {
        LoopMount mount(image, mountPoint);
        ASSERT_TRUE(mount.mounted());
        for (const NativePath& f : files)
            eraser.EraseFile(f);
        for (const NativePath& f : files)
            EXPECT_FALSE(entryExists(f)) << f.constData();
        EXPECT_TRUE(listFileNames(mountPoint).isEmpty()) << "a renamed file was left behind";
        ASSERT_TRUE(mount.unmount());
    }
    EXPECT_EQ(counters.FilesErased, files.size());
    EXPECT_EQ(counters.BytesErased, total);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(countMarkers(TempFolder::read(image)), 0) << "erased data is still on the disk";
}

// On a real disk the read-back goes past the page cache: the descriptor takes O_DIRECT, every
// read goes through it, and every byte (the lengthening runs too) is read and found to be spaces.
TEST(EraseDisk, ARealEraseIsReadBackDirectlyFromTheDisk)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const NativePath image = temp.file("disk.img");
    const NativePath mountPoint = temp.mkdir("mnt");
    if (run("truncate -s 64M " + quoted(image)) != 0 || run("mkfs.ext4 -q -F " + quoted(image)) != 0)
        GTEST_SKIP() << "cannot make an ext4 image here (truncate or mkfs.ext4 failed)";
    LoopMount mount(image, mountPoint);
    if (!mount.mounted())
        GTEST_SKIP() << "mounting a loop device is not possible here (needs root and /dev/loop*)";

    const qint64 sizes[] = {1, 4096, 204801, 3 * 1024 * 1024 + 5};
    QList<NativePath> files;
    for (qint64 size : sizes) {
        files.append(mountPoint + "v" + QByteArray::number(size) + ".dat");
        writeSynced(files.last(), size);
    }
    DeletionRun run;
    FakeProgressView view;
    ScriptedPrompts prompts;
    WatchedOps ops;
    qint64 lengthened = 0; // what the eraser left in each file just before its delete
    Eraser eraser(run, view);
    eraser.setEvents([] {});
    eraser.setBeforeDelete([&](const NativePath& random) { lengthened += TempFolder::read(random).size(); });
    for (const NativePath& f : files)
        eraser.EraseFile(f);

    for (const NativePath& f : files)
        EXPECT_FALSE(entryExists(f)) << f.constData();
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(ops.directOpens, static_cast<int>(files.size()));
    EXPECT_GT(ops.directReads, 0);
    EXPECT_EQ(ops.directReads, ops.reads) << "a read went through the page cache";
    EXPECT_EQ(ops.cacheDrops, 0);
    EXPECT_EQ(ops.bytesRead, lengthened) << "not every byte written was read back";
    EXPECT_TRUE(ops.readBeforeRename);
    ASSERT_TRUE(mount.unmount());
}

// Another program changes a file while it is being erased: written to behind the overwrite or
// after the last write, cut, holed or grown.  The file is never called erased, its name stays,
// and the raw image shows why that matters.  The change is made between two of the eraser's own
// steps (before a block, or at the flush), as another program's would land.
struct ForeignChange {
    const char* name;
    int atBlock;                                     // before this block of the overwrite; -1: at the flush
    std::function<bool(int fd, qint64 size)> change; // true when the change was made
    bool inOurWrite = false;                         // made while one of the eraser's writes is under way
    bool sameProcess = false;                        // made by this process, which the watch for other writers ignores
};

// Makes the change in a child process (another program), or here; waits for it.
void makeChange(const ForeignChange& c, int fd, qint64 size)
{
    if (c.sameProcess) {
        ASSERT_TRUE(c.change(fd, size)) << std::strerror(errno);
        return;
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(c.change(fd, size) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

class ChangedUnderErase : public ::testing::TestWithParam<ForeignChange> {};

TEST_P(ChangedUnderErase, IsNeverReportedErasedAndKeepsItsName)
{
    const ForeignChange& c = GetParam();
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const NativePath image = temp.file("disk.img");
    const NativePath at = temp.mkdir("mnt");
    std::string why;
    auto mount = mountFreshExt4(image, at, 64, why);
    if (!mount)
        GTEST_SKIP() << why;
    constexpr qint64 Size = 8 * 1024 * 1024;
    const NativePath file = at / "victim.dat";
    writeSynced(file, Size);
    const int other = ::open(file.constData(), O_RDWR | O_CLOEXEC); // the other program's descriptor
    ASSERT_GE(other, 0);

    WatchedOps ops;
    bool done = false;
    const auto changeOnce = [&] {
        if (!done && c.change) {
            done = true;
            makeChange(c, other, Size);
        }
    };
    if (c.atBlock < 0)
        ops.onFlush = [&] {
            changeOnce();
            return true;
        };
    FileEraser eraser;
    int block = 0;
    if (c.inOurWrite)
        ops.onWrite = [&](qint64 offset, qint64) {
            if (offset >= c.atBlock * EraseBlockSize)
                changeOnce();
            return true;
        };
    else
        eraser.beforeBlock = [&] {
            if (block++ == c.atBlock)
                changeOnce();
        };
    const FolderHandle folder = openFolderNoFollow(at);
    ASSERT_TRUE(folder.isOpen());
    const EraseOutcome outcome = eraser.eraseIn(folder, "victim.dat", {});
    ::close(other);
    const ItemRecord record = recordOf(file, outcome);
    if (!c.change) {
        EXPECT_EQ(record.state, ItemState::Erased) << stateText(record).toStdString();
    } else {
        EXPECT_TRUE(done) << "the change was never made";
        EXPECT_EQ(record.state, ItemState::ChangedUnderErase) << stateText(record).toStdString();
        EXPECT_TRUE(entryExists(file)) << "the name of a changed file must stay";
    }
    ASSERT_TRUE(mount->unmount());
    const qint64 left = countMarkers(TempFolder::read(image));
    // A control that finds nothing shows the search; where the change gave blocks back, their old
    // data is still on the disk, and the state above is what tells the user so.
    if (!c.change || QByteArray(c.name).startsWith("Write"))
        EXPECT_EQ(left, 0) << "the overwrite itself left data behind";
    else
        RecordProperty("markersLeftOnTheImage", std::to_string(left));
}

bool writeAtStart(int fd, qint64)
{
    return ::pwrite(fd, "FOREIGN", 7, 0) == 7;
}
bool cutTo70(int fd, qint64 size)
{
    return ::ftruncate(fd, size * 7 / 10) == 0;
}
bool cutTo30(int fd, qint64 size)
{
    return ::ftruncate(fd, size * 3 / 10) == 0;
}
bool punchBehind(int fd, qint64 size)
{
    return ::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, size / 10, size / 10) == 0;
}
bool grow(int fd, qint64 size)
{
    return ::pwrite(fd, "GROWN", 5, size + 4 * 1024 * 1024) == 5;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChangedUnderErase,
    ::testing::Values(ForeignChange{"Nothing", 2, {}}, ForeignChange{"WriteEarlyBehindTheOverwrite", 3, writeAtStart},
                      ForeignChange{"WriteDuringOneOfOurWrites", 38, writeAtStart, true},
                      ForeignChange{"WriteAfterTheLastWrite", -1, writeAtStart}, ForeignChange{"CutAhead", 3, cutTo70},
                      ForeignChange{"CutBehind", 30, cutTo30}, ForeignChange{"PunchBehind", 30, punchBehind},
                      ForeignChange{"GrowAtTheFlush", -1, grow},
                      // Made by this process, which the watch does not count, inside one of the
                      // eraser's writes: the file's blocks alone tell these.
                      ForeignChange{"CutAheadBySameProcessWithinOneOfOurWrites", 20, cutTo70, true, true},
                      ForeignChange{"PunchBehindBySameProcess", 30, punchBehind, false, true},
                      ForeignChange{"GrowBySameProcessAtTheFlush", -1, grow, false, true}),
    [](const ::testing::TestParamInfo<ForeignChange>& info) { return std::string(info.param.name); });

} // namespace
