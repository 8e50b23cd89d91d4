// Paths handed over to be marked: the folder the window opens, the names it marks and what it
// leaves out, for each shape of selection a file manager or a command line gives.
#include "TempFolder.h"
#include "startup/MarkPlan.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace dravik;
using dravik::test::TempFolder;

namespace {

// "{tmp}" in a row is the row's temporary folder (ending with "/"), made with the files
// a, b, sub/c, sub/d/, and the link ln -> sub.
struct PlanCase {
    const char* name;
    QList<QByteArray> paths;
    const char* folder;
    QList<QByteArray> names;
    QList<QByteArray> leftOut;
};

std::ostream& operator<<(std::ostream& os, const PlanCase& c)
{
    return os << c.name;
}

QByteArray expand(const QByteArray& text, const TempFolder& temp)
{
    return QByteArray(text).replace("{tmp}", temp.path().bytes());
}

class PlanMarks : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanMarks, ChoosesFolderMarksAndLeftOut)
{
    const PlanCase& c = GetParam();
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    temp.write("a", "a");
    temp.write("b", "b");
    temp.write("sub/c", "c");
    temp.mkdir("sub/d");
    ASSERT_EQ(::symlink(temp.file("sub").constData(), temp.file("ln").constData()), 0);
    // The real folder: the temporary folder may itself lie behind a link.
    const NativePath real = resolveFolder(temp.path());

    QList<NativePath> paths;
    for (const QByteArray& p : c.paths)
        paths.append(expand(p, temp));
    const MarkPlan plan = planMarks(paths, temp.path());
    EXPECT_EQ(plan.folder, NativePath(QByteArray(c.folder).replace("{tmp}", real.bytes())));
    QList<NativePath> names, leftOut;
    for (const QByteArray& n : c.names)
        names.append(NativePath(n));
    for (const QByteArray& p : c.leftOut)
        leftOut.append(expand(p, temp));
    EXPECT_EQ(plan.names, names);
    EXPECT_EQ(plan.leftOut, leftOut);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlanMarks,
    ::testing::Values(
        PlanCase{"FilesOfOneFolderAreAllMarked", {"{tmp}a", "{tmp}b"}, "{tmp}", {"a", "b"}, {}},
        PlanCase{"RelativePathsAreTakenFromTheWorkingFolder", {"b", "./a"}, "{tmp}", {"b", "a"}, {}},
        PlanCase{"AFolderFirstOpensItWithNothingMarked", {"{tmp}sub/"}, "{tmp}sub/", {}, {}},
        PlanCase{"AfterAFolderEverythingElseIsLeftOut", {"{tmp}sub", "{tmp}sub/c"}, "{tmp}sub/", {}, {"{tmp}sub/c"}},
        PlanCase{
            "FilesOfOtherFoldersAreLeftOut", {"{tmp}a", "{tmp}sub/c", "{tmp}b"}, "{tmp}", {"a", "b"}, {"{tmp}sub/c"}},
        PlanCase{"AFolderAfterAFileIsLeftOut", {"{tmp}a", "{tmp}sub"}, "{tmp}", {"a"}, {"{tmp}sub"}},
        PlanCase{
            "AMissingPathIsLeftOutAndTheNextDecides", {"{tmp}gone", "{tmp}sub/c"}, "{tmp}sub/", {"c"}, {"{tmp}gone"}},
        PlanCase{"ALinkToAFolderIsMarkedAsTheEntryItIs", {"{tmp}ln", "{tmp}a"}, "{tmp}", {"ln", "a"}, {}},
        PlanCase{"AFileReachedThroughALinkOpensTheRealFolder", {"{tmp}ln/c"}, "{tmp}sub/", {"c"}, {}},
        PlanCase{"ANameGivenTwiceIsMarkedOnce", {"{tmp}a", "{tmp}./a"}, "{tmp}", {"a"}, {}},
        PlanCase{"NothingFoundOpensNothing", {"{tmp}gone"}, "", {}, {"{tmp}gone"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the launcher's "dravik %f" (or a start path typed by hand) turns into: a file is marked in
// its folder; a folder, a link to one, a path that is not there or the folder= form of a folder
// still opens as the start folder.
struct StartCase {
    const char* name;
    QList<QByteArray> arguments; // after the program's name; "{tmp}" as above
    bool marks;
    QByteArray expected; // the path to mark, or the start folder
};

std::ostream& operator<<(std::ostream& os, const StartCase& c)
{
    return os << c.name;
}

class StartFile : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartFile, AFileIsMarkedInItsFolder)
{
    const StartCase& c = GetParam();
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    temp.write("a b.txt", "a");
    temp.mkdir("sub");
    ASSERT_EQ(::symlink(temp.file("sub").constData(), temp.file("ln").constData()), 0);
    ASSERT_EQ(::symlink(temp.file("a b.txt").constData(), temp.file("lnfile").constData()), 0);
    QList<QByteArray> arguments{"dravik"};
    for (const QByteArray& a : c.arguments)
        arguments.append(expand(a, temp));

    const CommandRequest request = markingAStartFile(parseCommand(arguments), temp.path());
    const NativePath expected(expand(c.expected, temp));
    if (c.marks) {
        EXPECT_EQ(request.kind, CommandKind::Mark);
        EXPECT_EQ(request.paths, QList<NativePath>{expected});
        const MarkPlan plan = planMarks(request.paths, temp.path());
        EXPECT_EQ(plan.folder, resolveFolder(expected.parent()));
        EXPECT_EQ(plan.names, QList<NativePath>{expected.fileName()});
    } else {
        EXPECT_EQ(request.kind, CommandKind::OpenWindow);
        EXPECT_EQ(request.startFolder, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartFile,
    ::testing::Values(StartCase{"AFileWithABlankInItsName", {"{tmp}a b.txt"}, true, "{tmp}a b.txt"},
                      StartCase{"AFileInTheFolderForm", {"folder={tmp}a b.txt"}, true, "{tmp}a b.txt"},
                      StartCase{"ARelativeFile", {"a b.txt"}, true, "{tmp}a b.txt"},
                      StartCase{"ALinkToAFileIsMarkedAsTheLink", {"{tmp}lnfile"}, true, "{tmp}lnfile"},
                      StartCase{"AFolderOpens", {"{tmp}sub"}, false, "{tmp}sub"},
                      StartCase{"ALinkToAFolderOpens", {"{tmp}ln"}, false, "{tmp}ln"},
                      StartCase{"APathNotThereIsLeftAsItIs", {"{tmp}gone.txt"}, false, "{tmp}gone.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeftOutMessage, NamesWhatWasLeftOutAndWhere)
{
    MarkPlan plan;
    EXPECT_EQ(leftOutMessage(plan), QString());
    plan.leftOut = {"/x/gone"};
    plan.why = {LeftOutWhy::NotFound};
    EXPECT_EQ(leftOutMessage(plan), QStringLiteral("None of these could be found, so nothing is marked:\r/x/gone"));
    plan.folder = "/data/";
    plan.names = {"a"};
    for (int i = 0; i < 11; ++i) {
        plan.leftOut.append(NativePath("/other/f" + QByteArray::number(i)));
        plan.why.append(LeftOutWhy::OtherFolder);
    }
    const QString text = leftOutMessage(plan);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Only files in /data/ can be marked at a time.  These were left out; "
                                               "erase them separately:\r/other/f0\r")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r/other/f9\r... and 1 more\r\rThese could not be found:\r/x/gone")))
        << text.toStdString();
}

// Each path left out is named under its own reason: a folder given with files is not "in
// another folder".
struct WhyCase {
    const char* name;
    QList<QByteArray> paths;
    const char* message; // "{tmp}": the row's temporary folder, as the file system knows it
};

std::ostream& operator<<(std::ostream& os, const WhyCase& c)
{
    return os << c.name;
}

class LeftOutReason : public ::testing::TestWithParam<WhyCase> {};

TEST_P(LeftOutReason, IsTheTrueOne)
{
    const WhyCase& c = GetParam();
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    temp.write("a", "a");
    temp.write("sub/c", "c");
    const NativePath real = resolveFolder(temp.path());
    QList<NativePath> paths;
    for (const QByteArray& p : c.paths)
        paths.append(NativePath(QByteArray(p).replace("{tmp}", real.bytes())));
    const MarkPlan plan = planMarks(paths, temp.path());
    EXPECT_EQ(leftOutMessage(plan), QString::fromUtf8(QByteArray(c.message).replace("{tmp}", real.bytes())));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeftOutReason,
    ::testing::Values(
        WhyCase{"AFolderWithAFileBesideIt",
                {"{tmp}a", "{tmp}sub"},
                "A folder is not marked with files: it is erased whole, opened on its own (Delete with nothing "
                "marked).  These folders were left out:\r{tmp}sub"},
        WhyCase{"AFileAfterAFolder",
                {"{tmp}sub", "{tmp}a"},
                "The folder {tmp}sub/ was opened to be erased whole; nothing else is marked with it.  These were left "
                "out; erase them separately:\r{tmp}a"},
        WhyCase{"AFileOfAnotherFolderAndOneNotThere",
                {"{tmp}a", "{tmp}sub/c", "{tmp}gone"},
                "Only files in {tmp} can be marked at a time.  These were left out; erase them separately:\r"
                "{tmp}sub/c\r\rThese could not be found:\r{tmp}gone"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
