// Proof on a real disk for `dravik erase -r`: a tree full of a marker on a loop-mounted ext4
// image is erased and the marker is nowhere in the raw image afterwards, while a link in the tree
// to a folder outside and a file system mounted inside the tree are left as they are.  The root
// of the image's volume itself is refused.
#include "terminal/ScriptErase.h"

#include "RecordingConsole.h"
#include "TempFolder.h"
#include "loop_image_kit.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace dravik;
using dravik::test::RecordingConsole;
using dravik::test::TempFolder;
using namespace dravik::test::disk;

namespace {

EraseOptions recursiveYes(const NativePath& path)
{
    EraseOptions o;
    o.recursive = true;
    o.yes = true;
    o.paths = {path};
    return o;
}

TEST(ScriptEraseDisk, TreeIsGoneFromTheRawImageWhileLinksAndMountsInsideStay)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const NativePath image = temp.file("disk.img");
    const NativePath mountPoint = temp.mkdir("mnt");
    const NativePath outside = temp.mkdir("outside");
    const QByteArray outsideData = "kept outside the tree";
    temp.write("outside/keep.dat", outsideData);
    if (run("truncate -s 64M " + quoted(image)) != 0 || run("mkfs.ext4 -q -F " + quoted(image)) != 0)
        GTEST_SKIP() << "cannot make an ext4 image here (truncate or mkfs.ext4 failed)";

    const NativePath tree = mountPoint / "tree";
    qint64 markedBytes = 0;
    {
        LoopMount mount(image, mountPoint);
        if (!mount.mounted())
            GTEST_SKIP() << "mounting a loop device is not possible here (needs root and /dev/loop*)";
        for (const char* folder : {"tree", "tree/sub", "tree/sub/deeper", "tree/inner"})
            ASSERT_EQ(::mkdir((mountPoint / folder).constData(), 0755), 0) << folder;
        const std::pair<const char*, qint64> files[] = {{"tree/f0", 0},
                                                        {"tree/f1", 1},
                                                        {"tree/big.dat", 5 * 1024 * 1024 + 3},
                                                        {"tree/sub/f204801", 204801},
                                                        {"tree/sub/deeper/f614400", 614400}};
        for (const auto& [name, size] : files) {
            writeSynced(mountPoint / name, size);
            markedBytes += size;
        }
        ASSERT_EQ(::symlink(outside.withoutSlash().constData(), (tree / "link-out").constData()), 0);
        ASSERT_TRUE(mount.unmount());
    }
    const qint64 before = countMarkers(TempFolder::read(image));
    ASSERT_GE(before, (5 * 1024 * 1024) / Marker.size()) << "the search does not find the marker";

    {
        LoopMount mount(image, mountPoint);
        ASSERT_TRUE(mount.mounted());

        // The root of the volume is refused, and nothing on it is touched.
        RecordingConsole refused;
        EXPECT_EQ(ScriptErase(recursiveYes(mountPoint), refused.console).run(), ExitSomethingLeft);
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("dravik: ") + mountPoint.displayText() +
                                           QStringLiteral(": is the root folder of a volume")))
            << refused.err.toStdString();
        EXPECT_TRUE(entryExists(tree / "big.dat"));

        LoopMount inner = LoopMount::tmpfs(tree / "inner");
        if (!inner.mounted())
            GTEST_SKIP() << "cannot mount a tmpfs inside the tree here";
        const QByteArray innerData = "on another file system";
        temp.write("mnt/tree/inner/keep.txt", innerData);

        RecordingConsole rec;
        EXPECT_EQ(ScriptErase(recursiveYes(tree), rec.console).run(), ExitSomethingLeft);
        // One line for the mount; the folders above it stay without lines of their own.
        EXPECT_EQ(
            rec.err,
            QStringLiteral("dravik: ") + (tree / "inner/").displayText() +
                QStringLiteral(
                    ": It is another mounted file system: nothing on it was erased, and the folders above it stay.\n"
                    "dravik: erased 6 files (5.8 MiB), removed 2 folders; left: 2 folders\n"));
        EXPECT_EQ(TempFolder::read(tree / "inner/keep.txt"), innerData) << "a file on the inner mount was touched";
        EXPECT_EQ(TempFolder::read(outside / "keep.dat"), outsideData) << "the folder a link leads to was touched";
        EXPECT_FALSE(entryExists(tree / "link-out")) << "the link itself is not removed";
        EXPECT_FALSE(entryExists(tree / "sub"));
        EXPECT_EQ(listFileNames(tree), QList<NativePath>{}) << "a renamed file was left behind";
        ASSERT_TRUE(inner.unmount());
        ASSERT_TRUE(mount.unmount());
    }
    EXPECT_EQ(countMarkers(TempFolder::read(image)), 0) << "erased data is still on the disk";
    EXPECT_GT(markedBytes, 0);
}

} // namespace
