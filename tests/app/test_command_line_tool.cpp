// The program from its command line, in process: for each command line the exit status and
// what goes to standard output and standard error, and what is left on the disk.  The whole
// executable is run from outside by tests/install/script_cli.sh.
#include "RecordingConsole.h"
#include "TempFolder.h"
#include "app/CommandLineTool.h"

#include "folder_test_kit.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace dravik;
using dravik::test::RecordingConsole;
using dravik::test::TempFolder;
using dravik::test::WatchedOps;

namespace {

// Every "{tmp}" in a row's words and texts is the row's own temporary folder (ending with "/").
struct ToolCase {
    // It becomes the last part of the gtest name through the generator at the end of the table, so
    // it may hold only letters, digits and underscores, and no two rows may share it.
    const char* name;
    // The words after the program's name, which the test puts in front itself. As "{tmp}" ends
    // with a slash, "{tmp}a" is the entry a in the row's folder.
    QList<QByteArray> words;
    int status;
    const char* out; // standard output exactly, or its beginning when it ends with "..."
    const char* err; // standard error exactly
    // Runs once the temporary folder exists and before the command, to make files and put hooks on
    // the watched operations; an empty function is skipped.
    std::function<void(const TempFolder&, WatchedOps&)> setup = {};
    std::function<void(const TempFolder&)> check = {};
    bool terminal = false;
    // Null means that no question may be asked, which the test checks; an empty string is an
    // answer too, that of someone who just presses Enter.
    const char* answer = nullptr; // typed at the question
};

// gtest prints the parameter of a failing row with this; without it the message would show the
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ToolCase& c)
{
    return os << c.name;
}

// "{verdict}" is the summary's line for the volume of the row's folder.
QString expand(const char* text, const TempFolder& temp)
{
    // The volume's line is asked for at every call, whether the text holds "{verdict}" or not, so
    // the folder must still exist. The replacement brings "dravik: " along but no line end, which
    // is why the rows write "{verdict}\n".
    return QString::fromUtf8(text)
        .replace(QStringLiteral("{verdict}"), QStringLiteral("dravik: ") + volumeSummaryLine(temp.path()))
        .replace(QStringLiteral("{tmp}"), temp.path().displayText());
}

// The rows register under the suite name "Table/CommandLineTool". The plain TEST cases further
// down use "CommandLineTool" without the prefix, so gtest does not see one suite with two fixture
// classes.
class CommandLineTool : public ::testing::TestWithParam<ToolCase> {};

TEST_P(CommandLineTool, AnswersWithStatusAndOutput)
{
    const ToolCase& c = GetParam();
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    // It is not handed to runWithoutWindow, yet the rows count on its hooks being met during the
    // erase, so it has to be alive in this scope before the command starts and until it returns.
    WatchedOps ops;
    if (c.setup)
        c.setup(temp, ops);
    QList<QByteArray> words{"dravik"};
    // The row is const and shared, so the placeholder is replaced in a copy. This is done on
    // bytes, as a path need not be valid text.
    for (const QByteArray& w : c.words)
        words.append(QByteArray(w).replace("{tmp}", temp.path().bytes()));

    RecordingConsole rec(c.terminal);
    // The test is for null and not for emptiness: the last row's "" has to reach the queue as an
    // answer.
    if (c.answer)
        rec.answers.enqueue(QString::fromUtf8(c.answer));
    // No value means that the command line belongs to the window; reading the status without this
    // check would be undefined.
    const std::optional<int> status = runWithoutWindow(parseCommand(words), rec.console);
    ASSERT_TRUE(status.has_value()) << "the window was asked for";
    EXPECT_EQ(*status, c.status);
    // Only the last three dots are the mark for "begins with". "Dravik 2...." has four, so
    // chopping three leaves "Dravik 2." and the first dot is still compared.
    const QString out = expand(c.out, temp);
    if (out.endsWith(QStringLiteral("...")))
        EXPECT_TRUE(rec.out.startsWith(out.chopped(3))) << rec.out.toStdString();
    else
        EXPECT_EQ(rec.out, out);
    EXPECT_EQ(rec.err, expand(c.err, temp));
    // A question that comes up without a scripted answer fails here, and so does one that is asked
    // twice.
    EXPECT_EQ(rec.questions, c.answer ? 1 : 0);
    if (c.check)
        c.check(temp);
}

const char* const Refused = "dravik: not erasing without --yes: standard input is not a terminal, so no one can "
                            "answer the question\n";

// The sizes are counted on in the expected texts: a has 3 bytes, b 4 and d/e 2. All three make "3
// files (9 B)"; a with d makes "2 files (5 B)". Changing a content here means changing those rows.
void makeFiles(const TempFolder& temp, WatchedOps&)
{
    temp.write("a", "aaa");
    temp.write("b", "bbbb");
    temp.write("d/e", "ee");
}

// It does not look at b: the rows that use it name only a and d on their command lines.
void filesStay(const TempFolder& temp)
{
    EXPECT_EQ(TempFolder::read(temp.file("a")), "aaa");
    EXPECT_EQ(TempFolder::read(temp.file("d/e")), "ee");
}

// The rows fix what the exit status means: 0 when all was done or a help or version text was asked
// for, 1 when something named was left or the question was not answered with yes, 2 when the
// command line was not acted on. When something is left the summary goes to standard error; after
// full success it goes to standard output, and only with --verbose. The volume's line appears only
// when something was erased.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTool,
    ::testing::Values(
        ToolCase{"HelpPrintsUsage", {"--help"}, 0, "Usage: dravik [FOLDER]\n...", ""},
        ToolCase{"ShortHelpPrintsUsage", {"-h"}, 0, "Usage: dravik [FOLDER]\n...", ""},
        ToolCase{"VersionPrintsNameAndVersion", {"--version"}, 0, "Dravik 2....", ""},
        ToolCase{"EraseHelpPrintsItsOwnUsage", {"erase", "--help"}, 0, "Usage: dravik erase [--recursive]...", ""},
        ToolCase{"EraseShortHelpPrintsItsOwnUsage", {"erase", "-h"}, 0, "Usage: dravik erase [--recursive]...", ""},
        ToolCase{"WipeFreeHelpPrintsItsOwnUsage", {"wipe-free", "--help"}, 0, "Usage: dravik wipe-free [--yes]...", ""},
        ToolCase{"EraseHelpErasesNothing",
                 {"erase", "-ry", "{tmp}a", "{tmp}d", "--help"},
                 0,
                 "Usage: dravik erase [--recursive]...",
                 "",
                 makeFiles,
                 filesStay},
        ToolCase{"UnknownOptionGoesToStandardErrorWithTheHint",
                 {"--frobnicate"},
                 2,
                 "",
                 "dravik: unrecognized option '--frobnicate'\nTry 'dravik --help' for more information.\n"},
        ToolCase{"EraseWithoutAPathIsWrongUsage",
                 {"erase", "--yes"},
                 2,
                 "",
                 "dravik: erase: no file or folder named\nTry 'dravik --help' for more information.\n"},
        ToolCase{"WipeFreeWithoutAPathIsWrongUsage",
                 {"wipe-free", "--yes"},
                 2,
                 "",
                 "dravik: wipe-free: no path named: name a folder on the volume to wipe\n"
                 "Try 'dravik --help' for more information.\n"},
        ToolCase{"WipeFreeOfTwoPathsIsWrongUsage",
                 {"wipe-free", "-y", "{tmp}a", "{tmp}d"},
                 2,
                 "",
                 "dravik: wipe-free: one path only: the free space of one volume is wiped at a time\n"
                 "Try 'dravik --help' for more information.\n",
                 makeFiles,
                 filesStay},
        ToolCase{"WipeFreeTakesNoRecursiveOption",
                 {"wipe-free", "-ry", "{tmp}d"},
                 2,
                 "",
                 "dravik: wipe-free: invalid option -- 'r'\nTry 'dravik --help' for more information.\n",
                 makeFiles,
                 filesStay},
        ToolCase{"EraseWithAnUnknownOptionIsWrongUsage",
                 {"erase", "-ryx", "{tmp}a"},
                 2,
                 "",
                 "dravik: erase: invalid option -- 'x'\nTry 'dravik --help' for more information.\n",
                 makeFiles,
                 filesStay},
        ToolCase{"EraseWithoutYesAndWithoutATerminalRefusesAndErasesNothing",
                 {"erase", "{tmp}a"},
                 2,
                 "",
                 Refused,
                 makeFiles,
                 filesStay},
        ToolCase{"EraseOfAFolderWithoutRecursiveIsRefused",
                 {"erase", "--yes", "{tmp}d"},
                 1,
                 "",
                 "dravik: {tmp}d: is a folder; erase it and everything in it with --recursive\n"
                 "dravik: erased 0 files (0 B); left: 1 path named that could not be erased\n",
                 makeFiles,
                 filesStay},
        ToolCase{"AMissingPathGetsTheSystemsReasonAndTheOthersAreErased",
                 {"erase", "-y", "{tmp}nothing", "{tmp}a"},
                 1,
                 "",
                 "dravik: {tmp}nothing: No such file or directory\n"
                 "dravik: erased 1 file (3 B); left: 1 path named that could not be erased\n{verdict}\n",
                 makeFiles,
                 [](const TempFolder& temp) { EXPECT_FALSE(entryExists(temp.file("a"))); }},
        ToolCase{"ALinkIsRemovedAsANameAndWhatItLeadsToStays",
                 {"erase", "--yes", "--verbose", "{tmp}link/"},
                 0,
                 "removed {tmp}link (a link or special file: removed as a name, not opened)\n"
                 "Erased 1 file (0 B).\n{verdict}\n",
                 "",
                 [](const TempFolder& temp, WatchedOps&) {
                     temp.write("d/e", "ee");
                     // The row names "link/", and a path with a slash at its end makes the system
                     // follow the link to the folder d. The name therefore has to be looked at
                     // without the slash. A failing ASSERT leaves only this lambda, not the test.
                     ASSERT_EQ(::symlink(temp.file("d").constData(), temp.file("link").constData()), 0);
                 },
                 [](const TempFolder& temp) {
                     EXPECT_FALSE(entryExists(temp.file("link")));
                     EXPECT_EQ(TempFolder::read(temp.file("d/e")), "ee");
                 }},
        ToolCase{"AFifoIsRemovedWithoutBeingOpened",
                 {"erase", "-y", "{tmp}fifo"},
                 0,
                 "",
                 "",
                 [](const TempFolder& temp, WatchedOps& ops) {
                     ASSERT_EQ(::mkfifo(temp.file("fifo").constData(), 0644), 0);
                     // Opening a FIFO can block until someone opens its other end. The hook makes
                     // an open a failure in itself, even if the entry is gone in the end.
                     ops.onOpen = [](const NativePath& path) {
                         ADD_FAILURE() << "opened " << path.constData();
                         return false;
                     };
                 },
                 [](const TempFolder& temp) { EXPECT_FALSE(entryExists(temp.file("fifo"))); }},
        ToolCase{"AFileThatCannotBeErasedGetsOneLineWithTheReasonAndStays",
                 {"erase", "-y", "{tmp}a", "{tmp}b"},
                 1,
                 "",
                 "dravik: {tmp}a: Input/output error\n"
                 "dravik: erased 1 file (4 B); left: 1 file\n{verdict}\n",
                 [](const TempFolder& temp, WatchedOps& ops) {
                     makeFiles(temp, ops);
                     // The system's text for EIO is the "Input/output error" that the row expects
                     // after the path.
                     ops.failError = EIO;
                     // The write of a fails (a and b may be in flight at once: by name).
                     ops.onFileCall = [](const NativePath& file, const char* call) {
                         // True lets a call through, false makes it fail. Only the write to a is
                         // hit, so b has to be erased all the same, giving "erased 1 file (4 B)".
                         return !(file.fileName().bytes() == "a" && QByteArray(call) == "write");
                     };
                 },
                 [](const TempFolder& temp) {
                     // The refused write must leave the old bytes whole and the name in place.
                     EXPECT_EQ(TempFolder::read(temp.file("a")), "aaa");
                     EXPECT_FALSE(entryExists(temp.file("b")));
                 }},
        ToolCase{"SeveralPathsAreErasedInTheirOrderTreeFilesBeforeTheirFolder",
                 {"erase", "-rv", "--yes", "{tmp}b", "{tmp}a", "{tmp}d"},
                 0,
                 "erased {tmp}b\nerased {tmp}a\nerased {tmp}d/e\nremoved folder {tmp}d/\n"
                 "Erased 3 files (9 B), removed 1 folder.\n{verdict}\n",
                 "",
                 makeFiles,
                 [](const TempFolder& temp) { EXPECT_EQ(listFileNames(temp.path()), QList<NativePath>{}); }},
        ToolCase{"AFileThatDoesNotReadBackAsWrittenIsKeptWithTheReason",
                 {"erase", "-y", "{tmp}a", "{tmp}b"},
                 1,
                 "",
                 "dravik: {tmp}a: The data read back from the disk is not what was written.\n"
                 "dravik: erased 1 file (4 B); left: 1 file\n{verdict}\n",
                 [](const TempFolder& temp, WatchedOps& ops) {
                     makeFiles(temp, ops);
                     // The first block of a reads back wrong (a and b may be in flight at once).
                     ops.onFileCall = [](const NativePath& file, const char* call) {
                         // Here false is given for the read and no error is set, and the row
                         // expects the message about data that differs, not one from the system.
                         return !(file.fileName().bytes() == "a" && QByteArray(call) == "read");
                     };
                 },
                 [](const TempFolder& temp) {
                     // Only the name is checked, not the content: the check by reading comes after
                     // the write, so the old bytes are not expected any more.
                     EXPECT_TRUE(entryExists(temp.file("a")));
                     EXPECT_FALSE(entryExists(temp.file("b")));
                 }},
        ToolCase{"NoVerifyReadsNothingBack",
                 {"erase", "-y", "--no-verify", "{tmp}a", "{tmp}b"},
                 0,
                 "",
                 "",
                 [](const TempFolder& temp, WatchedOps& ops) {
                     makeFiles(temp, ops);
                     // A read made to check the data would meet this error and turn up in the
                     // status and on standard error; the row expects 0 and silence.
                     ops.readError = EIO;
                 },
                 [](const TempFolder& temp) {
                     EXPECT_FALSE(entryExists(temp.file("a")));
                     EXPECT_FALSE(entryExists(temp.file("b")));
                 }},
        ToolCase{"OnATerminalTheQuestionAnsweredYesErases",
                 {"erase", "-r", "{tmp}a", "{tmp}d"},
                 0,
                 "",
                 "dravik: about to erase 2 files (5 B) and remove 1 folder:\n"
                 "  {tmp}a\n  {tmp}d/ (with everything in it)\n"
                 "They cannot be got back.  Erase them? [y/N] ",
                 makeFiles,
                 [](const TempFolder& temp) {
                     // The command had no --yes, so the "y" alone let it go on. Without --verbose
                     // nothing is printed after the question.
                     EXPECT_FALSE(entryExists(temp.file("a")));
                     EXPECT_FALSE(entryExists(temp.file("d")));
                 },
                 true,
                 "y"},
        ToolCase{"OnATerminalAnythingButYesErasesNothing",
                 {"erase", "{tmp}a"},
                 1,
                 "",
                 "dravik: about to erase 1 file (3 B):\n  {tmp}a\n"
                 "They cannot be got back.  Erase them? [y/N] Nothing was erased.\n",
                 makeFiles,
                 filesStay,
                 true,
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTool, TheSummaryGivesTheVolumeVerdictOncePerVolume)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    temp.write("a", "aaa");
    temp.write("d/e", "eee");
    RecordingConsole rec;
    const std::optional<int> status = runWithoutWindow(
        parseCommand({"dravik", "erase", "-rvy", temp.file("a").bytes(), temp.file("d").bytes()}), rec.console);
    // Comparing the optional itself covers both cases: no value at all differs from 0 just as
    // another status does.
    ASSERT_EQ(status, 0);
    const QString line = volumeSummaryLine(temp.path());
    // The expected line comes from the same function the program's output is compared with, so its
    // form is checked on its own first; an empty line would otherwise match too easily.
    EXPECT_TRUE(line.startsWith(QStringLiteral("volume /")));
    EXPECT_GT(line.indexOf(QStringLiteral(": ")), 0);
    EXPECT_TRUE(rec.out.endsWith(QStringLiteral("dravik: ") + line + QLatin1Char('\n'))) << rec.out.toStdString();
    // Two paths were named, a and d, both on the one volume; a line for each path would count 2.
    EXPECT_EQ(rec.out.count(QStringLiteral("dravik: volume ")), 1) << "one line per volume";
}

TEST(CommandLineTool, TheWindowsCommandLinesAreLeftToTheWindow)
{
    // One console serves all three calls, so the checks for emptiness at the end cover each of
    // them: handing over to the window must print nothing.
    RecordingConsole rec;
    EXPECT_FALSE(runWithoutWindow(parseCommand({"dravik"}), rec.console).has_value());
    EXPECT_FALSE(runWithoutWindow(parseCommand({"dravik", "folder=/tmp"}), rec.console).has_value());
    EXPECT_FALSE(runWithoutWindow(parseCommand({"dravik", "--mark", "/tmp/x"}), rec.console).has_value());
    EXPECT_TRUE(rec.out.isEmpty());
    EXPECT_TRUE(rec.err.isEmpty());
}

// A tree named by a relative path on a volume of its own: the summary's volume line is that
// volume's, judged while the tree is still there, not the root's.
TEST(CommandLineTool, ARelativePathIsJudgedOnItsOwnVolume)
{
    TempFolder temp;
    const NativePath mountPoint = temp.file("vol");
    // Declared after temp and so destroyed before it, while the folder that holds the mount point
    // is still there.
    dravik::test::TmpfsMount mount(mountPoint);
    if (!mount.ok())
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root): " << mount.error;
    temp.write("vol/dd/a", "secret");
    // The working folder belongs to the whole process, so it is kept here to be put back for the
    // tests that follow.
    char previous[4096] = {};
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(::chdir(mountPoint.constData()), 0);
    // Taken before the command and with the absolute path, so that it is independent of how the
    // program resolves "dd", which no longer exists afterwards.
    const QString expected = volumeSummaryLine(mountPoint.withSlash());
    RecordingConsole rec;
    const std::optional<int> status = runWithoutWindow(parseCommand({"dravik", "erase", "-rvy", "dd"}), rec.console);
    // Goes back before the status is checked: an ASSERT that returned earlier would leave the
    // process standing inside the mounted volume.
    ASSERT_EQ(::chdir(previous), 0);
    ASSERT_EQ(status, 0) << rec.err.toStdString();
    // Makes sure that the expected line really names the mounted volume; without this, two equally
    // wrong lines would agree.
    EXPECT_TRUE(expected.startsWith(QStringLiteral("volume ") + mountPoint.withSlash().displayText()))
        << expected.toStdString();
    EXPECT_TRUE(rec.out.endsWith(QStringLiteral("dravik: ") + expected + QLatin1Char('\n'))) << rec.out.toStdString();
    EXPECT_FALSE(rec.out.contains(QStringLiteral("dravik: volume /:"))) << rec.out.toStdString();
}

TEST(CommandLineTool, HelpNamesEveryOption)
{
    RecordingConsole rec;
    runWithoutWindow(parseCommand({"dravik", "--help"}), rec.console);
    // The list is kept by hand: an option added to the program is checked only once it is added
    // here.
    for (const char* option :
         {"--mark", "erase", "--recursive", "--yes", "--verbose", "--no-verify", "--report", "--help", "--version"})
        EXPECT_TRUE(rec.out.contains(QLatin1String(option))) << option;
}

} // namespace
