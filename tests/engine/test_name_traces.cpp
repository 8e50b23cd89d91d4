// Names leave no more trace than a plain `rm -r`: the same tree (long and short names, a hidden
// file, a name that is not UTF-8, a subfolder) is made on two identical fresh ext4 images; Dravik
// erases it on one, `rm -r` removes it on the other, and each raw image is searched for every name.
// The file contents must be gone from Dravik's image as well.
#include "engine/DeletionEngine.h"
#include "engine/ScriptErase.h"
#include "platform/Services.h"

#include "CoreApplication.h"
#include "FakeViews.h"
#include "RecordingConsole.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "loop_image_kit.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sys/stat.h>

using namespace dravik;
using namespace dravik::test;
using namespace dravik::test::disk;

namespace {

const QList<QByteArray>& fileNames()
{
    static const QList<QByteArray> names = {
        "Quarterly_Report_of_the_Secret_Merger_between_Two_Companies_Draft_Seven_Final_Really_Final_Copy_"
        "Kept_for_the_Lawyers_and_Nobody_Else_Xq",
        "Qz7",
        "Mid_Length_Name_Vb",
        ".Hidden_Notes_Kx",
        "Caf\xe9_Men\xfc_\xff\xfe_Zw",
        "Tax_Return_2025_Jm.pdf",
    };
    return names;
}
const QByteArray SubFolder = "Sub_Folder_Wq";
const QList<QByteArray>& innerNames()
{
    static const QList<QByteArray> names = {"Inner_Name_Jv", "Second_Inner_Name_Pt.txt"};
    return names;
}

QList<QByteArray> allNames()
{
    return fileNames() + innerNames();
}

// Makes the image and the tree on it; false when this machine cannot.
bool makeImageWithTree(const NativePath& image, const NativePath& mnt, std::string& why)
{
    if (run("truncate -s 64M " + quoted(image)) != 0 || run("mkfs.ext4 -q -F " + quoted(image)) != 0) {
        why = "cannot make an ext4 image here (truncate or mkfs.ext4 failed)";
        return false;
    }
    LoopMount mount(image, mnt);
    if (!mount.mounted()) {
        why = "mounting a loop device is not possible here (needs root and /dev/loop*)";
        return false;
    }
    const NativePath tree = mnt + "tree/";
    ::mkdir(tree.constData(), 0755);
    ::mkdir((tree + SubFolder).constData(), 0755);
    qint64 size = 1000;
    for (const QByteArray& n : fileNames())
        writeSynced(tree + n, size += 7000);
    for (const QByteArray& n : innerNames())
        writeSynced(tree + SubFolder + "/" + n, size += 7000);
    return mount.unmount();
}

qint64 occurrences(const QByteArray& image, const QByteArray& name)
{
    qint64 n = 0;
    for (qsizetype at = image.indexOf(name); at >= 0; at = image.indexOf(name, at + 1))
        ++n;
    return n;
}

// Two identical fresh images holding the same tree: Dravik works on one, rm on the other.
class NameTraces : public testing::Test {
protected:
    void SetUp() override
    {
        ensureCoreApplication();
        ASSERT_TRUE(temp.ok());
        dravikImage = temp.file("dravik.img");
        rmImage = temp.file("rm.img");
        mnt = temp.mkdir("mnt");
        std::string why;
        if (!makeImageWithTree(dravikImage, mnt, why) || !makeImageWithTree(rmImage, mnt, why))
            GTEST_SKIP() << why;
        before = TempFolder::read(dravikImage);
    }

    // Runs the command with the rm image mounted at mnt.
    void removeOnRmImage(const std::string& command)
    {
        LoopMount mount(rmImage, mnt);
        ASSERT_TRUE(mount.mounted());
        ASSERT_EQ(run(command), 0);
        ASSERT_TRUE(mount.unmount());
    }

    void expectNoContentLeft()
    {
        EXPECT_EQ(countMarkers(TempFolder::read(dravikImage)), 0) << "file contents are still on the disk";
    }

    // Each name turns up in the erased image no more often than in the image rm worked on.
    void expectNoMoreTracesThanRm(const char* label, const QList<QByteArray>& names)
    {
        const QByteArray erased = TempFolder::read(dravikImage), removed = TempFolder::read(rmImage);
        for (const QByteArray& n : names) {
            const qint64 dravik = occurrences(erased, n), rm = occurrences(removed, n);
            std::cout << label << " " << n.toPercentEncoding().constData() << ": before " << occurrences(before, n)
                      << ", after Dravik " << dravik << ", after rm " << rm << "\n";
            EXPECT_LE(dravik, rm) << "more traces of " << n.toPercentEncoding().constData() << " than rm leaves";
        }
    }

    TempFolder temp;
    NativePath dravikImage, rmImage, mnt;
    QByteArray before;
};

TEST_F(NameTraces, AnErasedTreeLeavesNoMoreNameTracesThanRmRAndNoContent)
{
    for (const QByteArray& n : allNames())
        ASSERT_GE(occurrences(before, n), 1) << "the search does not find " << n.constData();
    ASSERT_GT(countMarkers(before), 0);

    ASSERT_NO_FATAL_FAILURE(removeOnRmImage("rm -r " + quoted(mnt + "tree")));
    {
        ScriptedPrompts prompts;
        services().sound = {};
        FakeProgressView view;
        FakeMainWindow main(mnt + "tree/");
        DeletionEngine engine(main, view);
        LoopMount mount(dravikImage, mnt);
        ASSERT_TRUE(mount.mounted());
        main.open(mnt + "tree/");
        engine.DeleteFolder(mnt + "tree/");
        engine.eraser.SyncFolders();
        EXPECT_FALSE(entryExists(mnt + "tree")) << "the tree is still there";
        EXPECT_TRUE(prompts.messages.isEmpty());
        ASSERT_TRUE(mount.unmount());
    }
    expectNoContentLeft();
    expectNoMoreTracesThanRm("name", allNames());
}

// The same for `dravik erase -r`: the script mode holds a folder's names in the same way.
TEST_F(NameTraces, ATreeErasedByTheScriptModeLeavesNoMoreNameTracesThanRmR)
{
    ASSERT_NO_FATAL_FAILURE(removeOnRmImage("rm -r " + quoted(mnt + "tree")));
    {
        LoopMount mount(dravikImage, mnt);
        ASSERT_TRUE(mount.mounted());
        EraseOptions options;
        options.recursive = true;
        options.yes = true;
        options.paths = {mnt + "tree"};
        RecordingConsole rec;
        ScriptErase erase(options, rec.console);
        EXPECT_EQ(erase.run(), ExitAllErased) << rec.err.toStdString();
        EXPECT_FALSE(entryExists(mnt + "tree")) << "the tree is still there";
        ASSERT_TRUE(mount.unmount());
    }
    expectNoContentLeft();
    expectNoMoreTracesThanRm("script", allNames());
}

TEST_F(NameTraces, ErasedMarkedFilesLeaveNoMoreNameTracesThanRm)
{
    std::string command = "rm";
    for (const QByteArray& n : fileNames())
        command += " " + quoted(mnt + "tree/" + n);
    ASSERT_NO_FATAL_FAILURE(removeOnRmImage(command));
    {
        ScriptedPrompts prompts;
        prompts.answerMessages({MsgAnswer::Yes}); // the special-files warning (a hidden file is marked)
        prompts.answerConfirms({true});
        services().sound = {};
        services().clock = [t = 0.0]() mutable { return t += 0.2; };
        FakeProgressView view;
        FakeMainWindow main(mnt + "tree/");
        DeletionEngine engine(main, view);
        LoopMount mount(dravikImage, mnt);
        ASSERT_TRUE(mount.mounted());
        main.open(mnt + "tree/");
        for (const QByteArray& n : fileNames())
            main.mark(n);
        engine.MenuFileDelete_Click();
        EXPECT_EQ(engine.run.counters.FilesErased, fileNames().size());
        for (const QByteArray& n : fileNames())
            EXPECT_FALSE(entryExists(mnt + "tree/" + n));
        ASSERT_TRUE(mount.unmount());
    }
    expectNoMoreTracesThanRm("marked", fileNames());
}

} // namespace
