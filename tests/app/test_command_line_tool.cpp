// The program from its command line, in process: for each command line the exit status and
// what goes to standard output and standard error.  The whole executable is run from outside by
// tests/install/script_cli.sh.
#include "RecordingConsole.h"
#include "app/CommandLineTool.h"

#include <gtest/gtest.h>

using namespace dravik;
using dravik::test::RecordingConsole;

namespace {

struct ToolCase {
    const char* name;
    QList<QByteArray> words;
    int status;
    const char* outStart; // standard output begins with this
    const char* err;      // standard error, exactly
};

std::ostream& operator<<(std::ostream& os, const ToolCase& c)
{
    return os << c.name;
}

class CommandLineTool : public ::testing::TestWithParam<ToolCase> {};

TEST_P(CommandLineTool, AnswersWithStatusAndOutput)
{
    const ToolCase& c = GetParam();
    RecordingConsole rec;
    const std::optional<int> status =
        runWithoutWindow(parseCommand(QList<QByteArray>{"dravik"} + c.words), rec.console);
    ASSERT_TRUE(status.has_value()) << "the window was asked for";
    EXPECT_EQ(*status, c.status);
    if (*c.outStart)
        EXPECT_TRUE(rec.out.startsWith(QString::fromUtf8(c.outStart))) << rec.out.toStdString();
    else
        EXPECT_TRUE(rec.out.isEmpty()) << rec.out.toStdString();
    EXPECT_EQ(rec.err, QString::fromUtf8(c.err));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTool,
    ::testing::Values(ToolCase{"HelpPrintsUsage", {"--help"}, 0, "Usage: dravik [FOLDER]\n", ""},
                      ToolCase{"ShortHelpPrintsUsage", {"-h"}, 0, "Usage: dravik [FOLDER]\n", ""},
                      ToolCase{"VersionPrintsNameAndVersion", {"--version"}, 0, "Dravik 2.", ""},
                      ToolCase{
                          "UnknownOptionGoesToStandardErrorWithTheHint",
                          {"--frobnicate"},
                          2,
                          "",
                          "dravik: unrecognized option '--frobnicate'\nTry 'dravik --help' for more information.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTool, TheWindowsCommandLinesAreLeftToTheWindow)
{
    RecordingConsole rec;
    EXPECT_FALSE(runWithoutWindow(parseCommand({"dravik"}), rec.console).has_value());
    EXPECT_FALSE(runWithoutWindow(parseCommand({"dravik", "folder=/tmp"}), rec.console).has_value());
    EXPECT_FALSE(runWithoutWindow(parseCommand({"dravik", "--mark", "/tmp/x"}), rec.console).has_value());
    EXPECT_TRUE(rec.out.isEmpty());
    EXPECT_TRUE(rec.err.isEmpty());
}

TEST(CommandLineTool, HelpNamesEveryOption)
{
    RecordingConsole rec;
    runWithoutWindow(parseCommand({"dravik", "--help"}), rec.console);
    for (const char* option : {"--mark", "erase", "--recursive", "--yes", "--verbose", "--help", "--version"})
        EXPECT_TRUE(rec.out.contains(QLatin1String(option))) << option;
}

} // namespace
