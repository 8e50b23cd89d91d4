// The eraser's plan, counters, progress texts, tags and prompt, on real files in a temp folder.
#include "core/Numbers.h"
#include "deletion/Eraser.h"
#include "platform/Services.h"

#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <deque>

#include <optional>

using namespace dravik;
using dravik::test::FakeProgressView;
using dravik::test::ScriptedPrompts;
using dravik::test::TempFolder;
using dravik::test::WatchedOps;

namespace {

struct Write {
    qint64 offset;
    qint64 count;
    bool operator==(const Write&) const = default;
};

class EraserFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.ok());
        // As the engine does: the progress window's Cancel asks the run to stop.
        view.setCancelHandler([this] { run.requestCancel(); });
        eraser.setEvents([this] { ++events; });
        services().clock = [] { return 0; };
        services().random = test::drawsFrom(draws);
        ops.onWrite = [this](qint64 offset, qint64 count) {
            writes.push_back({offset, count});
            return true;
        };
    }

    NativePath makeFile(const QByteArray& name, qint64 size, char fill = 'x')
    {
        return temp.write(name, QByteArray(size, fill));
    }

    ServicesOverride servicesScope; // restored after each test
    TempFolder temp;
    DeletionRun run;
    DeletionCounters& counters = run.counters;
    FakeProgressView view;
    WatchedOps ops;
    ScriptedPrompts prompts;
    Eraser eraser{run, view};
    std::deque<double> draws;
    std::vector<Write> writes;
    int events = 0;
};

// A run after another names its file in a fresh progress window, the same name as before too.
TEST_F(EraserFixture, EachRunNamesItsFileEvenWhenTheNameIsTheLastOneShown)
{
    for (int round = 0; round < 3; ++round) {
        run.restart();
        view.texts.clear(); // the progress window is made anew for each run
        const NativePath file = makeFile("same-name.dat", 3000);
        // As the marked files go: begun through their folder, several in flight.
        const FolderHandle folder = openFolderNoFollow(temp.path());
        ASSERT_TRUE(folder.isOpen());
        ASSERT_TRUE(eraser.StartFileIn(folder, "same-name.dat", {}));
        eraser.run().finishFiles();
        eraser.FinishNames();
        EXPECT_EQ(view.texts.value(ProgressLine::ErasingData), QStringLiteral("Erasing Data in: ") + file.shownText())
            << "run " << round;
        EXPECT_FALSE(entryExists(file));
        view.unload();
    }
}

// ---- block plan, counters and the lengthening run -------------------------------------------

struct PlanCase {
    qint64 length;
    std::vector<qint64> blocks; // lengths in order
    double u;                   // the draw for the lengthening run
    qint64 run;                 // 100 + r
};

class BlockPlanTest : public EraserFixture, public testing::WithParamInterface<PlanCase> {};

TEST_P(BlockPlanTest, OverwritesEveryByteInBlocksThenLengthensAndRemoves)
{
    const PlanCase& c = GetParam();
    const NativePath file = makeFile("victim.dat", c.length);
    counters.TotalBytes = c.length;
    counters.BytesErased = 7; // from files erased before this one
    draws = {c.u, 0.25};

    std::optional<QByteArray> seen;
    NativePath seenAt;
    eraser.setBeforeDelete([&](const NativePath& randomPath) {
        seenAt = randomPath;
        seen = TempFolder::read(randomPath);
    });
    eraser.EraseFile(file);

    std::vector<Write> expected;
    qint64 offset = 0;
    for (qint64 len : c.blocks) {
        if (len > 0) // an empty block makes no write call
            expected.push_back({offset, len});
        offset += len;
    }
    if (c.length >= 1)
        expected.push_back({c.length - 1, c.run});
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(events, static_cast<int>(c.blocks.size())); // events run before each block
    EXPECT_EQ(view.setCount[ProgressLine::lblBytesProcessed], static_cast<int>(c.blocks.size()));

    ASSERT_TRUE(seen.has_value()) << "the file never reached the delete step";
    EXPECT_EQ(seenAt, temp.path() + "25000000"); // floor(99999999 * 0.25 + 1)
    const qint64 grown = seen->size();
    if (c.length == 0) {
        EXPECT_EQ(grown, 0);
    } else {
        EXPECT_EQ(grown, c.length - 1 + c.run);
        EXPECT_GE(grown, c.length + 100);
        EXPECT_LE(grown, c.length + 1098);
    }
    EXPECT_EQ(seen->count(' '), grown) << "a byte was left unwritten";

    EXPECT_FALSE(entryExists(file));
    EXPECT_FALSE(entryExists(seenAt));
    EXPECT_EQ(counters.BytesErased, 7 + c.length);
    EXPECT_EQ(counters.FilesErased, 1);
    EXPECT_EQ(view.text(ProgressLine::lblFilesErased), "Files Erased: 1");
    EXPECT_EQ(view.text(ProgressLine::lblBytesProcessed), "Bytes Erased: " + GroupedNumber(7 + c.length));
    EXPECT_EQ(view.text(ProgressLine::ErasingData), "Erasing Data in: " + file.displayText());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(ops.flushes, 1);
    EXPECT_TRUE(ops.flushedBeforeRename);
}

INSTANTIATE_TEST_SUITE_P(Lengths, BlockPlanTest,
                         testing::Values(PlanCase{0, {0}, 0.5, 600}, PlanCase{1, {1}, 0.0, 101},
                                         PlanCase{204800, {204800}, 0.9999999, 1099},
                                         PlanCase{204801, {204800, 1}, 0.5, 600},
                                         PlanCase{614400, {204800, 204800, 204800}, 0.25, 350}));

TEST(BlockPlan, CoversLengthsBeyondThirtyTwoBits)
{
    const qint64 length = (qint64(1) << 32) + 1;
    const BlockPlan plan{length};
    ASSERT_EQ(plan.count(), 20972); // 20971 full blocks and one of 110593 bytes
    const EraseBlock last = plan.at(plan.count() - 1);
    EXPECT_EQ(last.offset, 20971 * EraseBlockSize);
    EXPECT_EQ(last.offset + last.length, length);
    EXPECT_GE(last.length, 1);
}

// ---- percentage, bar and flare ------------------------------------------------------------

struct PercentCase {
    qint64 total;
    qint64 erased;
    double stored; // LastPercent before the call
    int shown;     // the percentage written, or -1 when nothing is written
    double storedAfter;
};

class PercentTest : public EraserFixture, public testing::WithParamInterface<PercentCase> {};

TEST_P(PercentTest, ShowsClampedPercentageOnlyWhenItChanges)
{
    const PercentCase& c = GetParam();
    counters.TotalBytes = c.total;
    counters.BytesErased = c.erased;
    eraser.LastPercent = c.stored;
    view.track = 200;
    view.filled = 3;
    eraser.UpdateProgress();

    EXPECT_EQ(view.text(ProgressLine::lblBytesProcessed), "Bytes Erased: " + GroupedNumber(c.erased));
    if (c.shown < 0) {
        EXPECT_TRUE(view.percentTexts.isEmpty());
        EXPECT_EQ(view.filled, 3);
    } else {
        ASSERT_EQ(view.percentTexts.size(), 1);
        EXPECT_EQ(view.percentTexts.first(), QString::number(c.shown) + "% Complete ");
        EXPECT_EQ(view.filled, 2 * c.shown);
    }
    EXPECT_EQ(eraser.LastPercent, c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, PercentTest,
                         testing::Values(PercentCase{1000, 5, 50, 1, 1},     // 0 is shown as 1
                                         PercentCase{1000, 5, 1, 1, 1},      // 0 differs from 1: drawn again
                                         PercentCase{1000, 5, 0, -1, 0},     // 0 equals the stored 0
                                         PercentCase{1000, 500, 0, 50, 50},  //
                                         PercentCase{1000, 500, 50, -1, 50}, // unchanged
                                         PercentCase{1000, 990, 50, 97, 97}, // 99 is shown as 97
                                         PercentCase{1000, 990, 97, 97, 97}, // 99 differs from 97
                                         PercentCase{1000, 2000, 0, 97, 97}, // 200 is shown as 97
                                         PercentCase{3, 1, 0, 33, 33},       // truncated downwards
                                         PercentCase{0, 5, 12, -1, 12},      // no total: bar untouched
                                         PercentCase{(qint64(1) << 33), (qint64(1) << 32), 0, 50, 50}));

TEST_F(EraserFixture, FlareTogglesOnlyWhenTheClockSecondChanges)
{
    const int clock[] = {0, 5, 5, 5, 6, 6, 59, 0, 0};
    const bool flareAfter[] = {true, false, false, false, true, true, false, true, true};
    int tick = 0;
    services().clock = [&] { return clock[tick]; };
    for (tick = 0; tick < 9; ++tick) {
        eraser.UpdateProgress();
        EXPECT_EQ(view.flare, flareAfter[tick]) << "call " << tick;
        EXPECT_EQ(eraser.LastSecond, clock[tick]);
    }
    EXPECT_EQ(view.flareRepaints, 4);
}

// A run that lasts shows its pace and the time left under the files erased, once a second, and
// only once it has run for three seconds; a short run shows none.
TEST_F(EraserFixture, ALongRunShowsItsPaceOnceASecond)
{
    int second = 0;
    double paceNow = 100;
    services().clock = [&] { return second; };
    eraser.setPaceClock([&] { return paceNow; });
    counters.TotalBytes = 40 << 20;
    const auto tick = [&](qint64 erased) {
        ++second;
        paceNow += 1;
        counters.BytesErased = erased;
        eraser.UpdateProgress();
    };
    tick(0);
    tick(1 << 20);
    tick(2 << 20);
    EXPECT_EQ(view.setCount[ProgressLine::Rate], 0) << "a run of two seconds showed its pace";
    tick(3 << 20);
    EXPECT_EQ(view.text(ProgressLine::Rate), QStringLiteral("1.0 MiB/s, 0:37 left"));
    eraser.UpdateProgress(); // the same second: nothing new
    EXPECT_EQ(view.setCount[ProgressLine::Rate], 1);
    tick(8 << 20);
    EXPECT_EQ(view.text(ProgressLine::Rate), QStringLiteral("2.0 MiB/s, 0:16 left"));
    // The last byte written within the same second: no time left stays behind for the flush.
    counters.BytesErased = counters.TotalBytes;
    eraser.UpdateProgress();
    EXPECT_FALSE(view.text(ProgressLine::Rate).contains(QStringLiteral("left")))
        << view.text(ProgressLine::Rate).toStdString();

    run.restart(); // a new run counts from its own start
    tick(0);
    tick(1 << 20);
    EXPECT_EQ(view.setCount[ProgressLine::Rate], 3);
}

// ---- attribute tags -----------------------------------------------------------------------

// The list shows a tag after a special file's name, but the eraser always gets the file's real
// name: a name that itself ends in tag-shaped text is erased whole, and the file whose name is
// the text before it is never touched.
class TagShapedName : public EraserFixture, public testing::WithParamInterface<const char*> {};

TEST_P(TagShapedName, IsErasedUnderItsWholeName)
{
    const NativePath neighbour = makeFile("a.txt", 10);
    const QByteArray before = test::TempFolder::read(neighbour);
    const NativePath file = makeFile(QByteArray("a.txt") + GetParam(), 10);
    eraser.EraseFile(file);
    EXPECT_FALSE(entryExists(file));
    EXPECT_EQ(counters.FilesErased, 1);
    EXPECT_EQ(view.text(ProgressLine::ErasingData), "Erasing Data in: " + file.displayText());
    EXPECT_EQ(test::TempFolder::read(neighbour), before);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tags, TagShapedName,
                         testing::Values("    [R]", "    [R, H, S]", "    [H, S]", "  [ReadOnly]",
                                         "  [ReadOnly, Hidden, System]", "    [r, h]", "  [READONLY, hidden]"));

// ---- the retry prompt ---------------------------------------------------------------------

TEST(Prompt, TextOfTheRetryQuestion)
{
    EXPECT_EQ(UnableToDeleteText("/DATA/A.TXT").toStdString(),
              "Unable to delete /DATA/A.TXT.  It may be in use by another program.  You may need to "
              "\"release\" it from the other program before continuing.  Try again?");
}

struct AnswerCase {
    const char* name;
    std::vector<MsgAnswer> answers;
    int failingAttempts; // attempts whose second block cannot be written
    bool erased;
    bool cancelled;
};

class PromptAnswerTest : public EraserFixture, public testing::WithParamInterface<AnswerCase> {};

TEST_P(PromptAnswerTest, AnswerDecidesRetrySkipOrCancel)
{
    const AnswerCase& c = GetParam();
    const qint64 length = 300000;
    const NativePath file = makeFile("held.bin", length);
    counters.TotalBytes = 10 * length;
    counters.BytesErased = 1000;
    counters.FilesErased = 2;
    int attempt = 0;
    ops.onOpen = [&](const NativePath&) {
        ++attempt;
        return true;
    };
    ops.onWrite = [&](qint64 offset, qint64) { return !(attempt <= c.failingAttempts && offset > 0); };
    for (MsgAnswer a : c.answers)
        prompts.answerMessages({a});

    eraser.EraseFile(file);

    ASSERT_EQ(prompts.messages.size(), static_cast<int>(c.answers.size()));
    for (const MessageRequest& m : prompts.messages) {
        EXPECT_EQ(m.title, "Unable to Delete File");
        EXPECT_EQ(m.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(m.icon, MsgIcon::None);
        EXPECT_EQ(m.text, UnableToDeleteQuestion(file.displayText(), "Input/output error"));
    }
    EXPECT_EQ(attempt, static_cast<int>(c.answers.size()) + (c.erased ? 1 : 0));
    EXPECT_EQ(entryExists(file), !c.erased);
    EXPECT_EQ(counters.FilesErased, c.erased ? 3 : 2);
    EXPECT_EQ(counters.BytesErased, c.erased ? 1000 + length : 1000);
    EXPECT_EQ(run.cancelRequested(), c.cancelled);
    EXPECT_EQ(view.cancelVisible(), !c.cancelled);
    if (!c.erased) {
        EXPECT_EQ(TempFolder::read(file).size(), length) << "a surviving file was lengthened";
        EXPECT_TRUE(ops.renamedTo.isEmpty()) << "a file not fully overwritten was renamed";
        EXPECT_EQ(view.text(ProgressLine::lblBytesProcessed), "Bytes Erased: 1,000");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, PromptAnswerTest,
                         testing::Values(AnswerCase{"No", {MsgAnswer::No}, 1, false, false},
                                         AnswerCase{"Cancel", {MsgAnswer::Cancel}, 1, false, true},
                                         AnswerCase{"YesThenErased", {MsgAnswer::Yes}, 1, true, false},
                                         AnswerCase{
                                             "YesYesThenErased", {MsgAnswer::Yes, MsgAnswer::Yes}, 2, true, false},
                                         AnswerCase{"YesThenNo", {MsgAnswer::Yes, MsgAnswer::No}, 5, false, false}),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(EraserFixture, RetryDrawsANewRandomName)
{
    const NativePath file = makeFile("twice.txt", 50);
    draws = {0.5, 0.1, 0.5, 0.2};
    int renames = 0;
    ops.onRename = [&](const NativePath&, const NativePath&) { return ++renames > 1; };
    prompts.answerMessages({MsgAnswer::Yes});
    eraser.EraseFile(file);
    ASSERT_EQ(ops.renamedTo.size(), 2);
    EXPECT_EQ(ops.renamedTo[0], temp.path() + "10000000");
    EXPECT_EQ(ops.renamedTo[1], temp.path() + "20000000");
    EXPECT_EQ(ops.flushes, 2) << "the second attempt must overwrite again";
    EXPECT_FALSE(entryExists(file));
    EXPECT_EQ(counters.FilesErased, 1);
    // The first attempt already lengthened the file by 99 + 500; the second overwrites all of it.
    EXPECT_EQ(counters.BytesErased, 49 + 600);
}

TEST_F(EraserFixture, FoldersAreSyncedOnceEachWhenAskedAndNotBefore)
{
    const NativePath a = makeFile("a", 10), b = makeFile("b", 10), c = temp.write("sub/c", "x");
    for (const NativePath& f : {a, b, c})
        eraser.EraseFile(f);
    EXPECT_EQ(ops.folderSyncs, 0) << "a folder synced per file";
    eraser.SyncFolders();
    EXPECT_EQ(ops.folderSyncs, 2) << "the two folders, once each";
    eraser.SyncFolders();
    EXPECT_EQ(ops.folderSyncs, 2) << "nothing changed since";
}

TEST_F(EraserFixture, CancelClickedDuringTheEraseStillFinishesTheFile)
{
    const NativePath file = makeFile("big.bin", 3 * EraseBlockSize);
    eraser.setEvents([this] {
        if (++events == 2) {
            view.pressCancel();
        }
    });
    eraser.EraseFile(file);
    EXPECT_FALSE(entryExists(file));
    EXPECT_EQ(counters.FilesErased, 1);
    EXPECT_EQ(counters.BytesErased, 3 * EraseBlockSize);
    EXPECT_TRUE(run.cancelRequested());
}

} // namespace
