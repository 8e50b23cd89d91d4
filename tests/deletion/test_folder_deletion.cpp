// Folder deletion: the analysis, the tree removal, DeleteFolder and the walks' safety, against
// real folders in a temporary folder, a recording progress window and scripted answers.
#include "deletion/DeletionEngine.h"
#include "platform/Pause.h"
#include "platform/Services.h"
#include "platform/Sound.h"

#include "CoreApplication.h"
#include "FakeViews.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "folder_test_kit.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QRegularExpression>

#include <functional>
#include <memory>
#include <vector>

using namespace dravik;
using namespace dravik::test;

namespace {

// Content matters only where a picture of the tree is compared. Elsewhere the length is what
// counts, as in the byte totals of the analysis cases.
QByteArray bytes(int n, char c = 'x')
{
    return QByteArray(n, c);
}

// The tree under test is built in temp. outside holds what links point to and is compared before
// and after each test. A case scripts its answers in prompts, calls the engine, then reads the
// engine's counters, the progress log in view and the folder list in main.
class FolderDeletion : public testing::Test {
protected:
    static void SetUpTestSuite() { test::ensureCoreApplication(); }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no case works
        // on a folder that could not be made.
        ASSERT_TRUE(temp.ok());
        ASSERT_TRUE(outside.ok());
        // What no case may change: files, a hidden file and a folder of files behind a link.
        outside.write("target/data.bin", bytes(3000, 'D'));
        outside.write("target/.hidden", "secret");
        outside.write("target/sub/deep.txt", "deep");
        outside.write("loose.txt", "loose");
        // Taken after the last write to outside. A case that adds a file of its own there would
        // fail in TearDown, so cases may only link to what is already present.
        outsideBefore = picture(outside.path());

        // Time passes by readings and not by the real clock: the first reading gives 1, the second
        // 2. The lambda keeps a pointer to this fixture, so it must not stay in the services once
        // the fixture is gone.
        services().clock = [this] { return now += 1.0; };
        services().sound = {};
        // The window is built here and not as a plain member because it needs the path of a folder
        // already known to exist. The engine comes second, as it is built on *main.
        main = std::make_unique<FakeMainWindow>(temp.path());
        engine = std::make_unique<DeletionEngine>(*main, view);
    }

    void TearDown() override
    {
        // TearDown also runs after a body that ended early at an ASSERT or a skip, so the check on
        // outside covers those tests too.
        EXPECT_EQ(picture(outside.path()), outsideBefore) << "a file outside the chosen tree changed";
    }

    // Opens the folder in the fake main window, as the user would before a delete command.
    void openFolder(const NativePath& path) { main->open(path); }

    // The Cancel button: hides itself and asks the run to stop.
    void pressCancel() { view.pressCancel(); }
    // Tells a run stopped by the user from one that went to its end; some cancelled runs show no
    // message, so the text alone would not do.
    bool cancelRequested() const { return engine->run.cancelRequested(); }
    // A press that arrives at the run's next look at the button (between files, not inside one).
    void pressCancelWithNextEvents() { view.pressCancelAtNextCheck(); }

    // Returns what follows the prefix in each matching log line, in log order. With "text
    // TotalEntries=" the line "text TotalEntries=Total Files to Erase: 3 in 1 folder" gives "Total
    // Files to Erase: 3 in 1 folder". An empty prefix matches each line and returns the whole log.
    QStringList progressLog(const QString& prefix) const
    {
        QStringList out;
        for (const QString& line : view.log)
            if (line.startsWith(prefix))
                out << line.mid(prefix.size());
        return out;
    }

    // Declared first, so it exists before SetUp replaces the clock and is destroyed last, after
    // the engine and the windows.
    ServicesOverride servicesScope; // restored after each test
    TempFolder temp;
    TempFolder outside;
    // A picture maps a path below its root to "dir", or to "file:" followed by the contents, so
    // two equal pictures mean the same names with the same data.
    TreePicture outsideBefore;
    ScriptedPrompts prompts;
    FakeProgressView view;
    // Hooks into the file operations of the eraser. onOpen returning false makes that file fail to
    // open, onFlush runs when a file's data is finished, and opened lists the files that were
    // started.
    WatchedOps ops;
    // Members are destroyed in reverse order, so the engine goes before the main window and the
    // progress view it was given. Keep engine below both.
    std::unique_ptr<FakeMainWindow> main;
    std::unique_ptr<DeletionEngine> engine;
    double now = 0;
};

// ---------------------------------------------------------------------------------------------
// AnalyzeFolder

struct AnalyzeCase {
    // Becomes the last part of the test's name, so it has to be unique in its table and made of
    // letters and digits.
    const char* name;
    std::function<void(const TempFolder&)> build; // the tree under "top/"
    // folders leaves out the top folder, while the texts include it: 0 here goes with "in 1
    // folder" there, and 2 with "in 3 folders".
    qint64 files, folders, bytes;
    // One text per folder visited, written when that folder's own files have been counted. The
    // list therefore also fixes the order of the walk.
    QStringList entryTexts; // every TotalEntries text, in order
    QString bytesText;      // the last lblTotalBytes text
};

class Analyze : public FolderDeletion, public testing::WithParamInterface<AnalyzeCase> {};

// Compares the final counters, then the running texts. The counters alone would not show in which
// order the folders were finished.
TEST_P(Analyze, CountsAndWritesRunningTotals)
{
    const AnalyzeCase& c = GetParam();
    temp.mkdir("top");
    c.build(temp);
    // Taken after the case has built its tree, so that a difference at the end can only come from
    // the analysis.
    const TreePicture before = picture(temp.path());

    engine->AnalyzeFolder(temp.file("top/"));

    EXPECT_EQ(engine->run.counters.TotalFiles, c.files);
    EXPECT_EQ(engine->run.counters.TotalFolders, c.folders);
    EXPECT_EQ(engine->run.counters.TotalBytes, c.bytes);
    EXPECT_EQ(progressLog("text TotalEntries="), c.entryTexts);
    // constLast() needs a list with at least one item, so an empty log has to end the test here.
    ASSERT_FALSE(progressLog("text lblTotalBytes=").isEmpty());
    EXPECT_EQ(progressLog("text lblTotalBytes=").constLast(), c.bytesText);
    // Every call writes both lines.
    EXPECT_EQ(progressLog("text lblTotalBytes=").size(), c.entryTexts.size());
    EXPECT_EQ(picture(temp.path()), before) << "the analysis changed the tree";
}

// The fixed start of the two running lines. The cases add only the numbers, as in E + "3 in 1
// folder".
const QString E = QStringLiteral("Total Files to Erase: ");
const QString B = QStringLiteral("Total Bytes to Erase: ");

INSTANTIATE_TEST_SUITE_P(
    FolderDeletion, Analyze,
    testing::Values(AnalyzeCase{"Empty", [](const TempFolder&) {}, 0, 0, 0, {E + "0 in 1 folder"}, B + "0"},
                    AnalyzeCase{"ThreeFiles",
                                [](const TempFolder& t) {
                                    // Three files, but a single text: the line is written once for
                                    // the folder and not once per file. 10 + 20 + 30 gives the 60
                                    // bytes.
                                    t.write("top/a", bytes(10));
                                    t.write("top/b", bytes(20));
                                    t.write("top/c", bytes(30));
                                },
                                3,
                                0,
                                60,
                                {E + "3 in 1 folder"},
                                B + "60"},
                    // The innermost call already counts all three folders: the count goes up before entering.
                    AnalyzeCase{"NestedTwoLevels",
                                [](const TempFolder& t) { t.mkdir("top/a/b"); },
                                0,
                                2,
                                0,
                                {E + "0 in 3 folders", E + "0 in 3 folders", E + "0 in 3 folders"},
                                B + "0"},
                    // A subfolder's subtree is finished before the folder's own files are counted.
                    AnalyzeCase{"SubfoldersBeforeFiles",
                                [](const TempFolder& t) {
                                    // Traced: entering sub raises the folder count to 1, shown as
                                    // 2 folders with the top. inner gives "1 in 2 folders" with 7
                                    // bytes, and only then does own give "2 in 2 folders" with 5 +
                                    // 7 = 12. Counting own first would change the texts but not
                                    // the totals.
                                    t.write("top/own", bytes(5));
                                    t.write("top/sub/inner", bytes(7));
                                },
                                2,
                                1,
                                12,
                                {E + "1 in 2 folders", E + "2 in 2 folders"},
                                B + "12"},
                    AnalyzeCase{"HiddenFilesAndFolders",
                                [](const TempFolder& t) {
                                    // Hidden entries count like others. .cache is finished first
                                    // with 6 bytes and 1 file, then .hidden brings the totals to
                                    // 10 and 2.
                                    t.write("top/.hidden", bytes(4));
                                    t.write("top/.cache/.x", bytes(6));
                                },
                                2,
                                1,
                                10,
                                {E + "1 in 2 folders", E + "2 in 2 folders"},
                                B + "10"},
                    AnalyzeCase{"GroupedBytes",
                                [](const TempFolder& t) { t.write("top/big", bytes(1234567)); },
                                1,
                                0,
                                1234567,
                                {E + "1 in 1 folder"},
                                B + "1,234,567"}),
    [](const testing::TestParamInfo<AnalyzeCase>& info) { return std::string(info.param.name); });

// Covers a path that does not exist, with and without the final slash, and a link given as the
// folder itself.
TEST_F(FolderDeletion, AnalyzeOfAMissingPathOrALinkTouchesNothing)
{
    ASSERT_EQ(::symlink(outside.file("target").constData(), temp.file("link").constData()), 0);
    // The final slash on the link matters: with it, the system resolves the link and reaches the
    // folder behind it. That makes it the form in which a link most easily passes for a real
    // folder.
    for (const NativePath& path : {temp.file("missing/"), temp.file("missing"), temp.file("link/")}) {
        engine->AnalyzeFolder(path);
        EXPECT_EQ(engine->run.counters.TotalFiles, 0) << path.constData();
        EXPECT_EQ(engine->run.counters.TotalFolders, 0) << path.constData();
        EXPECT_EQ(engine->run.counters.TotalBytes, 0) << path.constData();
    }
    // No counters, no window and no text: the path is turned down before the analysis writes its
    // first line, unlike an empty folder, which does write "0 in 1 folder".
    EXPECT_EQ(view.loads, 0);
    EXPECT_TRUE(view.log.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// HasSubfolders

struct SubfolderCase {
    const char* name;
    // The second folder is there for the link case, which needs a real folder outside the tree to
    // point to.
    std::function<void(const TempFolder&, const TempFolder& outside)> build; // under "f/"
    bool expected;
};

class Subfolders : public FolderDeletion, public testing::WithParamInterface<SubfolderCase> {};

// The answer picks the question put to the user and does not limit what is deleted. A folder
// holding only a hidden subfolder counts as having none here, yet RemoveFolderTree still removes
// that subfolder.
TEST_P(Subfolders, CountsOnlyVisibleRealFolders)
{
    temp.mkdir("f");
    GetParam().build(temp, outside);
    EXPECT_EQ(engine->HasSubfolders(temp.file("f/")), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    FolderDeletion, Subfolders,
    testing::Values(SubfolderCase{"Empty", [](const TempFolder&, const TempFolder&) {}, false},
                    SubfolderCase{"OnlyFiles",
                                  [](const TempFolder& t, const TempFolder&) {
                                      // One visible and one hidden file, so neither kind may be
                                      // taken for a folder.
                                      t.write("f/a", "a");
                                      t.write("f/.b", "b");
                                  },
                                  false},
                    SubfolderCase{"VisibleFolder", [](const TempFolder& t, const TempFolder&) { t.mkdir("f/s"); },
                                  true},
                    SubfolderCase{"OnlyHiddenFolder",
                                  [](const TempFolder& t, const TempFolder&) { t.write("f/.git/x", "x"); }, false},
                    SubfolderCase{"OnlyLinkToFolder",
                                  [](const TempFolder& t, const TempFolder& o) {
                                      ::symlink(o.file("target").constData(), t.file("f/link").constData());
                                  },
                                  false}),
    [](const testing::TestParamInfo<SubfolderCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// RemoveFolderTree: the order of the walk

struct TreeCase {
    const char* name;
    std::function<void(const TempFolder&)> build; // under "top/"
    // Each item is "erase" or "rmdir" and a path relative to the temporary folder. An "erase"
    // stands for the file's data, so it may come well before the folder that holds the file is
    // removed.
    QStringList order;                            // erasures and removals, as they happen
    qint64 filesErased;
};

class TreeOrder : public FolderDeletion, public testing::WithParamInterface<TreeCase> {};

// Records what happens on disk while the tree is removed and compares the whole sequence, because
// the end result would look the same for a wrong order.
TEST_P(TreeOrder, ErasesDepthFirstFilesBeforeTheirFolder)
{
    const TreeCase& c = GetParam();
    temp.mkdir("top");
    c.build(temp);
    TreeEvents events;
    ASSERT_TRUE(events.ok());
    // The watch starts once the tree is built and before the removal, so the writes that made the
    // tree are not among the events.
    events.watchTree(temp.path());
    // The exact order of the files too: one at a time.
    engine->eraser.setFilesInFlight(1);

    // Called here without the final slash and without opening the folder in the main window: the
    // walk itself depends on neither.
    engine->RemoveFolderTree(temp.file("top"));

    // The events have to be collected before order is read.
    events.collect();
    EXPECT_EQ(events.order, c.order);
    EXPECT_EQ(engine->run.counters.FilesErased, c.filesErased);
    EXPECT_FALSE(entryExists(temp.file("top")));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(FolderDeletion, TreeOrder,
                         testing::Values(TreeCase{"FileAndSubfolderWithTwoFiles",
                                                  [](const TempFolder& t) {
                                                      // The data goes in the order sub/a.txt, sub/b.txt,
                                                      // one.txt, since the walk enters subfolders before
                                                      // it erases a folder's own files. The two folders
                                                      // follow, the inner one first.
                                                      t.write("top/one.txt", "1");
                                                      t.write("top/sub/a.txt", "aa");
                                                      t.write("top/sub/b.txt", "bbb");
                                                  },
                                                  // A subfolder goes with its parent's names, after
                                                  // the parent's files.
                                                  {"erase top/sub/a.txt", "erase top/sub/b.txt", "erase top/one.txt",
                                                   "rmdir top/sub", "rmdir top"},
                                                  3},
                                         TreeCase{"FoldersOnly",
                                                  [](const TempFolder& t) {
                                                      // "a" goes before "B", so names are taken without
                                                      // regard to case. By plain byte values "B" (66)
                                                      // would come before "a" (97).
                                                      t.mkdir("top/B");
                                                      t.mkdir("top/a/x/y");
                                                  },
                                                  {"rmdir top/a/x/y", "rmdir top/a/x", "rmdir top/a", "rmdir top/B",
                                                   "rmdir top"},
                                                  0},
                                         // Not a subfolder for the questions, but part of the tree all the same.
                                         TreeCase{"HiddenSubfolder",
                                                  [](const TempFolder& t) { t.write("top/.cache/c", "c"); },
                                                  {"erase top/.cache/c", "rmdir top/.cache", "rmdir top"},
                                                  1}),
                         [](const testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Cancelling a folder deletion

// Four files, erased in the order sub/a, sub/b, c, d.
class CancelTree : public FolderDeletion {
protected:
    // The base SetUp has to run first: it makes the temporary folder, the main window and the
    // engine used below.
    void SetUp() override
    {
        FolderDeletion::SetUp();
        temp.write("top/sub/a", "file a");
        temp.write("top/sub/b", "file b");
        temp.write("top/c", "file c");
        temp.write("top/d", "file d");
        // Keeps its final slash, so that top + "sub/b" is a complete path.
        top = temp.file("top/");
        openFolder(top);
        // Taken once all four files are written; survivors() compares the remaining files with it.
        before = picture(top);
        // Cancels after a given file: one file at a time (the cases with files in flight are
        // in test_erase_flight).
        engine->eraser.setFilesInFlight(1);
    }
    // The files still there, with their own contents.
    int survivors()
    {
        // This local name hides the fixture's clock value of the same name; here it is the picture
        // of the tree after the run.
        const TreePicture now = picture(top);
        int n = 0;
        for (const auto& [path, what] : now) {
            if (what == "dir")
                continue;
            // EXPECT does not end the function, so the next line asks count() again before at(),
            // which would throw for a path that was not there at the start.
            EXPECT_EQ(before.count(path), 1u) << path;
            EXPECT_EQ(what, before.count(path) ? before.at(path) : std::string()) << path;
            ++n;
        }
        // Counts files only. A folder that is still there, even an empty one, does not change the
        // number.
        return n;
    }
    NativePath top;
    TreePicture before;
};

// The parameter is the number of files whose data is finished when Cancel is pressed.
class CancelBetweenFiles : public CancelTree, public testing::WithParamInterface<int> {};

TEST_P(CancelBetweenFiles, ReportsTheFilesDeletedAndStops)
{
    // With 3, the flushes of sub/a, sub/b and c are counted, and the third one arranges the press.
    // The run meets it before d, so 3 files are reported and 1 survives.
    const int after = GetParam();
    int erased = 0;
    // A file's data is done at its flush; its name goes with the folder's others, after the cancel.
    ops.onFlush = [&] {
        // Counting flushes as files holds because files go one at a time here, as set in SetUp.
        if (++erased == after)
            pressCancelWithNextEvents();
        return true;
    };
    // The count in onFlush starts at 1 and can never equal 0, so for this case the press has to be
    // arranged before the run begins.
    if (after == 0)
        pressCancelWithNextEvents();
    // Opening the folder may already have refreshed the list, so the test compares with this
    // number and not with zero.
    const int refreshes = main->refreshes;

    engine->DeleteFolder(top);

    // Ends the test if there is no message, as first() below needs one.
    ASSERT_EQ(prompts.messages.size(), 1);
    const MessageRequest& m = prompts.messages.first();
    // Only 1 takes the singular: 0 gives "0 files were deleted." and 3 gives "3 files were
    // deleted."
    const QString expected =
        QStringLiteral("Deletion process aborted: ") + QString::number(after) +
        (after == 1 ? QStringLiteral(" file was deleted.") : QStringLiteral(" files were deleted."));
    EXPECT_EQ(m.text, expected);
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(m.title, QStringLiteral("Deletion Aborted"));
    EXPECT_TRUE(cancelRequested());
    // The counter, the files opened and the files left must agree. Together they show that no file
    // was half done when the run stopped.
    EXPECT_EQ(engine->run.counters.FilesErased, after);
    EXPECT_EQ(ops.opened.size(), after) << "a file was started after the cancel";
    EXPECT_EQ(survivors(), 4 - after);
    EXPECT_FALSE(view.isLoaded());
    // Exactly one refresh after a cancel. A completed run makes at least two, one by the finish
    // and one after it.
    EXPECT_EQ(main->refreshes, refreshes + 1);
    // The folder list stays where it was and nothing completes the run.
    EXPECT_EQ(main->folder, top);
    EXPECT_FALSE(progressLog("text TotalComplete=").contains(QStringLiteral("100% Complete ")));
}

// 0 stops before the first file, 1 stops inside the subfolder and checks the singular, and 3 stops
// among the top folder's own files after sub is done.
INSTANTIATE_TEST_SUITE_P(FolderDeletion, CancelBetweenFiles, testing::Values(0, 1, 3));

// Unlike a press seen between files, this one arrives inside a file. The file is still finished
// and the run ends without the "Deletion Aborted" message.
TEST_F(CancelTree, CancelDuringAFileEndsSilentlyAfterIt)
{
    int opened = 0;
    ops.onOpen = [&](const NativePath&) {
        // The second open is sub/b, given the order sub/a, sub/b, c, d.
        if (++opened == 2)
            pressCancel(); // while sub/b is being erased
        return true;
    };
    const int refreshes = main->refreshes;

    engine->DeleteFolder(top);

    EXPECT_TRUE(prompts.messages.isEmpty());
    // sub/a was done before the press and sub/b was completed after it, so both count. c and d are
    // never started.
    EXPECT_EQ(engine->run.counters.FilesErased, 2);
    EXPECT_FALSE(entryExists(top + "sub/b"));
    EXPECT_EQ(survivors(), 2);
    EXPECT_FALSE(view.isLoaded());
    EXPECT_EQ(main->refreshes, refreshes + 1);
    EXPECT_EQ(main->folder, top);
}

TEST_F(CancelTree, CancelAtTheRetryPromptEndsSilently)
{
    // sub/b cannot be opened, so it is still there after the attempt.
    ops.onOpen = [&](const NativePath& path) { return path != top + "sub/b"; };
    // One answer for the one file that fails. Cancel at this prompt stops the whole run and does
    // not merely skip the file.
    prompts.answerMessages({MsgAnswer::Cancel});

    engine->DeleteFolder(top);

    // The retry prompt is the only message: the user has just chosen to stop, so no "Deletion
    // Aborted" follows.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages.first().title, QStringLiteral("Unable to Delete File"));
    EXPECT_TRUE(cancelRequested());
    // Only sub/a, which comes before the failing file in the order of the walk.
    EXPECT_EQ(engine->run.counters.FilesErased, 1);
    EXPECT_EQ(survivors(), 3); // b, c and d
    EXPECT_FALSE(view.isLoaded());
    EXPECT_EQ(main->folder, top);
}

TEST_F(FolderDeletion, NoAtTheRetryPromptGoesOnAndKeepsTheFoldersAbove)
{
    // The failing file sits two folders down, with files beside it, above it and in another
    // branch, so the test sees whether each of these is still reached after No.
    temp.write("top/x/sub/keep", "survivor");
    temp.write("top/x/sub/other", "o");
    temp.write("top/x/later", "l");
    temp.write("top/y/z", "z");
    temp.write("top/w", "w");
    const NativePath top = temp.file("top/");
    openFolder(top);
    ops.onOpen = [&](const NativePath& path) { return path != top + "x/sub/keep"; };
    // No gives up this one file and lets the run continue, where Cancel would have ended it.
    prompts.answerMessages({MsgAnswer::No});

    engine->DeleteFolder(top);

    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages.first().title, QStringLiteral("Unable to Delete File"));
    EXPECT_FALSE(cancelRequested());
    // Five files less the one kept: other, later, z and w.
    EXPECT_EQ(engine->run.counters.FilesErased, 4);
    // Only the survivor and the folders holding it remain.
    TreePicture expected{{"x", "dir"}, {"x/sub", "dir"}, {"x/sub/keep", "file:survivor"}};
    // x and x/sub stay because a folder that still holds something cannot be removed. y and the
    // loose files are gone.
    EXPECT_EQ(picture(top), expected);
    // The run completes: the folder list moves to the parent and the window closes.
    EXPECT_EQ(main->folder, temp.path());
    EXPECT_FALSE(view.isLoaded());
}

// ---------------------------------------------------------------------------------------------
// DeleteFolder

TEST_F(FolderDeletion, DeleteFolderOnALinkErasesNothingAndShowsNoProgress)
{
    // The link itself is given as the folder to delete. Inside a tree, a link is removed as an
    // entry; as the starting point it is left alone.
    const NativePath link = temp.file("lnk");
    ASSERT_EQ(::symlink(outside.file("target").constData(), link.constData()), 0);
    // The main window shows the folder holding the link, so the list never has to open the link.
    openFolder(temp.path());

    engine->DeleteFolder(link);

    EXPECT_EQ(view.loads, 0) << "a progress window for work that was not done";
    EXPECT_FALSE(progressLog("text TotalComplete=").contains(QStringLiteral("100% Complete ")));
    EXPECT_EQ(engine->run.counters.FilesErased, 0);
    EXPECT_TRUE(entryExists(link));
}

// Follows one ordinary run from the analysis to the last refresh and checks the order in which the
// progress window changes.
TEST_F(FolderDeletion, DeleteFolderAnalysesThenErasesUnderTheProgressWindow)
{
    temp.write("top/a", bytes(10));
    temp.write("top/s/b", bytes(20));
    temp.write("keep", "beside the folder");
    const NativePath top = temp.file("top/");
    openFolder(top);
    const int refreshes = main->refreshes;

    engine->DeleteFolder(top);

    // Takes the whole log and keeps only the steps whose order is fixed here. Byte and percentage
    // texts are left out, so their number may vary.
    const QStringList steps = progressLog(QString()).filter(
        QRegularExpression(QStringLiteral("^(load|caption |hide |show |text TotalEntries)")));
    // The window opens before the analysis, whose two texts come from s first and top second. The
    // erasing controls are hidden until the totals are known.
    const QStringList expectedStart{
        "load",
        "caption Analyzing Data ...",
        "hide ErasingData",
        "hide lblFilesErased",
        "text TotalEntries=Total Files to Erase: 1 in 2 folders",
        "text TotalEntries=Total Files to Erase: 2 in 2 folders",
        "caption Erasing Files ...",
        "show ErasingData",
        "show lblBytesProcessed",
        "show lblFilesErased",
    };
    // Only the beginning is compared; more steps may follow these.
    ASSERT_GE(steps.size(), expectedStart.size());
    EXPECT_EQ(steps.mid(0, expectedStart.size()), expectedStart);
    // One window serves both the analysis and the erasing: it is loaded once and not opened again
    // between them.
    EXPECT_EQ(view.loads, 1);
    EXPECT_FALSE(view.isLoaded());
    EXPECT_TRUE(progressLog("text TotalComplete=").contains(QStringLiteral("100% Complete ")));
    // The folder list shows the parent; the folder is gone; refreshed by the finish and after it.
    EXPECT_EQ(main->folder, temp.path());
    // The list holds just the file beside the folder, so it was read again for the parent and not
    // left from the deleted folder.
    EXPECT_EQ(main->names, QList<NativePath>{"keep"});
    EXPECT_FALSE(entryExists(top));
    // A lower bound, so that further refreshes during the run do not fail the test.
    EXPECT_GE(main->refreshes, refreshes + 2);
    EXPECT_EQ(TempFolder::read(temp.file("keep")), QByteArray("beside the folder"));
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(prompts.confirms.isEmpty());
}

// A volume root: a tmpfs mounted inside the temporary folder.
struct RootCase {
    const char* name;
    bool withSubfolder;
    // The answers to the confirm window, in order. Empty where no question is expected.
    std::vector<bool> answers;
    bool asked;
    bool erased;
};

class VolumeRoot : public FolderDeletion, public testing::WithParamInterface<RootCase> {};

// A root is emptied but stays, and only one with subfolders brings up the extra question. The same
// steps run for No, for Yes and for a root that needs no question.
TEST_P(VolumeRoot, AsksAboutARootWithSubfoldersAndNeverRemovesIt)
{
    const RootCase& c = GetParam();
    const NativePath vol = temp.file("vol");
    // Mounting needs rights that a test run may lack, in which case the test is skipped and does
    // not fail.
    TmpfsMount mount(vol);
    if (!mount.ok())
        GTEST_SKIP() << "cannot mount a tmpfs inside the temporary folder (" << mount.error << ")";
    const NativePath root = vol + '/';
    // Written after the mount, so the file lands on the mounted volume. Written earlier, it would
    // lie covered beneath the mount point.
    temp.write("vol/file", "on the volume");
    if (c.withSubfolder)
        temp.write("vol/dir/inner", "inner");
    // Without this check the case could pass on an ordinary folder and prove nothing about roots.
    ASSERT_TRUE(isVolumeRoot(root));
    openFolder(root);
    const TreePicture before = picture(root);
    for (bool a : c.answers)
        prompts.answerConfirms({a});

    engine->DeleteFolder(root);

    if (c.asked) {
        // Asked once for the whole root, not again for each folder on it.
        ASSERT_EQ(prompts.confirms.size(), 1);
        EXPECT_EQ(prompts.confirms.first().label1,
                  QStringLiteral("The following folder appears to be a ROOT folder with subfolders.  Are you sure "
                                 "you want delete it?\r\r") +
                      root.displayText());
        EXPECT_EQ(prompts.confirms.first().label2,
                  QStringLiteral("Remember, answering \"Yes\" will PERMANENTLY delete/remove all the files in the "
                                 "above folder, the folders beneath it, AND any and ALL files that may be in those "
                                 "folders!"));
    } else {
        EXPECT_TRUE(prompts.confirms.isEmpty());
    }
    if (c.erased) {
        // The root has lost its contents, while the checks at the end show that the folder and its
        // mount are still there.
        EXPECT_TRUE(picture(root).empty());
        EXPECT_EQ(view.loads, 1);
        // There is no parent to move to: the folder list stays on the root.
        EXPECT_EQ(main->folder.displayText(), root.displayText());
    } else {
        EXPECT_EQ(picture(root), before);
        EXPECT_EQ(view.loads, 0) << "a progress window opened after No";
    }
    // Checked for both answers: neither the deletion nor the refusal may take the volume away.
    EXPECT_TRUE(folderExists(root));
    EXPECT_TRUE(isVolumeRoot(root));
}

// A root without subfolders has no answers, is not asked about and is still emptied. This is the
// row that keeps the question tied to subfolders.
INSTANTIATE_TEST_SUITE_P(FolderDeletion, VolumeRoot,
                         testing::Values(RootCase{"WithSubfoldersNo", true, {false}, true, false},
                                         RootCase{"WithSubfoldersYes", true, {true}, true, true},
                                         RootCase{"WithoutSubfolders", false, {}, false, true}),
                         [](const testing::TestParamInfo<RootCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The walks never leave the tree

enum class Walk { Analyze, Scan, Remove };

// Puts the three walks over the same tree: the analysis, the search for special files and the
// deletion. Each must stop at the same borders, but shows it by different results.
class WalkSafety : public FolderDeletion, public testing::WithParamInterface<Walk> {
protected:
    void run(const NativePath& top)
    {
        switch (GetParam()) {
        case Walk::Analyze:
            engine->AnalyzeFolder(top);
            break;
        case Walk::Scan:
            // The search asks when it meets a special entry, and Yes lets it go on. If the tree
            // has none, the answer is simply not used.
            prompts.answerMessages({MsgAnswer::Yes});
            engine->ScanFolderForSpecialFiles(top);
            break;
        case Walk::Remove:
            // DeleteFolder changes the folder list when it is done, so the folder is opened first,
            // as in real use.
            openFolder(top);
            engine->DeleteFolder(top);
            break;
        }
    }
};

TEST_P(WalkSafety, LinkToAFolderOutsideIsNotFollowed)
{
    temp.write("top/plain.txt", bytes(11));
    temp.write("top/sub/inner.txt", bytes(13));
    // Placed one level down, so the walk meets the link while going through a subfolder and not at
    // its starting point.
    ASSERT_EQ(::symlink(outside.file("target").constData(), temp.file("top/sub/link").constData()), 0);
    const NativePath top = temp.file("top/");
    TreeEvents events;
    ASSERT_TRUE(events.ok());
    // The check in TearDown sees changes but not reading. The guards report a walk that merely
    // looked behind the link, so they must be set before the run. The nested folder gets its own.
    events.guard(outside.file("target"));
    events.guard(outside.file("target/sub"));

    run(top);

    events.collect();
    EXPECT_EQ(events.touched, QStringList()) << "the walk went behind the link";
    switch (GetParam()) {
    case Walk::Analyze:
        // The link is one entry with no bytes of its own.
        EXPECT_EQ(engine->run.counters.TotalFiles, 3);
        // Only sub. The top folder is not counted, and the link is not taken for a folder although
        // it points to one.
        EXPECT_EQ(engine->run.counters.TotalFolders, 1);
        // 11 + 13. Had the link been followed, the 3000 bytes of data.bin would show up here.
        EXPECT_EQ(engine->run.counters.TotalBytes, 24);
        break;
    case Walk::Scan:
        // The link itself is a special entry: one warning, and no other question.
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages.first().title, QStringLiteral("SPECIAL FILES HAVE BEEN MARKED"));
        // The scripted Yes accepts the warning, so the search ends normally and leaves no request
        // to stop behind.
        EXPECT_FALSE(cancelRequested());
        break;
    case Walk::Remove:
        EXPECT_FALSE(entryExists(top)) << "the link was not removed as an entry";
        // plain.txt, inner.txt and the link, which counts as one file although only its name is
        // removed. TearDown confirms that what it points to is whole.
        EXPECT_EQ(engine->run.counters.FilesErased, 3);
        break;
    }
}

TEST_P(WalkSafety, MountedFileSystemInsideIsNotEntered)
{
    temp.write("top/plain.txt", bytes(11));
    const NativePath mountPoint = temp.file("top/sub/m");
    // Only the parent is made here; the mount below takes care of m itself.
    temp.mkdir("top/sub");
    TmpfsMount mount(mountPoint);
    if (!mount.ok())
        GTEST_SKIP() << "cannot mount a tmpfs inside the temporary folder (" << mount.error << ")";
    // Each entry would give a walk away: the hidden file would bring up the warning in the search,
    // and the 500 bytes would appear in the totals of the analysis.
    temp.write("top/sub/m/.hidden", "hidden on the other volume");
    temp.write("top/sub/m/data", bytes(500, 'M'));
    temp.write("top/sub/m/d/deeper", "deeper");
    // Read before the guards are set, so the test's own reading is not mistaken for the walk's.
    const TreePicture mounted = picture(mountPoint);
    const NativePath top = temp.file("top/");
    TreeEvents events;
    ASSERT_TRUE(events.ok());
    events.guard(mountPoint);
    events.guard(mountPoint + "/d");

    run(top);

    // Collected before the mounted files are read again, for the same reason.
    events.collect();
    EXPECT_EQ(events.touched, QStringList()) << "the walk entered the mounted file system";
    EXPECT_EQ(picture(mountPoint), mounted);
    switch (GetParam()) {
    case Walk::Analyze:
        EXPECT_EQ(engine->run.counters.TotalFiles, 1);
        // sub alone. The mount point counts neither as a folder nor as a file, and nothing on it
        // adds to the 11 bytes of plain.txt.
        EXPECT_EQ(engine->run.counters.TotalFolders, 1);
        EXPECT_EQ(engine->run.counters.TotalBytes, 11);
        break;
    case Walk::Scan:
        EXPECT_TRUE(prompts.messages.isEmpty()) << "a hidden file on the other volume was scanned";
        break;
    case Walk::Remove:
        // The rest of the tree is still erased. Only sub and top stay, because the mount point is
        // inside them.
        EXPECT_FALSE(entryExists(top + "plain.txt"));
        EXPECT_TRUE(folderExists(mountPoint));
        EXPECT_TRUE(folderExists(top + "sub"));
        EXPECT_TRUE(folderExists(top));
        // The run ends by saying what it left and why.
        EXPECT_TRUE(prompts.messages.isEmpty());
        // One list with one entry: the mount point is named, but not the files on it, nor the
        // parent folders that stayed because of it.
        ASSERT_EQ(prompts.leftLists.size(), 1);
        EXPECT_EQ(prompts.leftLists[0].title, QStringLiteral("Not Everything Was Erased"));
        ASSERT_EQ(prompts.leftLists[0].items.size(), 1);
        EXPECT_EQ(prompts.leftLists[0].items[0].path, mountPoint.withSlash().displayText());
        // Only the beginning of the reason is fixed here; the rest of the sentence may change.
        EXPECT_TRUE(prompts.leftLists[0].items[0].reason.startsWith("It is another mounted file system"))
            << prompts.leftLists[0].items[0].reason.toStdString();
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(FolderDeletion, WalkSafety, testing::Values(Walk::Analyze, Walk::Scan, Walk::Remove),
                         [](const testing::TestParamInfo<Walk>& info) {
                             switch (info.param) {
                             case Walk::Analyze:
                                 return std::string("Analyze");
                             case Walk::Scan:
                                 return std::string("Scan");
                             case Walk::Remove:
                                 return std::string("Remove");
                             }
                             // None of the three values listed above gets here; it gives the
                             // function a result after the switch.
                             return std::string("?");
                         });

// ---------------------------------------------------------------------------------------------
// The delete command with nothing marked

const QString TreeWarning = QStringLiteral("Answering \"Yes\" will PERMANENTLY delete/remove the above "
                                           "folder, the folders beneath it, AND any and ALL "
                                           "files that may be in those folders!");
// The tests join a question and the folder's path with "\r\r", so the texts here end without a
// break.
const QString EmptyQuestion =
    QStringLiteral("The following folder is empty, and no subfolders exist.  Would you like to remove it now?");
const QString EmptyWarning = QStringLiteral("Answering \"Yes\" will PERMANENTLY remove the folder.");

// Also used for a folder whose only subfolder is hidden, because hidden folders do not count when
// the question is chosen.
const QString FilesQuestion =
    QStringLiteral("No files selected.  Delete all the files shown in the following folder now?");
const QString FilesWarning = QStringLiteral("Answering \"Yes\" will PERMANENTLY delete ALL the files!");

// One content of the folder p/f with the question it must bring up. A row states what the user
// sees as well as what may be left over, and runs once with Yes and once with No.
struct NothingMarkedCase {
    const char* name;
    std::function<void(const TempFolder& temp, const TempFolder& outside)> build; // under "p/f/"
    QString label1;                                                               // before "\r\r" and the path
    QString label2;
    bool offersParent;     // the folder went by empty-folder removal, which then offers its parent
    QString whatGoes;      // the line under the question, %1 standing for the folder; empty: none
    bool special = false;  // the special-files warning comes first (answered Yes)
    QStringList left = {}; // what the end list names, as paths below the temporary folder
};

// Pairs each row with both answers, so a No is checked to change nothing in exactly the situations
// where Yes deletes.
class NothingMarked : public FolderDeletion, public testing::WithParamInterface<std::tuple<NothingMarkedCase, bool>> {};

TEST_P(NothingMarked, AsksTheRowsQuestionAndActsOnTheAnswer)
{
    const auto& [c, yes] = GetParam();
    // Lies next to p, outside the folder to delete, and must still have its contents at the end.
    temp.write("beside", "a file beside the folder's parent");
    temp.mkdir("p/f");
    c.build(temp, outside);
    const NativePath folder = temp.file("p/f/");
    openFolder(folder);
    const TreePicture before = picture(temp.path());
    // Queued for each row, but used only where the special-files warning appears.
    prompts.answerMessages({MsgAnswer::Yes});
    // Only one answer is queued. Where the parent is offered next, the script has run out and the
    // offer counts as declined, so p is still there at the end.
    prompts.answerConfirms({yes});

    engine->MenuFileDelete_Click();

    ASSERT_GE(prompts.confirms.size(), 1);
    EXPECT_EQ(prompts.confirms.first().label1, c.label1 + QStringLiteral("\r\r") + folder.displayText());
    EXPECT_EQ(prompts.confirms.first().label2, c.label2);
    // Where a row has a text, %1 is replaced by the folder's path without its final slash;
    // otherwise the line must be empty.
    EXPECT_EQ(prompts.confirms.first().whatGoes,
              c.whatGoes.isEmpty() ? QString() : c.whatGoes.arg(folder.withoutSlash().displayText()));
    QStringList titles;
    for (const MessageRequest& m : prompts.messages)
        titles << m.title;
    EXPECT_EQ(titles, c.special ? QStringList{"SPECIAL FILES HAVE BEEN MARKED"} : QStringList());
    // After No there is one question, an unchanged tree, no progress window and the same folder in
    // the list.
    if (!yes) {
        EXPECT_EQ(prompts.confirms.size(), 1);
        EXPECT_EQ(picture(temp.path()), before) << "something was erased after No";
        EXPECT_EQ(view.loads, 0);
        EXPECT_EQ(main->folder, folder);
        return;
    }
    // Yes: the folder goes and the folder list shows its parent.  After an empty-folder removal
    // the parent, now empty in turn, is offered next (answered No); a folder deletion ends there.
    EXPECT_FALSE(entryExists(folder));
    EXPECT_EQ(main->folder, temp.file("p/"));
    if (c.offersParent) {
        ASSERT_EQ(prompts.confirms.size(), 2);
        EXPECT_EQ(prompts.confirms.at(1).label1,
                  EmptyQuestion + QStringLiteral("\r\r") + NativePath(temp.file("p/")).displayText());
    } else {
        // A folder deletion opens the progress window once and asks nothing about the parent, even
        // though p is now empty as well.
        EXPECT_EQ(prompts.confirms.size(), 1);
        EXPECT_EQ(view.loads, 1);
    }
    QStringList left;
    // Gathers the entries of all end lists and cuts the temporary folder's path from the front, so
    // "p/f/.shared" can be compared wherever the temporary folder lies.
    for (const LeftListRequest& list : prompts.leftLists)
        for (const LeftEntry& item : list.items)
            left << item.path.mid(temp.path().displayText().size());
    EXPECT_EQ(left, c.left);
    EXPECT_TRUE(folderExists(temp.file("p/")));
    EXPECT_EQ(TempFolder::read(temp.file("beside")), QByteArray("a file beside the folder's parent"));
}

const NothingMarkedCase NothingMarkedCases[] = {
    NothingMarkedCase{"Empty", [](const TempFolder&, const TempFolder&) {}, EmptyQuestion, EmptyWarning, true,
                      QString()},
    NothingMarkedCase{"OnlySubfolders", [](const TempFolder& t, const TempFolder&) { t.write("p/f/s/inner", "i"); },
                      QStringLiteral("Delete the following folder and all the subfolders beneath it?"), TreeWarning,
                      false, QStringLiteral("the folder %1 with 1 folder and 1 file")},
    NothingMarkedCase{"FilesAndSubfolders",
                      [](const TempFolder& t, const TempFolder&) {
                          // own and inner make 2 files and s makes 1 folder. The folder in
                          // question is named in the line but not counted.
                          t.write("p/f/own", "o");
                          t.write("p/f/s/inner", "i");
                      },
                      QStringLiteral("No files selected.  Delete the following folder and all the "
                                     "subfolders beneath it?"),
                      TreeWarning, false, QStringLiteral("the folder %1 with 1 folder and 2 files")},
    NothingMarkedCase{"OnlyFiles",
                      [](const TempFolder& t, const TempFolder&) {
                          t.write("p/f/one", "1");
                          t.write("p/f/two", "22");
                      },
                      FilesQuestion, FilesWarning, false, QStringLiteral("the folder %1 with 0 folders and 2 files")},
    // A hidden file is a file: the folder is erased as with a plain file beside it.
    NothingMarkedCase{"OnlyHiddenFiles",
                      [](const TempFolder& t, const TempFolder&) {
                          // Names that start with a dot are what brings up the special-files
                          // warning, so this row sets special.
                          t.write("p/f/.secret", "secret");
                          t.write("p/f/.env", "TOKEN=1");
                      },
                      FilesQuestion, FilesWarning, false, QStringLiteral("the folder %1 with 0 folders and 2 files"),
                      true},
    NothingMarkedCase{"HiddenFilesBesideAPlainFile",
                      [](const TempFolder& t, const TempFolder&) {
                          t.write("p/f/.secret", "secret");
                          t.write("p/f/plain", "plain");
                      },
                      FilesQuestion, FilesWarning, false, QStringLiteral("the folder %1 with 0 folders and 2 files"),
                      true},
    NothingMarkedCase{"OnlyHiddenFilesAndAHiddenFolder",
                      [](const TempFolder& t, const TempFolder&) {
                          // The hidden folder does not change the question, yet the line beneath
                          // it says "1 folder and 2 files", so the user still learns that it goes.
                          t.write("p/f/.secret", "secret");
                          t.write("p/f/.cache/inner", "inner");
                      },
                      FilesQuestion, FilesWarning, false, QStringLiteral("the folder %1 with 1 folder and 2 files"),
                      true},
    // Every name of a file lies in the folder: its data goes, once, with the folder.
    NothingMarkedCase{"OnlyTwoNamesOfOneFile",
                      [](const TempFolder& t, const TempFolder&) {
                          t.write("p/f/one", "both names");
                          // Two hard links to the same data count as 2 files, since names are
                          // counted. ASSERT_EQ leaves only this lambda, so after a failure the
                          // test body still goes on.
                          ASSERT_EQ(::link(t.file("p/f/one").constData(), t.file("p/f/.two").constData()), 0);
                      },
                      FilesQuestion, FilesWarning, false, QStringLiteral("the folder %1 with 0 folders and 2 files"),
                      true},
    // A name of a file that has another name outside: only the name goes, the data stays
    // with the other name (the fixture checks outside), and the end list says so.
    NothingMarkedCase{"OnlyANameWhoseDataIsShared",
                      [](const TempFolder& t, const TempFolder& o) {
                          // A hard link cannot cross file systems, so this row needs both
                          // temporary folders on the same one.
                          ASSERT_EQ(::link(o.file("loose.txt").constData(), t.file("p/f/.shared").constData()), 0);
                      },
                      FilesQuestion, FilesWarning, false, QStringLiteral("the folder %1 with 0 folders and 1 file"),
                      true, QStringList{"p/f/.shared"}},
    NothingMarkedCase{"OnlyALink",
                      [](const TempFolder& t, const TempFolder& o) {
                          // A link to a file counts as 1 file and as a special entry. Nothing is
                          // reported as left, because removing a link touches no data elsewhere.
                          ASSERT_EQ(::symlink(o.file("loose.txt").constData(), t.file("p/f/.link").constData()), 0);
                      },
                      FilesQuestion, FilesWarning, false, QStringLiteral("the folder %1 with 0 folders and 1 file"),
                      true}};

// Combine makes a test for each pair of row and answer, such as EmptyYes and EmptyNo.
INSTANTIATE_TEST_SUITE_P(FolderDeletion, NothingMarked,
                         testing::Combine(testing::ValuesIn(NothingMarkedCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<NothingMarkedCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Yes" : "No");
                         });

// The folder's line counts every depth, also the files the scan no longer looks at once the
// special-files warning has been shown.
TEST_F(FolderDeletion, TheFolderLineCountsTheWholeTreeAfterTheWarning)
{
    // Hidden and at the top, so the warning comes at once while most of the tree has not been
    // looked at yet.
    temp.write("f/.first", "hidden: warned about at once");
    temp.write("f/a/b/c.txt", "c");
    temp.write("f/a/d.txt", "d");
    temp.write("f/e/f.txt", "f");
    const NativePath folder = temp.file("f/");
    openFolder(folder);
    prompts.answerMessages({MsgAnswer::Yes});
    // The test needs only the question's text, so No ends the command before anything is deleted.
    prompts.answerConfirms({false});

    engine->MenuFileDelete_Click();

    ASSERT_EQ(prompts.messages.size(), 1);
    ASSERT_EQ(prompts.confirms.size(), 1);
    // The folders are a, a/b and e; the files are .first, c.txt, d.txt and f.txt. A count that
    // stopped with the warning would be too low.
    EXPECT_EQ(prompts.confirms.first().whatGoes, QStringLiteral("the folder ") + folder.withoutSlash().displayText() +
                                                     QStringLiteral(" with 3 folders and 4 files"));
}

TEST_F(FolderDeletion, DeleteAllOnAnEmptyListIsNothingMarked)
{
    temp.write("f/s/inner", "inner");
    const NativePath folder = temp.file("f/");
    openFolder(folder);
    // The list shows files and not folders, so a folder with nothing but a subfolder gives an
    // empty list. This is the state the test is about.
    ASSERT_EQ(main->EntryCount(), 0);
    const TreePicture before = picture(temp.path());

    // With nothing in the list to mark, the command must ask the same question as a plain delete
    // with nothing marked.
    engine->MenuFileDeleteAll_Click();

    ASSERT_EQ(prompts.confirms.size(), 1);
    EXPECT_EQ(prompts.confirms.first().label1,
              QStringLiteral("Delete the following folder and all the subfolders beneath it?\r\r") +
                  folder.displayText());
    // No answer was scripted, so the question counts as declined and the tree must be unchanged.
    EXPECT_EQ(picture(temp.path()), before);
    EXPECT_EQ(view.loads, 0);
}

TEST_F(FolderDeletion, SpecialFileDeepInTheTreeDeclinedDeletesNothing)
{
    temp.write("f/plain", "plain");
    // Two levels below the folder, beside ordinary files: the search has to go through the whole
    // tree before the first question.
    temp.write("f/a/b/.deep", "hidden deep down");
    temp.write("f/a/b/z", "z");
    const NativePath folder = temp.file("f/");
    openFolder(folder);
    const TreePicture before = picture(temp.path());
    // Answers the warning. The second message only informs and has a single Ok button, so no
    // answer is scripted for it.
    prompts.answerMessages({MsgAnswer::No});

    engine->MenuFileDelete_Click();

    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages.at(0).title, QStringLiteral("SPECIAL FILES HAVE BEEN MARKED"));
    const MessageRequest& m = prompts.messages.at(1);
    EXPECT_EQ(m.text, QStringLiteral("Deletion process aborted: no files or folders were deleted."));
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(m.title, QStringLiteral("Deletion Aborted"));
    // Declining the warning ends the command before the question about the folder is put.
    EXPECT_TRUE(prompts.confirms.isEmpty());
    EXPECT_EQ(picture(temp.path()), before);
    EXPECT_EQ(view.loads, 0);
}

TEST_F(FolderDeletion, EmptyFolderRemovalWalksUpward)
{
    // Keeps the temporary folder from being empty, so the walk has a place to stop once p is gone.
    temp.write("keep", "stops the walk");
    temp.mkdir("p/q/r");
    openFolder(temp.file("p/q/r/"));
    // One Yes more than the three questions expected. If the walk wrongly offered the temporary
    // folder too, it would be accepted and show up in the list of questions.
    prompts.answerConfirms({true, true, true, true});

    engine->MenuFileDelete_Click();

    QStringList asked;
    for (const ConfirmRequest& r : prompts.confirms) {
        EXPECT_EQ(r.label2, EmptyWarning);
        asked << r.label1;
    }
    // Each folder is offered only after the one inside it has been removed, because that is what
    // makes it empty: r, then q, then p.
    const QStringList expected{EmptyQuestion + "\r\r" + NativePath(temp.file("p/q/r/")).displayText(),
                               EmptyQuestion + "\r\r" + NativePath(temp.file("p/q/")).displayText(),
                               EmptyQuestion + "\r\r" + NativePath(temp.file("p/")).displayText()};
    EXPECT_EQ(asked, expected);
    EXPECT_FALSE(entryExists(temp.file("p")));
    // The folder list has followed the walk up to the first folder that is not empty.
    EXPECT_EQ(main->folder, temp.path());
    EXPECT_EQ(TempFolder::read(temp.file("keep")), QByteArray("stops the walk"));
}

TEST_F(FolderDeletion, EmptyFolderRemovalNeverOffersAVolumeRoot)
{
    const NativePath vol = temp.file("vol");
    TmpfsMount mount(vol);
    if (!mount.ok())
        GTEST_SKIP() << "cannot mount a tmpfs inside the temporary folder (" << mount.error << ")";
    const NativePath root = vol + '/';

    // The empty root itself: the command ends without a word.
    openFolder(root);
    // The root is empty and has no subfolders, which in an ordinary folder brings up the removal
    // question. For a root there is neither a question nor a message.
    engine->MenuFileDelete_Click();
    EXPECT_TRUE(prompts.confirms.isEmpty());
    EXPECT_TRUE(prompts.messages.isEmpty());

    // An empty folder on it: offered, removed, and the walk stops at the root.
    temp.mkdir("vol/e");
    openFolder(root + "e/");
    // The second Yes would accept an offer of the root, so a walk that went one step too far could
    // not pass unnoticed.
    prompts.answerConfirms({true, true});
    engine->MenuFileDelete_Click();
    ASSERT_EQ(prompts.confirms.size(), 1);
    EXPECT_EQ(prompts.confirms.first().label1, EmptyQuestion + "\r\r" + NativePath(root + "e/").displayText());
    EXPECT_FALSE(entryExists(root + "e"));
    // After e is removed the list shows the root, which is now empty, but the walk does not offer
    // it.
    EXPECT_EQ(main->folder.displayText(), root.displayText());
    EXPECT_TRUE(isVolumeRoot(root));
}

} // namespace
