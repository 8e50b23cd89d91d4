// The delete command with files marked: counting, the special-files warning, the confirmation,
// the erase pass with its cancel paths, and the empty-folder removal afterwards.
#include "FakeViews.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "deletion/DeletionEngine.h"
#include "platform/Pause.h"
#include "platform/Services.h"
#include "startup/StartupValues.h"
#include "test_eraser_kit.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dravik;
using test::FakeMainWindow;
using test::FakeProgressView;
using test::ScriptedPrompts;
using test::TempFolder;

namespace {

const QString SpecialWarning =
    "Some files marked to delete have attributes set that indicate they are \"special\" files.  Files with "
    "attributes such as \"ReadOnly\", \"Hidden\", and \"System\" are generally not meant to be deleted.  "
    "Sometimes these files can be essential to your operating system or other programs and deleting them can "
    "have harmful consequences.  On the other hand, certain programs (or viruses) may have flagged these files "
    "improperly.  The main point in this message is to give you the opportunity to be absolutely sure you have "
    "only marked files that you intend to delete since getting them back after deletion will not be possible!"
    "\r\rAre you absolutely sure you want to delete all selected files now?";

class DeleteCommand : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, not of this list: dir has to stand
    // before main, which takes its path, and main and view before the engine, which is given both.
    // They are destroyed in reverse, so the services are restored after the engine is gone.
    DeleteCommand() : main(dir.path()), engine(main, view) {}

    void SetUp() override
    {
        ASSERT_TRUE(dir.ok());
        AppFolder.clear();
        // The progress window's closing pauses pass at once.
        services().clock = [t = 0.0]() mutable { return t += 0.2; };
    }

    // Writes a file of one repeated character and returns its path. A fill of its own lets a test
    // show later that a file it did not mark still has its bytes.
    NativePath file(const QByteArray& name, int size, char fill = 'd') const
    {
        return dir.write(name, QByteArray(size, fill));
    }
    void open() { main.open(dir.path()); }
    // Marks names in the folder the fake window has open, so open() comes first.
    void mark(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            main.mark(n);
    }

    ServicesOverride servicesScope; // restored after each test
    TempFolder dir;
    FakeMainWindow main;
    FakeProgressView view;
    ScriptedPrompts prompts;
    DeletionEngine engine;
};

TEST_F(DeleteCommand, ErasesExactlyTheMarkedFilesAfterConfirmation)
{
    file("a.txt", 1000);
    file("b.txt", 234);
    const NativePath keep = file("c.txt", 300, 'k');
    open();
    mark({"a.txt", "b.txt"});
    // One answer is enough: c.txt stays, so the folder does not become empty and no removal
    // question follows.
    prompts.answerConfirms({true});
    test::WatchedOps ops;
    QList<int> syncsAtDelete; // folder syncs done when each file went
    // Notes, at the moment of each unlink, how many folder syncs had been done. Returning true
    // lets the unlink go ahead, as the missing files show below.
    ops.onUnlink = [&](const NativePath&) {
        syncsAtDelete << ops.folderSyncs;
        return true;
    };

    engine.MenuFileDelete_Click();

    // The folder's entries are made durable once, at the end of the run, not once per file.
    EXPECT_EQ(syncsAtDelete, (QList<int>{0, 0}));
    EXPECT_EQ(ops.folderSyncs, 1);
    EXPECT_FALSE(entryExists(dir.file("a.txt")));
    EXPECT_FALSE(entryExists(dir.file("b.txt")));
    EXPECT_EQ(TempFolder::read(keep), QByteArray(300, 'k'));
    EXPECT_EQ(listFileNames(dir.path()), QList<NativePath>{"c.txt"}) << "nothing left under a random name";
    EXPECT_EQ(engine.run.counters.TotalFiles, 2);
    // 1000 + 234 = 1234 bytes. The same sum appears as "1,234" in the progress window and, divided
    // by 1024, as "1.2 KB" in the confirmation.
    EXPECT_EQ(engine.run.counters.TotalBytes, 1234);
    EXPECT_EQ(engine.run.counters.FilesErased, 2);
    EXPECT_EQ(engine.run.counters.BytesErased, 1234);

    ASSERT_EQ(prompts.confirms.size(), 1) << "the folder still holds a file: no removal question";
    EXPECT_EQ(prompts.confirms[0].label1, QString("\rDelete all selected files now?"));
    EXPECT_EQ(prompts.confirms[0].label2,
              QString("Answering \"Yes\" will PERMANENTLY delete all the files that are marked.  Be absolutely sure "
                      "that only the file(s) you want to have PERMANENTLY deleted are marked."));
    // Under them, what a Yes takes away: the marked files' count and size, and their folder.
    EXPECT_EQ(prompts.confirms[0].whatGoes,
              QString("2 files, 1.2 KB, in ") + NativePath(dir.path()).withoutSlash().displayText());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(view.log.contains("text TotalEntries=Total Files to Erase: 2"));
    EXPECT_TRUE(view.log.contains("text lblTotalBytes=Total Bytes to Erase: 1,234"));
    EXPECT_FALSE(view.log.contains("hide lblFilesErased"));
    EXPECT_FALSE(view.loaded) << "the progress window is closed at the end";
    EXPECT_GE(main.refreshes, 1);
    EXPECT_FALSE(engine.isRunning());
}

TEST_F(DeleteCommand, OneMarkedFileHidesTheFilesErasedLine)
{
    file("only.txt", 10);
    open();
    mark({"only.txt"});
    // The second answer is for the removal question: only.txt was the folder's one entry, so
    // erasing it leaves the folder empty. The No keeps the folder.
    prompts.answerConfirms({true, false});
    engine.MenuFileDelete_Click();
    EXPECT_TRUE(view.log.contains("hide lblFilesErased"));
    EXPECT_FALSE(entryExists(dir.file("only.txt")));
}

TEST_F(DeleteCommand, NoAtTheConfirmationErasesNothingAndOpensNoProgressWindow)
{
    const NativePath a = file("a.txt", 50, 'a');
    open();
    mark({"a.txt"});
    prompts.answerConfirms({false});
    engine.MenuFileDelete_Click();
    EXPECT_EQ(TempFolder::read(a), QByteArray(50, 'a'));
    // Counts the times the window was opened. The loaded flag would not do here, since it is also
    // false after a window was opened and closed again.
    EXPECT_EQ(view.loads, 0);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(engine.run.counters.FilesErased, 0);
}

// A special file among the marked ones: the warning comes once per visit to the folder.
enum class Special { Hidden, ReadOnly, Link, Vanished };
// Runs the same two tests for each kind of entry that brings up the warning, on top of the common
// fixture. Both tests take the entry's name from makeSpecial() and mark it beside or instead of a
// plain file.
class SpecialFileMarked : public DeleteCommand, public ::testing::WithParamInterface<Special> {
protected:
    // Makes the special entry; returns its name.
    QByteArray makeSpecial(const TempFolder& outside)
    {
        switch (GetParam()) {
        case Special::Hidden:
            file(".hidden", 20);
            return ".hidden";
        // Mode 0444 takes away write permission on the file itself. Unlinking a name asks for
        // write permission on the folder instead, so a read-only file can still be removed.
        case Special::ReadOnly:
            ::chmod(file("ro.txt", 20).constData(), 0444);
            return "ro.txt";
        case Special::Link:
            // The target lies in a second folder, so the tests can tell removing the link from
            // following it. The check is an EXPECT because a fatal ASSERT cannot be used in a
            // function that returns a value.
            EXPECT_EQ(::symlink(outside.write("target", "precious").constData(), dir.file("link").constData()), 0);
            return "link";
        // The file is made here and unlinked by the tests after marking: it has to be there when
        // the folder is listed and gone when the command runs.
        case Special::Vanished:
            file("gone.txt", 20);
            return "gone.txt";
        }
        return {};
    }
};

TEST_P(SpecialFileMarked, WarnsOnceAndNoStopsBeforeAnythingIsErased)
{
    TempFolder outside;
    const QByteArray special = makeSpecial(outside);
    const NativePath plain = file("plain.txt", 30, 'p');
    open();
    main.mark(special);
    main.mark("plain.txt");
    if (GetParam() == Special::Vanished)
        ::unlink(dir.file(special).constData());
    // This No answers the warning. The message after it reports the abort and gets no scripted
    // answer.
    prompts.answerMessages({MsgAnswer::No});

    engine.MenuFileDelete_Click();

    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages[0].text, SpecialWarning);
    EXPECT_EQ(prompts.messages[0].title, QString("SPECIAL FILES HAVE BEEN MARKED"));
    EXPECT_EQ(prompts.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Stop);
    EXPECT_EQ(prompts.messages[1].text, QString("Deletion process aborted: no files or folders were deleted."));
    EXPECT_EQ(prompts.messages[1].title, QString("Deletion Aborted"));
    EXPECT_EQ(prompts.messages[1].icon, MsgIcon::Information);
    // The warning comes before the confirmation, so a No to it means the confirmation is never
    // asked.
    EXPECT_TRUE(prompts.confirms.isEmpty());
    EXPECT_EQ(TempFolder::read(plain), QByteArray(30, 'p'));
    if (GetParam() != Special::Vanished)
        EXPECT_TRUE(entryExists(dir.file(special)));
    if (GetParam() == Special::Link)
        EXPECT_EQ(TempFolder::read(outside.file("target")), QByteArray("precious"));

    // The same folder again: no second warning, straight to the confirmation.
    prompts.messages.clear();
    // Another No, so the special entry is still on disk for the third click below.
    prompts.answerConfirms({false});
    engine.MenuFileDelete_Click();
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(prompts.confirms.size(), 1);

    // Another visit to the folder shows it again.
    main.open(dir.path());
    main.mark(special);
    engine.MenuFileDelete_Click();
    // The list was empty just before, so these come from the last click alone: the warning and one
    // message after it. The vanished file is no longer there when the folder is opened again, and
    // its case brings no message.
    EXPECT_EQ(prompts.messages.size(), GetParam() == Special::Vanished ? 0 : 2);
}

TEST_P(SpecialFileMarked, YesErasesItAndLeavesEverythingElse)
{
    TempFolder outside;
    const QByteArray special = makeSpecial(outside);
    const NativePath plain = file("plain.txt", 30, 'p');
    open();
    main.mark(special);
    if (GetParam() == Special::Vanished)
        ::unlink(dir.file(special).constData());
    prompts.answerMessages({MsgAnswer::Yes});
    // The plain file is not marked and stays, so the folder does not become empty and this is the
    // one confirmation to answer.
    prompts.answerConfirms({true});

    engine.MenuFileDelete_Click();

    EXPECT_EQ(prompts.messages.size(), 1) << "only the warning";
    EXPECT_FALSE(entryExists(dir.file(special)));
    // One that vanished before the run reached it is not counted as erased.
    EXPECT_EQ(engine.run.counters.FilesErased, GetParam() == Special::Vanished ? 0 : 1);
    EXPECT_EQ(TempFolder::read(plain), QByteArray(30, 'p'));
    if (GetParam() == Special::Link)
        EXPECT_EQ(TempFolder::read(outside.file("target")), QByteArray("precious")) << "a link's target stays";
}

std::string specialName(const ::testing::TestParamInfo<Special>& info)
{
    // Indexed by the enumerator's value, so the order has to follow the enum: Link is 2 and gives
    // the third name. A new kind needs its name added at the same place.
    static const char* const names[] = {"Hidden", "ReadOnly", "Link", "Vanished"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileMarked,
                         ::testing::Values(Special::Hidden, Special::ReadOnly, Special::Link, Special::Vanished),
                         specialName);

TEST_F(DeleteCommand, MarkedFileReplacedByALinkLosesOnlyTheLink)
{
    TempFolder outside;
    const NativePath target = outside.write("target.txt", "keep me");
    file("a.txt", 100);
    open();
    mark({"a.txt"});
    // Between listing and erasing the file becomes a link to something the user never chose.
    ::unlink(dir.file("a.txt").constData());
    ASSERT_EQ(::symlink(target.constData(), dir.file("a.txt").constData()), 0);
    // The entry was an ordinary file when marked but is a link by the time of the click, and a
    // link brings the special-files warning, so that needs a Yes before the confirmation.
    prompts.answerMessages({MsgAnswer::Yes});
    prompts.answerConfirms({true});

    engine.MenuFileDelete_Click();

    EXPECT_FALSE(entryExists(dir.file("a.txt")));
    // Overwriting through the link would have changed these bytes, even with the link itself gone.
    EXPECT_EQ(TempFolder::read(target), QByteArray("keep me"));
}

TEST_F(DeleteCommand, NamesEndingInTagTextAreErasedUnderTheirOwnNames)
{
    // Files named like the marked ones without their bracketed ends. If the command cut "    [R,
    // H]" off as a tag, it would erase x instead of the file marked.
    const NativePath x = file("x", 40, 'x');
    const NativePath y = file("y", 40, 'y');
    file("x    [R, H]", 10);
    file("y  [ReadOnly]", 10);
    open();
    mark({"x    [R, H]", "y  [ReadOnly]"});
    prompts.answerConfirms({true});

    engine.MenuFileDelete_Click();

    EXPECT_FALSE(entryExists(dir.file("x    [R, H]")));
    EXPECT_FALSE(entryExists(dir.file("y  [ReadOnly]")));
    EXPECT_EQ(TempFolder::read(x), QByteArray(40, 'x'));
    EXPECT_EQ(TempFolder::read(y), QByteArray(40, 'y'));
}

TEST_F(DeleteCommand, ANameThatIsNotUtf8IsErasedByItsBytes)
{
    // The byte 0xff occurs nowhere in valid UTF-8, so a trip through a QString would not give this
    // name back. "caf.bin" below is what would be left if the two odd bytes were dropped, and it
    // has to survive.
    const QByteArray odd("caf\xe9\xff.bin");
    file(odd, 64);
    const NativePath keep = file("caf.bin", 64, 'k');
    open();
    main.mark(odd);
    prompts.answerConfirms({true});
    engine.MenuFileDelete_Click();
    EXPECT_FALSE(entryExists(dir.file(odd)));
    EXPECT_EQ(TempFolder::read(keep), QByteArray(64, 'k'));
}

// Cancel pressed between two files: the run stops with the count erased so far.
struct CancelCase {
    // The count of erased files at which the press comes, which is also the count expected at the
    // end.
    int erasedBefore;
    const char* message;
};
class CancelBetweenFiles : public DeleteCommand, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelBetweenFiles, StopsWithTheCountErasedSoFar)
{
    for (const char* n : {"1", "2", "3", "4", "5"})
        file(n, 10);
    open();
    mark({"1", "2", "3", "4", "5"});
    prompts.answerConfirms({true});
    // The press arrives while events run between files: the button hides and the flag is set.
    // One file at a time, so that "between files" means after exactly that many.
    engine.eraser.setFilesInFlight(1);
    const int when = GetParam().erasedBefore;
    // Runs before the view's cancel flag is looked at. For 0 the press comes before the first file
    // is erased; for 3 it waits until the counter has reached 3.
    view.beforeCancelCheck = [&] {
        if (engine.run.counters.FilesErased == when) {
            view.cancel = false; // the click: the button hides and the run is asked to stop
            view.cancelHandler();
        }
    };

    engine.MenuFileDelete_Click();

    EXPECT_EQ(engine.run.counters.FilesErased, when);
    // What was not reached is still there under its own entry: a press after 3 of the 5 files
    // leaves 2.
    EXPECT_EQ(listFileNames(dir.path()).size(), 5 - when);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, QString(GetParam().message));
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(prompts.messages[0].title, QString("Deletion Aborted"));
    EXPECT_TRUE(engine.run.cancelRequested());
    EXPECT_FALSE(view.loaded);
    EXPECT_GE(main.refreshes, 1);
    EXPECT_EQ(prompts.confirms.size(), 1) << "no empty-folder question after a cancel";
}

// Zero and three take the plural "files were", one takes the singular "file was".
INSTANTIATE_TEST_SUITE_P(Counts, CancelBetweenFiles,
                         ::testing::Values(CancelCase{0, "Deletion process aborted: 0 files were deleted."},
                                           CancelCase{1, "Deletion process aborted: 1 file was deleted."},
                                           CancelCase{3, "Deletion process aborted: 3 files were deleted."}));

TEST_F(DeleteCommand, CancelDuringAFileFinishesThatFileAndEndsSilently)
{
    // Three blocks of 204800 bytes, so that the press after the first one falls well inside the
    // file, with two blocks still to write.
    file("a", 3 * 204800);
    file("b", 10);
    open();
    mark({"a", "b"});
    prompts.answerConfirms({true});
    // Pressed while the first file's blocks are being written (one file at a time, block by block).
    engine.eraser.setFilesInFlight(1);
    view.onUse = [&] {
        // The byte counter can stand at 204800 through several uses of the view. Testing
        // view.cancel as well makes this a single press, since the first one sets it to false.
        if (engine.run.counters.BytesErased == 204800 && view.cancel) {
            view.cancel = false; // the click: the button hides and the run is asked to stop
            view.cancelHandler();
        }
    };
    engine.MenuFileDelete_Click();
    EXPECT_FALSE(entryExists(dir.file("a"))) << "the file being erased is finished";
    EXPECT_TRUE(entryExists(dir.file("b")));
    EXPECT_EQ(engine.run.counters.FilesErased, 1);
    // A press between files ends with an "aborted" message; one during a file does not, although b
    // was left behind here too.
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(view.loaded);
}

TEST_F(DeleteCommand, SecondDeletionStartedFromAPendingEventIsRefused)
{
    file("a", 10);
    const NativePath b = file("b", 10, 'b');
    open();
    mark({"a"});
    prompts.answerConfirms({true});
    int nested = 0;
    view.onUse = [&] {
        // Only the first use of the view starts the nested commands. The counter goes up before
        // they run, so if they use the view themselves this hook does not start them again.
        if (nested++ == 0) {
            engine.MenuFileDelete_Click();
            engine.MenuFileDeleteAll_Click();
        }
    };
    engine.MenuFileDelete_Click();
    // The one confirmation is the outer run's. Since b stays, the folder is not empty and no
    // removal question adds to the count.
    EXPECT_EQ(prompts.confirms.size(), 1) << "the nested commands asked nothing";
    EXPECT_EQ(TempFolder::read(b), QByteArray(10, 'b')) << "and erased nothing";
}

TEST_F(DeleteCommand, EmptiedFoldersAreOfferedUpTheTreeButNeverAVolumeRoot)
{
    TempFolder top;
    const NativePath deep = top.mkdir("a/b/c");
    const NativePath keep = top.write("keep.txt", "k");
    top.write("a/b/c/last.txt", "x");
    main.open(deep);
    main.mark("last.txt");
    // In order: erase the file, remove c, remove b, keep a. Each folder becomes empty only through
    // the removal before it, so a Yes is what brings up the next question, and the No ends the
    // climb.
    prompts.answerConfirms({true, true, true, false});

    engine.MenuFileDelete_Click();

    ASSERT_EQ(prompts.confirms.size(), 4);
    const QString question =
        "The following folder is empty, and no subfolders exist.  Would you like to remove it now?";
    EXPECT_EQ(prompts.confirms[1].label1, question + "\r\r" + deep.displayText());
    EXPECT_EQ(prompts.confirms[1].label2, QString("Answering \"Yes\" will PERMANENTLY remove the folder."));
    EXPECT_EQ(prompts.confirms[2].label1, question + "\r\r" + NativePath(top.file("a/b/")).displayText());
    EXPECT_EQ(prompts.confirms[3].label1, question + "\r\r" + NativePath(top.file("a/")).displayText());
    EXPECT_FALSE(entryExists(top.file("a/b")));
    EXPECT_TRUE(entryExists(top.file("a")));
    // With b removed and a kept, the list stands in a, the last folder asked about.
    EXPECT_EQ(main.folder, top.file("a/")) << "the list moved to the parent before each removal";
    EXPECT_EQ(TempFolder::read(keep), QByteArray("k"));
}

TEST_F(DeleteCommand, AFolderThatCannotBeRemovedStaysSilentlyAndTheListMovesUp)
{
    const NativePath sub = dir.mkdir("sub");
    dir.write("sub/plain", "p");
    main.open(sub);
    main.mark("plain");
    // A file arrives while the user reads the empty-folder question: the removal fails.
    prompts.onConfirm = [&](const ConfirmRequest& r) {
        if (r.label1.startsWith("The following folder is empty"))
            dir.write("sub/late", "arrived");
    };
    // The first Yes erases the file, the second agrees to remove the folder. By then "late" is in
    // it, and a folder that is not empty cannot be removed.
    prompts.answerConfirms({true, true});
    engine.MenuFileDelete_Click();
    EXPECT_EQ(prompts.confirms.size(), 2);
    EXPECT_TRUE(entryExists(sub));
    EXPECT_EQ(TempFolder::read(dir.file("sub/late")), QByteArray("arrived"));
    // The list has left the folder although the removal failed. The parent still holds sub, so it
    // is not offered and the count stays at two questions.
    EXPECT_EQ(main.folder, dir.path());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// What stays beside the last marked file decides whether the folder is offered as empty: any
// entry that is not a folder keeps it from being empty (a hidden file is a file), as a visible
// subfolder does; a hidden folder does not count as a subfolder.
struct LeftBesideRow {
    const char* name;
    // Runs after the marked file is written and before the folder is opened, so the entry is part
    // of what the window lists.
    std::function<void(const TempFolder& dir)> build; // beside "sub/plain", under "sub/"
    bool offered;
};

std::ostream& operator<<(std::ostream& os, const LeftBesideRow& r)
{
    return os << r.name;
}

class LeftBeside : public DeleteCommand, public ::testing::WithParamInterface<LeftBesideRow> {};

TEST_P(LeftBeside, DecidesTheEmptyFolderQuestion)
{
    const NativePath sub = dir.mkdir("sub");
    dir.write("sub/plain", "p");
    // This file is also the one that a row below gives a second name inside sub.
    dir.write("keep", "keeps the parent from being offered");
    GetParam().build(dir);
    main.open(sub);
    main.mark("plain");
    // The No is used in the rows that offer the folder. It keeps sub in place, so the list is
    // expected to stand there in every row.
    prompts.answerConfirms({true, false});

    engine.MenuFileDelete_Click();

    EXPECT_FALSE(entryExists(dir.file("sub/plain")));
    // The erase confirmation comes in every row; the removal question is the second one where the
    // folder counts as empty.
    ASSERT_EQ(prompts.confirms.size(), GetParam().offered ? 2 : 1);
    if (GetParam().offered)
        EXPECT_EQ(prompts.confirms[1].label1,
                  "The following folder is empty, and no subfolders exist.  Would you like to remove it now?\r\r" +
                      sub.displayText());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(main.folder, sub);
}

// The link points to "plain" beside it, which has just been erased, so it leads nowhere when the
// folder is judged and still counts as an entry. The second name shares its data with a file
// outside sub, yet it too keeps the folder from being empty.
INSTANTIATE_TEST_SUITE_P(
    Table, LeftBeside,
    ::testing::Values(
        LeftBesideRow{"Nothing", [](const TempFolder&) {}, true},
        LeftBesideRow{"AHiddenFolder", [](const TempFolder& d) { d.mkdir("sub/.cache"); }, true},
        LeftBesideRow{"AHiddenFile", [](const TempFolder& d) { d.write("sub/.secret", "s"); }, false},
        LeftBesideRow{"ALink", [](const TempFolder& d) { ::symlink("plain", d.file("sub/.link").constData()); }, false},
        LeftBesideRow{
            "ASecondNameOfAFileElsewhere",
            [](const TempFolder& d) { ::link(d.file("keep").constData(), d.file("sub/other-name").constData()); },
            false},
        LeftBesideRow{"AVisibleSubfolder", [](const TempFolder& d) { d.mkdir("sub/inner"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeleteCommand, AHighlightedFolderIsOpenedFirstAndNothingIsMarkedThere)
{
    const NativePath a = file("a.txt", 10, 'a');
    const NativePath sub = dir.mkdir("sub");
    dir.write("sub/inner.txt", "i");
    open();
    mark({"a.txt"});
    // The click goes into the highlighted folder before it looks at marks. The mark on a.txt
    // belongs to the folder left behind, so the command finds nothing marked and asks about all
    // the files shown.
    main.highlighted = sub;
    prompts.answerConfirms({false});
    engine.MenuFileDelete_Click();
    EXPECT_EQ(main.folder, sub);
    ASSERT_EQ(prompts.confirms.size(), 1);
    EXPECT_TRUE(prompts.confirms[0].label1.startsWith("No files selected.  Delete all the files shown"));
    EXPECT_EQ(TempFolder::read(a), QByteArray(10, 'a'));
}

// "Verify Erase" is read from the settings file when a deletion starts and holds for that run.
struct VerifyRow {
    // The two settings differ in each row, so a run that read the file again after its question
    // would give the other row's result.
    const char* name;
    const char* atStart; // the setting when the deletion starts
    const char* later;   // written while the run asks its question
    bool readBack;
};

std::ostream& operator<<(std::ostream& os, const VerifyRow& r)
{
    return os << r.name;
}

class DeleteCommandVerify : public DeleteCommand, public ::testing::WithParamInterface<VerifyRow> {};

TEST_P(DeleteCommandVerify, TheSettingAtTheStartDecidesTheReadBack)
{
    const VerifyRow& r = GetParam();
    TempFolder settings;
    ASSERT_TRUE(settings.ok());
    // The path is a global that other tests share, so it is put back by hand on the last line.
    // After it is changed the test uses EXPECT and no ASSERT, because a fatal failure would return
    // before that line.
    const QString previousIni = IniPath;
    IniPath = NativePath(settings.file("DRAVIK.INI")).displayText();
    // A fixed value makes the length added to each file predictable, and the byte count below
    // depends on it.
    services().random = [] { return 0.5; }; // lengthening runs of 600
    settings.write("DRAVIK.INI", QByteArray("[General]\r\nVerify Erase=") + r.atStart + "\r\n");
    file("keep.txt", 10); // the folder never becomes empty: no removal question
    file("a.txt", 1000);
    file("b.txt", 234);
    open();
    mark({"a.txt", "b.txt"});
    test::WatchedOps ops;
    // Changes the setting while the confirmation is up, after the command has started and before
    // the first file is erased.
    prompts.onConfirm = [&](const ConfirmRequest&) {
        settings.write("DRAVIK.INI", QByteArray("[General]\r\nVerify Erase=") + r.later + "\r\n");
    };
    prompts.answerConfirms({true});

    engine.MenuFileDelete_Click();

    EXPECT_FALSE(entryExists(dir.file("a.txt")));
    EXPECT_FALSE(entryExists(dir.file("b.txt")));
    // With read-back, 1599 + 833 = 2432 bytes: each file's own length and the 599 bytes added to
    // it. Without it nothing is read at all, so 0 also shows that the erase itself does no
    // reading.
    EXPECT_EQ(ops.bytesRead, r.readBack ? (1000 + 599) + (234 + 599) : 0);
    IniPath = previousIni;
}

INSTANTIATE_TEST_SUITE_P(Table, DeleteCommandVerify,
                         ::testing::Values(VerifyRow{"NoAtTheStartReadsNothingBack", "NO", "YES", false},
                                           VerifyRow{"YesAtTheStartReadsEveryByteBack", "YES", "NO", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
