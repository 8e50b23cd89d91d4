// Hostile inputs and races: a folder swapped for a link while the question is open or during a
// tree's erase, a file bind-mounted into the selection, files that share their data with other
// names, a tree deeper than PATH_MAX, and a file another program writes to during its erase.
// Everything outside the selection is checked byte for byte afterwards.
#include "CoreApplication.h"
#include "FakeViews.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "deletion/DeletionEngine.h"
#include "folder_test_kit.h"
#include "platform/Services.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dravik;
using namespace dravik::test;

namespace {

// Runs the eraser on real temporary folders while the test plays the other program that moves,
// links or appends at a chosen moment. The selection lies in temp and the data that must survive
// in outside. The hooks of ops and prompts fire in the middle of a command, which makes each race
// happen at the same step on every run. A test fills outside, calls keepOutside, sets its hooks
// and answers, and then runs a command or an Eraser; TearDown compares outside with the picture
// taken.
class Hostile : public testing::Test {
protected:
    static void SetUpTestSuite() { test::ensureCoreApplication(); }
    void SetUp() override
    {
        ASSERT_TRUE(temp.ok());
        services().clock = [this] { return now += 1.0; }; // the closing pauses pass at once
        services().sound = {};
    }
    // Runs after each test body, so a test that puts data outside must call keepOutside after its
    // last change there; otherwise its own preparation counts as a difference.
    void TearDown() override { EXPECT_EQ(picture(outside.path()), outsideBefore) << "data outside the selection"; }
    void keepOutside() { outsideBefore = picture(outside.path()); }

    // Declared first and so destroyed last: it is in place before SetUp changes the services and
    // outlives the other members.
    ServicesOverride servicesScope;
    TempFolder temp;
    TempFolder outside;
    TreePicture outsideBefore;
    ScriptedPrompts prompts;
    FakeProgressView view;
    WatchedOps ops;
    double now = 0;
};

// Both folders hold files named one and two, so an erase that went by path after the swap would
// hit the precious pair. It has to stay with the folder that was open when the files were marked,
// even though that folder now has another name.
TEST_F(Hostile, FolderSwappedForALinkWhileTheQuestionIsOpenIsNotFollowed)
{
    temp.write("junk/one", "a");
    temp.write("junk/two", "b");
    outside.write("one", "PRECIOUS");
    outside.write("two", "PRECIOUS TOO");
    keepOutside();
    FakeMainWindow main(temp.file("junk"));
    DeletionEngine engine(main, view);
    main.mark("one");
    main.mark("two");
    // The confirm question is the gap used here: the command has already chosen its files but has
    // erased nothing yet.
    prompts.onConfirm = [&](const ConfirmRequest&) {
        ASSERT_EQ(::rename(temp.file("junk").constData(), temp.file("junk_moved").constData()), 0);
        ASSERT_EQ(::symlink(outside.path().withoutSlash().constData(), temp.file("junk").constData()), 0);
    };
    prompts.answerConfirms({true});

    engine.MenuFileDelete_Click();

    // The files the user saw and chose are the ones erased, wherever their folder went.
    EXPECT_FALSE(entryExists(temp.file("junk_moved/one")));
    EXPECT_FALSE(entryExists(temp.file("junk_moved/two")));
    EXPECT_EQ(engine.run.counters.FilesErased, 2);
}

// Here the swap comes after the marking but before the command, so the command can notice it
// before it asks anything. It must then stop with a message instead of erasing in either folder.
TEST_F(Hostile, FolderReplacedBeforeTheCommandErasesNothingAndSaysSo)
{
    temp.write("junk/one", "a");
    outside.write("one", "PRECIOUS");
    keepOutside();
    FakeMainWindow main(temp.file("junk"));
    DeletionEngine engine(main, view);
    main.mark("one");
    ASSERT_EQ(::rename(temp.file("junk").constData(), temp.file("junk_moved").constData()), 0);
    ASSERT_EQ(::symlink(outside.path().withoutSlash().constData(), temp.file("junk").constData()), 0);
    // A yes is prepared although no question is expected: a command that wrongly asked would be
    // told to go ahead, and the checks below would show it.
    prompts.answerConfirms({true});

    engine.MenuFileDelete_Click();

    EXPECT_TRUE(prompts.confirms.isEmpty());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Folder Changed"));
    EXPECT_EQ(view.loads, 0);
    EXPECT_EQ(TempFolder::read(temp.file("junk_moved/one")), "a") << "the user was told nothing was deleted";
}

// The tree holds two subfolders, and b_sub is exchanged while the file in a_sub is being removed.
// Neither the link's target nor the folder moved away may lose its y; b_sub has to be reported as
// left instead.
TEST_F(Hostile, SubfolderSwappedForALinkDuringATreeEraseIsNotEntered)
{
    temp.write("top/a_sub/x", "x");
    temp.write("top/b_sub/y", "y");
    outside.write("y", "PRECIOUS");
    keepOutside();
    const NativePath top = temp.file("top/");
    FakeMainWindow main(top);
    DeletionEngine engine(main, view);
    // While the first subfolder's file goes (before the second subfolder is walked: one file at a
    // time), the second subfolder is moved and a link put in its place.
    engine.eraser.setFilesInFlight(1);
    bool swapped = false;
    // Runs at each unlink, but the flag lets only the first one swap; a second rename would find
    // the link under that name and move it over the test's evidence.
    ops.onUnlink = [&](const NativePath&) {
        if (!swapped) {
            swapped = true;
            ::rename(temp.file("top/b_sub").constData(), temp.file("b_moved").constData());
            ::symlink(outside.path().withoutSlash().constData(), temp.file("top/b_sub").constData());
        }
        return true;
    };

    engine.DeleteFolder(top);

    ASSERT_TRUE(swapped);
    EXPECT_FALSE(entryExists(temp.file("top/a_sub/x")));
    EXPECT_EQ(TempFolder::read(temp.file("b_moved/y")), "y") << "the moved folder was not the one chosen any more";
    ASSERT_EQ(prompts.leftLists.size(), 1);
    EXPECT_EQ(prompts.leftLists.last().title, QStringLiteral("Not Everything Was Erased"));
    ASSERT_FALSE(prompts.leftLists.last().items.isEmpty());
    EXPECT_EQ(prompts.leftLists.last().items.last().path, temp.file("top/b_sub/").displayText());
}

// Mounts a file from outside over an empty file in the selection. Writing to sel/report.txt would
// then change P itself, although the path lies inside the chosen folder. Only other.txt may be
// erased, which is why FilesErased is 1 and the mount point is the single item left.
TEST_F(Hostile, FileBindMountedIntoTheSelectionIsNeverWritten)
{
    const NativePath precious = outside.write("P", "PRECIOUS");
    temp.write("sel/report.txt", "");
    temp.write("sel/other.txt", "other");
    BindMount bind(precious, temp.file("sel/report.txt"));
    if (!bind.ok())
        GTEST_SKIP() << "cannot bind-mount inside the temporary folder (" << bind.error << ")";
    keepOutside();
    FakeMainWindow main(temp.file("sel"));
    DeletionEngine engine(main, view);
    // Listed as special: the warning comes.
    EXPECT_TRUE(statEntry(temp.file("sel/report.txt")).attributes & AttrSystem);
    prompts.answerMessages({MsgAnswer::Yes});
    prompts.answerConfirms({true});

    engine.MenuFileDeleteAll_Click();

    EXPECT_FALSE(entryExists(temp.file("sel/other.txt")));
    EXPECT_EQ(TempFolder::read(precious), "PRECIOUS");
    EXPECT_EQ(engine.run.counters.FilesErased, 1);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("SPECIAL FILES HAVE BEEN MARKED"));
    ASSERT_EQ(prompts.leftLists.size(), 1);
    EXPECT_EQ(prompts.leftLists[0].title, QStringLiteral("Not Everything Was Erased"));
    ASSERT_EQ(prompts.leftLists[0].items.size(), 1);
    EXPECT_TRUE(prompts.leftLists[0].items[0].path.endsWith("report.txt"));
    EXPECT_TRUE(prompts.leftLists[0].items[0].reason.startsWith("It is a mount point"));
}

// Two names share one inode, so overwriting through the chosen name would destroy the data of the
// backup as well. Removing the name is all that may happen: no write is made, and the user is told
// that the data still exists.
TEST_F(Hostile, FileWithAnotherNameIsRemovedAsANameOnly)
{
    const NativePath backup = outside.write("backup-of-shared", "SHARED DATA");
    ASSERT_EQ(::link(backup.constData(), temp.file("shared").constData()), 0);
    keepOutside();
    FakeMainWindow main(temp.path());
    DeletionEngine engine(main, view);
    main.mark("shared");
    prompts.answerMessages({MsgAnswer::Yes}); // the special-files warning
    prompts.answerConfirms({true});

    engine.MenuFileDelete_Click();

    EXPECT_FALSE(entryExists(temp.file("shared")));
    EXPECT_EQ(ops.writes, 0);
    ASSERT_EQ(prompts.messages.size(), 1);
    ASSERT_EQ(prompts.leftLists.size(), 1);
    ASSERT_EQ(prompts.leftLists[0].items.size(), 1);
    EXPECT_TRUE(prompts.leftLists[0].items[0].path.endsWith("shared"));
    EXPECT_EQ(prompts.leftLists[0].items[0].reason,
              QStringLiteral("Name removed: Its data is kept by another name that was not chosen."));
}

// The eraser looks at victim, and the hook then puts a hard link to the backup under that name
// just as it is opened. The opened file is therefore not the one looked at, and this has to be
// noticed before the first write or rename.
TEST_F(Hostile, FileSwappedForAHardLinkAfterTheLookIsNotWritten)
{
    const NativePath backup = outside.write("backup", "SHARED DATA");
    keepOutside();
    const NativePath file = temp.write("victim", "mine");
    ops.onOpen = [&](const NativePath& path) {
        ::unlink(path.constData());
        ::link(backup.constData(), path.constData());
        return true;
    };
    DeletionRun run;
    Eraser eraser(run, view);
    eraser.setEvents([] {});
    prompts.answerMessages({MsgAnswer::No});

    eraser.EraseFile(file);

    EXPECT_EQ(ops.writes, 0);
    EXPECT_TRUE(ops.renamedTo.isEmpty());
    // Another file under the name is not the one chosen: trying again cannot help, so no question.
    EXPECT_TRUE(prompts.messages.isEmpty());
    ASSERT_EQ(eraser.left().size(), 1);
    EXPECT_EQ(eraser.left()[0].reason, changedReason());
    EXPECT_EQ(TempFolder::read(backup), QByteArray("SHARED DATA"));
}

// 300 nested folders of 20-character names, a file in each: far beyond PATH_MAX.
TEST_F(Hostile, TreeDeeperThanPathMaxIsErasedWhole)
{
    // Each level adds 21 characters with its slash, so 300 levels make a path of about 6,300,
    // while PATH_MAX on Linux is 4,096.
    constexpr int Depth = 300;
    const QByteArray part(20, 'd');
    int fd = ::open(temp.file("top").constData(), O_RDONLY | O_DIRECTORY);
    // The temporary folder is new, so the open above fails and mkdir must return 0; had top
    // existed, mkdir would have to fail with -1.
    ASSERT_EQ(::mkdir(temp.file("top").constData(), 0755), fd < 0 ? 0 : -1);
    fd = ::open(temp.file("top").constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    // Each step works relative to the descriptor of the current folder, because a full path would
    // be refused after roughly 195 levels. Only one folder descriptor is kept from one round to
    // the next.
    for (int i = 0; i < Depth; ++i) {
        const int f = ::openat(fd, "secret.txt", O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(f, 0);
        ASSERT_EQ(::write(f, "secret", 6), 6);
        ::close(f);
        ASSERT_EQ(::mkdirat(fd, part.constData(), 0755), 0);
        const int next = ::openat(fd, part.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
        ASSERT_GE(fd, 0);
    }
    ::close(fd);
    const NativePath top = temp.file("top/");
    FakeMainWindow main(temp.path());
    DeletionEngine engine(main, view);

    engine.DeleteFolder(top);

    // The files lie in top and in the first 299 folders below it; the innermost folder stays
    // empty. That makes 300 files in 301 folders.
    EXPECT_EQ(engine.run.counters.TotalFiles, Depth);
    EXPECT_EQ(engine.run.counters.FilesErased, Depth);
    // A folder can be removed only when it is empty, so top being gone proves the whole tree is
    // gone.
    EXPECT_FALSE(entryExists(top.withoutSlash())) << "a folder of the tree survived";
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// Pseudo file systems, told by their magic through the seam: the real /proc and /sys are never
// touched by a test.
struct PseudoCase {
    // Serves twice: as the ending of the test's name and as the file system name expected in the
    // message, such as " lies on proc".
    const char* name;
    long magic;
};

class PseudoFileSystem : public Hostile, public testing::WithParamInterface<PseudoCase> {};

// Covers both forms of the command: with the file marked, and with nothing marked, when the open
// folder itself is what would be erased. Each must be refused with one message before any
// question, write or progress window.
TEST_P(PseudoFileSystem, DeleteCommandsRefuseAndWriteNothing)
{
    const NativePath file = temp.write("setting", "1");
    FakeMainWindow main(temp.path());
    DeletionEngine engine(main, view);
    // Only the reported type is changed; the file itself lies in the ordinary temporary folder, so
    // a failing test cannot harm the system.
    ops.fileSystemMagic = GetParam().magic;
    prompts.answerConfirms({true});

    for (bool marked : {true, false}) {
        prompts.messages.clear();
        main.open(temp.path());
        if (marked)
            main.mark("setting");
        engine.MenuFileDelete_Click();
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Nothing Deleted"));
        EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral(" lies on ") + GetParam().name));
    }
    EXPECT_TRUE(prompts.confirms.isEmpty());
    EXPECT_EQ(ops.writes, 0);
    EXPECT_EQ(TempFolder::read(file), "1");
    EXPECT_EQ(view.loads, 0);
}

INSTANTIATE_TEST_SUITE_P(Magics, PseudoFileSystem,
                         testing::Values(PseudoCase{"proc", 0x9fa0}, PseudoCase{"sysfs", 0x62656572},
                                         PseudoCase{"efivarfs", 0xde5e81e4}, PseudoCase{"cgroup2", 0x63677270},
                                         PseudoCase{"debugfs", 0x64626720}, PseudoCase{"bpf", 0xcafe4a11}),
                         [](const testing::TestParamInfo<PseudoCase>& info) { return std::string(info.param.name); });

// The counterpart of the refusals above: a check that refused every file system would pass those
// tests but fail here. The type is set explicitly so that the result does not depend on where the
// temporary folder lies.
TEST_F(Hostile, AnOrdinaryFileSystemIsNotRefused)
{
    temp.write("a", "x");
    FakeMainWindow main(temp.path());
    DeletionEngine engine(main, view);
    ops.fileSystemMagic = 0xef53; // ext4
    main.mark("a");
    prompts.answerConfirms({true});
    engine.MenuFileDelete_Click();
    EXPECT_FALSE(entryExists(temp.file("a")));
}

struct GrowthCase {
    const char* name;
    bool keepsWriting; // the other program appends again each time the eraser looks at the length
    const char* said;  // how the question ends
};

class WrittenDuringTheErase : public Hostile, public testing::WithParamInterface<GrowthCase> {};

// A second program appends 500 * 14 = 7,000 bytes to a file of three blocks while it is being
// erased. In one case it does so once, and the eraser can catch up with the new end; in the other
// each look at the length makes the file longer, so the eraser has to give up rather than chase
// the end for ever.
TEST_P(WrittenDuringTheErase, AppendedDataIsOverwrittenAndTheFileIsKept)
{
    const NativePath file = temp.write("log.txt", QByteArray(3 * EraseBlockSize, 'x'));
    // More than the lengthening run covers: 500 lines of 14 bytes.
    const auto append = [&] {
        // Plain system calls are used instead of the watched operations, so an append does not set
        // off onWrite or onFstat again.
        const int fd = ::open(file.constData(), O_WRONLY | O_APPEND);
        for (int i = 0; i < 500; ++i)
            ::write(fd, "APPENDED LINE\n", 14);
        ::close(fd);
    };
    int writes = 0;
    ops.onWrite = [&](qint64, qint64) {
        if (++writes == 2) // while the blocks are written
            append();
        return true;
    };
    if (GetParam().keepsWriting)
        ops.onFstat = [&](int) { append(); };
    // An optional tells "the callback never ran" from "the file was read and was empty".
    std::optional<QByteArray> atDelete;
    DeletionRun run;
    Eraser eraser(run, view);
    eraser.setEvents([] {});
    eraser.setBeforeDelete([&](const NativePath& p) { atDelete = TempFolder::read(p); });
    prompts.answerMessages({MsgAnswer::No});

    eraser.EraseFile(file);

    // Never renamed or deleted: what the other program wrote is overwritten to the file's new end,
    // but a file changed under the erase keeps its name, and the question says why.
    EXPECT_FALSE(atDelete.has_value()) << "a file written to during its erase was renamed";
    EXPECT_TRUE(entryExists(file));
    EXPECT_EQ(run.counters.FilesErased, 0);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].text.endsWith(QString::fromUtf8(GetParam().said)))
        << prompts.messages[0].text.toStdString();
    // Checked for the single append only: with a writer that never stops, new lines may arrive
    // after the last overwrite.
    if (!GetParam().keepsWriting)
        EXPECT_FALSE(TempFolder::read(file).contains("APPENDED")) << "appended data was not overwritten";
}

// An empty file has nothing to overwrite when it is opened, so an eraser that trusted that first
// length would delete the 5,000 new bytes unwritten. It must look again, overwrite what has
// arrived and keep the file.
TEST_F(Hostile, AnEmptyFileThatGrowsDuringItsEraseIsOverwrittenToItsNewEndAndKept)
{
    const NativePath file = temp.write("empty.log", "");
    int looksSinceOpen = 0;
    ops.onFstat = [&](int) {
        // The open's own look finds it empty; before the next look, another program writes.
        if (!ops.opened.isEmpty() && ++looksSinceOpen == 2) {
            const int fd = ::open(file.constData(), O_WRONLY | O_APPEND);
            ::write(fd, QByteArray(5000, 'A').constData(), 5000);
            ::close(fd);
        }
    };
    std::optional<QByteArray> atDelete;
    DeletionRun run;
    Eraser eraser(run, view);
    eraser.setEvents([] {});
    eraser.setBeforeDelete([&](const NativePath& p) { atDelete = TempFolder::read(p); });
    eraser.EraseFile(file);
    EXPECT_FALSE(atDelete.has_value()) << "a file that grew during its erase was renamed";
    // Exactly 5,000 spaces: all of the new data is overwritten, and no lengthening is left on a
    // file that keeps its name.
    EXPECT_EQ(TempFolder::read(file), QByteArray(5000, ' '));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("Changed by another program during the erase")))
        << prompts.messages[0].text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Appends, WrittenDuringTheErase,
                         testing::Values(GrowthCase{"OnceWhileTheBlocksAreWritten", false, "so its name was kept."},
                                         GrowthCase{"WithoutEnd", true, "another program is writing to it."}),
                         [](const testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.name); });

} // namespace
