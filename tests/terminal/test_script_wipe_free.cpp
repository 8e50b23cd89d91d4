// `dravik wipe-free` as a terminal user meets it: what it refuses and why, the question and its
// answers, the summary, the report and an interrupt, on real volumes made for the test.
#include "PipeRead.h"
#include "RecordingConsole.h"
#include "core/Numbers.h"
#include "loop_image_kit.h"
#include "terminal/ScriptErase.h"
#include "terminal/ScriptWipeFree.h"
#include "wipe/Ext4Margin.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace dravik;
using namespace dravik::test::disk;
using dravik::test::readToEnd;
using dravik::test::RecordingConsole;
using dravik::test::TempFolder;

namespace {

// f_bfree also counts the blocks kept for root, so 0 means that not even root has a block left. A
// failed statvfs gives -1, which is neither "free space left" nor the 0 the full-volume case asks
// for.
qint64 freeBlocks(const NativePath& at)
{
    struct statvfs vfs {};
    return ::statvfs(at.constData(), &vfs) == 0 ? static_cast<qint64>(vfs.f_bfree) : -1;
}

// Writes `size` bytes at a time to a new file until the volume refuses; true when it refused
// because it is full.
bool writeUntilFull(const NativePath& file, qint64 size)
{
    // O_EXCL makes a name that exists already an error other than ENOSPC, so a caller needs a
    // fresh name for each call.
    const int fd = ::open(file.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    // Creating the file can need a block itself, for instance for its folder, so ENOSPC counts as
    // full here too.
    if (fd < 0)
        return errno == ENOSPC;
    const std::string data(static_cast<size_t>(size), 'F');
    ssize_t n = 0;
    // A short write still counts as progress. Near the end a 1 MiB write may store only part, and
    // the next one then fails with ENOSPC and ends the loop.
    while ((n = ::write(fd, data.data(), data.size())) > 0) {
    }
    // Kept before fsync and close, which may set errno themselves.
    const int error = n < 0 ? errno : 0;
    ::fsync(fd);
    ::close(fd);
    // A write that stopped the loop for another reason, such as an I/O error or a return of 0,
    // gives false, and the caller's ASSERT_TRUE fails.
    return error == ENOSPC;
}

// One large file, then one-block files for what delayed allocation held back, then a sync.
void fillOnce(const NativePath& at, int round)
{
    struct statvfs vfs {};
    ASSERT_EQ(::statvfs(at.constData(), &vfs), 0);
    // The round is part of each name because the files of earlier rounds are still there and
    // O_EXCL would refuse them: round 1 makes large-1, small-1-0, small-1-1 and so on.
    const std::string tag = std::to_string(round);
    ASSERT_TRUE(writeUntilFull(at / NativePath(QByteArray::fromStdString("large-" + tag)), 1 << 20));
    // There is no upper limit: the loop ends at the first small file that can't be created or
    // can't take its whole block.
    for (int i = 0;; ++i) {
        const NativePath small = at / NativePath(QByteArray::fromStdString("small-" + tag + "-" + std::to_string(i)));
        const int fd = ::open(small.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0)
            break;
        const std::string block(vfs.f_bsize, 'F');
        // Only a whole block counts as written; a short write means the volume is full, just as an
        // error does.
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
    // Each round ends with a sync, so the count read before the next one is of settled
    // allocations. An ASSERT in a helper returns from that helper only, so the failure has to be
    // passed on here for the loop to stop.
    for (int round = 0; round < 3 && freeBlocks(at) > 0; ++round)
        ASSERT_NO_FATAL_FAILURE(fillOnce(at, round));
    // Handed back through a parameter because gtest's ASSERT macros can be used only in functions
    // that return void.
    freeAfter = freeBlocks(at);
}

// With `yes` false the wipe asks its question on a terminal and refuses without one; with true it
// starts at once.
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
    // Becomes the last part of the test's name, where gtest takes only letters, digits and
    // underscores.
    const char* name;
    const char* volume; // what lies at the path: "missing", "tmpfs", "read-only", "full", "xfs"
    // A part of the error text that has to appear; the rest of the line is not compared.
    const char* says;
    bool reachExt4Margin = false;
};

// gtest prints a parameter through this operator; without it a failing case would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const RefusalCase& c)
{
    return os << c.name;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

// Builds the volume the row names, then runs a wipe without --yes on a terminal. Since the
// question would come if the wipe got that far, a count of 0 questions shows that the refusal came
// before it.
TEST_P(Refusal, SaysWhyAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    // "missing" matches none of the branches below, so its path stays this one, which nothing
    // creates.
    NativePath at = temp.file("gone");
    // Declared after `temp` and so destroyed before it: the mount goes before the folder that
    // holds its image and its mount point.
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
        // The third argument asks for a read-only mount; the full volume has to be writable so
        // that it can be filled.
        mount = std::make_unique<LoopMount>(image, at, QByteArray(c.volume) == "read-only");
    } else if (QByteArray(c.volume) == "xfs") {
        const NativePath image = temp.file("disk.img");
        at = temp.mkdir("disk");
        // Recent mkfs.xfs refuses volumes below 300 MB, hence an image far larger than the 16 MiB
        // of the ext4 cases.
        if (run("truncate -s 320M " + quoted(image)) != 0 || run("mkfs.xfs -q -f " + quoted(image)) != 0)
            GTEST_SKIP() << "cannot make an xfs image here";
        mount = std::make_unique<LoopMount>(image, at);
    }
    // `mount` is null for the missing path, which needs no root and goes on.
    if (mount && !mount->mounted())
        GTEST_SKIP() << "mounting needs root";
    if (QByteArray(c.volume) == "full") {
        // Starts at -1 so that a count that was not taken can't pass for a full volume.
        qint64 left = -1;
        ASSERT_NO_FATAL_FAILURE(fillToTheLastBlock(at, left));
        ASSERT_EQ(left, 0) << "the test could not fill " << at.toStdString() << " to its last block";
    }

    // True stands for a terminal that can be asked. With false, a wipe without --yes would end as
    // wrong usage and hide the refusal looked for here.
    RecordingConsole rec(true);
    // The report lies beside the volume and not on it, so it can be written even when the volume
    // is full, read-only or absent.
    const NativePath report = temp.file("report.json");
    EraseOptions options = wipeOptions(at, false, report);
    options.reachExt4Margin = c.reachExt4Margin;
    ScriptWipeFree wipe(options, rec.console);
    EXPECT_EQ(wipe.run(), ExitSomethingLeft);
    EXPECT_TRUE(rec.err.contains(QString::fromUtf8(c.says))) << rec.err.toStdString();
    EXPECT_EQ(rec.questions, 0);
    EXPECT_EQ(wipe.report().bytesWritten, 0);
    // A refused wipe still leaves a report, and its state tells a script why nothing was wiped.
    EXPECT_EQ(readReport(report).value(QStringLiteral("state")).toString(), QStringLiteral("refused"));
}

// The xfs row is the only one that asks for the ext4 margin. That volume is writable and has free
// space, so the request itself is what gets refused.
INSTANTIATE_TEST_SUITE_P(Table, Refusal,
                         ::testing::Values(RefusalCase{"APathNotThere", "missing", "No such file or directory"},
                                           RefusalCase{"AVolumeInMemory", "tmpfs", "lives in memory only"},
                                           RefusalCase{"AReadOnlyVolume", "read-only", "is read-only"},
                                           RefusalCase{"AVolumeWithNoFreeSpace", "full", "has no free space"},
                                           RefusalCase{"TheExt4MarginOfAnotherFileSystem", "xfs",
                                                       "has no ext4 metadata margin to reach", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The report is opened as the erase's is, before the question: a link or a FIFO under its name is
// refused, and nothing is written anywhere.
TEST(ScriptWipeFree, AReportThatIsALinkOrAFifoIsRefusedBeforeTheQuestion)
{
    // Each turn has a new temporary folder, since report.json is first a link and then a FIFO.
    for (const bool fifo : {false, true}) {
        TempFolder temp;
        // The link points here; that the text is unchanged at the end shows that the report was
        // not written through the link.
        const NativePath other = temp.write("other", "not a report");
        const NativePath report = temp.file("report.json");
        if (fifo)
            ASSERT_EQ(::mkfifo(report.constData(), 0600), 0);
        else
            ASSERT_EQ(::symlink("other", report.constData()), 0);
        RecordingConsole rec(true);
        ScriptWipeFree wipe(wipeOptions(temp.path(), false, report), rec.console);
        // A report that can't be used is wrong usage, unlike a volume that can't be wiped, which
        // gives ExitSomethingLeft.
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
    // A skip or a failed ASSERT in SetUp keeps the test body from running, so the bodies can use
    // `mount` without checking it.
    void SetUp() override
    {
        ASSERT_TRUE(temp.ok());
        const NativePath image = temp.file("disk.img");
        at = temp.mkdir("mnt");
        std::string why;
        mount = mountFreshExt4(image, at, 64, why);
        if (!mount)
            GTEST_SKIP() << why;
        // Taken before any wipe, so that the tests can see whether the space came back.
        before = freeBlocks(at);
    }
    // The order of the members matters: they are destroyed from the last to the first, so the
    // mount goes before the temporary folder that holds its image.
    TempFolder temp;
    NativePath at;
    std::unique_ptr<LoopMount> mount;
    qint64 before = 0;
};

// Two runs that both write nothing: on a terminal the answer "n" ends the wipe with
// ExitSomethingLeft, while without a terminal there is nobody to ask and the missing --yes is
// wrong usage.
TEST_F(WipeImage, TheQuestionSaysWhatComesAndNoWritesNothing)
{
    RecordingConsole rec(true);
    rec.answers.enqueue(QStringLiteral("n"));
    ScriptWipeFree wipe(wipeOptions(at, false), rec.console);
    EXPECT_EQ(wipe.run(), ExitSomethingLeft);
    EXPECT_EQ(rec.questions, 1);
    // The question is checked in parts because the sizes and times between them depend on the
    // machine.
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
    // As root only ext4's metadata margin is held back (it is kept by default): the headline says
    // how much, that the wipe is not complete, and the way to reach it; so do the report and status.
    EXPECT_EQ(wipe.run(), ExitSomethingLeft) << rec.err.toStdString();
    // The headline is the first line of the output; the lines after it carry details such as the
    // journal.
    const QString headline = rec.out.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(headline.startsWith(QStringLiteral("Wiped "))) << headline.toStdString();
    // The volume is named with a closing slash in the sentence, but the command to copy further on
    // has the path without it, as a shell word.
    EXPECT_TRUE(
        headline.contains(QStringLiteral(" free on volume ") + at.withSlash().quotedText() + QStringLiteral(" in ")))
        << headline.toStdString();
    EXPECT_TRUE(headline.contains(QStringLiteral(", the volume full for "))) << headline.toStdString();
    EXPECT_TRUE(headline.endsWith(QStringLiteral(" ext4 keeps for its metadata were not: files removed recently may be "
                                                 "there; dravik wipe-free --reach-ext4-margin ") +
                                  shellWord(at.withoutSlash()) + QStringLiteral(" reaches them.")))
        << headline.toStdString();
    const QJsonObject o = readReport(report);
    // The default is true so that a report without this key fails the check.
    EXPECT_FALSE(o.value(QStringLiteral("complete")).toBool(true));
    EXPECT_GT(o.value(QStringLiteral("bytesNotReached")).toDouble(), 0);
    // Root can use the blocks reserved for root, so the margin has to account for all that was
    // left out. In the user's wipe further down, the same field holds the root-only blocks as
    // well.
    EXPECT_EQ(o.value(QStringLiteral("bytesNotReached")).toDouble(),
              o.value(QStringLiteral("ext4MarginBytes")).toDouble());
    // The headline and the report have to give the same margin, so the expected text is made from
    // the report's own number.
    EXPECT_TRUE(headline.contains(byteSize(o.value(QStringLiteral("ext4MarginBytes")).toInteger()) +
                                  QStringLiteral(" ext4 keeps")))
        << headline.toStdString();
    EXPECT_EQ(o.value(QStringLiteral("state")).toString(), QStringLiteral("wiped"));
    EXPECT_TRUE(o.value(QStringLiteral("reachedFull")).toBool());
    EXPECT_TRUE(o.value(QStringLiteral("journalRewritten")).toBool());
    EXPECT_TRUE(rec.out.contains(QStringLiteral("was rewritten: its old copies of names are overwritten.")))
        << rec.out.toStdString();
    // The 5 % leaves room for what a fill can't write, the margin among it: with 50 MiB free, at
    // least 47.5 MiB must have been written.
    EXPECT_GE(o.value(QStringLiteral("bytesWritten")).toDouble(),
              o.value(QStringLiteral("bytesFree")).toDouble() * 0.95);
    EXPECT_FALSE(rec.statusLines.isEmpty());
    // Free space may differ by 1 % either way, rounded down to whole blocks: with 12,345 blocks
    // free before, by up to 123.
    EXPECT_LE(std::llabs(freeBlocks(at) - before), before / 100);
}

TEST_F(WipeImage, AnInterruptLetsGoAtOnce)
{
    RecordingConsole rec(true);
    const NativePath report = temp.file("report.json");
    ScriptWipeFree wipe(wipeOptions(at, true, report), rec.console);
    std::atomic<int> asked{0}; // asked by the fill and by the journal's churn beside it
    // The first ten calls answer false and every later one true, whichever side asks. The counter
    // is atomic because the two sides may ask at the same moment.
    wipe.interrupted = [&] { return ++asked > 10; };
    EXPECT_EQ(wipe.run(), ExitInterrupted);
    EXPECT_TRUE(rec.err.contains(QStringLiteral("dravik: interrupted: the fill was let go at once; ")))
        << rec.err.toStdString();
    // An interrupted wipe still finishes its report, so a script can tell it from one that was
    // refused or completed.
    EXPECT_EQ(readReport(report).value(QStringLiteral("state")).toString(), QStringLiteral("interrupted"));
    // Unlike after a full wipe, the count has to match to the block: whatever the fill had taken
    // is given back.
    EXPECT_EQ(freeBlocks(at), before);
}

// --- ext4's metadata margin: kept unless asked for, and then always put back --------------------

// Runs `body` in a child process and returns its exit status (or 128 + the signal that ended it).
template <typename Body> int inChild(Body body)
{
    const pid_t child = ::fork();
    // _exit ends the child without running the destructors of the objects it copied from the
    // parent, so it can't unmount the volume or delete the folder the parent still uses. Failed
    // EXPECTs in the child don't reach the parent either, which is why bodies report through their
    // return value.
    if (child == 0)
        ::_exit(body());
    int status = 0;
    // -1 lies outside the range of an exit status (0 to 255), so a failed fork or wait can't be
    // taken for a result of the body.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    // A child ended by SIGKILL, signal 9, gives 137, the way a shell reports it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The child's side of a test run as another user: drops to nobody, as the existing user tests do.
bool becomeNobody()
{
    // The user id goes last, since a process that is no longer root may not change its groups.
    // Setting the real, effective and saved ids together leaves no way back to root, and the first
    // failure stops the chain.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(65534, 65534, 65534) == 0 &&
           ::setresuid(65534, 65534, 65534) == 0;
}

// A user's wipe leaves the blocks kept for root: the headline says how much of how much free was
// wiped, names `sudo dravik wipe-free` with the folder quoted for a shell, and the status and
// report say the wipe is not complete.
TEST(UsersWipe, SaysWhatOnlyRootReachesAndHow)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the user's wipe is run as nobody, which only root can become";
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    // The child runs as nobody and has to pass through this folder to reach the volume and the
    // reports.
    ASSERT_EQ(::chmod(temp.path().constData(), 0755), 0);
    // The space and the $ make the name need quoting in the command the headline offers.
    const NativePath at = temp.mkdir("my disk $HOME");
    const NativePath reports = temp.mkdir("reports");
    ASSERT_EQ(::chmod(reports.constData(), 0777), 0);
    std::string why;
    const auto mount = mountFreshExt4(temp.file("disk.img"), at, 64, why);
    if (!mount)
        GTEST_SKIP() << why;
    // Done after mounting, because it must change the root folder of the mounted file system and
    // not the folder hidden beneath it.
    ASSERT_EQ(::chmod(at.constData(), 0777), 0);
    const NativePath report = reports / NativePath("report.json");
    // What the child's console records stays in the child's own memory, so the output has to come
    // back through a pipe.
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const int status = inChild([&] {
        ::close(channel[0]);
        if (!becomeNobody())
            return 90;
        RecordingConsole rec(true);
        ScriptWipeFree wipe(wipeOptions(at, true, report), rec.console);
        const int exit = wipe.run();
        const QByteArray out = rec.out.toUtf8();
        // The parent starts to read only after the child has ended, so the output has to fit in
        // the pipe's buffer, 64 KiB by default on Linux; with more, this write would block and
        // both would wait.
        if (::write(channel[1], out.constData(), static_cast<size_t>(out.size())) != out.size())
            return 91;
        return exit;
    });
    ::close(channel[1]);
    QByteArray out;
    char buffer[4096];
    // Reads until every write end is closed. The parent closed its own copy just above; with that
    // one open, read would wait instead of reporting the end.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(channel[0]);
    EXPECT_EQ(status, ExitSomethingLeft) << "90: no second user, 91: the output was not sent back";

    struct statvfs vfs {};
    ASSERT_EQ(::statvfs(at.constData(), &vfs), 0);
    // f_bfree counts all free blocks and f_bavail those an ordinary user may take, so the
    // difference is what was out of nobody's reach. With 1000 free, 900 available and 4096-byte
    // units it is 409,600 bytes. It is measured after the wipe, so it relies on the space having
    // been given back.
    const qint64 kept = static_cast<qint64>(vfs.f_bfree - vfs.f_bavail) * static_cast<qint64>(vfs.f_frsize);
    const QString headline = QString::fromUtf8(out).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(headline.startsWith(QStringLiteral("Wiped "))) << headline.toStdString();
    EXPECT_TRUE(headline.contains(QStringLiteral(" of ") +
                                  byteSize(static_cast<qint64>(vfs.f_bfree) * static_cast<qint64>(vfs.f_frsize)) +
                                  QStringLiteral(" free on volume ")))
        << headline.toStdString();
    // Plain single quotes are enough for this name, as it holds no single quote itself.
    EXPECT_TRUE(headline.endsWith(QStringLiteral("; ") + byteSize(kept) +
                                  QStringLiteral(" reachable only as root were not: files removed recently may be "
                                                 "there; sudo dravik wipe-free '") +
                                  at.withoutSlash().displayText() + QStringLiteral("' reaches them.")))
        << headline.toStdString();
    const QJsonObject o = readReport(report);
    EXPECT_EQ(o.value(QStringLiteral("state")).toString(), QStringLiteral("wiped"));
    EXPECT_FALSE(o.value(QStringLiteral("complete")).toBool(true));
    EXPECT_EQ(o.value(QStringLiteral("bytesNotReached")).toInteger(), kept);
}

// Paths as a shell reads them back: the word printed in a summary, handed to bash, is the path.
// (Bytes that cannot be printed are written $'\ooo', which bash, zsh and ksh read, dash not.)
class ShellWord : public ::testing::TestWithParam<QByteArray> {};

// Bash evaluates the word as an argument of printf, and what it prints must equal the original
// path byte for byte.
TEST_P(ShellWord, IsReadBackByAShellAsThePath)
{
    const NativePath path(GetParam());
    const QByteArray word = shellWord(path).toUtf8();
    // '%s' adds no newline, so the output is the argument alone. An unquoted word would show:
    // /media/my disk would become two arguments, and printf would print them joined as
    // /media/mydisk.
    const QByteArray script = "printf '%s' " + word;
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(channel[1], STDOUT_FILENO);
        ::close(channel[0]);
        ::execl("/bin/bash", "bash", "-c", script.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(channel[1]);
    // Reads to the end before waiting for the child, so bash can't be stuck on a full pipe while
    // the parent waits for it.
    const QByteArray read = readToEnd(channel[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(read, GetParam()) << word.toStdString();
    EXPECT_FALSE(word.contains('\n')) << "a path in a summary stays on its line";
}

// The rows cover plain paths, spaces, expansion and command characters, both kinds of quotes,
// control characters, bytes that aren't UTF-8, glob characters and the bare root folder.
INSTANTIATE_TEST_SUITE_P(Table, ShellWord,
                         ::testing::Values(QByteArray("/media/usb"), QByteArray("/media/my disk"),
                                           QByteArray("/home/$USER/`id`;rm -rf x"), QByteArray("/it's \"here\""),
                                           QByteArray("/line\nbreak\tand\x1b[2J"), QByteArray("/not utf-8 \xff\xfe"),
                                           QByteArray("/ünïcode *?[a]"), QByteArray("/")));

TEST(ReachExt4Margin, IsAnOptionOfWipeFreeOnly)
{
    const CommandRequest wipe = parseCommand({"dravik", "wipe-free", "--reach-ext4-margin", "-y", "/x"});
    EXPECT_EQ(wipe.kind, CommandKind::WipeFree);
    EXPECT_TRUE(wipe.erase.reachExt4Margin);
    EXPECT_FALSE(parseCommand({"dravik", "wipe-free", "-y", "/x"}).erase.reachExt4Margin);
    // The option exists, but not for this command: erase has to reject it as it would an unknown
    // one, and not ignore it.
    const CommandRequest erase = parseCommand({"dravik", "erase", "--reach-ext4-margin", "/x"});
    EXPECT_EQ(erase.kind, CommandKind::UsageError);
    EXPECT_EQ(erase.error, QStringLiteral("erase: unrecognized option '--reach-ext4-margin'"));
    EXPECT_TRUE(usageText().contains(QStringLiteral("--reach-ext4-margin  (root only)")));
}

// Anyone but root is refused before anything is looked at, with a line that says why.
TEST(ReachExt4Margin, IsForRootOnly)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    // Open to everyone, so that the refusal comes from the user's id and not from a folder nobody
    // can't enter.
    ASSERT_EQ(::chmod(temp.path().constData(), 0777), 0);
    const int status = inChild([&] {
        // A test run by an ordinary user goes on as that user; only root has to drop its rights
        // first.
        if (::geteuid() == 0 && !becomeNobody())
            return 90;
        RecordingConsole rec(true);
        EraseOptions options = wipeOptions(temp.path(), true);
        options.reachExt4Margin = true;
        ScriptWipeFree wipe(options, rec.console);
        if (wipe.run() != ExitSomethingLeft)
            return 91;
        // Compared as a whole and not in part, so any further message about the volume would fail
        // the test.
        if (rec.err != QStringLiteral("dravik: wipe-free: --reach-ext4-margin is for root only: only root may lower "
                                      "ext4's metadata margin\n"))
            return 92;
        return wipe.report().bytesWritten == 0 ? 0 : 93;
    });
    EXPECT_EQ(status, 0) << "90: no second user, 91: not refused, 92: another line, 93: something was written";
}

// As root on an ext4 image of its own, the margin's knob read before, during and after a wipe.
class MarginImage : public WipeImage {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root may lower ext4's metadata margin";
        WipeImage::SetUp();
        // A skip or failure in the base SetUp returns only from that function. Without this check
        // the lines below would go on with a volume that may not be mounted.
        if (IsSkipped() || HasFatalFailure())
            return;
        const int fd = ::open(at.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        knob = ext4MarginKnobOf(fd);
        ::close(fd);
        ASSERT_FALSE(knob.isEmpty()) << "this kernel has no reserved_clusters knob for the image";
        const std::optional<qint64> value = margin();
        ASSERT_TRUE(value);
        // The margin must be above 0, because the tests tell a lowered knob, which reads 0, from
        // one at its old value.
        ASSERT_GT(*value, 0);
        old = *value;
    }

    // -1 stands for a knob that couldn't be read. It equals neither 0 nor `old`, so a failed read
    // passes neither for a lowered margin nor for a restored one.
    qint64 margin() const { return readExt4Margin(knob).value_or(-1); }

    // Waits up to 10 s until no wipe holds the volume (a killed wipe's watcher lets go last).
    bool volumeFree() const
    {
        // 2000 tries with 5 ms between them make the 10 seconds.
        for (int i = 0; i < 2000; ++i) {
            const int fd = ::open(at.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            // Tries the exclusive lock on the volume's root folder without waiting for it: getting
            // it means that no wipe holds it. Closing the descriptor drops the lock again, so the
            // probe doesn't block the next wipe.
            const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if (fd >= 0)
                ::close(fd);
            if (free)
                return true;
            ::usleep(5000);
        }
        return false;
    }

    // Waits up to `seconds` for the knob to read `value`; true when it did.
    bool marginBecomes(qint64 value, double seconds = 10) const
    {
        // 200 reads of 5 ms each make a second, so the default of 10 gives 2000.
        for (int i = 0; i < seconds * 200; ++i) {
            if (margin() == value)
                return true;
            ::usleep(5000);
        }
        // One more read for a change that came during the last sleep.
        return margin() == value;
    }

    // --yes is set, so these wipes also run in a forked child whose console is no terminal.
    EraseOptions reaching(bool reach) const
    {
        EraseOptions o = wipeOptions(at, true);
        o.reachExt4Margin = reach;
        return o;
    }

    QByteArray knob;
    // The knob's value before any wipe, which each test expects to find again at the end.
    qint64 old = 0;
};

// Every value the knob took while the wipe ran, read as often as it can be.
class KnobWatch {
public:
    // The thread starts here and reads without a pause, since the knob may be at 0 only briefly.
    // It has its own copy of `knob`.
    explicit KnobWatch(const QByteArray& knob)
        : m_thread([this, knob] {
              while (!m_done) {
                  const qint64 v = readExt4Margin(knob).value_or(-1);
                  std::lock_guard<std::mutex> lock(m_mutex);
                  // Only changes are stored, so reads of old, old, 0, 0, old become {old, 0, old}.
                  // A failed read is stored as -1 and spoils the comparison with the expected
                  // list.
                  if (m_seen.empty() || m_seen.back() != v)
                      m_seen.push_back(v);
              }
          })
    {}
    // Has to be called once before the object is destroyed, because destroying a std::thread that
    // wasn't joined ends the program. After the join nothing else touches the list, so it is
    // returned without the lock.
    std::vector<qint64> stop()
    {
        m_done = true;
        m_thread.join();
        return m_seen;
    }

private:
    std::atomic<bool> m_done{false};
    std::mutex m_mutex;
    std::vector<qint64> m_seen;
    // Declared last so that it is initialized last: the thread uses the flag, the mutex and the
    // list as soon as it starts.
    std::thread m_thread;
};

TEST_F(MarginImage, ByDefaultTheMarginIsKeptAndSaidNotReached)
{
    KnobWatch watch(knob);
    RecordingConsole rec(true);
    rec.answers.enqueue(QStringLiteral("y"));
    ScriptWipeFree wipe(wipeOptions(at, false), rec.console);
    EXPECT_EQ(wipe.run(), ExitSomethingLeft) << rec.err.toStdString();
    // A list of one value means that no read saw anything but the old margin.
    EXPECT_EQ(watch.stop(), std::vector<qint64>{old}) << "the knob was touched";
    struct statvfs vfs {};
    ASSERT_EQ(::statvfs(at.constData(), &vfs), 0);
    // The knob counts clusters, which are single blocks on ext4 unless it was made otherwise. A
    // knob of 256 with 4096-byte blocks is 1 MiB.
    const QString size = byteSize(old * static_cast<qint64>(vfs.f_bsize));
    EXPECT_TRUE(rec.err.contains(size + QStringLiteral(" ext4 keeps for its metadata are not reached; dravik "
                                                       "wipe-free --reach-ext4-margin reaches them.")))
        << rec.err.toStdString();
    EXPECT_TRUE(rec.out.contains(QStringLiteral("Not reached: ") + size +
                                 QStringLiteral(" ext4 keeps for its "
                                                "metadata.\n")))
        << rec.out.toStdString();
}

TEST_F(MarginImage, WhenAskedTheMarginIsReachedAndPutBack)
{
    KnobWatch watch(knob);
    RecordingConsole rec(true);
    const NativePath report = temp.file("report.json");
    EraseOptions options = reaching(true);
    options.report = report;
    ScriptWipeFree wipe(options, rec.console);
    // Status 0 needs both root and the margin: the same wipe without the option ends with
    // ExitSomethingLeft.
    EXPECT_EQ(wipe.run(), ExitAllErased) << rec.err.toStdString();
    // Exactly one lowering and one return; a second dip or a value in between would lengthen the
    // list.
    EXPECT_EQ(watch.stop(), (std::vector<qint64>{old, 0, old}));
    EXPECT_EQ(margin(), old);
    EXPECT_FALSE(rec.out.contains(QStringLiteral("ext4 keeps for its metadata"))) << rec.out.toStdString();
    const QJsonObject o = readReport(report);
    EXPECT_TRUE(o.value(QStringLiteral("ext4MarginReached")).toBool());
    EXPECT_TRUE(o.value(QStringLiteral("complete")).toBool());
    // The default is -1 so that a missing key isn't read as the expected 0.
    EXPECT_EQ(o.value(QStringLiteral("bytesNotReached")).toDouble(-1), 0);
    EXPECT_TRUE(rec.out.startsWith(QStringLiteral("Wiped the free space of volume ") + at.withSlash().quotedText()))
        << rec.out.toStdString();
}

// Killed with -9 at several moments of a wipe that reaches the margin: the value in force before is
// back once the wipe is gone, and a wipe after it may start.
struct KillCase {
    const char* name;
    const char* moment; // "at-once", "half-full", "lowered", "put-back"
};

std::ostream& operator<<(std::ostream& os, const KillCase& c)
{
    return os << c.name;
}

// MarginImage is a gtest Test already, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MarginKill : public MarginImage, public ::testing::WithParamInterface<KillCase> {};

TEST_P(MarginKill, TheMarginIsBackAfterAKill)
{
    const QByteArray moment = GetParam().moment;
    const qint64 freeBefore = freeBlocks(at);
    // Forked directly and not through inChild, which waits for the child to end, while here the
    // parent has to watch the knob and strike in the middle.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecordingConsole rec(false);
        ScriptWipeFree wipe(reaching(true), rec.console);
        ::_exit(wipe.run());
    }
    // "at-once" skips the loop, so the kill may come before the child has done anything to the
    // volume.
    bool reached = moment == "at-once";
    // Remembers that the knob was seen at 0. Without it "put-back" would be met at the first read,
    // since the knob starts at `old`.
    bool lowered = false;
    // 200,000 rounds with 100 microseconds of sleep give the moment at least 20 seconds to come.
    for (int i = 0; !reached && i < 200000; ++i) {
        const qint64 now = margin();
        lowered = lowered || now == 0;
        if (moment == "half-full")
            reached = freeBlocks(at) < freeBefore / 2;
        else if (moment == "lowered")
            reached = now == 0;
        else if (moment == "put-back")
            reached = lowered && now == old;
        // No sleep once the moment is seen, so that the kill follows while it still holds.
        if (!reached)
            ::usleep(100);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(reached) << "the moment was never seen";
    // If the wipe had ended by itself, the margin would have come back in the ordinary way and the
    // case would prove nothing.
    EXPECT_TRUE(WIFSIGNALED(status)) << "the wipe ended before it was killed";
    // SIGKILL leaves the wipe no chance to restore the knob, so something that outlives it must do
    // so, perhaps a little later: hence a wait and not a single read.
    EXPECT_TRUE(marginBecomes(old)) << "the knob reads " << margin() << ", not " << old;

    // The next wipe goes ahead once the watcher has let go of the volume.
    ASSERT_TRUE(volumeFree()) << "the killed wipe's watcher still holds the volume";
    RecordingConsole rec(true);
    // This wipe leaves the margin alone, so the knob reading `old` after it comes from the
    // restoring done before.
    ScriptWipeFree next(reaching(false), rec.console);
    // Status 1: it keeps the margin, and says so.
    EXPECT_EQ(next.run(), ExitSomethingLeft) << rec.err.toStdString();
    EXPECT_TRUE(rec.out.startsWith(QStringLiteral("Wiped "))) << rec.out.toStdString() << rec.err.toStdString();
    EXPECT_EQ(margin(), old);
}

INSTANTIATE_TEST_SUITE_P(Table, MarginKill,
                         ::testing::Values(KillCase{"AtOnce", "at-once"}, KillCase{"WhileItFills", "half-full"},
                                           KillCase{"WhileTheMarginIsLowered", "lowered"},
                                           KillCase{"AfterItWasPutBack", "put-back"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second wipe of a volume while one runs is refused, with or without the margin; the knob ends
// at the value it had before the first.
class SecondWipe : public MarginImage, public ::testing::WithParamInterface<bool> {};

// The parameter says whether the second wipe asks for the margin too; the first one does in both
// cases.
TEST_P(SecondWipe, IsRefusedAndTheMarginEndsAsItWas)
{
    const qint64 freeBefore = freeBlocks(at);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        RecordingConsole rec(false);
        ScriptWipeFree wipe(reaching(true), rec.console);
        ::_exit(wipe.run());
    }
    // A quarter of the free space taken is the sign that the first wipe is at work on the volume:
    // from 12,000 free blocks the wait ends at 9,000.
    for (int i = 0; i < 20000 && freeBlocks(at) > freeBefore * 3 / 4; ++i)
        ::usleep(100);
    RecordingConsole rec(true);
    const NativePath report = temp.file("report.json");
    EraseOptions options = reaching(GetParam());
    options.report = report;
    ScriptWipeFree second(options, rec.console);
    // Kept in a variable and judged after the first wipe has been waited for, so the child is
    // collected before the results are compared.
    const int status = second.run();
    int firstStatus = 0;
    ASSERT_EQ(::waitpid(first, &firstStatus, 0), first);
    // The refused attempt must not disturb the running wipe, which still has to reach the margin
    // and finish with status 0.
    EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == ExitAllErased) << firstStatus;
    EXPECT_EQ(status, ExitSomethingLeft);
    // The refusal has to be the only message, so the whole text is compared.
    EXPECT_EQ(rec.err, QStringLiteral("dravik: wipe-free: volume ") + at.withSlash().quotedText() +
                           QStringLiteral(" is being wiped already by another Dravik: one wipe at a time on a "
                                          "volume\n"));
    EXPECT_EQ(second.report().bytesWritten, 0);
    EXPECT_EQ(readReport(report).value(QStringLiteral("state")).toString(), QStringLiteral("refused"));
    EXPECT_TRUE(marginBecomes(old)) << "the knob reads " << margin() << ", not " << old;
}

INSTANTIATE_TEST_SUITE_P(Table, SecondWipe, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ReachingTheMarginToo" : "KeepingTheMargin"; });

} // namespace
