// Nothing a wipe makes outlives it: what it has to name carries its run (process id and start), a
// later wipe removes only what runs that died left, and a wipe killed with -9 at any moment leaves
// nothing that the next one does not take away.
#include "TempFolder.h"
#include "loop_image_kit.h"
#include "wipe/FreeSpaceWipe.h"
#include "wipe/RunLeftovers.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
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

// A row pairs the raw text of a process's stat line with the start to be read from it; nullopt
// marks text the parser has to refuse, not a start of zero.
struct StartCase {
    const char* name;
    QByteArray stat;
    std::optional<qint64> start;
};

// gtest prints the parameter of a failing row through this, so the report shows the row's name,
// not the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const StartCase& c)
{
    return os << c.name;
}

class ProcessStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(ProcessStart, IsTheTwentySecondField)
{
    EXPECT_EQ(parseProcessStart(GetParam().stat), GetParam().start);
}

// Counting the pid as field 1 and the bracketed name as field 2, S is field 3 and 123456 is field
// 22. The name may itself hold blanks and parentheses, so counting has to begin after the last
// closing one: begun after "(a)", the second row would give 1, not 777. NoName does have 22
// fields, so only the lacking parentheses can make it fail.
INSTANTIATE_TEST_SUITE_P(
    Table, ProcessStart,
    ::testing::Values(
        StartCase{"APlainName", "42 (dravik) S 1 42 42 0 -1 4194560 1 0 0 0 0 0 0 0 20 0 1 0 123456 1 2 3\n", 123456},
        StartCase{"ANameWithBlanksAndParentheses",
                  "42 (a) b (c) S 1 42 42 0 -1 4194560 1 0 0 0 0 0 0 0 20 0 1 0 777 1 2 3\n", 777},
        StartCase{"TooFewFields", "42 (dravik) S 1 42\n", std::nullopt},
        StartCase{"NoName", "42 dravik S 1 42 42 0 -1 4194560 1 0 0 0 0 0 0 0 20 0 1 0 777\n", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Ties the three helpers together: the tag is put together from pid and start, read back out of a
// full name, and the run read back has to count as alive, since it is this very process.
TEST(RunTag, IsThisProcessAndItsStart)
{
    const std::optional<qint64> start = processStart(::getpid());
    ASSERT_TRUE(start) << "/proc cannot be read here";
    EXPECT_EQ(runTag(), QByteArray::number(::getpid()) + '-' + QByteArray::number(*start));
    const std::optional<RunOfName> run = runOfName(".dravik-journal-" + runTag() + "-abc123");
    ASSERT_TRUE(run);
    EXPECT_TRUE(runIsAlive(*run));
}

// A null kind says the name must be refused; pid and start then keep their zeros and are not
// compared.
struct NameCase {
    const char* name;
    QByteArray entry;
    const char* kind; // null: not a wipe's name
    pid_t pid = 0;
    qint64 start = 0;
};

std::ostream& operator<<(std::ostream& os, const NameCase& c)
{
    return os << c.name;
}

class NameOfARun : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameOfARun, IsReadOnlyFromTheWipesPattern)
{
    const NameCase& c = GetParam();
    const std::optional<RunOfName> run = runOfName(c.entry);
    // Has to be an ASSERT: it ends the test when the two disagree, so past the next check both the
    // run and the expected kind are there to be read.
    ASSERT_EQ(run.has_value(), c.kind != nullptr);
    if (!run)
        return;
    EXPECT_EQ(run->kind, QByteArray(c.kind));
    EXPECT_EQ(run->pid, c.pid);
    EXPECT_EQ(run->start, c.start);
}

// Each refused row breaks the pattern in one place. The old name has a random part but no pid and
// start, so nobody could tell whether its run is over; the row ending in "/.." would, used as a
// path, lead out of the entry it names.
INSTANTIATE_TEST_SUITE_P(Table, NameOfARun,
                         ::testing::Values(NameCase{"TheJournalsFolder", ".dravik-journal-812-99001-k3x9a0qz",
                                                    "journal", 812, 99001},
                                           NameCase{"AFillFile", ".dravik-fill-7-5-1y2z3", "fill", 7, 5},
                                           NameCase{"AnOldNameWithoutItsRun", ".dravik-journal-k3x9a0qzab12", nullptr},
                                           NameCase{"AnotherKind", ".dravik-report-812-99001-k3x9", nullptr},
                                           NameCase{"NoRandomPart", ".dravik-fill-812-99001-", nullptr},
                                           NameCase{"ProcessZero", ".dravik-fill-0-99001-abc", nullptr},
                                           NameCase{"SomethingAfter", ".dravik-fill-812-99001-abc/..", nullptr},
                                           NameCase{"NotHidden", "dravik-fill-812-99001-abc", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run that is over: a child that was started and reaped.
RunOfName deadRun()
{
    // The child only waits, so that it is still there while its start is read.
    const pid_t child = ::fork();
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    // The start has to be read before the kill, because a reaped process has no entry in /proc any
    // more. The waitpid matters as well: until then the killed child stays a zombie that keeps its
    // pid.
    std::optional<qint64> start;
    for (int i = 0; i < 1000 && !start; ++i)
        start = processStart(child);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // If the start could not be read, 1 stands in for it; the pid is that of a reaped child either
    // way.
    return {"journal", child, start.value_or(1)};
}

// Same form as runTag(), without the kind, so one dead run can serve for both fill and journal
// names.
QByteArray tagOf(const RunOfName& run)
{
    return QByteArray::number(run.pid) + '-' + QByteArray::number(run.start);
}

// Hidden is needed because a wipe's names begin with a dot, System because a fifo would otherwise
// be left out. Sorted, so that two lists can be compared whole.
QStringList entriesOf(const NativePath& folder)
{
    QStringList names = QDir(QString::fromLocal8Bit(folder.constData()))
                            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// One folder holding one of each kind of entry the sweep meets; what it removes and what it keeps.
TEST(Sweep, RemovesOnlyWhatDeadRunsOfThisUserLeft)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const NativePath at = temp.mkdir("wiped");
    const NativePath outside = temp.mkdir("outside");
    const QByteArray dead = tagOf(deadRun());
    // If this process started at 5000, the tag says 5001: the pid is in use, yet the run that is
    // named is over. A check of the pid alone would keep the entry.
    const QByteArray reused = QByteArray::number(::getpid()) + '-' +
                              QByteArray::number(processStart(::getpid()).value_or(0) + 1); // same id, other start
    // Makes a folder with up to 26 empty ones inside, their names 16 characters long, such as
    // "abcdefghijklmna0". A failing ASSERT in here leaves only the lambda; the test goes on,
    // marked as failed.
    const auto folderWith = [&](const QByteArray& name, int churnFolders) {
        ASSERT_EQ(::mkdir((at / name).constData(), 0700), 0);
        for (int i = 0; i < churnFolders; ++i)
            ASSERT_EQ(
                ::mkdir((at / name / QByteArray("abcdefghijklmn").append(char('a' + i)).append('0')).constData(), 0700),
                0);
    };

    struct Entry {
        QByteArray name;
        bool removed;
    };
    // The steps below pick the entries by index, so a new row goes at the end or the indices move
    // with it. The last row depends on who runs the test: only root can give the folder away, so
    // it must stay under root (3 removed) and must go for an ordinary user, who still owns it (4
    // removed).
    const QList<Entry> entries{
        {".dravik-fill-" + dead + "-file", true},                   // a fill's file of a dead run
        {".dravik-journal-" + dead + "-full", true},                // the journal's folder, with its folders
        {".dravik-journal-" + reused + "-reused", true},            // a run whose id was taken again
        {".dravik-journal-" + runTag() + "-alive", false},          // this run's, still alive
        {".dravik-journal-" + dead + "-holding", false},            // something else inside it
        {".dravik-journal-" + dead + "-link", false},               // a link of the pattern
        {".dravik-journal-" + dead + "-fifo", false},               // neither file nor folder
        {".dravik-journal-abcdefghijkl", false},                    // an old name: its run cannot be told
        {"notes.txt", false},                                       // the user's own
        {".dravik-journal-" + dead + "-another", ::geteuid() != 0}, // another user's, as root
    };
    temp.write(NativePath("wiped") / entries[0].name, "fill");
    folderWith(entries[1].name, 3);
    folderWith(entries[2].name, 1);
    folderWith(entries[3].name, 2);
    folderWith(entries[4].name, 2);
    temp.write(NativePath("wiped") / entries[4].name / "keep.txt", "kept");
    // The folder behind the link has a 16-character name like those folderWith makes and is empty,
    // so a sweep that followed the link would find something it takes away.
    ASSERT_EQ(::mkdir((outside / "abcdefghijklmnop").constData(), 0700), 0);
    ASSERT_EQ(::symlink(outside.constData(), (at / entries[5].name).constData()), 0);
    ASSERT_EQ(::mkfifo((at / entries[6].name).constData(), 0600), 0);
    folderWith(entries[7].name, 1);
    temp.write(NativePath("wiped") / entries[8].name, "mine");
    folderWith(entries[9].name, 1);
    if (::geteuid() == 0)
        ASSERT_EQ(::lchown((at / entries[9].name).constData(), 65534, 65534), 0);

    // The sweep is given the folder both as an open descriptor and as a path.
    const int fd = ::open(at.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const LeftoverSweep sweep = removeLeftovers(fd, at);
    ::close(fd);

    QStringList expected;
    for (const Entry& e : entries)
        if (!e.removed)
            expected.append(QString::fromLatin1(e.name));
    expected.sort();
    EXPECT_EQ(entriesOf(at), expected);
    EXPECT_EQ(sweep.removed, std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.removed; }));
    // What the sweep leaves alone on purpose, such as the folder holding keep.txt, must not be
    // counted as a failure.
    EXPECT_EQ(sweep.failed, 0);
    EXPECT_EQ(entriesOf(at / entries[4].name), QStringList{QStringLiteral("keep.txt")})
        << "the empty folders of a folder holding something else go, the rest stays";
    EXPECT_EQ(entriesOf(outside), QStringList{QStringLiteral("abcdefghijklmnop")}) << "the sweep went through a link";
    EXPECT_EQ(entriesOf(at / entries[3].name).size(), 2) << "a live run's folder was touched";
}

// --- kill -9 at ten moments of a wipe by a user, then one more wipe -----------------------------

qint64 freeBlocks(const NativePath& at)
{
    // A count of blocks, or -1 when the volume cannot be asked. The tests only compare such counts
    // with each other, so the size of a block does not matter.
    struct statvfs vfs {};
    return ::statvfs(at.constData(), &vfs) == 0 ? static_cast<qint64>(vfs.f_bfree) : -1;
}

// The names a wipe made, anywhere on the volume.
QStringList wipesNames(const NativePath& root)
{
    // Looks for the bare prefix, wider than the pattern runOfName reads, so a leftover of a form
    // the sweep does not know is found too.
    QStringList found;
    QDirIterator it(QString::fromLocal8Bit(root.constData()),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().startsWith(QStringLiteral(".dravik-")))
            found.append(path);
    }
    return found;
}

// The folder itself counts as one: 0 means there is none, 1 that it is there and empty, 500 that
// it holds 499 entries. Only the first journal folder found is looked at.
qint64 journalFolderEntries(const NativePath& folder)
{
    for (const QString& name : entriesOf(folder))
        if (name.startsWith(QStringLiteral(".dravik-journal-")))
            return entriesOf(folder / name.toLocal8Bit()).size() + 1;
    return 0;
}

// A row sets one condition and leaves the other numbers at -1, which means not used. reached()
// tries them in the order of the fields.
struct Moment {
    const char* name;
    int afterMs = -1;                // a time after the start
    qint64 journalEntries = -1;      // the journal's folder holds at least this many (1: it is there)
    int freePercentBelow = -1;       // the free space is down below this share of what it was
    bool spaceBackAfterFull = false; // the fill let go and the rest of the journal's turn runs in
                                     // its folder
};

std::ostream& operator<<(std::ostream& os, const Moment& m)
{
    return os << m.name;
}

// Each row gets a fresh small volume: one wipe is killed at the row's moment, a second runs to its
// end, and the volume is compared with how it was before.
class KilledWipe : public ::testing::TestWithParam<Moment> {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "the image is mounted, and the wipe run as another user, from root";
        ASSERT_TRUE(temp.ok());
        image = temp.file("disk.img");
        mountPoint = temp.mkdir("mnt");
        // Without "-m 0" ext4 keeps a share of the blocks for root, by default 5 percent; an
        // ordinary user's fill would stop there and the nearly full moment might not come.
        std::string why;
        // A journal large for the volume, so that its turn outlasts the fill.
        mount = mountFreshExt4(image, mountPoint, 128, why, "-m 0 -J size=16");
        if (!mount)
            GTEST_SKIP() << why;
        mine = mountPoint / "mine";
        ASSERT_EQ(::mkdir(mine.constData(), 0700), 0);
        ASSERT_EQ(::chown(mine.constData(), 65534, 65534), 0);
        // Others may pass through the temporary folder but not list it; the wipe's user needs that
        // to reach the mount point.
        ASSERT_EQ(::chmod(temp.path().constData(), 0711), 0);
        ::sync();
        // Taken after the user's folder is made and written out, so that its blocks are not
        // mistaken for something a wipe left.
        freeBefore = freeBlocks(mountPoint);
    }

    // A whole wipe as the user in a child; its status: 90 and up a failure, else how many leftovers
    // it removed (its summary says how many).
    pid_t startWipe()
    {
        // The child leaves through _exit on every path, so it does not run on into the test or
        // destroy the mount and folder it shares with the parent. A failed fork gives -1, which
        // the callers check.
        const pid_t child = ::fork();
        if (child == 0) {
            // The order matters: once the user id is given up, the right to change the groups is
            // gone. Setting the real, effective and saved ids leaves no way back to root.
            if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                ::setresuid(65534, 65534, 65534) != 0)
                ::_exit(90);
            FreeSpaceWipe wipe(mine);
            if (!wipe.refusal().isEmpty())
                ::_exit(91);
            wipe.run({}, {});
            // The count is capped at 80 to stay clear of the failure codes: 3 removed gives status
            // 3, 200 gives 80. "entr" matches both "entry" and "entries", and with nothing removed
            // the summary is not checked.
            const int removed = wipe.leftovers().removed;
            // "Removed 1 entry that an earlier wipe ...", "Removed 2 entries that earlier wipes ...".
            const bool told = wipe.summaryLines(1).join('\n').contains(QStringLiteral("Removed %1 entr").arg(removed));
            ::_exit(!wipe.reachedAllItCould() ? 92 : removed > 0 && !told ? 93 : std::min(removed, 80));
        }
        return child;
    }

    // Polled until true. wasFull belongs to the caller and stays set once the free space has been
    // under a tenth, because the last condition needs to know about a moment already gone.
    bool reached(const Moment& m, std::chrono::steady_clock::time_point started, bool& wasFull)
    {
        const qint64 free = freeBlocks(mountPoint);
        wasFull = wasFull || free < freeBefore / 10;
        if (m.afterMs >= 0)
            return std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(m.afterMs);
        if (m.journalEntries >= 0)
            return journalFolderEntries(mine) >= m.journalEntries;
        // With 100000 blocks free before, 75 means fewer than 75000 are free now.
        if (m.freePercentBelow >= 0)
            return free < freeBefore * m.freePercentBelow / 100;
        // With 100000 blocks free before, free space has been under 10000, is above 80000 again,
        // and the journal's folder still exists: the fill is gone and the journal's part goes on.
        return wasFull && free > freeBefore * 8 / 10 && journalFolderEntries(mine) >= 1;
    }

    // Members are destroyed in reverse order, so the mount goes before the temporary folder that
    // holds its image and mount point.
    TempFolder temp;
    NativePath image, mountPoint, mine;
    std::unique_ptr<LoopMount> mount;
    qint64 freeBefore = 0;
};

TEST_P(KilledWipe, LeavesNothingTheNextWipeDoesNotRemove)
{
    const Moment& m = GetParam();
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = startWipe();
    ASSERT_GT(child, 0);
    bool wasFull = false, seen = false;
    // At least 20 seconds of waiting in all (200000 times 100 microseconds), then the test gives
    // up on the moment but still kills the child.
    for (int i = 0; i < 200000 && !seen; ++i) {
        seen = reached(m, started, wasFull);
        if (!seen)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(seen) << "the moment was never seen";
    // Had the wipe ended by itself, the kill would have hit a zombie and changed nothing, and the
    // row would prove nothing about an interrupted wipe.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the wipe ended (status " << WEXITSTATUS(status) << ") before the kill";
    // Counted only after the child is reaped, when it can make no more names. It may be 0 if the
    // kill came before anything was made.
    const qint64 left = wipesNames(mountPoint).size();

    const pid_t next = startWipe();
    ASSERT_GT(next, 0);
    ASSERT_EQ(::waitpid(next, &status, 0), next);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_LT(WEXITSTATUS(status), 90)
        << "90: no second user, 91: refused, 92: not complete, 93: the summary does not tell what was removed";
    // Only whether there was something is compared, not how many: the status is capped, and the
    // two counts are made in different ways.
    EXPECT_EQ(WEXITSTATUS(status) > 0, left > 0)
        << left << " left by the killed wipe, " << WEXITSTATUS(status) << " removed by the next";
    EXPECT_EQ(wipesNames(mountPoint), QStringList()) << "something of a wipe is still on the volume";
    // Catches what the search by prefix cannot: anything in the user's folder under another name.
    EXPECT_EQ(entriesOf(mine), QStringList());
    // One percent of slack, 1000 blocks in 100000, since for instance an ext4 folder that has
    // grown does not shrink when its entries go.
    EXPECT_LE(std::llabs(freeBlocks(mountPoint) - freeBefore), freeBefore / 100)
        << freeBefore << " then " << freeBlocks(mountPoint);
}

// The values fill the fields of Moment by position, so each -1 skips a condition. The 0 of AtOnce
// is a real time, met at the first poll.
INSTANTIATE_TEST_SUITE_P(Table, KilledWipe,
                         ::testing::Values(Moment{"AtOnce", 0}, Moment{"After20Ms", 20}, Moment{"After80Ms", 80},
                                           Moment{"WhenTheJournalsFolderIsMade", -1, 1},
                                           Moment{"InTheJournalsFirstRound", -1, 500},
                                           Moment{"AfterTheJournalsFirstRound", -1, 2500},
                                           Moment{"AQuarterFilled", -1, -1, 75}, Moment{"HalfFilled", -1, -1, 50},
                                           Moment{"NearlyFull", -1, -1, 5},
                                           Moment{"WhileTheJournalsTurnEndsAfterTheFill", -1, -1, -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
