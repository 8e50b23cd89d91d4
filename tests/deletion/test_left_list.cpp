// Nothing left unsaid at the end of a run: every way a chosen file can be left (No or Cancel at the
// retry question, a failed read-back, a cancelled tree, other names sharing the data, another file
// system mounted in the tree) ends with one list of the items and their reasons, after the run's
// messages, and the same lines in the log.
#include "deletion/DeletionEngine.h"
#include "platform/Services.h"
#include "startup/StartupValues.h"

#include "CoreApplication.h"
#include "FakeViews.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "folder_test_kit.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <fcntl.h>
#include <functional>
#include <unistd.h>

using namespace dravik;
using namespace dravik::test;

namespace {

// The warnings of the erase category while a case runs.
QStringList& eraseLog()
{
    // A message handler is a plain function pointer and can't capture anything, so handler and
    // tests share this one list. It outlives each case and has to be cleared before a run.
    static QStringList lines;
    return lines;
}

// While installed it takes the place of the previous handler, so messages of other categories or
// severities are dropped rather than printed.
void keepEraseLines(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The category may be null, so it is tested first. Wrapping it in QByteArray compares the
    // text; two bare char pointers would compare addresses.
    if (type == QtWarningMsg && context.category && QByteArray(context.category) == "dravik.erase")
        eraseLog().append(text);
}

struct Expected {
    const char* path;   // relative to the folder of the case; a folder's ends with "/"
    const char* reason; // the start of the reason
};

// Members are destroyed in reverse order of declaration, which is what takes the mount, declared
// last, down ahead of both folders. A new member that holds something inside the folders belongs
// below them.
struct Fixture {
    TempFolder dir;     // the folder the main window shows
    TempFolder outside; // what the case must not touch
    WatchedOps ops;
    ScriptedPrompts prompts;
    FakeProgressView view;
    std::function<void()> pressCancelBetweenFiles;
    std::unique_ptr<TmpfsMount> mount; // undone before the folders go
};

// Filled by position. The last two fields have defaults, so most cases stop at the names that must
// be gone, while a case that sets filesInFlight has to write out kept first, if only as {}.
struct LeftCase {
    const char* name;
    // Makes the files, marks them (or not), scripts the answers and the faults.  False: skip.
    std::function<bool(Fixture&, FakeMainWindow&)> prepare;
    // Compared index by index with the list shown, so the order counts as well as the content.
    // Empty means that no list may appear at all.
    QList<Expected> left;
    QStringList gone;                                     // relative paths that must be gone afterwards
    QList<std::pair<const char*, const char*>> kept = {}; // relative paths and what they still hold
    // The cases whose faults and cancels count on the order of the files' steps erase one file
    // at a time: with many in flight, the files after a cancel may already be on their way.
    int filesInFlight = DefaultFilesInFlight;
};

class LeftList : public testing::TestWithParam<LeftCase> {
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }
};

// The case builds its files and faults on a fresh fixture, the engine runs once with the log
// captured, and then the folder, the list and the log are each checked against the case.
TEST_P(LeftList, EndsWithEveryItemAndItsReasonInTheListAndTheLog)
{
    const LeftCase& c = GetParam();
    // Declared before the fixture and the engine, so it is destroyed after them and the replaced
    // clock and sound stay in force for their whole life.
    ServicesOverride scope;
    // Each reading moves the time on by 0.2 s: 0.2, 0.4, 0.6 and so on. A wait measured on this
    // clock ends after a few readings and takes no real time.
    services().clock = [t = 0.0]() mutable { return t += 0.2; };
    services().sound = {};
    AppFolder.clear();
    Fixture f;
    ASSERT_TRUE(f.dir.ok() && f.outside.ok());
    FakeMainWindow main(f.dir.path());
    DeletionEngine engine(main, f.view);
    engine.eraser.setFilesInFlight(c.filesInFlight);
    // Set before prepare runs. The flush hooks reach it through the fixture when they fire, in the
    // middle of the run, and the press takes effect at the view's next check for a cancel.
    f.pressCancelBetweenFiles = [&f] { f.view.pressCancelAtNextCheck(); };
    // The mount case is the one that can return false; every other prepare ends in true.
    if (!c.prepare(f, main))
        GTEST_SKIP() << "this machine cannot build the case (mounting needs root)";

    // Cleared after prepare, so neither an earlier case nor the preparation can supply a line that
    // the checks below look for.
    eraseLog().clear();
    // Installed around the run alone and put back before the first expectation, so the checks run
    // with normal message output.
    const QtMessageHandler previous = qInstallMessageHandler(keepEraseLines);
    engine.MenuFileDelete_Click();
    qInstallMessageHandler(previous);

    for (const QString& g : c.gone)
        EXPECT_FALSE(entryExists(f.dir.file(g.toUtf8()))) << g.toStdString();
    for (const auto& [path, contents] : c.kept)
        EXPECT_EQ(TempFolder::read(f.dir.file(path)), QByteArray(contents)) << path;
    // A clean run has to stop here: the checks below take the first list, which doesn't exist in
    // that case.
    if (c.left.isEmpty()) {
        EXPECT_TRUE(f.prompts.leftLists.isEmpty());
        return;
    }
    // Has to be an ASSERT, because first() on an empty list is not allowed. A second list would
    // fail here too.
    ASSERT_EQ(f.prompts.leftLists.size(), 1) << "the list comes once, at the end";
    const LeftListRequest& list = f.prompts.leftLists.first();
    EXPECT_EQ(list.title, QStringLiteral("Not Everything Was Erased"));
    EXPECT_EQ(list.intro, QStringLiteral("These were chosen but not erased:"));
    // After every message of the run.
    EXPECT_EQ(f.prompts.messagesBeforeLeft.first(), f.prompts.messages.size());
    // Stops the case on a different count, so the loop can index both lists safely. It also
    // catches items listed beyond the expected ones.
    ASSERT_EQ(list.items.size(), c.left.size());
    for (qsizetype i = 0; i < c.left.size(); ++i) {
        // List and log show the display form of the path. A folder's trailing slash is part of the
        // text compared.
        const QString path = f.dir.file(c.left[i].path).displayText();
        EXPECT_EQ(list.items[i].path, path);
        // Just the start is fixed here, so the wording after it may vary. The log line below must
        // still carry the whole reason exactly as the list shows it.
        EXPECT_TRUE(list.items[i].reason.startsWith(QLatin1String(c.left[i].reason)))
            << list.items[i].reason.toStdString();
        EXPECT_TRUE(eraseLog().contains(QStringLiteral("left: ") + path + QStringLiteral(" - ") + list.items[i].reason))
            << "not in the log: " << path.toStdString() << "\n"
            << eraseLog().join('\n').toStdString();
    }
}

// Its constant true lets a prepare function end with this call, since true means that the case
// could be built.
bool markAll(FakeMainWindow& main, Fixture& f, std::initializer_list<const char*> names)
{
    main.open(f.dir.path());
    for (const char* n : names)
        main.mark(n);
    return true;
}

// The lambda at the end names each test after its case. GoogleTest needs these names to be unique
// and made of letters and digits, so no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    WaysToBeLeft, LeftList,
    testing::Values(
        LeftCase{"ACleanRunShowsNoList",
                 [](Fixture& f, FakeMainWindow& main) {
                     f.dir.write("a", "aaa");
                     f.prompts.answerConfirms({true});
                     return markAll(main, f, {"a"});
                 },
                 {},
                 {"a"}},
        LeftCase{"NoAtTheRetryQuestionLeavesTheFileWithTheSystemsReason",
                 [](Fixture& f, FakeMainWindow& main) {
                     f.dir.write("a", "aaa");
                     f.dir.write("b", "bbb");
                     // The error that a refused operation reports. Its system text, "Permission
                     // denied", is what the expected reason starts with.
                     f.ops.failError = EACCES;
                     // Returning false refuses the open. The slash in "/a" ties the match to the
                     // whole file name, so "b" opens normally and is erased after the No.
                     f.ops.onOpen = [](const NativePath& p) { return !p.bytes().endsWith("/a"); };
                     f.prompts.answerConfirms({true});
                     f.prompts.answerMessages({MsgAnswer::No});
                     return markAll(main, f, {"a", "b"});
                 },
                 {{"a", "Permission denied"}},
                 {"b"}},
        LeftCase{"CancelAtTheRetryQuestionLeavesTheFileAndTheMarkedFilesNotReached",
                 [](Fixture& f, FakeMainWindow& main) {
                     f.dir.write("a", "aaa");
                     f.dir.write("b", "bbb");
                     // Written but left unmarked in the call below. It must not turn up among the
                     // items, although the cancel leaves it in place like "d".
                     f.dir.write("c", "ccc");
                     f.dir.write("d", "ddd");
                     f.ops.failError = EACCES;
                     f.ops.onOpen = [](const NativePath& p) { return !p.bytes().endsWith("/b"); };
                     f.prompts.answerConfirms({true});
                     f.prompts.answerMessages({MsgAnswer::Cancel});
                     return markAll(main, f, {"a", "b", "d"});
                 },
                 {{"b", "Permission denied"}, {"d", "Not erased: the run was cancelled before it was reached."}},
                 {"a"},
                 {},
                 1},
        LeftCase{"AFailedReadBackLeavesTheFileWithWhatWasFound",
                 [](Fixture& f, FakeMainWindow& main) {
                     f.dir.write("a", "aaa");
                     // Spoils the first byte of whatever was read. The final content is spaces, as
                     // the last test of this file shows, so an 'a' can't match. A read that
                     // returned nothing has no first byte to change.
                     f.ops.onRead = [](qint64, char* data, qint64 count) {
                         if (count > 0)
                             data[0] = 'a';
                     };
                     f.prompts.answerConfirms({true});
                     f.prompts.answerMessages({MsgAnswer::No});
                     return markAll(main, f, {"a"});
                 },
                 {{"a", "The data read back from the disk is not what was written."}},
                 {}},
        LeftCase{"ARenameRefusedWhenTheFolderIsDoneIsAskedAboutThen",
                 [](Fixture& f, FakeMainWindow& main) {
                     f.dir.write("a", "aaa");
                     f.dir.write("b", "bbb");
                     f.ops.failError = EACCES;
                     // Refuses to rename "a" away from its own name while its data can still be
                     // overwritten, which is why the reason speaks of the data and the name
                     // separately.
                     f.ops.onRename = [](const NativePath& from, const NativePath&) {
                         return !from.bytes().endsWith("/a");
                     };
                     f.prompts.answerConfirms({true});
                     f.prompts.answerMessages({MsgAnswer::No});
                     return markAll(main, f, {"a", "b"});
                 },
                 {{"a", "Data overwritten, name kept: Permission denied"}},
                 {"b"}},
        LeftCase{"ANameGivenToAnotherFileAfterTheOverwriteIsNotTakenFromIt",
                 [](Fixture& f, FakeMainWindow& main) {
                     f.dir.write("a", "aaa");
                     f.dir.write("b", "bbb");
                     // After a's data is written and before the folder is done, a new file takes its name.
                     f.ops.onFlush = [&f, n = 0]() mutable {
                         // The counter lives in the mutable lambda: flush 1 passes, flush 2 makes
                         // the swap, later ones pass. With one file in flight the second flush
                         // falls at the same step in every run.
                         if (++n == 2) {
                             ::rename(f.dir.file("a").constData(), f.outside.file("old-a").constData());
                             // The old file has just been moved out, so this creates a separate
                             // file under the freed name. Its content must survive the run, which
                             // the kept entry checks.
                             f.dir.write("a", "NEW FILE");
                         }
                         return true;
                     };
                     f.prompts.answerConfirms({true});
                     f.prompts.answerMessages({MsgAnswer::No});
                     return markAll(main, f, {"a", "b"});
                 },
                 {{"a", "Data overwritten, name kept: After it was overwritten, its name was given to another file"}},
                 {"b"},
                 {{"a", "NEW FILE"}},
                 1},
        LeftCase{"CancelBetweenFilesOfMarkedFilesLeavesThoseNotReached",
                 [](Fixture& f, FakeMainWindow& main) {
                     f.dir.write("a", "aaa");
                     f.dir.write("b", "bbb");
                     f.ops.onFlush = [&f, n = 0]() mutable {
                         // Pressed during the first flush, while "a" is in work. That file is
                         // still finished and goes; "b" is the one not reached.
                         if (++n == 1)
                             f.pressCancelBetweenFiles();
                         return true;
                     };
                     f.prompts.answerConfirms({true});
                     return markAll(main, f, {"a", "b"});
                 },
                 {{"b", "Not erased: the run was cancelled"}},
                 {"a"},
                 {},
                 1},
        LeftCase{"ACancelledTreeLeavesTheRestOfItsFolder",
                 [](Fixture& f, FakeMainWindow& main) {
                     f.dir.write("tree/a", "aaa");
                     f.dir.write("tree/b", "bbb");
                     f.dir.write("tree/c", "ccc");
                     f.ops.onFlush = [&f, n = 0]() mutable {
                         if (++n == 1)
                             f.pressCancelBetweenFiles();
                         return true;
                     };
                     f.prompts.answerConfirms({true});
                     // Nothing is marked, so the open folder itself is what gets erased. After the
                     // cancel it is listed as one item instead of one for each file left in it.
                     main.open(f.dir.file("tree/"));
                     return true;
                 },
                 {{"tree/", "The run was cancelled before everything in this folder was erased"}},
                 {"tree/a"},
                 {},
                 1},
        LeftCase{"AFileWithOtherHardLinksLosesItsNameButNotItsData",
                 [](Fixture& f, FakeMainWindow& main) {
                     // The data's first name lies outside the chosen folder. The link below adds
                     // the second one, and that is the name marked.
                     const NativePath other = f.outside.write("other", "SHARED");
                     ::link(other.constData(), f.dir.file("shared").constData());
                     f.prompts.answerMessages({MsgAnswer::Yes}); // the special-files warning
                     f.prompts.answerConfirms({true});
                     return markAll(main, f, {"shared"});
                 },
                 {{"shared", "Name removed: Its data is kept by another name that was not chosen."}},
                 {"shared"}},
        LeftCase{"AnotherFileSystemMountedInTheTreeIsLeftAsItIs",
                 [](Fixture& f, FakeMainWindow& main) {
                     f.dir.write("tree/a", "aaa");
                     // Mounted inside the tree to be erased, so the run meets a second file system
                     // on its way down. The mount point must be listed while "tree/a" beside it
                     // goes.
                     f.mount = std::make_unique<TmpfsMount>(f.dir.file("tree/mnt"));
                     if (!f.mount->ok())
                         return false;
                     f.prompts.answerMessages({MsgAnswer::Yes}); // the special-files warning (a mount point)
                     f.prompts.answerConfirms({true, true});
                     main.open(f.dir.file("tree/"));
                     return true;
                 },
                 {{"tree/mnt/", "It is another mounted file system"}},
                 {"tree/a"}}),
    [](const testing::TestParamInfo<LeftCase>& info) { return std::string(info.param.name); });

// The contents are checked through a descriptor opened before the run, since afterwards no name is
// left to open. An open descriptor keeps a file's data readable even when its last name is gone.
TEST(LeftListOfSharedData, EveryNameOfOneFileMarkedLeavesNoItemItsDataIsOverwrittenThroughTheLast)
{
    ensureCoreApplication();
    ServicesOverride scope;
    services().clock = [t = 0.0]() mutable { return t += 0.2; };
    services().sound = {};
    AppFolder.clear();
    Fixture f;
    ASSERT_TRUE(f.dir.ok());
    const NativePath a = f.dir.write("a", "data of three names");
    ASSERT_EQ(::link(a.constData(), f.dir.file("b").constData()), 0);
    ASSERT_EQ(::link(a.constData(), f.dir.file("c").constData()), 0);
    const int data = ::open(a.constData(), O_RDONLY | O_CLOEXEC); // the file itself, whatever its names
    ASSERT_GE(data, 0);
    FakeMainWindow main(f.dir.path());
    DeletionEngine engine(main, f.view);
    // One at a time: "a" and "b" go as names while "c" still shares the data, then "c" is the last.
    engine.eraser.setFilesInFlight(1);
    f.prompts.answerMessages({MsgAnswer::Yes}); // the special-files warning
    f.prompts.answerConfirms({true});
    markAll(main, f, {"a", "b", "c"});
    engine.MenuFileDelete_Click();

    char seen[64] = {};
    const ssize_t n = ::pread(data, seen, sizeof seen, 0);
    ::close(data);
    // The original text is 19 bytes long, so the file must have grown past it. A failed read gives
    // -1 and stops here too, before n is used as a length.
    ASSERT_GT(n, 19);
    // Every byte read, the first 19 and those added after them, must be a space, so nothing of the
    // original text remains.
    EXPECT_EQ(QByteArray(seen, static_cast<qsizetype>(n)), QByteArray(n, ' '));
    for (const char* name : {"a", "b", "c"})
        EXPECT_FALSE(entryExists(f.dir.file(name))) << name;
    EXPECT_TRUE(f.prompts.leftLists.isEmpty())
        << "listed as left: " << f.prompts.leftLists.value(0).items.value(0).path.toStdString();
}

} // namespace
