// The log kept on the disk: where it lies, which lines reach it and which still go to standard
// error, how it is made (folder 0700, file 0600), how it is turned over when it grows, and the
// places it refuses to write through.  Every file lives in the test's own temporary folder.
#include "TempFolder.h"
#include "platform/Log.h"
#include "platform/LogFile.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace dravik;
using dravik::test::TempFolder;

namespace {

// The name lies outside dravik's own categories, which lets the tables below check that a foreign
// warning passes on to the handler before the log and leaves the file alone.
Q_LOGGING_CATEGORY(lcNotOurs, "other.library", QtInfoMsg)

// Sets an environment variable for one scope (unset when `value` is null).
class EnvScope {
public:
    // Whether the variable was set is recorded in the initializer list, before the body changes
    // it. The pointer in name is kept and not copied, so the string must outlive the scope; the
    // tests pass literals.
    EnvScope(const char* name, const char* value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
        // m_had is kept beside it to tell the two apart when the scope ends.
        m_old = qgetenv(name);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    // Puts back the old value, or removes the variable if it was not there before. Scopes in one
    // block end in reverse order, so nested changes of the same name would also unwind correctly.
    ~EnvScope()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

struct FolderCase {
    const char* name;
    const char* stateHome; // null: unset
    const char* home;
    const char* folder;
};

// GoogleTest prints a failing parameter through this operator. It finds it by the type's
// namespace, so the operator has to stay in the same namespace as the struct.
std::ostream& operator<<(std::ostream& os, const FolderCase& c)
{
    return os << c.name;
}

class DefaultLogFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DefaultLogFolder, FollowsTheStateFolderOfTheUser)
{
    const FolderCase& c = GetParam();
    // Both variables must be in place before defaultLogFolder() is called, and they stay so until
    // the end of the test, since the second check calls it again.
    EnvScope state("XDG_STATE_HOME", c.stateHome);
    EnvScope home("HOME", c.home);
    EXPECT_EQ(defaultLogFolder(), QByteArray(c.folder));
    EXPECT_EQ(logFilePath(defaultLogFolder()), QByteArray(c.folder) + "/dravik.log");
}

// The rows cover the choice between the two variables. A state folder of "/x/state" or "/x/state/"
// gives "/x/state/dravik" with a single slash; an unset, empty or relative one such as "state"
// falls back to ".local/state" under HOME.
INSTANTIATE_TEST_SUITE_P(
    Table, DefaultLogFolder,
    ::testing::Values(FolderCase{"StateHomeSet", "/x/state", "/x/home", "/x/state/dravik"},
                      FolderCase{"StateHomeWithATrailingSlash", "/x/state/", "/x/home", "/x/state/dravik"},
                      FolderCase{"StateHomeUnset", nullptr, "/x/home", "/x/home/.local/state/dravik"},
                      FolderCase{"StateHomeEmpty", "", "/x/home", "/x/home/.local/state/dravik"},
                      FolderCase{"StateHomeRelativeIsIgnored", "state", "/x/home", "/x/home/.local/state/dravik"}),
    [](const auto& info) { return std::string(info.param.name); });

// What reached the handler installed before the log file (standard error in the program).
struct Forwarded {
    QtMsgType type;
    // Converted to a string of its own, because the context holds a bare pointer and the record is
    // read after the handler has returned.
    QString category;
    QString text;
};
// Qt's message handler is a plain function with no room for user data, so the recorder reaches the
// current scope's list through this pointer. While it is null, messages are dropped.
QList<Forwarded>* forwarded = nullptr;
void recordForwarded(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (forwarded)
        forwarded->append({type, QString::fromLatin1(context.category), message});
}

// The log file started on a folder of the test's own, with a recorder as the handler before it;
// everything is put back at the end of the scope.
class LogFileScope {
public:
    // The recorder goes in before startLogFile(), so that the log finds it as the handler to pass
    // lines on to. Installed afterwards it would take the log's place and nothing would reach the
    // file.
    explicit LogFileScope(const QByteArray& folder, qint64 limit = DefaultLogLimit, bool warningsToFileOnly = false)
    {
        forwarded = &lines;
        m_previous = qInstallMessageHandler(recordForwarded);
        LogFileChoices choices;
        choices.folder = folder;
        choices.limit = limit;
        choices.warningsToFileOnly = warningsToFileOnly;
        startLogFile(choices);
    }
    // Undoes the constructor in reverse: the log stops while the recorder is still there, then the
    // earlier handler returns, and last the pointer is cleared because the list it names is about
    // to be destroyed.
    ~LogFileScope()
    {
        stopLogFile();
        qInstallMessageHandler(m_previous);
        forwarded = nullptr;
    }
    // The global pointer refers to this member, so the scope must stay where it was built and only
    // one may be alive at a time. Tests that need the lines later copy them out first.
    QList<Forwarded> lines;

private:
    QtMessageHandler m_previous;
};

QByteArray fileText(const QByteArray& path)
{
    return TempFolder::read(NativePath(path));
}

// Uses lstat, so a link counts as existing even when it leads nowhere, and what lies behind it is
// not looked at.
bool exists(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

// Masks with 07777 rather than 0777, so a stray set-id or sticky bit also fails the comparison. An
// entry that cannot be read gives 0, which equals none of the modes the tests expect.
mode_t modeOf(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

struct LineCase {
    const char* name;
    // Run while the log is started, so each row decides how its line is made, either by one
    // logging call or by holding a line and writing it later.
    std::function<void()> log;
    bool warningsToFileOnly;
    const char* inFile; // what the file's line ends with; null: nothing goes to the file
    // True when the recorder must receive the line exactly once, false when it must receive
    // nothing.
    bool forwarded;
};

std::ostream& operator<<(std::ostream& os, const LineCase& c)
{
    return os << c.name;
}

class LogFileLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(LogFileLines, GoWhereTheyBelong)
{
    const LineCase& c = GetParam();
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const QByteArray folder = temp.file("state/dravik").bytes();
    // Debug output of this category is turned on by rule so that the debug row's line gets as far
    // as the handlers; its absence from the file then comes from the log's own choice and not from
    // the category being off.
    QLoggingCategory::setFilterRules(QStringLiteral("dravik.erase.debug=true"));
    {
        // The inner block stops the log before the file is read. The count of forwarded lines is
        // checked inside it, since the list goes away with the scope.
        LogFileScope scope(folder, DefaultLogLimit, c.warningsToFileOnly);
        c.log();
        EXPECT_EQ(scope.lines.size(), c.forwarded ? 1 : 0);
    }
    // Filter rules belong to the whole process, so they are cleared before the checks below, one
    // of which may leave the test early.
    QLoggingCategory::setFilterRules(QString());
    const QByteArray text = fileText(logFilePath(folder));
    if (!c.inFile) {
        EXPECT_TRUE(text.isEmpty()) << text.constData();
        return;
    }
    // One newline in the whole file means one record, including for the row whose message itself
    // holds a line break.
    ASSERT_EQ(text.count('\n'), 1) << text.constData();
    EXPECT_TRUE(text.endsWith(QByteArray(c.inFile) + '\n')) << text.constData();
    // The process id stands in front of the category, as in " dravik[1234] dravik.erase warning:
    // ...", so it is looked for separately from the ending, which is the same on each run.
    EXPECT_TRUE(text.contains(" dravik[" + QByteArray::number(::getpid()) + "] ")) << text.constData();
}

// The rows pair the two destinations: file and handler, file alone, or handler alone. The flag
// that keeps warnings to the file applies to dravik's own lines; the foreign warning is run with
// the flag set and is still forwarded.
INSTANTIATE_TEST_SUITE_P(
    Table, LogFileLines,
    ::testing::Values(
        LineCase{"AWarningGoesToTheFileAndOn", [] { qCWarning(lcErase, "erase: open /t/a failed: Permission denied"); },
                 false, "dravik.erase warning: erase: open /t/a failed: Permission denied", true},
        LineCase{"TheScriptModesWarningGoesToTheFileOnly", [] { qCWarning(lcErase, "left: /t/a - Permission denied"); },
                 true, "dravik.erase warning: left: /t/a - Permission denied", false},
        LineCase{"AHeldLineGoesToTheFileWhenItIsWritten",
                 [] {
                     // While a list is being held, LogLine's text is collected there. Passing null
                     // ends the hold, and writeHeldLines() then sends what was collected along the
                     // usual way, so the row expects it once in the file and once at the recorder.
                     QList<HeldLine> held;
                     holdLogLines(&held);
                     LogLine(QtWarningMsg, lcErase()) << "erase: flush /t/b failed:" << systemReason(EIO);
                     holdLogLines(nullptr);
                     writeHeldLines(held);
                 },
                 false, "dravik.erase warning: erase: flush /t/b failed: Input/output error", true},
        LineCase{"ALineOverSeveralLinesStaysOneLine", [] { qCWarning(lcSettings, "first\nsecond"); }, false,
                 "dravik.settings warning: first\\nsecond", true},
        // Debug lines name every file erased: they stay on the terminal that asked for them.
        LineCase{"ADebugLineStaysOutOfTheFile", [] { qCDebug(lcErase, "erased /t/c"); }, false, nullptr, true},
        LineCase{"AnotherLibrarysWarningStaysOutOfTheFile", [] { qCWarning(lcNotOurs, "something of its own"); }, true,
                 nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogFile, IsMadeAtTheFirstLineClosedToOthers)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    // The state folder itself does not exist yet.
    const QByteArray stateHome = temp.file("home/.local/state").bytes();
    // Neither this folder nor the ones above it exist, so the first line has to create the whole
    // chain, and the mode is checked on the state folder as well as on the log's own.
    const QByteArray folder = stateHome + "/dravik";
    LogFileScope scope(folder);
    // Starting the log touches nothing on the disk; a run that logs nothing leaves no folder
    // behind.
    EXPECT_FALSE(exists(folder)) << "made before anything was logged";
    qCWarning(lcErase, "first failure");
    EXPECT_EQ(modeOf(stateHome), mode_t(0700));
    EXPECT_EQ(modeOf(folder), mode_t(0700));
    EXPECT_EQ(modeOf(logFilePath(folder)), mode_t(0600));
    EXPECT_TRUE(fileText(logFilePath(folder)).endsWith("first failure\n"));
    EXPECT_TRUE(scope.lines.size() == 1);
}

TEST(LogFile, AnOpenFolderOrFileOfTheUsersIsClosedToOthersAndAppendedTo)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const QByteArray folder = temp.mkdir("dravik").bytes();
    temp.write("dravik/dravik.log", "an earlier line\n");
    // Set with chmod because, unlike the mode given at creation, it is not cut by the umask. The
    // test thus really starts from an open folder and an open file.
    ASSERT_EQ(::chmod(folder.constData(), 0755), 0);
    ASSERT_EQ(::chmod(logFilePath(folder).constData(), 0644), 0);
    LogFileScope scope(folder);
    qCWarning(lcErase, "a later line");
    EXPECT_EQ(modeOf(folder), mode_t(0700));
    EXPECT_EQ(modeOf(logFilePath(folder)), mode_t(0600));
    const QByteArray text = fileText(logFilePath(folder));
    EXPECT_TRUE(text.startsWith("an earlier line\n")) << text.constData();
    EXPECT_TRUE(text.endsWith("a later line\n")) << text.constData();
}

// Past its limit the file becomes dravik.log.1, and the one before goes: the two together never
// hold much more than twice the limit, and the newest lines are always in dravik.log.
TEST(LogFile, IsTurnedOverWhenItPassesItsLimit)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const QByteArray folder = temp.file("dravik").bytes();
    const QByteArray current = logFilePath(folder);
    const QByteArray older = current + ".1";
    // Each message takes 62 characters and a newline, so 60 of them come to 3780 bytes even before
    // the prefix. That is more than two files of 1000 can hold, which forces at least two
    // turnovers.
    const qint64 limit = 1000;
    {
        LogFileScope scope(folder, limit);
        for (int i = 0; i < 60; ++i)
            qCWarning(lcErase, "failure number %03d, with a reason long enough to fill the file", i);
    }
    const QByteArray now = fileText(current);
    const QByteArray before = fileText(older);
    EXPECT_LE(now.size(), limit);
    EXPECT_LE(before.size(), limit);
    // Guards against turning over too early: a file set aside must have been at least half full.
    EXPECT_GT(before.size(), limit / 2);
    EXPECT_TRUE(now.endsWith("failure number 059, with a reason long enough to fill the file\n")) << now.constData();
    // The older file holds the lines just before the newer one's first.
    const int firstNow = now.mid(now.indexOf("number ") + 7, 3).toInt();
    // The three digits after "number " in the newer file give its first line's number. If that
    // were 052, the older file would have to hold "failure number 051,", padded to three digits,
    // which shows that no line was lost at the turnover.
    EXPECT_TRUE(
        before.contains(QStringLiteral("failure number %1,").arg(firstNow - 1, 3, 10, QLatin1Char('0')).toUtf8()))
        << before.constData();
    // The first lines were turned over twice: gone.
    EXPECT_FALSE(now.contains("number 000,") || before.contains("number 000,"));
    EXPECT_EQ(modeOf(older), mode_t(0600));
}

TEST(LogFile, ALinkPlantedAtTheOlderNameIsReplacedNotFollowed)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const QByteArray folder = temp.mkdir("dravik").bytes();
    const NativePath target = temp.write("target", "kept as it is\n");
    ASSERT_EQ(::symlink(target.constData(), (logFilePath(folder) + ".1").constData()), 0);
    {
        // Eight messages of 50 bytes with their newline make 400 before any prefix, so a limit of
        // 200 is passed and the planted name comes into use.
        LogFileScope scope(folder, 200);
        for (int i = 0; i < 8; ++i)
            qCWarning(lcErase, "failure number %d with some words to fill the file", i);
    }
    EXPECT_EQ(TempFolder::read(target), QByteArray("kept as it is\n"));
    struct stat st {};
    // Needs lstat: stat would follow a link that was still there and report the regular file
    // behind it.
    ASSERT_EQ(::lstat((logFilePath(folder) + ".1").constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

struct RefusedCase {
    const char* name;
    // Plants something at the log's place (folder: the log folder, target: a file outside it).
    std::function<void(const QByteArray& folder, const QByteArray& target)> plant;
    bool needsRoot = false;
};

std::ostream& operator<<(std::ostream& os, const RefusedCase& c)
{
    return os << c.name;
}

class LogFileRefuses : public ::testing::TestWithParam<RefusedCase> {};

// Each row puts an obstacle in place before the log starts, then logs two lines. The target must
// keep its text, no failure line may lie at the log's name, and the recorder must hold the refusal
// followed by both lines.
TEST_P(LogFileRefuses, WritesNothingThroughItAndSaysSoOnce)
{
    const RefusedCase& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "a file of another user can be made by root only";
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const QByteArray folder = temp.file("state/dravik").bytes();
    const QByteArray target = temp.write("elsewhere/target", "kept as it is\n").bytes();
    c.plant(folder, target);
    // Copied out of the scope, whose own list is destroyed when the block ends.
    QList<Forwarded> lines;
    {
        LogFileScope scope(folder);
        qCWarning(lcErase, "first failure");
        qCWarning(lcErase, "second failure");
        lines = scope.lines;
    }
    EXPECT_EQ(TempFolder::read(NativePath(target)), QByteArray("kept as it is\n"));
    // Opening a dangling link for creation would make the file it names, so this name must still
    // be absent.
    EXPECT_FALSE(exists(target + ".new"));
    struct stat st {};
    // The log's name is read only when it is a regular file itself. Opening a fifo for reading
    // would wait for a writer and hang the test.
    if (::lstat(logFilePath(folder).constData(), &st) == 0 && S_ISREG(st.st_mode))
        EXPECT_FALSE(fileText(logFilePath(folder)).contains("failure"));
    // The refusal was said once, by the log's category, as the first line was to go to the file;
    // both lines still went on to standard error.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0).category, QStringLiteral("dravik.log"));
    EXPECT_TRUE(lines.at(0).text.startsWith(QStringLiteral("log: "))) << lines.at(0).text.toStdString();
    EXPECT_TRUE(lines.at(0).text.contains(QStringLiteral("state/dravik"))) << lines.at(0).text.toStdString();
    EXPECT_EQ(lines.at(1).text, QStringLiteral("first failure"));
    EXPECT_EQ(lines.at(2).text, QStringLiteral("second failure"));
}

// Makes "state" and then "state/dravik", since mkdir creates one level at a time. It returns
// nothing because GoogleTest's fatal assertions may only be used in void functions.
void makeFolder(const QByteArray& folder)
{
    ASSERT_EQ(::mkdir(folder.left(folder.lastIndexOf('/')).constData(), 0700), 0);
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LogFileRefuses,
    ::testing::Values(RefusedCase{"ALinkAtTheFilesName",
                                  [](const QByteArray& folder, const QByteArray& target) {
                                      makeFolder(folder);
                                      ASSERT_EQ(::symlink(target.constData(), logFilePath(folder).constData()), 0);
                                  }},
                      RefusedCase{"ALinkToAFileThatDoesNotExistYet",
                                  [](const QByteArray& folder, const QByteArray& target) {
                                      makeFolder(folder);
                                      const QByteArray missing = target + ".new";
                                      ASSERT_EQ(::symlink(missing.constData(), logFilePath(folder).constData()), 0);
                                  }},
                      RefusedCase{"AHardLinkToAnotherFile",
                                  [](const QByteArray& folder, const QByteArray& target) {
                                      // A hard link looks like any regular file to lstat; what
                                      // sets it apart is a link count of two.
                                      makeFolder(folder);
                                      ASSERT_EQ(::link(target.constData(), logFilePath(folder).constData()), 0);
                                  }},
                      RefusedCase{"ALinkAtTheFoldersName",
                                  [](const QByteArray& folder, const QByteArray& target) {
                                      // Only the parent is made as a real folder. The log folder
                                      // is a link to the target's folder, where a second link at
                                      // the log's file name leads to the target, so writing along
                                      // this path would change the target's text.
                                      ASSERT_EQ(::mkdir(folder.left(folder.lastIndexOf('/')).constData(), 0700), 0);
                                      const QByteArray other = target.left(target.lastIndexOf('/'));
                                      ASSERT_EQ(::symlink(other.constData(), folder.constData()), 0);
                                      ASSERT_EQ(::symlink(target.constData(), logFilePath(other).constData()), 0);
                                  }},
                      RefusedCase{"AFolderAtTheFilesName",
                                  [](const QByteArray& folder, const QByteArray&) {
                                      makeFolder(folder);
                                      ASSERT_EQ(::mkdir(logFilePath(folder).constData(), 0700), 0);
                                  }},
                      RefusedCase{"AFifoAtTheFilesName",
                                  [](const QByteArray& folder, const QByteArray&) {
                                      makeFolder(folder);
                                      // Opening a fifo for writing waits for a reader unless the
                                      // open is non-blocking, and there is no reader here, so a
                                      // plain open would hang.
                                      ASSERT_EQ(::mkfifo(logFilePath(folder).constData(), 0600), 0);
                                  }},
                      RefusedCase{"AFileOfAnotherUser",
                                  [](const QByteArray& folder, const QByteArray&) {
                                      makeFolder(folder);
                                      const int fd = ::open(logFilePath(folder).constData(), O_WRONLY | O_CREAT, 0600);
                                      ASSERT_GE(fd, 0);
                                      // Root creates the file and then gives it to another id. The
                                      // mode stays 0600, so ownership is the one thing that
                                      // differs from a log file the program would accept.
                                      ASSERT_EQ(::fchown(fd, 65534, 65534), 0);
                                      ::close(fd);
                                  },
                                  true},
                      RefusedCase{"AFolderOfAnotherUser",
                                  [](const QByteArray& folder, const QByteArray&) {
                                      makeFolder(folder);
                                      ASSERT_EQ(::chown(folder.constData(), 65534, 65534), 0);
                                  },
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
