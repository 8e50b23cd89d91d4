// Names leave no more trace than a plain `rm -r`: the same tree is made on two identical fresh
// ext4 images; Dravik erases it on one, `rm -r` removes it on the other, and each raw image is
// searched for every name.  The file contents must be gone from Dravik's image as well.  A
// folder's block is copied into the journal at every commit while it is dirty, so each extra
// commit of a folder still holding names shows up as one more copy of each of them.
#include "deletion/DeletionEngine.h"
#include "platform/Services.h"
#include "terminal/ScriptErase.h"

#include "CoreApplication.h"
#include "FakeViews.h"
#include "RecordingConsole.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "loop_image_kit.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

using namespace dravik;
using namespace dravik::test;
using namespace dravik::test::disk;

namespace {

// Long and short names, a hidden file, a name that is not UTF-8.
const QList<QByteArray>& topFiles()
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

// A tree below tree/: its entries in the order they are made (a folder ends in '/'), each
// file written and synced; and, optionally, a folder crowded with far more files than a run
// holds names back at once (written, then synced together), whose own names are not searched:
// a folder that crowded loses its names in parts.
struct Tree {
    const char* label;
    QList<QByteArray> entries;
    QByteArray crowdedFolder;
    int crowdSize = 0;
    QByteArray rmFirst; // a branch rm is given before the tree itself
};

const Tree& flatTree()
{
    static const Tree tree{
        "OneSubfolder", QList<QByteArray>{"Sub_Folder_Wq/"} + topFiles() +
                            QList<QByteArray>{"Sub_Folder_Wq/Inner_Name_Jv", "Sub_Folder_Wq/Second_Inner_Name_Pt.txt"}};
    return tree;
}

// Files at the top and two levels of subfolders.  Dravik walks the small branch first (folders
// go by name), so the top folder holds that branch's removal while the crowd is erased.  rm is
// given the crowded branch first, its best order: it changes the top folder's block only once
// the crowd is gone.
const Tree& deepTree()
{
    static const Tree tree{"TwoLevelsAndACrowd",
                           QList<QByteArray>{"Sub_Folder_Wq/", "Sub_Folder_Wq/Deeper_Folder_Ng/", "Wide_Folder_Mz/",
                                             "Wide_Folder_Mz/Crowded_Folder_Lp/"} +
                               topFiles() +
                               QList<QByteArray>{"Sub_Folder_Wq/Inner_Name_Jv",
                                                 "Sub_Folder_Wq/Second_Inner_Name_Pt.txt",
                                                 "Sub_Folder_Wq/Deeper_Folder_Ng/Deep_Name_Hb",
                                                 "Sub_Folder_Wq/Deeper_Folder_Ng/Second_Deep_Name_Fo.txt",
                                                 "Wide_Folder_Mz/Beside_The_Crowd_Tf"},
                           "Wide_Folder_Mz/Crowded_Folder_Lp/", 5000, "Wide_Folder_Mz"};
    return tree;
}

void PrintTo(const Tree& tree, std::ostream* out)
{
    *out << tree.label;
}

// The last part of each entry: the names searched for.
QList<QByteArray> namesOf(const QList<QByteArray>& entries)
{
    QList<QByteArray> names;
    for (QByteArray e : entries) {
        if (e.endsWith('/'))
            e.chop(1);
        names.append(e.mid(e.lastIndexOf('/') + 1));
    }
    return names;
}

// Makes the image and the tree on it; false when this machine cannot.
bool makeImageWithTree(const NativePath& image, const NativePath& mnt, const Tree& tree, std::string& why)
{
    // A journal big enough for the whole run (a crowded tree's erase fills less than a third):
    // the log never comes round over older copies of a folder's block, so every copy a run
    // made is still there to be counted.
    if (run("truncate -s 64M " + quoted(image)) != 0 || run("mkfs.ext4 -q -F -J size=24 " + quoted(image)) != 0) {
        why = "cannot make an ext4 image here (truncate or mkfs.ext4 failed)";
        return false;
    }
    LoopMount mount(image, mnt);
    if (!mount.mounted()) {
        why = "mounting a loop device is not possible here (needs root and /dev/loop*)";
        return false;
    }
    const NativePath top = mnt + "tree/";
    ::mkdir(top.constData(), 0755);
    qint64 size = 1000;
    for (const QByteArray& e : tree.entries) {
        if (e.endsWith('/'))
            ::mkdir((top + e).constData(), 0755);
        else
            writeSynced(top + e, size += 7000);
    }
    // The crowd reaches the disk with the unmount.
    for (int i = 0; i < tree.crowdSize; ++i) {
        const NativePath path = top + tree.crowdedFolder + "Crowd_" + QByteArray::number(i);
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        EXPECT_TRUE(fd >= 0 && ::write(fd, Marker.constData(), static_cast<size_t>(Marker.size())) == Marker.size())
            << "cannot write " << path.constData();
        if (fd >= 0)
            ::close(fd);
    }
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
    virtual const Tree& tree() const { return flatTree(); }

    void SetUp() override
    {
        ensureCoreApplication();
        ASSERT_TRUE(temp.ok());
        dravikImage = temp.file("dravik.img");
        rmImage = temp.file("rm.img");
        mnt = temp.mkdir("mnt");
        std::string why;
        if (!makeImageWithTree(dravikImage, mnt, tree(), why))
            GTEST_SKIP() << why;
        // One image copied: the twins are the same to the byte, journal and all.
        ASSERT_EQ(run("cp " + quoted(dravikImage) + " " + quoted(rmImage)), 0);
        before = TempFolder::read(dravikImage);
        for (const QByteArray& n : namesOf(tree().entries))
            ASSERT_GE(occurrences(before, n), 1) << "the search does not find " << n.constData();
        ASSERT_GT(countMarkers(before), 0);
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

// The whole tree, erased by the window and by `dravik erase -r`.
class WholeTree : public NameTraces, public testing::WithParamInterface<Tree> {
protected:
    const Tree& tree() const override { return GetParam(); }

    void removeTreeOnRmImage()
    {
        std::string command = "rm -r";
        if (!tree().rmFirst.isEmpty())
            command += " " + quoted(mnt + "tree/" + tree().rmFirst);
        removeOnRmImage(command + " " + quoted(mnt + "tree"));
    }
};

// Delete with nothing marked in the open folder: the folder and everything below it.
TEST_P(WholeTree, ErasedAsTheOpenFolderItLeavesNoMoreNameTracesThanRmRAndNoContent)
{
    ASSERT_NO_FATAL_FAILURE(removeTreeOnRmImage());
    {
        ScriptedPrompts prompts;
        prompts.answerMessages({MsgAnswer::Yes}); // the special-files warning (a hidden file)
        prompts.answerConfirms({true});
        services().sound = {};
        services().clock = [t = 0.0]() mutable { return t += 0.2; };
        FakeProgressView view;
        FakeMainWindow main(mnt + "tree/");
        DeletionEngine engine(main, view);
        LoopMount mount(dravikImage, mnt);
        ASSERT_TRUE(mount.mounted());
        main.open(mnt + "tree/");
        engine.MenuFileDelete_Click();
        EXPECT_FALSE(entryExists(mnt + "tree")) << "the tree is still there";
        EXPECT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.confirms.size(), 1);
        EXPECT_TRUE(engine.eraser.left().isEmpty());
        ASSERT_TRUE(mount.unmount());
    }
    expectNoContentLeft();
    expectNoMoreTracesThanRm("window", namesOf(GetParam().entries));
}

// The script mode holds a folder's names in the same way.
TEST_P(WholeTree, ErasedByTheScriptModeItLeavesNoMoreNameTracesThanRmR)
{
    ASSERT_NO_FATAL_FAILURE(removeTreeOnRmImage());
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
    expectNoMoreTracesThanRm("script", namesOf(GetParam().entries));
}

INSTANTIATE_TEST_SUITE_P(Trees, WholeTree, testing::Values(flatTree(), deepTree()),
                         [](const testing::TestParamInfo<Tree>& info) { return std::string(info.param.label); });

TEST_F(NameTraces, ErasedMarkedFilesLeaveNoMoreNameTracesThanRm)
{
    std::string command = "rm";
    for (const QByteArray& n : topFiles())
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
        for (const QByteArray& n : topFiles())
            main.mark(n);
        engine.MenuFileDelete_Click();
        EXPECT_EQ(engine.run.counters.FilesErased, topFiles().size());
        for (const QByteArray& n : topFiles())
            EXPECT_FALSE(entryExists(mnt + "tree/" + n));
        ASSERT_TRUE(mount.unmount());
    }
    expectNoMoreTracesThanRm("marked", topFiles());
}

} // namespace
