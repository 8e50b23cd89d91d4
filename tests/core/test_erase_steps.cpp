// The erase chain under faults of the system calls: short and interrupted writes are completed,
// a write, flush or close that fails stops the file before its rename, a file system without
// RENAME_NOREPLACE gets link and unlink, and every failure comes back with its step and errno.
#include "core/FileEraser.h"
#include "deletion/Eraser.h"
#include "platform/Log.h"
#include "platform/Services.h"

#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <cerrno>
#include <optional>
#include <sys/stat.h>

using namespace dravik;
using dravik::test::TempFolder;
using dravik::test::WatchedOps;

namespace {

// Fixture for the tests below. The fixed draw makes lengths and random names computable in
// advance, and the delete hook keeps what the file held at the last moment it could be read, since
// a successful erase leaves nothing to look at. googletest builds a new fixture for each test, so
// no fault or counter carries over.
class EraseSteps : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.ok());
        services().random = [] { return 0.5; }; // lengthening run 600, random name 50000000
        files.beforeDelete = [this](const NativePath& p) { contentsAtDelete = TempFolder::read(p); };
    }

    // Members are destroyed in reverse order, so the services override, declared first, goes last,
    // after the eraser and the watched calls. Keep it ahead of them.
    ServicesOverride servicesScope;
    TempFolder temp;
    WatchedOps ops;
    FileEraser files;
    // No value means the eraser never came to a delete; an empty array would mean it was about to
    // delete a file without content. The fatal cases depend on telling the two apart.
    std::optional<QByteArray> contentsAtDelete;
};

// ---- faults the chain gets through ----------------------------------------------------------

struct Recoverable {
    // Becomes the last part of the test's name, so googletest needs it to be unique in the table
    // and made of letters, digits and underscores.
    const char* name;
    std::function<void(WatchedOps&)> fault;
};

class RecoverableFault : public EraseSteps, public testing::WithParamInterface<Recoverable> {};

TEST_P(RecoverableFault, FileIsStillFullyOverwrittenAndRemoved)
{
    // The 17 odd bytes make the last block a partial one, so a block loop that rounds the length
    // shows in the byte count or in the contents.
    const qint64 length = 3 * EraseBlockSize + 17;
    const NativePath file = temp.write("victim.bin", QByteArray(length, 'x'));
    GetParam().fault(ops);

    const EraseOutcome out = files.erase(file);

    EXPECT_TRUE(out.gone);
    EXPECT_TRUE(out.overwritten);
    // The streamed text is evaluated only when the expectation fails, which is when failedStep
    // holds a value, so the dereference never meets an empty optional.
    EXPECT_FALSE(out.failedStep.has_value()) << stepName(*out.failedStep);
    // Counts the original length only; the lengthening run is left out here although it is part of
    // the contents compared below.
    EXPECT_EQ(out.bytesWritten, length);
    ASSERT_TRUE(contentsAtDelete.has_value());
    // The lengthening run starts on the last original byte, not after it, so that byte counts
    // once: a 17-byte file would end as 16 + 600 = 616 spaces. A single 'x' left behind breaks the
    // comparison.
    EXPECT_EQ(*contentsAtDelete, QByteArray(length - 1 + 600, ' ')) << "a byte was left unwritten";
    EXPECT_FALSE(entryExists(file));
    EXPECT_FALSE(entryExists(out.randomPath));
    EXPECT_EQ(out.randomPath, temp.path() + "50000000");
}

// Each row is an answer the eraser works around. A write cut to 4096 bytes is continued where it
// stopped; EINVAL from fdatasync or from the rename counts as "not offered", so fsync, or link and
// unlink, take over. EIO from the same fdatasync is fatal, as the next table shows.
INSTANTIATE_TEST_SUITE_P(
    Faults, RecoverableFault,
    testing::Values(Recoverable{"ShortWrites", [](WatchedOps& o) { o.writeLimit = 4096; }},
                    Recoverable{"InterruptedWrites", [](WatchedOps& o) { o.interruptWrites = true; }},
                    Recoverable{"FdatasyncRefusedSoFsync", [](WatchedOps& o) { o.fdatasyncError = EINVAL; }},
                    Recoverable{"RenameNoReplaceNotOffered", [](WatchedOps& o) { o.renameError = EINVAL; }}),
    [](const testing::TestParamInfo<Recoverable>& info) { return std::string(info.param.name); });

TEST_F(EraseSteps, FsyncStandsInForARefusedFdatasync)
{
    const NativePath file = temp.write("f", "data");
    // A second errno that has to be read as "not offered", beside the EINVAL of the table. One
    // fsync is expected in its place, and the erase goes on to the end.
    ops.fdatasyncError = ENOTSUP;
    EXPECT_TRUE(files.erase(file).gone);
    EXPECT_EQ(ops.fileSyncs, 1);
}

TEST_F(EraseSteps, WithoutRenameNoReplaceALinkNeverReplacesATakenName)
{
    const NativePath file = temp.write("victim", "secret");
    ops.renameError = ENOSYS;
    // The name drawn first is free when it is looked at and taken just before the link: the link
    // refuses it and another name is drawn.  (The first draw of all is the lengthening run.)
    int draws = 0;
    // Draw 1 (0.5) sets the run of 600, draw 2 (0.25) gives the name 25000000, and from draw 3 on
    // 0.5 gives 50000000, which stays free. With 0.25 throughout, each new name would be the taken
    // one again.
    services().random = [&] {
        ++draws;
        return draws == 2 ? 0.25 : 0.5;
    };
    // Runs at the rename attempt, before ENOSYS sends the eraser to the link, so the name is
    // filled after it was looked at. Returning true lets the call take its course, which here is
    // the error set above.
    ops.onRename = [&](const NativePath&, const NativePath& to) {
        if (to == temp.path() + "25000000")
            temp.write("25000000", "arrived meanwhile");
        return true;
    };
    const EraseOutcome out = files.erase(file);
    EXPECT_TRUE(out.gone);
    EXPECT_EQ(TempFolder::read(temp.path() + "25000000"), "arrived meanwhile");
    // At least one link is refused by the file that arrived and another succeeds under the next
    // name. A fallback that replaced its target would need only one and destroy the newcomer's
    // text.
    EXPECT_GE(ops.links, 2);
    EXPECT_FALSE(entryExists(file));
}

TEST_F(EraseSteps, ReadOnlyFileIsMadeWritableThroughItsOwnDescriptorAndALinksTargetNeverIs)
{
    const NativePath readOnly = temp.write("ro", "read only");
    // Mode 0444 denies writing to an ordinary owner too, so the open for overwriting depends on
    // the eraser changing the mode first.
    ASSERT_EQ(::chmod(readOnly.constData(), 0444), 0);
    const NativePath target = temp.write("target", "theirs");
    ASSERT_EQ(::chmod(target.constData(), 0444), 0);
    const NativePath link = temp.file("link");
    // The target has the same read-only mode, so changing modes by path would show: chmod follows
    // a symbolic link and would alter the target instead.
    ASSERT_EQ(::symlink(target.constData(), link.constData()), 0);

    EXPECT_TRUE(files.erase(readOnly).gone);
    const EraseOutcome out = files.erase(link);
    // The link is removed as an entry of its own; gone speaks of the link's name, not of the file
    // it points to.
    EXPECT_EQ(out.kind, EntryKind::Special);
    EXPECT_TRUE(out.gone);
    struct stat st {};
    ASSERT_EQ(::stat(target.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u) << "the link's target is never touched";
    EXPECT_EQ(TempFolder::read(target), "theirs");
}

// ---- faults that stop the file before its rename -------------------------------------------

// 40 erase blocks: the range a big file's writes hand to the disk at a time.
constexpr qint64 Chunk = 40 * EraseBlockSize;

// One way an erase can be stopped, with the step and errno it has to report. The default length is
// two whole blocks and a tail of 5 bytes, which puts the last byte at offset 2 * EraseBlockSize +
// 4; the offsets in the table build on that.
struct Fatal {
    const char* name;
    std::function<void(WatchedOps&)> fault;
    EraseStep step;
    int error;
    qint64 length = 2 * EraseBlockSize + 5;
    qint64 writtenWhenStopped = -1; // >= 0: the bytes written when the fault stopped the file
};

class FatalFault : public EraseSteps, public testing::WithParamInterface<Fatal> {};

TEST_P(FatalFault, FileIsNeitherRenamedNorDeletedAndTheReasonIsKept)
{
    const Fatal& c = GetParam();
    const QByteArray data(c.length, 'k');
    const NativePath file = temp.write("kept.bin", data);
    c.fault(ops);

    const EraseOutcome out = files.erase(file);

    if (c.writtenWhenStopped >= 0)
        EXPECT_EQ(out.bytesWritten, c.writtenWhenStopped) << "not stopped where the fault came";
    EXPECT_FALSE(out.gone);
    EXPECT_FALSE(out.overwritten);
    ASSERT_TRUE(out.failedStep.has_value());
    EXPECT_EQ(*out.failedStep, c.step) << stepName(*out.failedStep);
    EXPECT_EQ(out.error, c.error);
    EXPECT_EQ(out.reason(), systemReason(c.error));
    EXPECT_TRUE(out.randomPath.isEmpty());
    EXPECT_TRUE(ops.renamedTo.isEmpty()) << "renamed although not fully overwritten and flushed";
    EXPECT_TRUE(ops.unlinked.isEmpty()) << "deleted although not fully overwritten and flushed";
    EXPECT_FALSE(contentsAtDelete.has_value());
    EXPECT_TRUE(entryExists(file));
    // The whole listing is compared, so a random name or second link left beside the kept file
    // fails here as well.
    EXPECT_EQ(listFileNames(temp.path()), QList<NativePath>{"kept.bin"});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FatalFault,
    testing::Values(Fatal{"DiskFullOnTheFirstBlock",
                          [](WatchedOps& o) {
                              // The errno a call gives when its hook returns false. It must match
                              // the error expected at the end of the row.
                              o.failError = ENOSPC;
                              o.onWrite = [](qint64, qint64) { return false; };
                          },
                          EraseStep::Write, ENOSPC},
                    Fatal{"IoErrorOnTheLastBlock",
                          [](WatchedOps& o) {
                              // Lets the writes at 0 and EraseBlockSize pass and refuses the
                              // 5-byte tail at 2 * EraseBlockSize. failError is not set in this
                              // row, so the expected EIO is what a refused write gives by default.
                              o.onWrite = [](qint64 offset, qint64) { return offset < 2 * EraseBlockSize; };
                          },
                          EraseStep::Write, EIO},
                    Fatal{"DiskFullWhileLengthening",
                          [](WatchedOps& o) {
                              o.failError = ENOSPC;
                              // The lengthening run begins on the last byte, while ordinary blocks
                              // begin at multiples of the block size. Refusing this one offset
                              // lets the overwrite finish and fails the lengthening alone.
                              o.onWrite = [](qint64 offset, qint64) { return offset != 2 * EraseBlockSize + 4; };
                          },
                          EraseStep::Lengthen, ENOSPC},
                    Fatal{"FlushFails", [](WatchedOps& o) { o.fdatasyncError = EIO; }, EraseStep::Flush, EIO},
                    Fatal{"CloseReportsALostWrite", [](WatchedOps& o) { o.closeError = EIO; }, EraseStep::Close, EIO},
                    Fatal{"OpenRefused",
                          [](WatchedOps& o) {
                              o.failError = EACCES;
                              o.onOpen = [](const NativePath&) { return false; };
                          },
                          EraseStep::Open, EACCES},
                    // The kernel reports a write-back error to a descriptor once: seen while the
                    // writes wait for a range (after the third), the final flush would succeed.
                    Fatal{"AWriteBackErrorSeenWhileWaitingIsAFailedFlush",
                          [](WatchedOps& o) {
                              // Starting a range still works; only the waits fail. Chunks 0, 1 and
                              // 2 are written and started, then the wait for chunk 0 returns EIO,
                              // so 3 of the 4 chunks are written when the erase stops. No fault is
                              // set for fdatasync, so the failed flush can only come from the
                              // error seen at the wait.
                              o.syncRangeError = EIO;
                              o.syncRangeWaitsOnly = true;
                          },
                          EraseStep::Flush, EIO, 4 * Chunk, 3 * Chunk}),
    [](const testing::TestParamInfo<Fatal>& info) { return std::string(info.param.name); });

TEST_F(EraseSteps, RenameRefusedLeavesTheFileWithTheReason)
{
    const NativePath file = temp.write("r", "secret");
    // EACCES is a real refusal, not a sign that RENAME_NOREPLACE is missing, so link and unlink
    // must not step in. The overwrite was complete by then, hence overwritten is true while gone
    // is false.
    ops.renameError = EACCES;
    const EraseOutcome out = files.erase(file);
    EXPECT_TRUE(out.overwritten);
    EXPECT_FALSE(out.gone);
    EXPECT_EQ(out.failedStep, EraseStep::Rename);
    EXPECT_EQ(out.error, EACCES);
    EXPECT_TRUE(ops.unlinked.isEmpty());
    EXPECT_TRUE(entryExists(file));
}

// ---- write-behind of big files --------------------------------------------------------------

constexpr unsigned WaitFlags = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;

struct WriteBehindCase {
    const char* name;
    qint64 length;
    // 5 * Chunk + 17 gives 5: the 17 bytes left over are never started as a range and reach the
    // disk with the flush.
    int started; // whole chunks handed to the disk during the writes
};

class WriteBehindOf : public EraseSteps, public testing::WithParamInterface<WriteBehindCase> {};

TEST_P(WriteBehindOf, EachWholeChunkGoesToTheDiskInOrderAndTheFlushStillComesLast)
{
    const WriteBehindCase& c = GetParam();
    const NativePath file = temp.write("big.bin", QByteArray(c.length, 'b'));

    const EraseOutcome out = files.erase(file);
    ASSERT_TRUE(out.gone) << out.reason().toStdString();
    ASSERT_TRUE(contentsAtDelete.has_value());
    EXPECT_EQ(*contentsAtDelete, QByteArray(c.length - 1 + 600, ' '));

    // Chunk k is started after its writes; chunk k-2 is waited for right after it.
    QList<WatchedOps::RangeCall> expected;
    // For five chunks this gives eight calls: start 0, start 1, start 2, wait 0, start 3, wait 1,
    // start 4, wait 2. Chunks 3 and 4 are never waited for here; the flush covers them. With two
    // chunks there are two starts and no wait.
    for (int k = 0; k < c.started; ++k) {
        expected.append({k * Chunk, Chunk, SYNC_FILE_RANGE_WRITE, 0});
        if (k >= 2)
            expected.append({(k - 2) * Chunk, Chunk, WaitFlags, 0});
    }
    // Has to end the test on a mismatch, because the loop below indexes both lists up to the
    // expected size.
    ASSERT_EQ(ops.rangeCalls.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ops.rangeCalls[i].offset, expected[i].offset) << "call " << i;
        EXPECT_EQ(ops.rangeCalls[i].count, expected[i].count) << "call " << i;
        EXPECT_EQ(ops.rangeCalls[i].flags, expected[i].flags) << "call " << i;
        EXPECT_EQ(ops.rangeCalls[i].flushesBefore, 0) << "call " << i << " came after the flush";
    }
    // One drop for each wait: 5 chunks started give 3. With none started the difference is -2,
    // hence the lower bound of 0.
    EXPECT_EQ(ops.cacheDrops, std::max(c.started - 2, 0)) << "the pages of each range waited for are let go";
    EXPECT_EQ(ops.flushes, 1);
    EXPECT_TRUE(ops.flushedBeforeRename);
}

INSTANTIATE_TEST_SUITE_P(Lengths, WriteBehindOf,
                         testing::Values(WriteBehindCase{"ShorterThanAChunk", Chunk - 1, 0},
                                         WriteBehindCase{"ExactlyTwoChunks", 2 * Chunk, 2},
                                         WriteBehindCase{"FiveChunksAndABit", 5 * Chunk + 17, 5}),
                         [](const testing::TestParamInfo<WriteBehindCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EraseSteps, WriteBehindNotOfferedLeavesItAllToTheFlush)
{
    const qint64 length = 3 * Chunk + 5;
    const NativePath file = temp.write("big.bin", QByteArray(length, 'b'));
    // Here the very first start is refused. EINVAL only switches write-behind off, unlike the EIO
    // in the fatal table. Had the call worked, three chunks would have made four calls: three
    // starts and the wait for chunk 0.
    ops.syncRangeError = EINVAL;

    const EraseOutcome out = files.erase(file);

    EXPECT_TRUE(out.gone) << out.reason().toStdString();
    EXPECT_FALSE(out.failedStep.has_value());
    ASSERT_TRUE(contentsAtDelete.has_value());
    EXPECT_EQ(*contentsAtDelete, QByteArray(length - 1 + 600, ' '));
    EXPECT_EQ(ops.rangeCalls.size(), 1) << "asked again after it was refused";
    EXPECT_EQ(ops.flushes, 1);
}

// ---- held names -------------------------------------------------------------------------------

// A held file's random name is unlinked only while it is still that file: a file that took the
// random name between the rename and the unlink is left as it is, and the reason is kept.
TEST_F(EraseSteps, ARandomNameTakenBeforeTheUnlinkIsNotTakenFromItsNewFile)
{
    int draws = 0;
    // Gives 7919 / 99991 = 0.079, then 15838 / 99991 = 0.158, and so on. 99991 is prime, so values
    // repeat only after 99991 draws, far more than 80 files use.
    services().random = [&] { return (++draws * 7919 % 99991) / 99991.0; }; // names that differ
    constexpr int Files = 80;                                               // enough for the unlinks to be shared out
    QList<NativePath> finished;
    QList<EraseOutcome> outcomes;
    // For held names the final result arrives through this callback; what eraseIn returns only
    // says that the name is still pending.
    files.namesFinished = [&](const NativePath& path, const EraseOutcome& out) {
        finished.append(path);
        outcomes.append(out);
    };
    NativePath taken;
    // Only the first name offered is stolen, and taken doubles as the mark that it has happened.
    // rename puts the decoy in place in one step, so the name now leads to a different file from
    // the one that was overwritten.
    files.beforeDelete = [&](const NativePath& random) {
        if (!taken.isEmpty())
            return;
        taken = random;
        const NativePath decoy = temp.write("decoy", "ANOTHER FILE");
        ASSERT_EQ(::rename(decoy.constData(), random.constData()), 0);
    };
    const FolderHandle folder = openFolderNoFollow(temp.path());
    ASSERT_TRUE(folder.isOpen());
    for (int i = 0; i < Files; ++i) {
        const QByteArray name = "h" + QByteArray::number(i);
        temp.write(name, QByteArray(100 + i, 'h'));
        EXPECT_TRUE(files.eraseIn(folder, name).namePending);
    }
    files.finishNames();

    // Every held file must have been reported once finishNames has returned, the refused one
    // included.
    ASSERT_EQ(outcomes.size(), Files);
    ASSERT_FALSE(taken.isEmpty());
    EXPECT_EQ(TempFolder::read(taken), QByteArray("ANOTHER FILE"));
    // The decoy's first name went with its rename and the other 79 files are gone, so the stolen
    // name is the only entry left.
    EXPECT_EQ(listFileNames(temp.path()), QList<NativePath>{taken.fileName()});
    int refused = 0;
    for (const EraseOutcome& out : outcomes) {
        if (out.failedStep) {
            ++refused;
            EXPECT_EQ(*out.failedStep, EraseStep::Unlink);
            // ESTALE says that the name no longer belongs to the erased file, and randomPath tells
            // which name was left alone.
            EXPECT_EQ(out.error, ESTALE);
            EXPECT_EQ(out.randomPath, taken);
        }
    }
    EXPECT_EQ(refused, 1);
}

// ---- what the user and the log are told ----------------------------------------------------

QStringList* capturedLog = nullptr;
// Qt takes a plain function pointer as message handler, so the lines go through a global pointer
// to the test's list; while that is null, messages are dropped. The category is put in front so a
// test can check it too.
void captureLog(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (capturedLog)
        *capturedLog << QString::fromLatin1(context.category) + QStringLiteral(": ") + message;
}

TEST_F(EraseSteps, PermissionFailureReachesTheQuestionAndTheLogWithItsReason)
{
    const NativePath file = temp.write("locked.txt", "secret");
    ops.failError = EACCES;
    ops.onOpen = [](const NativePath&) { return false; };
    DeletionRun run;
    test::FakeProgressView view;
    test::ScriptedPrompts prompts;
    prompts.answerMessages({MsgAnswer::No});
    Eraser eraser(run, view);
    eraser.setEvents([] {});

    QStringList log;
    capturedLog = &log;
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    eraser.EraseFile(file);
    // Both are put back before the first assertion: a failed ASSERT returns at once and would
    // leave the handler installed with a pointer to a list that no longer exists.
    qInstallMessageHandler(previous);
    capturedLog = nullptr;

    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, UnableToDeleteText(file.displayText()) + "\r\rPermission denied");
    EXPECT_EQ(run.counters.FilesErased, 0);
    const QString expected = "dravik.erase: erase: open " + file.displayText() + " failed: Permission denied";
    // contains compares whole entries, so category, step, path and reason must match to the
    // letter.
    EXPECT_TRUE(log.contains(expected)) << log.join('\n').toStdString();
}

} // namespace
