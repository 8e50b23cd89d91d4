// Proof on a real disk: files full of a marker are erased on a small ext4 image mounted through
// a loop device; afterwards the marker is nowhere in the raw image.  The same image is searched
// before the erase too, so the search is shown to find the marker when it is there.
#include "deletion/Eraser.h"

#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "loop_image_kit.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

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

} // namespace
