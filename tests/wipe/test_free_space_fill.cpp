// The free-space fill on a real ext4 image: what `rm -rf` left on the disk is overwritten, the
// files kept beside it are whole, and the space comes back, after a fill, a Cancel or a kill.
#include "loop_image_kit.h"
#include "wipe/Ext4Margin.h"
#include "wipe/FreeSpaceFill.h"
#include "wipe/FreeSpaceWipe.h"
#include "wipe/JournalChurn.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace dravik;
using namespace dravik::test::disk;
using dravik::test::TempFolder;

namespace {

const QByteArray Kept = "KEPT-BESIDE-THE-FILL-";
// The removed files' names: in their folders' blocks, and in the journal's copies of them.
const QByteArray Name = "REMOVED-NAME-";

qint64 freeBytes(const NativePath& at)
{
    struct statvfs vfs {};
    if (::statvfs(at.constData(), &vfs) != 0)
        return -1;
    return static_cast<qint64>(vfs.f_bfree) * static_cast<qint64>(vfs.f_frsize);
}

qint64 count(const QByteArray& image, const QByteArray& what)
{
    qint64 n = 0;
    for (qsizetype at = image.indexOf(what); at >= 0; at = image.indexOf(what, at + 1))
        ++n;
    return n;
}

// Where an unmounted ext4 image keeps its journal (the journal inode's extent), in bytes: the
// offset and the length.
std::optional<std::pair<qint64, qint64>> journalBytes(const NativePath& image)
{
    const auto output = [](const std::string& command) {
        QByteArray text;
        if (FILE* p = ::popen(command.c_str(), "r")) {
            char buf[4096];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
                text.append(buf, static_cast<qsizetype>(n));
            ::pclose(p);
        }
        return QString::fromLatin1(text);
    };
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Block size:\\s+(\\d+)"))
                                             .match(output("dumpe2fs -h " + quoted(image) + " 2>/dev/null"));
    const QRegularExpressionMatch extent =
        QRegularExpression(QStringLiteral("\\(0-(\\d+)\\):(\\d+)-(\\d+)"))
            .match(output("debugfs -R 'stat <8>' " + quoted(image) + " 2>/dev/null"));
    if (!size.hasMatch() || !extent.hasMatch())
        return std::nullopt;
    const qint64 block = size.captured(1).toLongLong();
    return std::make_pair(extent.captured(2).toLongLong() * block,
                          (extent.captured(3).toLongLong() - extent.captured(2).toLongLong() + 1) * block);
}

// A 256 MiB ext4 image with files kept and files removed by `rm -rf` after a sync: small ones of
// many sizes, in folders, and one large one.  No blocks are kept for root, so that a fill by
// another user can reach every free block too.
class FillImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.ok());
        image = temp.file("disk.img");
        mountPoint = temp.mkdir("mnt");
        std::string why;
        mount = mountFreshExt4(image, mountPoint, 256, why, "-m 0");
        if (!mount)
            GTEST_SKIP() << why;
        ASSERT_EQ(::mkdir((mountPoint / "kept").constData(), 0755), 0);
        for (int i = 0; i < 3; ++i)
            writeSynced(mountPoint / ("kept/k" + QByteArray::number(i)), 20000 + i * 7000, Kept);
        ASSERT_EQ(::mkdir((mountPoint / "gone").constData(), 0755), 0);
        for (int d = 0; d < 6; ++d) {
            const NativePath folder = mountPoint / ("gone/d" + QByteArray::number(d));
            ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
            for (int i = 0; i < 10; ++i)
                writeSynced(folder / (Name + QByteArray::number(d * 10 + i)), 500 + (d * 10 + i) * 3100);
        }
        writeSynced(mountPoint / "gone/large", 8 << 20);
        ::sync();
        ASSERT_EQ(run("rm -rf " + quoted(mountPoint / "gone")), 0);
        ::sync();
        freeBefore = freeBytes(mountPoint);
    }

    QByteArray rawImage()
    {
        EXPECT_TRUE(mount->unmount());
        QFile f(QString::fromLocal8Bit(image.constData()));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // As root the fill reaches ext4's metadata margin too, unless `keepMargin`: every free block.
    FillReport fill(std::function<bool()> stop = {}, bool keepMargin = false)
    {
        const int folder = ::open(mountPoint.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        EXPECT_GE(folder, 0);
        FillOptions options;
        options.folderFd = folder;
        options.stop = std::move(stop);
        std::optional<Ext4Margin> margin;
        if (::geteuid() == 0 && !keepMargin && !ext4MarginKnobOf(folder).isEmpty())
            margin.emplace(ext4MarginKnobOf(folder), -1);
        if (margin && margin->armed())
            options.margin = &*margin;
        const FillReport report = fillFreeSpace(options);
        ::close(folder);
        return report;
    }

    TempFolder temp;
    NativePath image, mountPoint;
    std::unique_ptr<LoopMount> mount;
    qint64 freeBefore = 0;
};

// The kernel's figures of a journal, as /proc/fs/jbd2/<device>/info gives them.
TEST(JournalInfo, ReadsTheFiguresTheChurnCounts)
{
    const std::optional<JournalStats> busy = parseJournalInfo("20 transactions (20 requested), each up to 2730 blocks\n"
                                                              "average: \n  0ms waiting for transaction\n"
                                                              "  36 blocks per transaction\n"
                                                              "  38 logged blocks per transaction\n");
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->transactions, 20);
    EXPECT_EQ(busy->maxTransactionBlocks, 2730);
    EXPECT_EQ(busy->loggedBlocksPerTransaction, 38);
    EXPECT_EQ(journalBlocksAtMost(*busy), 10920);
    const std::optional<JournalStats> fresh =
        parseJournalInfo("0 transactions (0 requested), each up to 2048 blocks\n");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->loggedBlocksPerTransaction, 0);
    EXPECT_FALSE(parseJournalInfo("no journal here\n"));
}

TEST_F(FillImage, NothingRemovedIsLeftAndTheSpaceComesBack)
{
    const FillReport report = fill();
    EXPECT_EQ(report.error, 0) << report.failedStep.toStdString();
    EXPECT_TRUE(report.reachedFull);
    EXPECT_FALSE(report.cancelled);
    EXPECT_GE(report.bytesWritten, report.bytesExpected * 95 / 100);
    const qint64 freeAfter = freeBytes(mountPoint);
    EXPECT_LE(std::llabs(freeAfter - freeBefore), freeBefore / 100) << freeBefore << " then " << freeAfter;

    const QByteArray raw = rawImage();
    EXPECT_EQ(count(raw, Marker), 0) << "content of removed files is still on the disk";
    // Each kept file whole: its own bytes, all of them.
    EXPECT_EQ(count(raw, Kept), (20000 / Kept.size()) + (27000 / Kept.size()) + (34000 / Kept.size()));
}

TEST_F(FillImage, TheJournalsCopiesOfNamesAreOverwritten)
{
    const FillReport report = fill();
    ASSERT_TRUE(report.reachedFull);
    const int folder = ::open(mountPoint.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ChurnOptions options;
    options.folderFd = folder;
    const ChurnReport churn = churnJournal(options);
    ::close(folder);
    EXPECT_EQ(churn.error, 0) << churn.failedStep.toStdString();
    ASSERT_TRUE(churn.journalKnown) << "the kernel tells nothing of this volume's journal";
    EXPECT_TRUE(churn.wrapped()) << churn.loggedBlocks << " of " << churn.journalBlocks;
    // The image's journal is 8 MiB of 1 KiB blocks (mkfs's choice for a small volume): read from the
    // superblock as root; otherwise a bound no less and at most a third more (kernels keep a
    // transaction to a third or a quarter of it).
    if (::geteuid() == 0)
        EXPECT_EQ(churn.journalBlocks, 8192);
    EXPECT_GE(churn.journalBlocks, 8192);
    EXPECT_LE(churn.journalBlocks, 8192 * 4 / 3 + 4);
    EXPECT_EQ(QDir(QString::fromLocal8Bit(mountPoint.constData()))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("kept"), QStringLiteral("lost+found")}));

    const QByteArray raw = rawImage();
    EXPECT_EQ(count(raw, Marker), 0);
    EXPECT_EQ(count(raw, Name), 0) << "names of removed files are still on the disk";
}

// The whole wipe, where the journal's churn runs beside the fill and finishes after it: no
// content, no name, the kept files whole, no folder of its own left, the space back.
TEST_F(FillImage, TheWholeWipeLeavesNeitherContentNorNames)
{
    WipeChoices everything;
    everything.reachExt4Margin = ::geteuid() == 0;
    FreeSpaceWipe wipe(mountPoint, everything);
    ASSERT_TRUE(wipe.refusal().isEmpty()) << wipe.refusal().toStdString();
    QList<WipeStage> stages;
    wipe.run({}, [&](const WipeProgress& p) {
        if (stages.isEmpty() || stages.last() != p.stage)
            stages.append(p.stage);
    });
    EXPECT_TRUE(wipe.complete()) << wipe.failure().toStdString();
    EXPECT_TRUE(wipe.churnReport().wrapped())
        << wipe.churnReport().loggedBlocks << " of " << wipe.churnReport().journalBlocks;
    ASSERT_FALSE(stages.isEmpty());
    EXPECT_EQ(stages.first(), WipeStage::Fill) << "the progress did not start with the fill";
    EXPECT_EQ(stages.count(WipeStage::Fill), 1) << "the journal's progress came in the middle of the fill's";
    const qint64 freeAfter = freeBytes(mountPoint);
    EXPECT_LE(std::llabs(freeAfter - freeBefore), freeBefore / 100) << freeBefore << " then " << freeAfter;
    EXPECT_EQ(QDir(QString::fromLocal8Bit(mountPoint.constData()))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("kept"), QStringLiteral("lost+found")}));

    const QByteArray raw = rawImage();
    EXPECT_EQ(count(raw, Marker), 0) << "content of removed files is still on the disk";
    EXPECT_EQ(count(raw, Name), 0) << "names of removed files are still on the disk";
    EXPECT_EQ(count(raw, Kept), (20000 / Kept.size()) + (27000 / Kept.size()) + (34000 / Kept.size()));
}

// Root has ext4 zero its own journal: the names go without a churn.
TEST_F(FillImage, AsRootTheFileSystemZeroesItsJournal)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may have the journal zeroed";
    ASSERT_TRUE(fill().reachedFull);
    const int folder = ::open(mountPoint.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    const int error = zeroJournal(folder);
    ::close(folder);
    if (error == ENOTTY || error == EINVAL)
        GTEST_SKIP() << "this kernel does not zero an ext4 journal on request";
    ASSERT_EQ(error, 0) << std::strerror(error);
    const QByteArray raw = rawImage();
    EXPECT_EQ(count(raw, Marker), 0);
    EXPECT_EQ(count(raw, Name), 0) << "names of removed files are still on the disk";
}

// Another user gets no zeroing from the file system: the churn beside the fill rewrites the
// journal, and the fill takes the blocks its folders held.  ext4 keeps some blocks back from
// everyone but root (its metadata reserve): the question says so, and only they may hold old data.
TEST_F(FillImage, AsAUserTheChurnBesideTheFillRewritesTheJournal)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a second user is made from root";
    const NativePath mine = mountPoint / "mine";
    ASSERT_EQ(::mkdir(mine.constData(), 0700), 0);
    ASSERT_EQ(::chown(mine.constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(temp.path().constData(), 0711), 0); // the user passes through to the mount
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
            ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(90);
        FreeSpaceWipe wipe(mine);
        if (!wipe.refusal().isEmpty()) {
            std::fprintf(stderr, "refused: %s\n", qPrintable(wipe.refusal()));
            ::_exit(91);
        }
        if (!wipe.questionLines().join('\n').contains(QStringLiteral(" kept for root are not reached; run as root")))
            ::_exit(95);
        wipe.run({}, {});
        const ChurnReport& churn = wipe.churnReport();
        ::_exit(!wipe.reachedAllItCould() || wipe.complete() ? 92 : churn.zeroed ? 93 : !churn.wrapped() ? 94 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "90: no second user, 91: refused, 92: not all reached, or complete with blocks kept back, 93: zeroed by the "
           "file system, 94: journal not "
           "rewritten, 95: the blocks kept back not told";
    ASSERT_EQ(::rmdir(mine.constData()), 0);
    const qint64 freeAfter = freeBytes(mountPoint);
    EXPECT_LE(std::llabs(freeAfter - freeBefore), freeBefore / 100) << freeBefore << " then " << freeAfter;

    struct statvfs vfs {};
    ASSERT_EQ(::statvfs(mountPoint.constData(), &vfs), 0);
    const qint64 keptBack = static_cast<qint64>(vfs.f_bfree - vfs.f_bavail) * static_cast<qint64>(vfs.f_frsize);
    ASSERT_GT(keptBack, 0);

    const QByteArray raw = rawImage();
    EXPECT_LE(count(raw, Marker) * Marker.size(), keptBack) << "more content is left than the blocks kept back hold";
    // The old folder blocks may lie among the blocks kept back; the journal must hold no name.
    const std::optional<std::pair<qint64, qint64>> journal = journalBytes(image);
    ASSERT_TRUE(journal) << "debugfs does not tell where the journal lies";
    EXPECT_EQ(count(raw.mid(journal->first, journal->second), Name), 0) << "the journal still holds names";
    EXPECT_EQ(count(raw, Kept), (20000 / Kept.size()) + (27000 / Kept.size()) + (34000 / Kept.size()));
}

// By default root's fill keeps ext4's metadata margin: the knob is never touched, and no more old
// content is left than the blocks the margin holds back.
TEST_F(FillImage, AsRootTheMarginIsKeptUnlessAsked)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root's fill could reach the margin";
    const int folder = ::open(mountPoint.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    const QByteArray knob = ext4MarginKnobOf(folder);
    ::close(folder);
    ASSERT_FALSE(knob.isEmpty());
    const std::optional<qint64> before = readExt4Margin(knob);
    ASSERT_TRUE(before);
    const FillReport report = fill({}, true);
    EXPECT_TRUE(report.reachedFull);
    EXPECT_FALSE(report.marginLowered);
    EXPECT_EQ(readExt4Margin(knob), before);
    struct statvfs vfs {};
    ASSERT_EQ(::statvfs(mountPoint.constData(), &vfs), 0);
    const qint64 marginBytes = *before * static_cast<qint64>(vfs.f_bsize);

    const QByteArray raw = rawImage();
    EXPECT_LE(count(raw, Marker) * Marker.size(), marginBytes) << "more content is left than the margin holds";
    EXPECT_EQ(count(raw, Kept), (20000 / Kept.size()) + (27000 / Kept.size()) + (34000 / Kept.size()));
}

// Without the journal's turn the names stay: what the test above proves is the churn's doing.
TEST_F(FillImage, AFillAloneLeavesNamesInTheJournal)
{
    ASSERT_TRUE(fill().reachedFull);
    const QByteArray raw = rawImage();
    const std::optional<std::pair<qint64, qint64>> journal = journalBytes(image);
    ASSERT_TRUE(journal) << "debugfs does not tell where the journal lies";
    EXPECT_GT(count(raw.mid(journal->first, journal->second), Name), 0);
}

// A loop device passes discards on to its image: the free space is handed back, and the image
// file holds fewer blocks after it; the volume is gone through in parts up to its size.  A stop
// asked for before the first part hands nothing back.
class Discard : public FillImage, public ::testing::WithParamInterface<bool> {};

TEST_P(Discard, HandsTheFreeSpaceBackUnlessStopped)
{
    const bool stopAtOnce = GetParam();
    ::sync();
    struct stat before {};
    ASSERT_EQ(::stat(image.constData(), &before), 0);
    const int folder = ::open(mountPoint.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    struct statvfs vfs {};
    ASSERT_EQ(::fstatvfs(folder, &vfs), 0);
    qint64 lastDone = -1;
    qint64 lastTotal = -1;
    const TrimResult trim = discardFreeSpace(
        folder, [&] { return stopAtOnce; },
        [&](qint64 done, qint64 total) {
            lastDone = done;
            lastTotal = total;
        });
    ::close(folder);
    if (trim.error == EOPNOTSUPP)
        GTEST_SKIP() << "this loop device takes no discards";
    EXPECT_EQ(trim.error, 0);
    EXPECT_EQ(trim.cancelled, stopAtOnce);
    struct stat after {};
    ASSERT_EQ(::stat(image.constData(), &after), 0);
    if (stopAtOnce) {
        EXPECT_EQ(trim.bytes, 0);
        EXPECT_EQ(lastDone, -1) << "a part was gone through after the stop";
        EXPECT_EQ(after.st_blocks, before.st_blocks);
    } else {
        EXPECT_GE(trim.bytes, freeBefore / 2);
        EXPECT_EQ(lastTotal, static_cast<qint64>(vfs.f_blocks) * static_cast<qint64>(vfs.f_frsize));
        EXPECT_EQ(lastDone, lastTotal);
        EXPECT_LT(after.st_blocks, before.st_blocks);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Discard, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "StoppedAtOnce" : "ToTheEnd"; });

// Another program writing to the volume while it fills: its writes may fail for want of space,
// but every byte it did write is there afterwards, and the fill still reaches the end.
TEST_F(FillImage, AnotherWriterKeepsWhatItWrote)
{
    const NativePath other = mountPoint / "kept/other.dat";
    const QByteArray chunk(64 * 1024, 'W');
    qint64 written = 0;
    std::atomic<bool> filling{true};
    std::thread writer([&] {
        const int fd = ::open(other.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        while (filling && written < (64 << 20)) {
            const ssize_t n = ::write(fd, chunk.constData(), static_cast<size_t>(chunk.size()));
            if (n > 0 && ::fdatasync(fd) == 0)
                written += n;
            else if (n > 0)
                break; // a flush that failed: what it held is not counted as written
        }
        ::close(fd);
    });
    const FillReport report = fill();
    filling = false;
    writer.join();
    EXPECT_EQ(report.error, 0) << report.failedStep.toStdString();
    EXPECT_TRUE(report.reachedFull);
    EXPECT_GT(written, 0);
    const QByteArray data = TempFolder::read(other);
    ASSERT_GE(data.size(), written);
    EXPECT_EQ(data.left(written), QByteArray(written, 'W')) << "the other program's data changed";
}

TEST_F(FillImage, ACancelLetsGoAtOnce)
{
    int asked = 0;
    const FillReport report = fill([&] { return ++asked > 20; });
    EXPECT_TRUE(report.cancelled);
    EXPECT_FALSE(report.reachedFull);
    EXPECT_GT(report.bytesWritten, 0);
    EXPECT_EQ(freeBytes(mountPoint), freeBefore);
}

// Killed while it fills: nothing has a name, so the space is back once the process is gone.
TEST_F(FillImage, AKilledFillLeavesNothingBehind)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        fill();
        ::_exit(0);
    }
    // Until about half of the free space is taken.
    for (int i = 0; i < 600 && freeBytes(mountPoint) > freeBefore / 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_LT(freeBytes(mountPoint), freeBefore * 3 / 4) << "the fill did not get going";
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    for (int i = 0; i < 50 && freeBytes(mountPoint) < freeBefore - freeBefore / 100; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(freeBytes(mountPoint), freeBefore - freeBefore / 100);
    EXPECT_EQ(QDir(QString::fromLocal8Bit(mountPoint.constData()))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("kept"), QStringLiteral("lost+found")}));
}

} // namespace
