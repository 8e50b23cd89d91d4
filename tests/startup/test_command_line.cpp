// What the command line asks for: the window on a start folder, marked files, help, version,
// the script mode, or a usage error.  Only the first word decides, so a folder's later words may
// hold anything.
#include "startup/CommandLine.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace dravik;

namespace {

struct CommandCase {
    const char* name;
    QList<QByteArray> words; // after the program's name
    CommandKind kind;
    QString startFolder = {};
    QString error = {};
};

std::ostream& operator<<(std::ostream& os, const CommandCase& c)
{
    return os << c.name;
}

class ParseCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ParseCommand, Reads)
{
    const CommandCase& c = GetParam();
    const CommandRequest r = parseCommand(QList<QByteArray>{"dravik"} + c.words);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.startFolder.displayText(), c.startFolder);
    EXPECT_EQ(r.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseCommand,
    ::testing::Values(
        CommandCase{"NoArgumentsOpenTheWindowOnNoFolder", {}, CommandKind::OpenWindow},
        CommandCase{"TheFolderKeywordStillWorks", {"folder=/data"}, CommandKind::OpenWindow, "/data"},
        CommandCase{"ABarePathStillWorks", {"/data"}, CommandKind::OpenWindow, "/data"},
        CommandCase{
            "WordsAreJoinedBySingleBlanks", {"/home/me/My", "Files"}, CommandKind::OpenWindow, "/home/me/My Files"},
        CommandCase{
            "ADashLaterInAFolderNameIsPartOfIt", {"/a", "-", "b", "--help"}, CommandKind::OpenWindow, "/a - b --help"},
        CommandCase{"DoubleDashOpensAFolderStartingWithADash", {"--", "-old"}, CommandKind::OpenWindow, "-old"},
        CommandCase{"LongHelp", {"--help"}, CommandKind::Help}, CommandCase{"ShortHelp", {"-h"}, CommandKind::Help},
        CommandCase{"HelpWinsOverWhatFollows", {"--help", "/x"}, CommandKind::Help},
        CommandCase{"Version", {"--version"}, CommandKind::Version},
        CommandCase{"AnUnknownLongOptionIsAnError",
                    {"--frobnicate"},
                    CommandKind::UsageError,
                    {},
                    "unrecognized option '--frobnicate'"},
        CommandCase{"AnUnknownShortOptionIsAnError", {"-x"}, CommandKind::UsageError, {}, "unrecognized option '-x'"},
        CommandCase{"ALoneDashIsAFolderName", {"-"}, CommandKind::OpenWindow, "-"},
        CommandCase{"MarkWithoutPathsOpensTheWindow", {"--mark"}, CommandKind::OpenWindow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseCommand, MarkKeepsEveryPathAsItsBytes)
{
    const CommandRequest r = parseCommand({"dravik", "--mark", "/a/b c", "/a/\xff", "--", "-d"});
    EXPECT_EQ(r.kind, CommandKind::Mark);
    EXPECT_EQ(r.paths, (QList<NativePath>{"/a/b c", "/a/\xff", "--", "-d"}));
}

TEST(ParseCommand, VersionNamesTheProgramAndItsVersion)
{
    EXPECT_TRUE(versionText().startsWith(QStringLiteral("Dravik "))) << versionText().toStdString();
    EXPECT_TRUE(versionText().contains(QRegularExpression(QStringLiteral("^Dravik \\d+\\.\\d+\\.\\d+\n$"))));
}

} // namespace
