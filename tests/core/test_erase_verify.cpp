// The read-back after the flush: every byte of the file, the lengthening run too, is read again
// past the page cache and must be a space.  A write that landed wrongly keeps the file under its
// name (no rename, no unlink) with the reason shown at the retry question; file systems without
// direct I/O are read after their cached pages are dropped; the setting off reads nothing.
#include "core/FileEraser.h"
#include "deletion/Eraser.h"
#include "platform/Services.h"
#include "startup/Settings.h"

#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <optional>

using namespace dravik;
using dravik::test::TempFolder;
using dravik::test::WatchedOps;

namespace {

// With every draw 0.5 the lengthening run is 100 + 500 = 600 spaces from the last byte on.
constexpr qint64 Run = 600;
// The run starts on the last original byte, so 5000 bytes end as 4999 + 600 = 5599. An empty file
// has no last byte and stays at 0.
qint64 finalLength(qint64 length)
{
    return length == 0 ? 0 : length - 1 + Run;
}

// Direct I/O can be refused at two points: the open itself fails, or the open works and the first
// read is turned down. Both have to end in a plain read after the cached pages are dropped.
enum class DirectIO { Offered, RefusedAtOpen, RefusedAtRead };

struct ReadBackCase {
    const char* name;
    qint64 length;
    DirectIO direct;
    // The byte the disk returns wrongly, as an offset from the start (>= 0) or from the end (< 0).
    std::optional<qint64> corrupt = std::nullopt;
};

// googletest prints a parameter through this operator; without it a failing case would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const ReadBackCase& c)
{
    return os << c.name;
}

class ReadBack : public testing::TestWithParam<ReadBackCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.ok());
        services().random = [] { return 0.5; };
        const ReadBackCase& c = GetParam();
        ops.refuseDirectOpen = c.direct == DirectIO::RefusedAtOpen;
        ops.refuseDirectReads = c.direct == DirectIO::RefusedAtRead;
        if (c.corrupt) {
            // A negative offset counts from the end of the lengthened file: -1 is its last byte,
            // and -600 is finalLength - 600 = length - 1, the last original byte, where the run
            // begins.
            const qint64 at = *c.corrupt >= 0 ? *c.corrupt : finalLength(c.length) + *c.corrupt;
            // Changes the byte only in the buffer being returned, so the file itself keeps its
            // spaces. The offset is captured by value because the hook outlives SetUp.
            ops.onRead = [at](qint64 offset, char* data, qint64 count) {
                if (at >= offset && at < offset + count)
                    data[at - offset] = 'x';
            };
        }
    }

    ServicesOverride servicesScope;
    TempFolder temp;
    WatchedOps ops;
    FileEraser files;
};

TEST_P(ReadBack, EveryByteIsReadPastTheCacheBeforeTheRename)
{
    const ReadBackCase& c = GetParam();
    const NativePath file = temp.write("victim.bin", QByteArray(c.length, 'x'));

    const EraseOutcome out = files.erase(file);

    // A row with a spoiled byte must fail and the others must succeed, so this one flag decides
    // every expectation below.
    const bool caught = c.corrupt.has_value();
    EXPECT_EQ(out.gone, !caught);
    EXPECT_EQ(out.overwritten, !caught);
    // Expected even where no rename follows and for the empty file, which has nothing to read.
    EXPECT_TRUE(ops.readBeforeRename) << "renamed before it was read back";
    if (c.direct == DirectIO::Offered) {
        EXPECT_EQ(ops.directOpens, 1);
        // The files in this table are shorter than the 40 blocks at which write-behind starts
        // dropping pages, so a drop counted here could only come from the read-back.
        EXPECT_EQ(ops.cacheDrops, 0);
        if (c.length > 0)
            EXPECT_EQ(ops.directReads, ops.reads) << "a read went through the page cache";
    } else {
        // Holds for a refusal at the read as well: a direct read that was turned down is not
        // counted as one.
        EXPECT_EQ(ops.directReads, 0);
        EXPECT_EQ(ops.cacheDrops, 1) << "the cached pages were not dropped before the plain read";
    }
    if (caught) {
        ASSERT_TRUE(out.failedStep.has_value());
        EXPECT_EQ(*out.failedStep, EraseStep::Verify);
        EXPECT_EQ(out.note, readBackMismatchNote());
        // A mismatch has no errno, so the reason is taken from the note and not from the system's
        // error texts.
        EXPECT_EQ(out.reason(), QStringLiteral("The data read back from the disk is not what was written."));
        EXPECT_TRUE(ops.renamedTo.isEmpty()) << "a file that failed the read-back was renamed";
        EXPECT_TRUE(ops.unlinked.isEmpty()) << "a file that failed the read-back was deleted";
        EXPECT_TRUE(out.randomPath.isEmpty());
        // It stays under its own name with what was written (the disk itself holds spaces).
        EXPECT_EQ(TempFolder::read(file), QByteArray(finalLength(c.length), ' '));
    } else {
        EXPECT_FALSE(out.failedStep.has_value()) << stepName(*out.failedStep);
        // An exact count: the read-back covers the lengthening run too and reads nothing twice.
        EXPECT_EQ(ops.bytesRead, finalLength(c.length)) << "not every byte was read back";
        EXPECT_FALSE(entryExists(file));
    }
}

// The spoiled bytes sit where a partial check would miss them: the very first byte, the inside of
// later blocks, the last byte of the run, and -Run, where original data and run meet. The fallback
// read gets its own rows, so it cannot pass by merely reading without comparing.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadBack,
    testing::Values(ReadBackCase{"OneBlockFileVerifiesDirectly", 5000, DirectIO::Offered},
                    ReadBackCase{"ManyBlockFileVerifiesDirectly", 3 * EraseBlockSize + 17, DirectIO::Offered},
                    ReadBackCase{"EmptyFileHasNothingToReadBack", 0, DirectIO::Offered},
                    ReadBackCase{"DirectIORefusedAtTheOpenVerifiesAfterDroppingTheCache", 3 * EraseBlockSize + 17,
                                 DirectIO::RefusedAtOpen},
                    ReadBackCase{"DirectIORefusedAtTheReadVerifiesAfterDroppingTheCache", 3 * EraseBlockSize + 17,
                                 DirectIO::RefusedAtRead},
                    ReadBackCase{"AWrongFirstByteIsCaught", 3 * EraseBlockSize + 17, DirectIO::Offered, 0},
                    ReadBackCase{"AWrongByteInALaterBlockIsCaught", 3 * EraseBlockSize + 17, DirectIO::Offered,
                                 2 * EraseBlockSize + 5},
                    ReadBackCase{"AWrongLastByteOfTheLengtheningRunIsCaught", 3 * EraseBlockSize + 17,
                                 DirectIO::Offered, -1},
                    ReadBackCase{"AWrongByteIsCaughtWhenDirectIOIsRefusedAtTheOpen", 3 * EraseBlockSize + 17,
                                 DirectIO::RefusedAtOpen, EraseBlockSize + 1},
                    ReadBackCase{"AWrongByteIsCaughtWhenDirectReadsAreRefused", 3 * EraseBlockSize + 17,
                                 DirectIO::RefusedAtRead, -Run}),
    [](const auto& info) { return std::string(info.param.name); });

// Fixture for single cases and the base of the early read-back table. It holds no eraser, since
// some tests use a FileEraser directly and others go through Eraser with its prompts and counters.
class ReadBackSteps : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.ok());
        services().random = [] { return 0.5; };
    }

    ServicesOverride servicesScope;
    TempFolder temp;
    WatchedOps ops;
};

TEST_F(ReadBackSteps, VerifyOffReadsNothingBackAndErases)
{
    const NativePath file = temp.write("victim.bin", QByteArray(2 * EraseBlockSize, 'x'));
    // Spoils every read, so the erase could not succeed if anything were read back despite the
    // setting.
    ops.onRead = [](qint64, char* data, qint64) { data[0] = 'x'; };
    FileEraser files;
    files.verify = false;

    const EraseOutcome out = files.erase(file);

    EXPECT_TRUE(out.gone);
    EXPECT_EQ(ops.reads, 0);
    EXPECT_EQ(ops.directOpens, 0);
    EXPECT_EQ(ops.cacheDrops, 0);
}

TEST_F(ReadBackSteps, AReadErrorKeepsTheFileWithTheSystemsReason)
{
    const NativePath file = temp.write("victim.bin", QByteArray(EraseBlockSize + 1, 'x'));
    // A read that fails differs from one that returns wrong data: the step is Verify in both, but
    // here the errno is kept and the reason is the system's own text.
    ops.readError = EIO;
    FileEraser files;

    const EraseOutcome out = files.erase(file);

    EXPECT_FALSE(out.gone);
    ASSERT_TRUE(out.failedStep.has_value());
    EXPECT_EQ(*out.failedStep, EraseStep::Verify);
    EXPECT_EQ(out.error, EIO);
    EXPECT_EQ(out.reason(), QStringLiteral("Input/output error"));
    EXPECT_TRUE(ops.renamedTo.isEmpty());
    EXPECT_TRUE(ops.unlinked.isEmpty());
    EXPECT_TRUE(entryExists(file));
}

TEST_F(ReadBackSteps, AWrongReadBackReachesTheRetryQuestionWithItsReasonAndARetryErases)
{
    const NativePath file = temp.write("report.txt", QByteArray(3 * EraseBlockSize, 'x'));
    // The disk returns a wrong byte on the first read-back only.
    ops.onRead = [first = true](qint64 offset, char* data, qint64) mutable {
        if (std::exchange(first, false) && offset == 0)
            data[0] = 'x';
    };
    DeletionRun run;
    test::FakeProgressView view;
    test::ScriptedPrompts prompts;
    QList<bool> presentAtQuestion;
    // Runs while the question is being asked, the only moment that shows whether the file was
    // still under its own name before the answer.
    prompts.onMessage = [&](const MessageRequest&) {
        presentAtQuestion.append(entryExists(file));
        EXPECT_TRUE(ops.renamedTo.isEmpty()) << "renamed before the question";
    };
    // Yes means try again. Only one answer is scripted, and the test expects only one question, so
    // the second attempt has to succeed.
    prompts.answerMessages({MsgAnswer::Yes});
    Eraser eraser(run, view);
    eraser.setEvents([] {});

    eraser.EraseFile(file);

    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, UnableToDeleteQuestion(file.displayText(), readBackMismatchNote()));
    EXPECT_EQ(presentAtQuestion, QList<bool>{true});
    EXPECT_FALSE(entryExists(file));
    // The first attempt left 3 * EraseBlockSize + 599 bytes. The retry counts that as the file's
    // length and, as usual, leaves its own new run out, so the total is neither the original
    // length nor the sum of both attempts.
    EXPECT_EQ(run.counters.FilesErased, 1);
    // The retry erased the file as the first attempt had left it: lengthened.
    EXPECT_EQ(run.counters.BytesErased, finalLength(3 * EraseBlockSize));
}

TEST_F(ReadBackSteps, AnsweredNoTheFileThatFailedTheReadBackStaysAndIsNotCounted)
{
    const NativePath file = temp.write("report.txt", QByteArray(EraseBlockSize, 'x'));
    // Unlike the retry test this spoils the start on each read-back, and with a zero byte instead
    // of the old 'x': whatever is not a space counts as wrong.
    ops.onRead = [](qint64 offset, char* data, qint64) {
        if (offset == 0)
            data[7] = '\0';
    };
    DeletionRun run;
    test::FakeProgressView view;
    test::ScriptedPrompts prompts;
    prompts.answerMessages({MsgAnswer::No});
    Eraser eraser(run, view);
    eraser.setEvents([] {});

    eraser.EraseFile(file);

    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].text.endsWith(QStringLiteral("\r\r") + readBackMismatchNote()));
    EXPECT_TRUE(entryExists(file));
    EXPECT_TRUE(ops.renamedTo.isEmpty());
    EXPECT_TRUE(ops.unlinked.isEmpty());
    // The data on the disk was in fact overwritten, yet a file that stays counts neither as a file
    // nor by its bytes.
    EXPECT_EQ(run.counters.FilesErased, 0);
    EXPECT_EQ(run.counters.BytesErased, 0);
}

TEST_F(ReadBackSteps, TheWindowsEraserSetToNoVerifyReadsNothing)
{
    const NativePath file = temp.write("report.txt", QByteArray(EraseBlockSize, 'x'));
    DeletionRun run;
    test::FakeProgressView view;
    test::ScriptedPrompts prompts;
    Eraser eraser(run, view);
    eraser.setEvents([] {});
    // The same switch as FileEraser::verify, set through the class that asks the questions, so
    // this checks that the setting is passed down. It has to be set before EraseFile.
    eraser.setVerify(false);

    eraser.EraseFile(file);

    EXPECT_FALSE(entryExists(file));
    EXPECT_EQ(ops.reads, 0);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// ---- the setting ----------------------------------------------------------------------------

struct SettingCase {
    const char* name;
    const char* ini; // nullptr: no settings file
    bool verify;
};

std::ostream& operator<<(std::ostream& os, const SettingCase& c)
{
    return os << c.name;
}

class VerifySetting : public testing::TestWithParam<SettingCase> {};

TEST_P(VerifySetting, IsReadFromSectionGeneral)
{
    const SettingCase& c = GetParam();
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const NativePath ini = temp.file("DRAVIK.INI");
    // temp.file only names the path, so a null entry leaves no file there and tests the default.
    if (c.ini)
        temp.write("DRAVIK.INI", c.ini);
    EXPECT_EQ(ReadVerifyErase(ini.displayText()), c.verify);
}

// Only NO, in capitals or small letters and under [General], turns the read-back off. A missing
// file, a missing key, an unknown word or another section leaves it on, so a damaged setting never
// skips the check.
INSTANTIATE_TEST_SUITE_P(
    Table, VerifySetting,
    testing::Values(SettingCase{"WithoutASettingsFileItIsOn", nullptr, true},
                    SettingCase{"WithoutTheKeyItIsOn", "[General]\r\nShow Quick Start Information=NO\r\n", true},
                    SettingCase{"YesIsOn", "[General]\r\nVerify Erase=YES\r\n", true},
                    SettingCase{"NoIsOff", "[General]\r\nVerify Erase=NO\r\n", false},
                    SettingCase{"NoInSmallLettersIsOff", "[General]\r\nVerify Erase=no\r\n", false},
                    SettingCase{"AnythingElseLeavesItOn", "[General]\r\nVerify Erase=perhaps\r\n", true},
                    SettingCase{"TheKeyInAnotherSectionIsNotIt", "[Other]\r\nVerify Erase=NO\r\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// ---- a big file's ranges read back while the later ones are written ---------------------------

// What the eraser hands to the disk at once; a range is read back once it was waited for.
constexpr qint64 Chunk = 40 * EraseBlockSize;
// Tells a wait from a start, which carries SYNC_FILE_RANGE_WRITE alone; the read hook below relies
// on the difference.
constexpr unsigned WaitFlags = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;

struct EarlyCase {
    const char* name;
    qint64 length;
    qint64 readBeforeFlush; // bytes read back before the final flush; -1: it depends on the disk's pace
    // Compared in both directions: false means that two reads must never overlap, not merely that
    // they need not.
    bool severalInFlight;   // more than one direct read handed to the disk at a time
    DirectIO direct = DirectIO::Offered;
    std::optional<qint64> corrupt = std::nullopt; // a byte the disk returns wrongly
    int asyncIOError = 0;                         // the kernel offers no asynchronous reads
};

std::ostream& operator<<(std::ostream& os, const EarlyCase& c)
{
    return os << c.name;
}

class EarlyReadBack : public ReadBackSteps, public testing::WithParamInterface<EarlyCase> {};

TEST_P(EarlyReadBack, ARangeIsReadBackOnceOnTheDiskAndNoByteTwice)
{
    const EarlyCase& c = GetParam();
    const NativePath file = temp.write("big.bin", QByteArray(c.length, 'b'));
    ops.refuseDirectOpen = c.direct == DirectIO::RefusedAtOpen;
    ops.refuseDirectReads = c.direct == DirectIO::RefusedAtRead;
    ops.asyncIOError = c.asyncIOError;
    qint64 beforeFlush = 0;
    qint64 readPastTheWaits = 0; // bytes handed over before the flush beyond what was waited for
    int inFlight = 0, mostInFlight = 0;
    bool found = false;
    int startedAfterFound = 0;
    // Called as a read is handed over, while onRead is called as its data comes back. Counting up
    // here and down there gives the reads in flight, and the highest value shows whether they
    // overlapped.
    ops.onReadStarts = [&](qint64 offset, qint64 count) {
        mostInFlight = std::max(mostInFlight, ++inFlight);
        // Adds 1 for each read started once the wrong byte has turned up, and 0 before that.
        startedAfterFound += found;
        if (ops.flushes == 0) {
            beforeFlush += count;
            // The end of the furthest range waited for so far. Waits come in file order from chunk
            // 0, so everything below this offset has been waited for.
            qint64 waited = 0;
            for (const WatchedOps::RangeCall& call : ops.rangeCalls)
                if (call.flags == WaitFlags)
                    waited = std::max<qint64>(waited, call.offset + call.count);
            // With chunk 0 waited for, a read inside it adds 0, while one that runs 10 bytes into
            // chunk 1 adds 10. The expected total is 0, so no read may run ahead of its wait.
            readPastTheWaits += std::max<qint64>(0, offset + count - waited);
        }
    };
    ops.onRead = [&](qint64 offset, char* data, qint64 count) {
        --inFlight;
        if (c.corrupt && *c.corrupt >= offset && *c.corrupt < offset + count) {
            data[*c.corrupt - offset] = 'x';
            found = true;
        }
    };
    FileEraser files;

    const EraseOutcome out = files.erase(file);

    // Left open where a wrong byte stops the early reads, since how many were handed over by then
    // varies from run to run.
    if (c.readBeforeFlush >= 0)
        EXPECT_EQ(beforeFlush, c.readBeforeFlush);
    EXPECT_EQ(startedAfterFound, 0) << "a read was handed to the disk after the wrong byte was found";
    EXPECT_EQ(readPastTheWaits, 0) << "a range was read back before it was on the disk";
    EXPECT_EQ(ops.flushes, 1);
    EXPECT_EQ(mostInFlight > 1, c.severalInFlight) << "most reads in flight at once: " << mostInFlight;
    if (c.corrupt) {
        ASSERT_TRUE(out.failedStep.has_value());
        EXPECT_EQ(*out.failedStep, EraseStep::Verify);
        EXPECT_EQ(out.note, readBackMismatchNote());
        EXPECT_FALSE(out.gone);
        EXPECT_TRUE(ops.renamedTo.isEmpty());
        // Caught early, the file was still overwritten to its end before it was kept.
        EXPECT_EQ(TempFolder::read(file), QByteArray(finalLength(c.length), ' '));
    } else {
        EXPECT_TRUE(out.gone) << out.reason().toStdString();
        EXPECT_TRUE(out.readBack);
        // Early and late reads have to add up exactly: for 5 * Chunk + 17 that is 3 * Chunk before
        // the flush and 2 * Chunk + 616 after it.
        EXPECT_EQ(ops.bytesRead, finalLength(c.length)) << "a byte was read back twice, or not at all";
    }
}

// Early reading needs a wait, and the first wait comes with the third chunk, so two chunks leave
// all reads to the time after the flush. Refused direct I/O does the same, as a plain read could
// be served from the cache. The wrong byte at Chunk + 5 lies in a range read early, the one at 4 *
// Chunk + 3 in the part read after the flush.
INSTANTIATE_TEST_SUITE_P(
    Table, EarlyReadBack,
    testing::Values(
        // Chunks 0..2 are waited for while 2..4 are handed over; the rest is read after the flush.
        EarlyCase{"FiveChunksReadThreeBackWhileTheRestIsWritten", 5 * Chunk + 17, 3 * Chunk, true},
        EarlyCase{"WithoutAsynchronousReadsOneGoesAtATime", 5 * Chunk + 17, 3 * Chunk, false, DirectIO::Offered,
                  std::nullopt, ENOSYS},
        EarlyCase{"TwoChunksAreAllReadAfterTheFlushOneAtATime", 2 * Chunk, 0, false},
        EarlyCase{"DirectIORefusedLeavesItAllToAfterTheFlush", 5 * Chunk + 17, 0, false, DirectIO::RefusedAtOpen},
        EarlyCase{"DirectReadsRefusedLeaveItAllToAfterTheFlush", 5 * Chunk + 17, 0, false, DirectIO::RefusedAtRead},
        // Found in the second chunk, before or after the third is handed over: none follows it.
        EarlyCase{"AWrongByteInAnEarlyRangeKeepsTheFile", 5 * Chunk + 17, -1, true, DirectIO::Offered, Chunk + 5},
        EarlyCase{"AWrongByteReadAfterTheFlushKeepsTheFile", 5 * Chunk + 17, 3 * Chunk, true, DirectIO::Offered,
                  4 * Chunk + 3}),
    [](const auto& info) { return std::string(info.param.name); });
