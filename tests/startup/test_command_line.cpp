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
    HelpTopic help = HelpTopic::Program;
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
    EXPECT_EQ(r.help, c.help);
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
        CommandCase{"MarkWithoutPathsOpensTheWindow", {"--mark"}, CommandKind::OpenWindow},
        CommandCase{"EraseHelp", {"erase", "--help"}, CommandKind::Help, {}, {}, HelpTopic::Erase},
        CommandCase{"EraseShortHelpAmongShortOptions", {"erase", "-rh"}, CommandKind::Help, {}, {}, HelpTopic::Erase},
        CommandCase{"EraseHelpAfterAPathNeedsNoOtherCheck",
                    {"erase", "--trash", "/x", "--help"},
                    CommandKind::Help,
                    {},
                    {},
                    HelpTopic::Erase},
        CommandCase{"EraseHelpWithoutAPath", {"erase", "-h"}, CommandKind::Help, {}, {}, HelpTopic::Erase},
        CommandCase{"WipeFreeHelp", {"wipe-free", "--help"}, CommandKind::Help, {}, {}, HelpTopic::WipeFree},
        CommandCase{
            "WipeFreeShortHelp", {"wipe-free", "-yh", "/a", "/b"}, CommandKind::Help, {}, {}, HelpTopic::WipeFree},
        CommandCase{"HelpAfterDoubleDashIsAPath", {"erase", "--", "--help"}, CommandKind::Erase},
        CommandCase{"AWrongOptionBeforeHelpIsStillWrong",
                    {"erase", "--frobnicate", "--help"},
                    CommandKind::UsageError,
                    {},
                    "erase: unrecognized option '--frobnicate'"},
        CommandCase{"HelpAsTheReportFileIsAFileName", {"erase", "--report", "--help", "/x"}, CommandKind::Erase}),
    [](const auto& info) { return std::string(info.param.name); });

// Each command's own help names exactly the options its parser takes: every option it names is
// accepted, every option only the other command takes is refused and not named.
struct CommandHelpCase {
    const char* name;
    HelpTopic topic;
    QByteArray command;
    CommandKind kind;
    QList<QByteArray> accepted;
    QList<QByteArray> refused;
};

std::ostream& operator<<(std::ostream& os, const CommandHelpCase& c)
{
    return os << c.name;
}

class CommandHelp : public ::testing::TestWithParam<CommandHelpCase> {};

TEST_P(CommandHelp, NamesWhatTheCommandTakes)
{
    const CommandHelpCase& c = GetParam();
    const QString help = usageText(c.topic);
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: dravik ") + QLatin1String(c.command) + QLatin1Char(' ')))
        << help.toStdString();
    EXPECT_TRUE(help.endsWith(QStringLiteral("See dravik(1).\n"))) << help.toStdString();
    EXPECT_NE(help, usageText());
    for (const QByteArray& option : c.accepted) {
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option.constData();
        QList<QByteArray> words{"dravik", c.command, option};
        if (option == "--report")
            words << "/tmp/report.jsonl";
        if (option != "--trash")
            words << "/x";
        const CommandRequest r = parseCommand(words);
        EXPECT_EQ(r.kind, c.kind) << option.constData() << ": " << r.error.toStdString();
    }
    for (const QByteArray& option : c.refused) {
        EXPECT_FALSE(help.contains(QLatin1String(option))) << option.constData();
        const CommandRequest r = parseCommand({"dravik", c.command, option, "/x"});
        EXPECT_EQ(r.kind, CommandKind::UsageError) << option.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CommandHelp,
                         ::testing::Values(CommandHelpCase{"Erase",
                                                           HelpTopic::Erase,
                                                           "erase",
                                                           CommandKind::Erase,
                                                           {"--recursive", "--yes", "--verbose", "--no-verify",
                                                            "--report", "--trash", "-r", "-y", "-v"},
                                                           {"--reach-ext4-margin", "--mark", "--version"}},
                                           CommandHelpCase{
                                               "WipeFree",
                                               HelpTopic::WipeFree,
                                               "wipe-free",
                                               CommandKind::WipeFree,
                                               {"--yes", "--verbose", "--report", "--reach-ext4-margin", "-y", "-v"},
                                               {"--recursive", "--no-verify", "--trash", "--mark", "--version"}}),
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
