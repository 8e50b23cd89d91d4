// One planner behind every front end: each case is sent through the window's marked files, its
// whole folder, its trash, and `dravik erase` on paths and on the trash, wherever the case can
// arise there, and must end alike: what was not chosen is never touched, and what the user is
// told matches the disk.
#include "core/Plan.h"
#include "deletion/DeletionEngine.h"
#include "platform/Services.h"
#include "startup/StartupValues.h"
#include "terminal/ScriptErase.h"

#include "CoreApplication.h"
#include "FakeViews.h"
#include "RecordingConsole.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace dravik;
using namespace dravik::test;

namespace {

enum class Front { WindowMarked, WindowFolder, WindowTrash, ScriptPaths, ScriptTrash };

const char* frontName(Front f)
{
    switch (f) {
    case Front::WindowMarked:
        return "WindowMarked";
    case Front::WindowFolder:
        return "WindowFolder";
    case Front::WindowTrash:
        return "WindowTrash";
    case Front::ScriptPaths:
        return "ScriptPaths";
    case Front::ScriptTrash:
        return "ScriptTrash";
    }
    return "?";
}

bool isWindow(Front f)
{
    return f == Front::WindowMarked || f == Front::WindowFolder || f == Front::WindowTrash;
}

bool isTrash(Front f)
{
    return f == Front::WindowTrash || f == Front::ScriptTrash;
}

bool writeFile(const NativePath& path, const QByteArray& data)
{
    FILE* f = std::fopen(path.constData(), "wb");
    if (!f)
        return false;
    const bool ok =
        std::fwrite(data.constData(), 1, static_cast<size_t>(data.size()), f) == static_cast<size_t>(data.size());
    return std::fclose(f) == 0 && ok;
}

// A folder of files chosen through one front end.  For the trash fronts the files lie in a trash
// folder's files/; for the others in a folder of their own.
class Planning : public testing::TestWithParam<Front> {
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(temp.ok());
        AppFolder.clear();
        services().clock = [t = 0.0]() mutable { return t += 0.2; };
        services().sound = {};
        trash = temp.mkdir("Trash");
        folder = isTrash(GetParam()) ? temp.mkdir("Trash/files") : temp.mkdir("chosen");
    }

    NativePath put(const QByteArray& name, const QByteArray& data) const { return temp.write(rel(name), data); }
    QByteArray rel(const QByteArray& name) const
    {
        return (isTrash(GetParam()) ? QByteArray("Trash/files/") : QByteArray("chosen/")) + name;
    }

    // Runs the front end on everything in the folder (the names given, for the marked files and
    // the paths), answering the window's questions through prompts.
    void run(const QList<QByteArray>& names)
    {
        const Front f = GetParam();
        if (isWindow(f)) {
            FakeMainWindow main(temp.path());
            DeletionEngine engine(main, view);
            engine.trashFolders = [this] { return QList<NativePath>{trash}; };
            if (f == Front::WindowMarked) {
                main.open(folder);
                for (const QByteArray& n : names)
                    main.mark(n);
                beforeQuestion();
                engine.MenuFileDelete_Click();
            } else if (f == Front::WindowFolder) {
                main.open(folder);
                beforeQuestion();
                engine.MenuFileDelete_Click();
            } else {
                beforeQuestion();
                engine.EraseTrash();
            }
            records = engine.eraser.run().records();
            return;
        }
        QList<NativePath> paths;
        for (const QByteArray& n : names)
            paths.append(folder / n);
        EraseOptions o = erasing(paths);
        o.trash = f == Front::ScriptTrash;
        ScriptErase erase(o, console.console);
        erase.trashFolders = [this] { return QList<NativePath>{trash}; };
        beforeQuestion();
        status = erase.run();
        records = erase.records();
    }

    // The record of a file chosen under this name.
    ItemRecord recordOf(const QByteArray& name) const
    {
        const NativePath path = folder / name;
        for (const ItemRecord& r : records)
            if (r.path == path)
                return r;
        ADD_FAILURE() << "no record of " << name.constData();
        return {};
    }

    std::function<void()> beforeQuestion = [] {};
    ServicesOverride servicesScope;
    TempFolder temp;
    NativePath trash, folder;
    ScriptedPrompts prompts;
    FakeProgressView view;
    RecordingConsole console;
    QList<ItemRecord> records;
    int status = -1;
    std::unique_ptr<WatchedOps> cleanup; // goes before the services are put back
};

// A name with nothing under it at the look, given a new file before the erase: the new file was
// never chosen and is never touched, and the name is said to have been gone.
class MissingAtTheLook : public Planning {};

TEST_P(MissingAtTheLook, AndRefilledLaterIsNeverTouched)
{
    const NativePath f1 = put("f1", "chosen one");
    put("f2", "chosen two");
    const NativePath moved = temp.file("moved");
    prompts.answerMessages({MsgAnswer::Yes}); // any special-files warning
    prompts.answerConfirms({true});
    bool refilled = false;
    const auto refill = [&] {
        if (!refilled && !entryExists(f1)) {
            refilled = true;
            ASSERT_TRUE(writeFile(f1, "NOT CHOSEN"));
        }
    };
    if (GetParam() == Front::WindowMarked) {
        // Marked while it was there, moved away before Del, refilled while the question is open.
        beforeQuestion = [&] { ASSERT_EQ(::rename(f1.constData(), moved.constData()), 0); };
        prompts.onConfirm = [&](const ConfirmRequest&) { refill(); };
    } else {
        // Named while it was not there; refilled right after the look.
        ASSERT_EQ(::rename(f1.constData(), moved.constData()), 0);
        WatchedOps* ops = new WatchedOps;
        cleanup.reset(ops);
        ops->onInspect = [&](int dirfd, const NativePath& path) {
            if (dirfd != AT_FDCWD && path == folder / QByteArray("f2"))
                refill();
        };
    }
    run({"f1", "f2"});

    EXPECT_TRUE(refilled);
    EXPECT_EQ(TempFolder::read(f1), QByteArray("NOT CHOSEN"));
    EXPECT_EQ(TempFolder::read(moved), QByteArray("chosen one")) << "what moved away is not followed";
    EXPECT_FALSE(entryExists(folder / QByteArray("f2")));
    const ItemRecord r = recordOf("f1");
    EXPECT_NE(r.state, ItemState::Erased);
    if (GetParam() == Front::WindowMarked)
        EXPECT_EQ(r.state, ItemState::Gone) << r.reason.toStdString();
    else
        EXPECT_TRUE(r.refused) << r.reason.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fronts, MissingAtTheLook, testing::Values(Front::WindowMarked, Front::ScriptPaths),
                         [](const auto& info) { return std::string(frontName(info.param)); });

// The retry question is asked for a file that cannot be opened; while it is open, the name is
// given to another file.  Yes acts on the file chosen, never on the newcomer.
class SwapDuringTheRetry : public Planning {};

TEST_P(SwapDuringTheRetry, YesLeavesTheNewFileAlone)
{
    const NativePath b = put("b", "chosen b");
    put("a", "chosen a");
    const NativePath moved = temp.file("moved");
    WatchedOps ops;
    int opens = 0;
    ops.onOpen = [&](const NativePath& path) { return !(path == b && opens++ == 0); };
    prompts.answerMessages({MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes});
    prompts.answerConfirms({true, true, true});
    bool swapped = false;
    prompts.onMessage = [&](const MessageRequest& m) {
        if (m.title == QStringLiteral("Unable to Delete File") && !swapped) {
            swapped = true;
            ASSERT_EQ(::rename(b.constData(), moved.constData()), 0);
            ASSERT_TRUE(writeFile(b, "NEWCOMER"));
        }
    };
    run({"a", "b"});

    ASSERT_TRUE(swapped) << "no retry question";
    EXPECT_EQ(TempFolder::read(b), QByteArray("NEWCOMER"));
    EXPECT_EQ(TempFolder::read(moved), QByteArray("chosen b"));
    EXPECT_FALSE(entryExists(folder / QByteArray("a")));
    const ItemRecord r = recordOf("b");
    EXPECT_EQ(r.state, ItemState::NotTouched);
    EXPECT_TRUE(r.changed) << r.reason.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fronts, SwapDuringTheRetry,
                         testing::Values(Front::WindowMarked, Front::WindowFolder, Front::WindowTrash),
                         [](const auto& info) { return std::string(frontName(info.param)); });

// Six files in flight together; the third cannot be opened.  Its question comes before any
// later file is touched, and Cancel there leaves them all as they were.
class CancelAtTheRetry : public Planning {};

TEST_P(CancelAtTheRetry, LeavesEveryLaterFileAsItWas)
{
    const QByteArray data(2 * 1024 * 1024, 'x');
    QList<QByteArray> names;
    for (const char* n : {"f1", "f2", "f3", "f4", "f5", "f6"}) {
        put(n, data);
        names.append(n);
    }
    const NativePath third = folder / QByteArray("f3");
    WatchedOps ops;
    ops.onOpen = [&](const NativePath& path) { return path != third; };
    QList<NativePath> openedAtQuestion;
    prompts.answerMessages({MsgAnswer::Yes, MsgAnswer::Cancel});
    prompts.answerConfirms({true, true});
    prompts.onMessage = [&](const MessageRequest& m) {
        if (m.title == QStringLiteral("Unable to Delete File"))
            openedAtQuestion = ops.opened;
    };
    run(names);

    EXPECT_FALSE(entryExists(folder / QByteArray("f1")));
    EXPECT_FALSE(entryExists(folder / QByteArray("f2")));
    for (const char* n : {"f3", "f4", "f5", "f6"})
        EXPECT_EQ(TempFolder::read(folder / QByteArray(n)), data) << n << " was touched";
    for (const char* n : {"f4", "f5", "f6"})
        EXPECT_FALSE(openedAtQuestion.contains(folder / QByteArray(n))) << n << " was opened before the question";
    if (GetParam() != Front::WindowFolder) {
        for (const char* n : {"f4", "f5", "f6"})
            EXPECT_EQ(recordOf(n).notReached, true) << n;
    } else {
        // The folder says how much of it went, never that it is as it was.
        bool told = false;
        for (const ItemRecord& r : records) {
            if (r.folder && r.path == folder.withSlash()) {
                told = true;
                EXPECT_EQ(r.state, ItemState::PartlyErased);
                EXPECT_EQ(r.filesErased, 2);
                EXPECT_FALSE(r.reason.contains(QStringLiteral("as it was"))) << r.reason.toStdString();
            }
        }
        EXPECT_TRUE(told);
    }
}

INSTANTIATE_TEST_SUITE_P(Fronts, CancelAtTheRetry,
                         testing::Values(Front::WindowMarked, Front::WindowFolder, Front::WindowTrash),
                         [](const auto& info) { return std::string(frontName(info.param)); });

// A trash folder swapped for a link to another folder: nothing behind the link is erased.
class TrashAsALink : public Planning {};

TEST_P(TrashAsALink, IsNotFollowed)
{
    const NativePath elsewhere = temp.mkdir("elsewhere");
    const NativePath keep = temp.write("elsewhere/files/keep.txt", "not in any trash");
    temp.write("elsewhere/info/keep.txt.trashinfo", "[Trash Info]\nPath=/x\n");
    ASSERT_EQ(::rename(trash.withoutSlash().constData(), temp.file("Trash.old").constData()), 0);
    ASSERT_EQ(::symlink(elsewhere.withoutSlash().constData(), trash.withoutSlash().constData()), 0);
    prompts.answerMessages({MsgAnswer::Ok});
    prompts.answerConfirms({true});
    run({});
    EXPECT_EQ(TempFolder::read(keep), QByteArray("not in any trash"));
    EXPECT_TRUE(prompts.confirms.isEmpty()) << "a question about a trash that is not there";
    for (const ItemRecord& r : records)
        EXPECT_NE(r.state, ItemState::Erased) << r.path.bytes().constData();
}

INSTANTIATE_TEST_SUITE_P(Fronts, TrashAsALink, testing::Values(Front::WindowTrash, Front::ScriptTrash),
                         [](const auto& info) { return std::string(frontName(info.param)); });

// The trash folder swapped for a link and back, over and over, while the trash is erased: what
// lies behind the link is never erased, whichever moment the swap hits.
TEST(TrashSwappedInALoop, NeverErasesBehindTheLink)
{
    ensureCoreApplication();
    TempFolder temp;
    const NativePath trash = temp.file("Trash");
    const NativePath real = temp.file("Trash.real");
    const NativePath link = temp.file("Trash.link");
    const NativePath victim = temp.mkdir("victim");
    ASSERT_EQ(::symlink(victim.withoutSlash().constData(), link.constData()), 0);
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 5; ++i) {
            temp.write("victim/files/v" + QByteArray::number(i), "VICTIM");
            temp.write("Trash.real/files/t" + QByteArray::number(round) + "-" + QByteArray::number(i), "trash");
        }
        ASSERT_EQ(::rename(real.constData(), trash.constData()), 0);
        std::atomic_bool stop = false;
        std::thread swapper([&] {
            bool isLink = false;
            while (!stop) {
                // Exchanges the real folder and the link under the trash's name.
                if (isLink) {
                    ::rename(trash.constData(), link.constData());
                    ::rename(real.constData(), trash.constData());
                } else {
                    ::rename(trash.constData(), real.constData());
                    ::rename(link.constData(), trash.constData());
                }
                isLink = !isLink;
            }
        });
        RecordingConsole console;
        EraseOptions o = erasing({});
        o.trash = true;
        ScriptErase erase(o, console.console);
        erase.trashFolders = [&] { return QList<NativePath>{trash}; };
        erase.run();
        stop = true;
        swapper.join();
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(TempFolder::read(victim / ("files/v" + QByteArray::number(i))), QByteArray("VICTIM"))
                << "round " << round;
        // The real trash back under its own name for the next round.
        struct stat st {};
        if (::lstat(trash.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
            ASSERT_EQ(::rename(trash.constData(), link.constData()), 0);
        } else {
            ASSERT_EQ(::rename(trash.constData(), real.constData()), 0);
        }
        if (!entryExists(link))
            ASSERT_EQ(::symlink(victim.withoutSlash().constData(), link.constData()), 0);
    }
}

// Two names of one file, both named: the data goes once and the summary counts one file; with a
// third name left out, both names go and the summary counts the data of one file kept.
TEST(NamesOfOneFile, AreOneFileInTheSummary)
{
    ensureCoreApplication();
    TempFolder temp;
    const NativePath a = temp.write("a", "shared data");
    const NativePath b = temp.file("b");
    ASSERT_EQ(::link(a.constData(), b.constData()), 0);
    RecordingConsole all;
    EraseOptions o = erasing({a, b});
    o.verbose = true;
    EXPECT_EQ(ScriptErase(o, all.console).run(), ExitAllErased) << all.err.toStdString();
    EXPECT_TRUE(all.out.contains(QStringLiteral("Erased 1 file (11 B)."))) << all.out.toStdString();

    const NativePath c = temp.write("c", "kept data");
    const NativePath d = temp.file("d");
    const NativePath outside = temp.file("outside");
    ASSERT_EQ(::link(c.constData(), d.constData()), 0);
    ASSERT_EQ(::link(c.constData(), outside.constData()), 0);
    RecordingConsole some;
    EXPECT_EQ(ScriptErase(erasing({c, d}), some.console).run(), ExitSomethingLeft);
    EXPECT_FALSE(entryExists(c));
    EXPECT_FALSE(entryExists(d));
    EXPECT_EQ(TempFolder::read(outside), QByteArray("kept data"));
    EXPECT_TRUE(some.err.contains(QStringLiteral("left: the data of 1 file kept by names that were not chosen")))
        << some.err.toStdString();
    EXPECT_FALSE(some.err.contains(QStringLiteral("is still there"))) << some.err.toStdString();
}

// The window keeps one run for every deletion.  A file with a name outside the choice, chosen
// by its other name, asked about and answered No, then chosen again and answered Yes: its data
// must stay, as the second choice holds one of its two names, not both.
class ChosenAgainAfterNo : public Planning {};

TEST_P(ChosenAgainAfterNo, KeepsTheDataOfTheNameNotChosen)
{
    const NativePath shared = put("shared", "kept data");
    const NativePath outside = temp.file("outside");
    ASSERT_EQ(::link(shared.constData(), outside.constData()), 0);
    put("other", "chosen data");

    FakeMainWindow main(temp.path());
    DeletionEngine engine(main, view);
    main.open(folder);
    if (GetParam() == Front::WindowMarked) {
        main.mark("shared");
        main.mark("other");
    }
    for (const bool yes : {false, true}) {
        prompts.answerMessages({MsgAnswer::Yes, MsgAnswer::Yes}); // any special-files warning
        prompts.answerConfirms({yes});
        engine.MenuFileDelete_Click();
        EXPECT_EQ(TempFolder::read(outside), QByteArray("kept data")) << (yes ? "after Yes" : "after No");
    }
    EXPECT_FALSE(entryExists(shared));
    EXPECT_FALSE(entryExists(folder / QByteArray("other")));
}

INSTANTIATE_TEST_SUITE_P(Fronts, ChosenAgainAfterNo, testing::Values(Front::WindowMarked, Front::WindowFolder),
                         [](const auto& info) { return std::string(frontName(info.param)); });

// The planner itself: what each kind of choice pins, refuses and counts.
TEST(Planner, PathsArePinnedRefusedAndCounted)
{
    ensureCoreApplication();
    TempFolder temp;
    const NativePath a = temp.write("a", "12345");
    const NativePath tree = temp.mkdir("tree");
    temp.write("tree/x", "123");
    temp.write("tree/sub/y", "1234567");
    ASSERT_EQ(::symlink("a", temp.file("link").constData()), 0);
    const NativePath missing = temp.file("missing");

    Plan plan = planPaths({a, tree, temp.file("link"), missing, temp.file("."), a}, true);
    ASSERT_EQ(plan.items.size(), 3) << "the same file named twice is one item";
    EXPECT_EQ(plan.items[0].path, a);
    EXPECT_FALSE(plan.items[0].tree);
    EXPECT_EQ(plan.items[1].path, tree.withSlash());
    EXPECT_TRUE(plan.items[1].tree);
    EXPECT_TRUE(plan.items[2].info.isSymlink) << "a link named is the link, never its target";
    ASSERT_EQ(plan.ended.size(), 2);
    EXPECT_TRUE(plan.ended[0].refused);
    EXPECT_TRUE(plan.ended[1].refused);
    for (const PlanItem& item : plan.items)
        EXPECT_TRUE(item.parent && item.parent->isOpen()) << "held open from the look on";

    DeletionCounters counters;
    EraseRun run(counters);
    countPlan(plan, run);
    EXPECT_EQ(plan.counts.files, 4); // a, x, y and the link
    EXPECT_EQ(plan.counts.bytes, 5 + 3 + 7);
    EXPECT_EQ(plan.counts.trees, 1);
    EXPECT_EQ(plan.counts.subfolders, 1);

    // Without --recursive a folder is refused.
    const Plan flat = planPaths({tree}, false);
    EXPECT_TRUE(flat.items.isEmpty());
    ASSERT_EQ(flat.ended.size(), 1);
    EXPECT_TRUE(flat.ended[0].reason.contains(QStringLiteral("--recursive")));
}

TEST(Planner, MarkedNamesKeepTheFileTheListSaw)
{
    TempFolder temp;
    const NativePath a = temp.write("a", "listed");
    const quint64 listed = statEntry(a).inode;
    ASSERT_EQ(::rename(a.constData(), temp.file("a.old").constData()), 0);
    temp.write("a", "put in its place");
    auto dir = std::make_shared<const FolderHandle>(openFolderNoFollow(temp.path()));
    const Plan plan = planMarked(dir, {{"a", listed}, {"nothing-here", 0}});
    ASSERT_EQ(plan.items.size(), 1);
    EXPECT_EQ(plan.items[0].info.inode, listed) << "pinned to the file that was listed";
    ASSERT_EQ(plan.ended.size(), 1);
    EXPECT_EQ(plan.ended[0].state, ItemState::Gone);

    // Erased through that pin, the file in its place is not touched.
    DeletionCounters counters;
    EraseRun run(counters, 1);
    EXPECT_TRUE(run.startItem(plan.items[0]));
    EXPECT_EQ(TempFolder::read(temp.file("a")), QByteArray("put in its place"));
    EXPECT_EQ(TempFolder::read(temp.file("a.old")), QByteArray("listed"));
    ASSERT_EQ(run.records().size(), 1);
    EXPECT_TRUE(run.records()[0].changed);
}

} // namespace
