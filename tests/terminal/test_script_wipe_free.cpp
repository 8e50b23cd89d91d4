// `dravik wipe-free` as a terminal user meets it: what it refuses and why, the question and its
// answers, the summary, the report and an interrupt, on real volumes made for the test.
#include "RecordingConsole.h"
#include "loop_image_kit.h"
#include "terminal/ScriptErase.h"
#include "terminal/ScriptWipeFree.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace dravik;
using namespace dravik::test::disk;
using dravik::test::RecordingConsole;
using dravik::test::TempFolder;

namespace {

qint64 freeBlocks(const NativePath& at)
{
    struct statvfs vfs {};
    return ::statvfs(at.constData(), &vfs) == 0 ? static_cast<qint64>(vfs.f_bfree) : -1;
}

// Writes `size` bytes at a time to a new file until the volume refuses; true when it refused
// because it is full.
bool writeUntilFull(const NativePath& file, qint64 size)
{
    const int fd = ::open(file.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == ENOSPC;
    const std::string data(static_cast<size_t>(size), 'F');
    ssize_t n = 0;
    while ((n = ::write(fd, data.data(), data.size())) > 0) {
    }
    const int error = n < 0 ? errno : 0;
    ::fsync(fd);
    ::close(fd);
    return error == ENOSPC;
}

// One large file, then one-block files for what delayed allocation held back, then a sync.
void fillOnce(const NativePath& at, int round)
{
    struct statvfs vfs {};
    ASSERT_EQ(::statvfs(at.constData(), &vfs), 0);
    const std::string tag = std::to_string(round);
    ASSERT_TRUE(writeUntilFull(at / NativePath(QByteArray::fromStdString("large-" + tag)), 1 << 20));
    for (int i = 0;; ++i) {
        const NativePath small = at / NativePath(QByteArray::fromStdString("small-" + tag + "-" + std::to_string(i)));
        const int fd = ::open(small.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0)
            break;
        const std::string block(vfs.f_bsize, 'F');
        const bool written = ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
        ::close(fd);
        if (!written)
            break;
    }
    ::sync();
}

// Fills the volume at `at` to its last block, as root; the blocks still free are left in `freeAfter`.
void fillToTheLastBlock(const NativePath& at, qint64& freeAfter)
{
    for (int round = 0; round < 3 && freeBlocks(at) > 0; ++round)
        ASSERT_NO_FATAL_FAILURE(fillOnce(at, round));
    freeAfter = freeBlocks(at);
}

EraseOptions wipeOptions(const NativePath& path, bool yes, const NativePath& report = {})
{
    EraseOptions o;
    o.paths = {path};
    o.yes = yes;
    o.report = report;
    return o;
}

QJsonObject readReport(const NativePath& path)
{
    QFile f(QString::fromLocal8Bit(path.constData()));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

struct RefusalCase {
    const char* name;
    const char* volume; // what lies at the path: "missing", "tmpfs", "read-only", "full"
    const char* says;
};

std::ostream& operator<<(std::ostream& os, const RefusalCase& c)
{
    return os << c.name;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, SaysWhyAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    NativePath at = temp.file("gone");
    std::unique_ptr<LoopMount> mount;
    if (QByteArray(c.volume) == "tmpfs") {
        at = temp.mkdir("mem");
        mount = std::make_unique<LoopMount>(LoopMount::tmpfs(at));
    } else if (QByteArray(c.volume) == "read-only" || QByteArray(c.volume) == "full") {
        const NativePath image = temp.file("disk.img");
        at = temp.mkdir("disk");
        // Without extents ext4 keeps no metadata reserve that not even root's writes may take, so
        // the full volume has no block free at all.
        const std::string options = QByteArray(c.volume) == "full" ? "-O ^extents,^64bit " : "";
        if (run("truncate -s 16M " + quoted(image)) != 0 || run("mkfs.ext4 -q -F " + options + quoted(image)) != 0)
            GTEST_SKIP() << "cannot make an ext4 image here";
        mount = std::make_unique<LoopMount>(image, at, QByteArray(c.volume) == "read-only");
    }
    if (mount && !mount->mounted())
        GTEST_SKIP() << "mounting needs root";
    if (QByteArray(c.volume) == "full") {
        qint64 left = -1;
        ASSERT_NO_FATAL_FAILURE(fillToTheLastBlock(at, left));
        ASSERT_EQ(left, 0) << "the test could not fill " << at.toStdString() << " to its last block";
    }

    RecordingConsole rec(true);
    const NativePath report = temp.file("report.json");
    ScriptWipeFree wipe(wipeOptions(at, false, report), rec.console);
    EXPECT_EQ(wipe.run(), ExitSomethingLeft);
    EXPECT_TRUE(rec.err.contains(QString::fromUtf8(c.says))) << rec.err.toStdString();
    EXPECT_EQ(rec.questions, 0);
    EXPECT_EQ(wipe.report().bytesWritten, 0);
    EXPECT_EQ(readReport(report).value(QStringLiteral("state")).toString(), QStringLiteral("refused"));
}

INSTANTIATE_TEST_SUITE_P(Table, Refusal,
                         ::testing::Values(RefusalCase{"APathNotThere", "missing", "No such file or directory"},
                                           RefusalCase{"AVolumeInMemory", "tmpfs", "lives in memory only"},
                                           RefusalCase{"AReadOnlyVolume", "read-only", "is read-only"},
                                           RefusalCase{"AVolumeWithNoFreeSpace", "full", "has no free space"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The report is opened as the erase's is, before the question: a link or a FIFO under its name is
// refused, and nothing is written anywhere.
TEST(ScriptWipeFree, AReportThatIsALinkOrAFifoIsRefusedBeforeTheQuestion)
{
    for (const bool fifo : {false, true}) {
        TempFolder temp;
        const NativePath other = temp.write("other", "not a report");
        const NativePath report = temp.file("report.json");
        if (fifo)
            ASSERT_EQ(::mkfifo(report.constData(), 0600), 0);
        else
            ASSERT_EQ(::symlink("other", report.constData()), 0);
        RecordingConsole rec(true);
        ScriptWipeFree wipe(wipeOptions(temp.path(), false, report), rec.console);
        EXPECT_EQ(wipe.run(), ExitWrongUsage);
        EXPECT_EQ(rec.questions, 0);
        EXPECT_TRUE(rec.err.contains(fifo ? QStringLiteral("not a regular file") : QStringLiteral("a symbolic link")))
            << rec.err.toStdString();
        EXPECT_EQ(TempFolder::read(other), QByteArray("not a report"));
    }
}

// A 64 MiB ext4 image of the test's own.
class WipeImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.ok());
        const NativePath image = temp.file("disk.img");
        at = temp.mkdir("mnt");
        std::string why;
        mount = mountFreshExt4(image, at, 64, why);
        if (!mount)
            GTEST_SKIP() << why;
        before = freeBlocks(at);
    }
    TempFolder temp;
    NativePath at;
    std::unique_ptr<LoopMount> mount;
    qint64 before = 0;
};

TEST_F(WipeImage, TheQuestionSaysWhatComesAndNoWritesNothing)
{
    RecordingConsole rec(true);
    rec.answers.enqueue(QStringLiteral("n"));
    ScriptWipeFree wipe(wipeOptions(at, false), rec.console);
    EXPECT_EQ(wipe.run(), ExitSomethingLeft);
    EXPECT_EQ(rec.questions, 1);
    for (const char* part : {"about to wipe the free space of this volume:\n  Volume ", " free; at about ",
                             "that takes about ", "The fill overwrites every block the file system has free.",
                             "While it is full, other programs' writes to this volume can fail.", "Wipe it? [y/N] "})
        EXPECT_TRUE(rec.err.contains(QString::fromUtf8(part))) << part << "\n" << rec.err.toStdString();
    EXPECT_TRUE(rec.err.contains(at.quotedText())) << rec.err.toStdString();
    EXPECT_TRUE(rec.err.endsWith(QStringLiteral("Nothing was written.\n")));
    EXPECT_EQ(wipe.report().bytesWritten, 0);

    RecordingConsole script(false);
    ScriptWipeFree unattended(wipeOptions(at, false), script.console);
    EXPECT_EQ(unattended.run(), ExitWrongUsage);
    EXPECT_EQ(script.questions, 0);
    EXPECT_TRUE(script.err.contains(QStringLiteral("not wiping without --yes"))) << script.err.toStdString();
}

TEST_F(WipeImage, AWipeFillsReportsAndGivesTheSpaceBack)
{
    RecordingConsole rec(true);
    const NativePath report = temp.file("report.json");
    ScriptWipeFree wipe(wipeOptions(at, true, report), rec.console);
    EXPECT_EQ(wipe.run(), ExitAllErased) << rec.err.toStdString();
    EXPECT_TRUE(rec.out.startsWith(QStringLiteral("Wiped the free space of volume ") + at.withSlash().quotedText()))
        << rec.out.toStdString();
    EXPECT_TRUE(rec.out.contains(QStringLiteral(", the volume full for "))) << rec.out.toStdString();
    const QJsonObject o = readReport(report);
    EXPECT_EQ(o.value(QStringLiteral("state")).toString(), QStringLiteral("wiped"));
    EXPECT_TRUE(o.value(QStringLiteral("reachedFull")).toBool());
    EXPECT_TRUE(o.value(QStringLiteral("journalRewritten")).toBool());
    EXPECT_TRUE(rec.out.contains(QStringLiteral("was rewritten: its old copies of names are overwritten.")))
        << rec.out.toStdString();
    EXPECT_GE(o.value(QStringLiteral("bytesWritten")).toDouble(),
              o.value(QStringLiteral("bytesFree")).toDouble() * 0.95);
    EXPECT_FALSE(rec.statusLines.isEmpty());
    EXPECT_LE(std::llabs(freeBlocks(at) - before), before / 100);
}

TEST_F(WipeImage, AnInterruptLetsGoAtOnce)
{
    RecordingConsole rec(true);
    const NativePath report = temp.file("report.json");
    ScriptWipeFree wipe(wipeOptions(at, true, report), rec.console);
    std::atomic<int> asked{0}; // asked by the fill and by the journal's churn beside it
    wipe.interrupted = [&] { return ++asked > 10; };
    EXPECT_EQ(wipe.run(), ExitInterrupted);
    EXPECT_TRUE(rec.err.contains(QStringLiteral("dravik: interrupted: the fill was let go at once; ")))
        << rec.err.toStdString();
    EXPECT_EQ(readReport(report).value(QStringLiteral("state")).toString(), QStringLiteral("interrupted"));
    EXPECT_EQ(freeBlocks(at), before);
}

} // namespace
