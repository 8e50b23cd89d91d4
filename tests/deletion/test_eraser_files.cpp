// The eraser against entries that must not be treated as plain files, and against failing steps:
// links, FIFOs, folders, missing paths, unwritable files, taken names and hidden files.
#include "deletion/Eraser.h"
#include "platform/Services.h"

#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <deque>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

using namespace dravik;
using dravik::test::FakeProgressView;
using dravik::test::ScriptedPrompts;
using dravik::test::TempFolder;
using dravik::test::WatchedOps;

namespace {

// Hooks call this in the middle of an erase to play another program. The function returns void
// because a fatal ASSERT needs that, so a failed open ends only this helper and the calling test
// goes on.
void putFile(const NativePath& path, const QByteArray& data)
{
    FILE* fp = std::fopen(path.constData(), "wb");
    ASSERT_NE(fp, nullptr);
    std::fwrite(data.constData(), 1, static_cast<size_t>(data.size()), fp);
    std::fclose(fp);
}

// Fixture for erases on real files, with the system calls watched through ops. Member order
// matters: servicesScope comes first and so is destroyed last, and run and view must exist before
// the eraser that is built on them.
class EraserFiles : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.ok());
        ASSERT_TRUE(outside.ok());
        eraser.setEvents([] {});
        // Tests fill draws after this line, so the source has to read the live queue rather than
        // its contents at set-up.
        services().random = test::drawsFrom(draws);
    }

    ServicesOverride servicesScope; // restored after each test
    TempFolder temp;
    TempFolder outside; // stands for everything the erase must leave alone
    DeletionRun run;
    // An alias into run, so a value seeded through it is the one the eraser reads and updates.
    DeletionCounters& counters = run.counters;
    FakeProgressView view;
    WatchedOps ops;
    ScriptedPrompts prompts;
    Eraser eraser{run, view};
    std::deque<double> draws;
};

// ---- entries that are never opened --------------------------------------------------------

enum class Entry { LinkToFile, LinkToFolder, DanglingLink, Fifo, Missing };

struct SpecialCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    Entry entry;
};

class SpecialEntryTest : public EraserFiles, public testing::WithParamInterface<SpecialCase> {};

// Each kind of entry sits at the same path, while the target stays in the other folder. A link
// that was followed would show up as a changed or missing target.
TEST_P(SpecialEntryTest, RemovedAsAnEntryWithoutOpeningIt)
{
    const QByteArray targetData = "precious contents that must stay byte for byte";
    const NativePath target = outside.write("target.txt", targetData);
    const NativePath entry = temp.file("entry");
    switch (GetParam().entry) {
    case Entry::LinkToFile:
        ASSERT_EQ(::symlink(target.constData(), entry.constData()), 0);
        break;
    case Entry::LinkToFolder:
        ASSERT_EQ(::symlink(outside.path().constData(), entry.constData()), 0);
        break;
    case Entry::DanglingLink:
        // The name "nowhere" is not created, so a check that followed the link would report
        // nothing there. The entry itself must still be found and removed.
        ASSERT_EQ(::symlink(temp.file("nowhere").constData(), entry.constData()), 0);
        break;
    case Entry::Fifo:
        ASSERT_EQ(::mkfifo(entry.constData(), 0600), 0);
        break;
    case Entry::Missing:
        break;
    }
    counters.TotalBytes = 100;

    eraser.EraseFile(entry);

    // For the FIFO this matters most: a blocking open for writing waits until some reader appears,
    // and none does here.
    EXPECT_TRUE(ops.opened.isEmpty()) << "a special entry was opened";
    EXPECT_TRUE(ops.renamedTo.isEmpty());
    EXPECT_FALSE(entryExists(entry));
    EXPECT_EQ(TempFolder::read(target), targetData);
    EXPECT_TRUE(entryExists(outside.path() + "target.txt"));
    // A name with nothing under it is gone before it was reached: never counted as erased.
    EXPECT_EQ(counters.FilesErased, GetParam().entry == Entry::Missing ? 0 : 1);
    // Removing an entry overwrites no data, so FilesErased may rise to 1 while the byte counter
    // stays where it was.
    EXPECT_EQ(counters.BytesErased, 0);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Entries, SpecialEntryTest,
                         testing::Values(SpecialCase{"LinkToFile", Entry::LinkToFile},
                                         SpecialCase{"LinkToFolder", Entry::LinkToFolder},
                                         SpecialCase{"DanglingLink", Entry::DanglingLink},
                                         SpecialCase{"Fifo", Entry::Fifo}, SpecialCase{"Missing", Entry::Missing}),
                         [](const testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

// The watched run proves that no open is recorded; this one goes through the real calls, where a
// blocking open for writing would stall the test instead of failing an expectation.
TEST_F(EraserFiles, FifoWithTheRealOperationsDoesNotHang)
{
    const NativePath fifo = temp.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    services().sys = nullptr; // the real calls
    eraser.EraseFile(fifo);
    EXPECT_FALSE(entryExists(fifo));
    EXPECT_EQ(counters.FilesErased, 1);
}

// The entry is swapped between its inspection and the open: whatever now stands there is not
// written, not renamed and not counted, and the question gives the system's reason.
struct SwapCase {
    const char* name;
    // Puts the new entry at the first path, which has just been unlinked. The second path is a
    // file in the other folder, used only by the link case.
    std::function<void(const NativePath& at, const NativePath& outside)> swap;
    const char* reason;
};

class SwappedBeforeTheOpen : public EraserFiles, public testing::WithParamInterface<SwapCase> {};

TEST_P(SwappedBeforeTheOpen, IsNeverWritten)
{
    const NativePath file = temp.write("victim.txt", "secret");
    const NativePath target = outside.write("t", "abc");
    // The hook runs after the entry was inspected as a plain file and before the open itself.
    // Returning true lets the open go ahead on whatever swap has put there, so the refusal must
    // come from the eraser's own handling.
    ops.onOpen = [&](const NativePath& path) {
        ::unlink(path.constData());
        GetParam().swap(path, target);
        return true;
    };
    // No ends the attempts after one question. A Yes would open again, and the hook would swap the
    // entry once more.
    prompts.answerMessages({MsgAnswer::No});
    eraser.EraseFile(file);
    EXPECT_EQ(TempFolder::read(target), "abc");
    EXPECT_EQ(ops.writes, 0);
    EXPECT_TRUE(ops.renamedTo.isEmpty());
    // The name still exists, but it now belongs to the swapped-in entry, which must be left in
    // place.
    EXPECT_TRUE(entryExists(file));
    EXPECT_EQ(counters.FilesErased, 0);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, UnableToDeleteQuestion(file.displayText(), GetParam().reason));
}

// The link's reason is the system text for ELOOP, which open gives for a final symbolic link under
// O_NOFOLLOW. The FIFO's is the text for EINVAL. Both strings depend on the C library's wording.
INSTANTIATE_TEST_SUITE_P(
    Entries, SwappedBeforeTheOpen,
    testing::Values(SwapCase{"Fifo", [](const NativePath& at, const NativePath&) { ::mkfifo(at.constData(), 0600); },
                             "Invalid argument"},
                    SwapCase{"LinkToAFileOutside",
                             [](const NativePath& at, const NativePath& outside) {
                                 ::symlink(outside.constData(), at.constData());
                             },
                             "Too many levels of symbolic links"}),
    [](const testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.name); });

TEST_F(EraserFiles, FolderSurvivesWithThePrompt)
{
    const NativePath folder = temp.mkdir("sub");
    prompts.answerMessages({MsgAnswer::No});
    // The slash is dropped so that the folder arrives in the form of a file's path; its type, not
    // its spelling, must cause the refusal.
    eraser.EraseFile(folder.withoutSlash());
    EXPECT_TRUE(entryExists(folder));
    EXPECT_TRUE(ops.opened.isEmpty());
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(counters.FilesErased, 0);
}

// ---- a file that cannot be fully overwritten and flushed ----------------------------------

enum class Fault { Open, FirstWrite, LastBlock, Lengthening, Flush };

struct FaultCase {
    const char* name;
    Fault fault;
};

class FaultTest : public EraserFiles, public testing::WithParamInterface<FaultCase> {};

// Breaks one step per case and expects the same end for all: the old name kept, no unlink, one
// question and the counters back at their earlier values. Renaming has to wait for the flush,
// since a file renamed before that could no longer be found by its owner under its old name.
TEST_P(FaultTest, FileSurvivesUnrenamedWithThePrompt)
{
    // With blocks of 204800 bytes this gives 409610 bytes: two full blocks at 0 and 204800, then
    // 10 bytes at 409600. The lengthening write starts at 409609, on the last byte.
    const qint64 length = 2 * EraseBlockSize + 10;
    const QByteArray data(length, 'k');
    const NativePath file = temp.write("keep.dat", data);
    counters.TotalBytes = length;
    // Seeded above zero so that taking back this file's share (back to 55) can be told from
    // clearing the counter (0).
    counters.BytesErased = 55;
    const Fault fault = GetParam().fault;
    ops.onOpen = [&](const NativePath&) { return fault != Fault::Open; };
    // Returning false makes that write fail. Every fault has its own offset, so the writes before
    // it succeed and the counter has already moved when the failure comes.
    ops.onWrite = [&](qint64 offset, qint64 count) {
        switch (fault) {
        case Fault::FirstWrite:
            return offset != 0;
        case Fault::LastBlock:
            return offset != 2 * EraseBlockSize;
        case Fault::Lengthening:
            // Only the lengthening write starts at length - 1 and spans at least 100 bytes. For
            // example, offset 409609 with count 600 is refused, while the block at offset 409600
            // with count 10 passes.
            return offset != length - 1 || count < 100;
        default:
            return true;
        }
    };
    ops.onFlush = [&] { return fault != Fault::Flush; };
    prompts.answerMessages({MsgAnswer::No});

    eraser.EraseFile(file);

    EXPECT_TRUE(entryExists(file));
    EXPECT_TRUE(ops.renamedTo.isEmpty()) << "renamed although not fully overwritten";
    EXPECT_TRUE(ops.unlinked.isEmpty());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].title, "Unable to Delete File");
    EXPECT_EQ(counters.BytesErased, 55);
    EXPECT_EQ(counters.FilesErased, 0);
    EXPECT_EQ(view.text(ProgressLine::lblBytesProcessed), "Bytes Erased: 55");
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest,
                         testing::Values(FaultCase{"Open", Fault::Open}, FaultCase{"FirstWrite", Fault::FirstWrite},
                                         FaultCase{"LastBlock", Fault::LastBlock},
                                         FaultCase{"Lengthening", Fault::Lengthening},
                                         FaultCase{"Flush", Fault::Flush}),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Lets the kernel, not a hook, refuse the erase. Setting the flag needs both privilege and file
// system support, so the test skips itself where either is lacking.
TEST_F(EraserFiles, ImmutableFileSurvivesWithThePrompt)
{
    const QByteArray data(5000, 'i');
    const NativePath file = temp.write("locked.txt", data);
    const std::string path = file.toStdString();
    if (std::system(("chattr +i '" + path + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "this file system does not take chattr +i";
    // Clears the flag on every way out of the test body. It runs before the fixture's temp folder
    // is destroyed, which could not delete the file while the flag is set.
    struct Unlock {
        std::string path;
        ~Unlock() { std::system(("chattr -i '" + path + "' 2>/dev/null").c_str()); }
    } unlock{path};
    services().sys = nullptr; // the real calls
    prompts.answerMessages({MsgAnswer::Cancel});

    eraser.EraseFile(file);

    EXPECT_EQ(TempFolder::read(file), data);
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(counters.FilesErased, 0);
    EXPECT_EQ(counters.BytesErased, 0);
    EXPECT_TRUE(run.cancelRequested());
    // Cancel in the prompt has the same effect on the run as a cancel request, and the button is
    // hidden because there is nothing more to ask for.
    EXPECT_FALSE(view.cancelVisible());
}

// ---- names --------------------------------------------------------------------------------

TEST_F(EraserFiles, TakenRandomNameIsDrawnAgainAndLeftAlone)
{
    const NativePath taken = temp.write("42", "already here");
    const NativePath takenLink = temp.file("43");
    ASSERT_EQ(::symlink("nowhere", takenLink.constData()), 0); // any entry counts as taken
    const NativePath file = temp.write("victim.txt", "secret");
    // The first draw sets the lengthening run; the others become names by floor(99999999 * u + 1).
    // So 41.5 / 99999999 gives floor(42.5) = 42, and the next two give 43 and 77. The halves keep
    // rounding errors away from a whole number.
    draws = {0.5, 41.5 / 99999999.0, 42.5 / 99999999.0, 76.5 / 99999999.0};
    NativePath seenAt;
    eraser.setBeforeDelete([&](const NativePath& p) { seenAt = p; });

    eraser.EraseFile(file);

    EXPECT_EQ(seenAt, temp.path() + "77");
    EXPECT_EQ(TempFolder::read(taken), "already here");
    EXPECT_TRUE(entryExists(takenLink));
    EXPECT_FALSE(entryExists(file));
    EXPECT_FALSE(entryExists(temp.path() + "77"));
    EXPECT_EQ(counters.FilesErased, 1);
}

TEST_F(EraserFiles, RenameNeverReplacesAnExistingEntry)
{
    const NativePath from = temp.write("a", "moving");
    const NativePath to = temp.write("b", "standing");
    const int dir = ::open(temp.path().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(dir, 0);
    // Names are relative to the open folder. errno is checked straight afterwards, before another
    // call can change it.
    EXPECT_EQ(renameNoReplace(realSysCalls(), dir, "a", "b"), -1);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(TempFolder::read(to), "standing");
    EXPECT_EQ(TempFolder::read(from), "moving");
    // The same call with a free name succeeds, which shows that the refusal above was due to the
    // existing entry.
    EXPECT_EQ(renameNoReplace(realSysCalls(), dir, "a", "c"), 0);
    EXPECT_FALSE(entryExists(from));
    EXPECT_EQ(TempFolder::read(temp.file("c")), "moving");
    ::close(dir);
}

TEST_F(EraserFiles, NameTakenBetweenTheTestAndTheRenameIsDrawnAgain)
{
    const NativePath file = temp.write("victim.txt", "secret");
    // 0.5 is used for the lengthening, then 0.1 and 0.2 give the names 10000000 and 20000000. No
    // second lengthening draw is needed, because a taken name leads to a new name within the same
    // attempt, without a prompt or another overwrite.
    draws = {0.5, 0.1, 0.2};
    ops.onRename = [&](const NativePath&, const NativePath& to) {
        // The name is already logged when the hook runs, so size 1 means the first rename. The
        // eraser has by then found the name free; returning true lets the real rename meet the new
        // file.
        if (ops.renamedTo.size() == 1) // another program takes the name first
            putFile(to, "theirs");
        return true;
    };
    eraser.EraseFile(file);
    ASSERT_EQ(ops.renamedTo.size(), 2);
    EXPECT_EQ(TempFolder::read(ops.renamedTo[0]), "theirs");
    EXPECT_FALSE(entryExists(file));
    EXPECT_FALSE(entryExists(ops.renamedTo[1]));
}

TEST_F(EraserFiles, HiddenFileThatSurvivesIsFound)
{
    const NativePath file = temp.write(".hidden-secret", "secret");
    // Every rename is refused, so the file stays under its dotted name. The check for survivors
    // must see such names, or the failure would pass as a success.
    ops.onRename = [](const NativePath&, const NativePath&) { return false; };
    prompts.answerMessages({MsgAnswer::No});
    eraser.EraseFile(file);
    EXPECT_TRUE(entryExists(file));
    EXPECT_EQ(prompts.messages.size(), 1) << "a surviving hidden file was counted as erased";
    EXPECT_EQ(counters.FilesErased, 0);
}

TEST_F(EraserFiles, HiddenFileIsErased)
{
    const NativePath file = temp.write(".hidden-secret", "secret");
    eraser.EraseFile(file);
    EXPECT_FALSE(entryExists(file));
    EXPECT_EQ(counters.FilesErased, 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// Once the overwritten file has left its old name, a failed unlink no longer brings up the prompt:
// the contents are gone and only a file of spaces remains under the random name.
TEST_F(EraserFiles, DeleteFailingAfterTheRenameCountsAsErased)
{
    const NativePath file = temp.write("x.txt", "secret");
    NativePath seenAt;
    eraser.setBeforeDelete([&](const NativePath& p) { seenAt = p; });
    ops.onUnlink = [](const NativePath&) { return false; };
    eraser.EraseFile(file);
    EXPECT_FALSE(entryExists(file));
    // "secret" has 6 bytes and the lengthening starts on the last, at offset 5. With draws left
    // empty the run is 100 + 500 bytes, which makes 605 spaces in all.
    EXPECT_EQ(TempFolder::read(seenAt), QByteArray(5 + 100 + 500, ' '));
    EXPECT_EQ(counters.FilesErased, 1);
}

TEST_F(EraserFiles, ReadOnlyFileIsMadeWritableAndErased)
{
    const NativePath file = temp.write("ro.txt", "read only");
    ASSERT_EQ(::chmod(file.constData(), 0400), 0);
    // The real calls are needed for the file's mode to count. Under root the kernel would allow
    // the write whatever the mode.
    services().sys = nullptr; // the real calls
    eraser.EraseFile(file);
    EXPECT_FALSE(entryExists(file));
    EXPECT_EQ(counters.FilesErased, 1);
}

TEST_F(EraserFiles, NonUtf8NameIsErased)
{
    // The bytes 0xff and 0xfe cannot occur in valid UTF-8, so a path passed through decoded text
    // would come back as a different name. The raw bytes have to reach the system calls.
    const NativePath file = temp.write("bad\xff\xfe.txt", "secret");
    eraser.EraseFile(file);
    EXPECT_FALSE(entryExists(file));
    EXPECT_EQ(counters.FilesErased, 1);
}

} // namespace
