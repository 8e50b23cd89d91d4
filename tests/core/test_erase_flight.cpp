// Several files in flight at once: a failure in the middle of a batch, Cancel while files are in
// flight, folders removed only after their files, and the script mode with files in flight.
#include "deletion/DeletionEngine.h"
#include "platform/Services.h"
#include "terminal/ScriptErase.h"

#include "CoreApplication.h"
#include "FakeViews.h"
#include "RecordingConsole.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

using namespace dravik;
using namespace dravik::test;

namespace {

QByteArray content(int i)
{
    return QByteArray(3000 + 17 * i, static_cast<char>('a' + i % 26));
}

class Flight : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.ok());
        // The progress window's closing pauses pass at once.
        services().clock = [this] { return now += 0.2; };
        services().sound = {};
        main = std::make_unique<FakeMainWindow>(dir.path());
        engine = std::make_unique<DeletionEngine>(*main, view);
        engine->eraser.setFilesInFlight(4);
        // Files begun together really are in flight together, whatever the disk.
        ops.awaitOverlap = 2;
    }

    // Files f01 .. fNN of different lengths, all marked in the open folder.
    void markFiles(int count)
    {
        for (int i = 1; i <= count; ++i) {
            const QByteArray name = QByteArray("f") + QByteArray::number(i).rightJustified(2, '0');
            dir.write(name, content(i));
            total += content(i).size();
        }
        main->open(dir.path());
        for (int i = 1; i <= count; ++i)
            main->mark(QByteArray("f") + QByteArray::number(i).rightJustified(2, '0'));
    }
    // The files still there under their own names, with their own contents.
    QList<NativePath> survivors() const
    {
        const QList<NativePath> names = listFileNames(dir.path());
        for (const NativePath& n : names) {
            const int i = n.fileName().bytes().mid(1).toInt();
            if (!failedStepOverwrites)
                EXPECT_EQ(TempFolder::read(dir.file(n.bytes())), content(i)) << n.constData();
        }
        return names;
    }

    ServicesOverride servicesScope; // restored after each test
    TempFolder dir;
    WatchedOps ops;
    ScriptedPrompts prompts;
    FakeProgressView view;
    std::unique_ptr<FakeMainWindow> main;
    std::unique_ptr<DeletionEngine> engine;
    double now = 0;
    qint64 total = 0;
    bool failedStepOverwrites = false; // the failing file's data was written over before the fault
};

// Every unlink and folder removal into order, as "unlink PATH" and "rmdir PATH", as they come.
void recordRemovals(WatchedOps& ops, QStringList& order)
{
    ops.onUnlink = [&order](const NativePath& path) {
        order << "unlink " + path.displayText();
        return true;
    };
    ops.onRemoveFolder = [&order](const NativePath& path) {
        order << "rmdir " + path.withoutSlash().displayText();
        return true;
    };
}

// Descriptors this process holds on the folder (a volume with one open cannot be unmounted).
int descriptorsOn(const NativePath& folder)
{
    int n = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System))
        if (QFile::symLinkTarget(fds.filePath(fd)).toLocal8Bit() == folder.withoutSlash().bytes())
            ++n;
    return n;
}

// ---- a failure in the middle of a batch ------------------------------------------------------

// What reaches the log, and from which thread.
struct LoggedLine {
    QString text;
    bool onMainThread;
};
std::mutex loggedMutex;
QList<LoggedLine>* logged = nullptr;
void recordLog(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    std::lock_guard lock(loggedMutex);
    if (logged)
        *logged << LoggedLine{QString::fromLatin1(context.category) + QStringLiteral(": ") + message,
                              QThread::currentThread() == QCoreApplication::instance()->thread()};
}

struct FaultCase {
    const char* name;
    const char* call; // "open", "write", "flush" or "read"
    bool overwritten; // the file's data was already written over when the step failed
    const char* step; // the step the log names
};

class FaultInABatch : public Flight, public testing::WithParamInterface<FaultCase> {};

TEST_P(FaultInABatch, OnlyThatFileSurvivesAndIsAskedAboutOnce)
{
    const FaultCase& c = GetParam();
    markFiles(9);
    failedStepOverwrites = c.overwritten;
    const NativePath bad = dir.file("f05");
    prompts.answerConfirms({true});
    prompts.answerMessages({MsgAnswer::No});
    QList<QByteArray> renamedFrom;
    ops.onRename = [&](const NativePath& from, const NativePath&) {
        renamedFrom << from.fileName().bytes();
        return true;
    };
    if (QByteArray(c.call) == "open")
        ops.onOpen = [](const NativePath& path) { return path.fileName().bytes() != "f05"; };
    else
        ops.onFileCall = [&c](const NativePath& file, const char* call) {
            return !(file.fileName().bytes() == "f05" && QByteArray(call) == c.call);
        };

    QList<LoggedLine> log;
    logged = &log;
    const QtMessageHandler previous = qInstallMessageHandler(recordLog);
    engine->MenuFileDelete_Click();
    qInstallMessageHandler(previous);
    logged = nullptr;

    // The worker's line about the failed step is written by the window's thread.
    const QString expected = QStringLiteral("dravik.erase: erase: ") + c.step + ' ' + bad.displayText() + " failed";
    const auto line =
        std::find_if(log.begin(), log.end(), [&](const LoggedLine& l) { return l.text.startsWith(expected); });
    ASSERT_NE(line, log.end()) << expected.toStdString();
    for (const LoggedLine& l : std::as_const(log))
        EXPECT_TRUE(l.onMainThread) << "logged by a worker: " << l.text.toStdString();
    EXPECT_GE(ops.mostOpenForWriting, 2) << "the files were not in flight together";
    ASSERT_EQ(prompts.messages.size(), 1) << "one question, for the file that failed";
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Unable to Delete File"));
    EXPECT_TRUE(prompts.messages[0].text.startsWith(UnableToDeleteText(bad.displayText())))
        << prompts.messages[0].text.toStdString();
    EXPECT_EQ(survivors(), QList<NativePath>{"f05"});
    EXPECT_FALSE(renamedFrom.contains("f05")) << "a file whose " << c.call << " failed was renamed";
    EXPECT_EQ(renamedFrom.size(), 8);
    EXPECT_EQ(engine->run.counters.TotalFiles, 9);
    EXPECT_EQ(engine->run.counters.FilesErased, 8);
    EXPECT_EQ(engine->run.counters.BytesErased, total - content(5).size()) << "only the bytes of erased files count";
    EXPECT_TRUE(ops.flushedBeforeRename);
    EXPECT_FALSE(engine->run.cancelRequested());
    EXPECT_FALSE(view.isLoaded()) << "the run completes";
    EXPECT_TRUE(view.log.contains("text lblFilesErased=Files Erased: 8"));
}

INSTANTIATE_TEST_SUITE_P(Steps, FaultInABatch,
                         testing::Values(FaultCase{"OpenRefused", "open", false, "open"},
                                         FaultCase{"WriteFails", "write", false, "write"},
                                         FaultCase{"FlushFails", "flush", true, "flush"},
                                         FaultCase{"ReadBackDiffers", "read", true, "verify"}),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(Flight, YesAtTheQuestionTriesThatFileAgainWhileTheOthersGoOn)
{
    markFiles(7);
    int flushesOfF03 = 0;
    qint64 lengthAtRetry = -1; // the failed attempt lengthened the file: the retry erases that
    ops.onOpen = [&](const NativePath& path) {
        if (path.fileName().bytes() == "f03" && flushesOfF03 == 1)
            lengthAtRetry = QFileInfo(QString::fromLocal8Bit(path.bytes())).size();
        return true;
    };
    ops.onFileCall = [&](const NativePath& file, const char* call) {
        return !(file.fileName().bytes() == "f03" && QByteArray(call) == "flush" && ++flushesOfF03 == 1);
    };
    prompts.answerConfirms({true});
    prompts.answerMessages({MsgAnswer::Yes});

    engine->MenuFileDelete_Click();

    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(descriptorsOn(dir.path()), 0) << "the folder is still held open after the run";
    EXPECT_EQ(flushesOfF03, 2);
    EXPECT_TRUE(survivors().isEmpty());
    EXPECT_EQ(engine->run.counters.FilesErased, 7);
    ASSERT_GT(lengthAtRetry, content(3).size());
    EXPECT_EQ(engine->run.counters.BytesErased, total - content(3).size() + lengthAtRetry)
        << "the failed attempt's bytes were taken off, the retry's counted";
}

// ---- names held per folder while files are in flight -----------------------------------------

// The workers write, flush and read back; the names go afterwards on the window's thread, all of
// the folder's together, so no commit of the folder's block carries a name whose file is done.
TEST_F(Flight, AFoldersNamesGoTogetherOnTheWindowsThreadAfterEveryFileIsWritten)
{
    markFiles(9);
    QStringList steps;
    bool offThread = false; // a rename or unlink made by a worker
    const auto onWindowsThread = [&] {
        offThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
    };
    ops.onFileCall = [&](const NativePath& file, const char* call) {
        if (QByteArray(call) == "flush")
            steps << "flush " + file.fileName().displayText();
        return true;
    };
    ops.onRename = [&](const NativePath& from, const NativePath&) {
        onWindowsThread();
        steps << "rename " + from.fileName().displayText();
        return true;
    };
    ops.onUnlink = [&](const NativePath&) {
        onWindowsThread();
        steps << "unlink";
        return true;
    };
    prompts.answerConfirms({true});

    engine->MenuFileDelete_Click();

    EXPECT_GE(ops.mostOpenForWriting, 2) << "the files were not in flight together";
    EXPECT_TRUE(survivors().isEmpty());
    EXPECT_EQ(engine->run.counters.FilesErased, 9);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(offThread) << "a name was taken off on a worker";
    qsizetype lastFlush = -1, firstName = steps.size();
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (steps[i].startsWith("flush "))
            lastFlush = i;
        else
            firstName = std::min(firstName, i);
    }
    EXPECT_EQ(steps.filter(QRegularExpression("^flush ")).size(), 9);
    EXPECT_EQ(steps.filter(QRegularExpression("^rename ")).size(), 9);
    EXPECT_LT(lastFlush, firstName) << steps.join('\n').toStdString();
}

// A big folder's names: renamed one after another on the window's thread, then unlinked by a few
// threads at once, still only after every file of the folder is flushed.
TEST_F(Flight, ABigFoldersRenamedFilesAreUnlinkedBySeveralThreadsAfterEveryFlush)
{
    constexpr int Files = 150;
    markFiles(Files);
    std::mutex stepsMutex;
    QStringList steps;
    std::set<std::thread::id> unlinkers;
    bool renamedOffThread = false;
    ops.onFileCall = [&](const NativePath&, const char* call) {
        if (QByteArray(call) == "flush") {
            std::lock_guard lock(stepsMutex);
            steps << "flush";
        }
        return true;
    };
    ops.onRename = [&](const NativePath&, const NativePath&) {
        std::lock_guard lock(stepsMutex);
        renamedOffThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
        steps << "rename";
        return true;
    };
    ops.onUnlink = [&](const NativePath&) {
        {
            std::lock_guard lock(stepsMutex);
            unlinkers.insert(std::this_thread::get_id());
            steps << "unlink";
        }
        // An unlink takes as long as a disk's discard: on a loaded machine one thread would
        // otherwise keep up with the renames alone and the sharing would not show.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    };
    prompts.answerConfirms({true});

    engine->MenuFileDelete_Click();

    EXPECT_TRUE(survivors().isEmpty());
    EXPECT_EQ(engine->run.counters.FilesErased, Files);
    EXPECT_EQ(engine->run.counters.BytesErased, total);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(renamedOffThread) << "a file was renamed on a worker";
    EXPECT_GT(unlinkers.size(), 1u) << "the unlinks were not shared out";
    EXPECT_EQ(steps.count("rename"), Files);
    EXPECT_EQ(steps.count("unlink"), Files);
    EXPECT_LT(steps.lastIndexOf("flush"), steps.indexOf("rename")) << "a name went before every file was flushed";
    // Every unlinked name is one a file was renamed to.
    QList<NativePath> renamed = ops.renamedTo, unlinked = ops.unlinked;
    std::sort(renamed.begin(), renamed.end());
    std::sort(unlinked.begin(), unlinked.end());
    EXPECT_EQ(renamed, unlinked);
}

// A name handed back by a worker goes only with the very file the worker overwrote: a file that
// took the name meanwhile is left as it is, asked about, and not counted.
TEST_F(Flight, AHeldNameGivenToAnotherFileIsNotTakenFromIt)
{
    TempFolder outside;
    ASSERT_TRUE(outside.ok());
    markFiles(6);
    QByteArray victim;
    ops.onRename = [&](const NativePath& from, const NativePath&) {
        // At the first of the folder's renames every file is written: another file takes the name
        // of one still waiting.
        if (victim.isEmpty()) {
            victim = from.fileName().bytes() == "f05" ? "f06" : "f05";
            ::rename(dir.file(victim).constData(), outside.file("old").constData());
            dir.write(victim, "NEW FILE");
        }
        return true;
    };
    prompts.answerConfirms({true});
    prompts.answerMessages({MsgAnswer::No});

    engine->MenuFileDelete_Click();

    EXPECT_GE(ops.mostOpenForWriting, 2) << "the files were not in flight together";
    ASSERT_FALSE(victim.isEmpty());
    EXPECT_EQ(TempFolder::read(dir.file(victim)), QByteArray("NEW FILE"));
    const QByteArray old = TempFolder::read(outside.file("old"));
    EXPECT_GT(old.size(), content(victim.mid(1).toInt()).size()) << "the overwritten file was not lengthened";
    EXPECT_EQ(old.count(' '), old.size()) << "the overwritten file still holds its data";
    EXPECT_EQ(listFileNames(dir.path()).size(), 1);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages.first().text.contains("its name was given to another file"))
        << prompts.messages.first().text.toStdString();
    EXPECT_EQ(engine->run.counters.FilesErased, 5);
    ASSERT_EQ(engine->eraser.left().size(), 1);
    EXPECT_EQ(engine->eraser.left().first().path, dir.file(victim));
}

// ---- Cancel while files are in flight --------------------------------------------------------

struct CancelCase {
    const char* name;
    bool betweenFiles;        // seen by the command between two files (with a message) or while waiting
    int started;              // files begun before the press
    qint64 bytesInFlight = 0; // >0: the bytes allowed in flight, not yet written
};

class CancelInFlight : public Flight, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelInFlight, FinishesTheFilesInFlightAndCountsWhatIsGone)
{
    const CancelCase& c = GetParam();
    markFiles(12);
    prompts.answerConfirms({true});
    if (c.bytesInFlight > 0) {
        engine->eraser.run().setBytesInFlight(c.bytesInFlight);
        ops.awaitOverlap = 0; // one file at a time is the point
    }
    int checks = 0;
    if (c.betweenFiles) {
        // Before the sixth file is begun: five are in flight or done.
        view.beforeCancelCheck = [&] {
            if (++checks == 6)
                view.pressCancel();
        };
    } else {
        // The first time events run while the command waits for room: four are in flight.
        engine->eraser.setEvents([&] {
            if (view.cancel)
                view.pressCancel();
        });
    }

    engine->MenuFileDelete_Click();

    const int gone = 12 - static_cast<int>(survivors().size());
    EXPECT_EQ(gone, c.started) << "every file in flight is finished, none is begun after the press";
    EXPECT_EQ(ops.opened.size(), c.started);
    EXPECT_EQ(engine->run.counters.FilesErased, gone);
    EXPECT_TRUE(engine->run.cancelRequested());
    if (c.betweenFiles) {
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages[0].text,
                  QStringLiteral("Deletion process aborted: ") + QString::number(gone) + " files were deleted.");
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Deletion Aborted"));
    } else {
        EXPECT_TRUE(prompts.messages.isEmpty()) << "a cancel during the files ends silently";
    }
    EXPECT_FALSE(view.isLoaded());
    EXPECT_GE(main->refreshes, 1);
    EXPECT_EQ(prompts.confirms.size(), 1) << "no empty-folder question after a cancel";
}

INSTANTIATE_TEST_SUITE_P(Flight, CancelInFlight,
                         testing::Values(CancelCase{"BetweenFiles", true, 5}, CancelCase{"WhileWaiting", false, 4},
                                         // Files larger than the bytes allowed in flight go alone:
                                         // a cancel waits for one file, not for four.
                                         CancelCase{"WhileWaitingWithLargeFiles", false, 1, 1000}),
                         [](const testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

// ---- folders go after their files --------------------------------------------------------------

// The unlinks and folder removals in the order the seam saw them: each folder is removed after
// every file in it and every folder below it.
void expectFoldersAfterTheirFiles(const QStringList& order, const QMap<QString, int>& filesIn,
                                  const QStringList& folders)
{
    for (const QString& folder : folders) {
        const qsizetype at = order.indexOf("rmdir " + folder);
        ASSERT_GE(at, 0) << "never removed: " << folder.toStdString();
        int before = 0;
        for (qsizetype i = 0; i < order.size(); ++i) {
            const QString& step = order[i];
            const QString path = step.mid(step.indexOf(' ') + 1);
            const bool inside = path.startsWith(folder + '/');
            if (!inside)
                continue;
            EXPECT_LT(i, at) << step.toStdString() << " came after rmdir " << folder.toStdString();
            if (step.startsWith("unlink ") && path.lastIndexOf('/') == folder.size())
                ++before;
        }
        EXPECT_EQ(before, filesIn.value(folder)) << folder.toStdString();
    }
}

TEST_F(Flight, ATreesFoldersAreRemovedOnlyAfterTheirFiles)
{
    QMap<QString, int> filesIn;
    const auto put = [&](const QString& folder, int count) {
        for (int i = 0; i < count; ++i)
            dir.write((folder + "/f" + QString::number(i)).toUtf8(), content(i));
        filesIn[dir.file(folder.toUtf8()).displayText()] = count;
    };
    put("top", 4);
    put("top/a", 6);
    put("top/a/deep", 5);
    put("top/b", 7);
    dir.mkdir("top/empty");
    filesIn[dir.file("top/empty").displayText()] = 0;
    engine->eraser.setFilesInFlight(8);
    QStringList order;
    recordRemovals(ops, order);
    const NativePath top = dir.file("top/");
    main->open(top);

    engine->DeleteFolder(top);

    EXPECT_GE(ops.mostOpenForWriting, 2) << "the files were not in flight together";
    EXPECT_FALSE(entryExists(top));
    EXPECT_EQ(engine->run.counters.FilesErased, 22);
    EXPECT_TRUE(prompts.messages.isEmpty());
    // The walker's leave order: deepest first, the top last.
    QStringList folders{dir.file("top/a/deep").displayText(), dir.file("top/a").displayText(),
                        dir.file("top/b").displayText(), dir.file("top/empty").displayText(),
                        dir.file("top").displayText()};
    expectFoldersAfterTheirFiles(order, filesIn, folders);
    // Canonical paths from the seam may differ from the temp folder's spelling: compare by tail.
    QStringList removals;
    for (const QString& step : std::as_const(order))
        if (step.startsWith("rmdir "))
            removals << step.mid(step.lastIndexOf("/top"));
    EXPECT_EQ(removals.mid(0, 4), (QStringList{"/top/a/deep", "/top/a", "/top/b", "/top/empty"}));
}

TEST_F(Flight, AFileLeftInATreeKeepsItsFoldersAndTheOthersGo)
{
    for (const char* f : {"top/x/1", "top/x/2", "top/x/keep", "top/x/3", "top/y/1", "top/y/2", "top/z"})
        dir.write(f, f);
    ops.onFileCall = [](const NativePath& file, const char* call) {
        return !(file.fileName().bytes() == "keep" && QByteArray(call) == "write");
    };
    prompts.answerMessages({MsgAnswer::No});
    const NativePath top = dir.file("top/");
    main->open(top);

    engine->DeleteFolder(top);

    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(engine->run.counters.FilesErased, 6);
    EXPECT_EQ(TempFolder::read(dir.file("top/x/keep")), QByteArray("top/x/keep"));
    EXPECT_FALSE(entryExists(dir.file("top/y")));
    EXPECT_FALSE(entryExists(dir.file("top/z")));
    EXPECT_EQ(listFileNames(dir.file("top/x/")), QList<NativePath>{"keep"});
}

// ---- the script mode ----------------------------------------------------------------------------

EraseOptions erasingTree(const NativePath& path)
{
    EraseOptions o;
    o.yes = true;
    o.recursive = true;
    o.paths = {path};
    return o;
}

TEST(ScriptFlight, ErasesATreeWithFilesInFlightAndReportsTheOneThatFailed)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    WatchedOps ops;
    ops.awaitOverlap = 2;
    qint64 erasedBytes = 0;
    int files = 0;
    for (const char* f : {"t/a/1", "t/a/2", "t/a/3", "t/a/bad", "t/b/1", "t/b/2", "t/b/c/1", "t/1", "t/2", "t/3"}) {
        temp.write(f, QByteArray(f) + QByteArray(5000, '.'));
        if (QByteArray(f) != "t/a/bad") {
            erasedBytes += qstrlen(f) + 5000;
            ++files;
        }
    }
    ops.onFileCall = [](const NativePath& file, const char* call) {
        return !(file.fileName().bytes() == "bad" && QByteArray(call) == "write");
    };
    QStringList order;
    recordRemovals(ops, order);
    RecordingConsole rec;
    ScriptErase erase(erasingTree(temp.file("t")), rec.console);
    erase.setFilesInFlight(4);

    EXPECT_EQ(erase.run(), ExitSomethingLeft);

    EXPECT_GE(ops.mostOpenForWriting, 2) << "the files were not in flight together";
    EXPECT_EQ(rec.err, QStringLiteral("dravik: ") + temp.file("t/a/bad").displayText() +
                           QStringLiteral(": Input/output error\ndravik: erased ") + QString::number(files) +
                           QStringLiteral(" files (") + byteSize(erasedBytes) +
                           QStringLiteral("), removed 2 folders; left: 1 file, 2 folders\n"));
    EXPECT_EQ(TempFolder::read(temp.file("t/a/bad")), QByteArray("t/a/bad") + QByteArray(5000, '.'))
        << "kept as it was, under its own name";
    EXPECT_EQ(listFileNames(temp.file("t/a/")), QList<NativePath>{"bad"});
    EXPECT_FALSE(entryExists(temp.file("t/b")));
    EXPECT_FALSE(entryExists(temp.file("t/1")));
    QMap<QString, int> filesIn{{temp.file("t/b/c").displayText(), 1}, {temp.file("t/b").displayText(), 2}};
    expectFoldersAfterTheirFiles(order, filesIn, {temp.file("t/b/c").displayText(), temp.file("t/b").displayText()});
}

TEST(ScriptFlight, AnInterruptionFinishesTheFilesInFlightAndCountsThem)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    WatchedOps ops;
    ops.awaitOverlap = 2;
    QList<NativePath> paths;
    for (int i = 0; i < 20; ++i)
        paths << temp.write("f" + QByteArray::number(i), "x");
    EraseOptions o;
    o.yes = true;
    o.paths = paths;
    RecordingConsole rec;
    ScriptErase erase(o, rec.console);
    erase.setFilesInFlight(4);
    int asked = 0;
    // Ctrl+C arrives after a few files have been begun.
    erase.interrupted = [&] { return ++asked > 6; };

    EXPECT_EQ(erase.run(), ExitInterrupted);

    const int gone = 20 - static_cast<int>(listFileNames(temp.path()).size());
    EXPECT_GT(gone, 0);
    EXPECT_LT(gone, 20);
    EXPECT_EQ(ops.opened.size(), gone) << "every file begun is finished, none begun after the interruption";
    EXPECT_TRUE(rec.err.startsWith(QStringLiteral("dravik: interrupted: finishing "))) << rec.err.toStdString();
    EXPECT_TRUE(rec.err.endsWith(QStringLiteral("dravik: erased ") + QString::number(gone) +
                                 QStringLiteral(" files (") + byteSize(gone) +
                                 QStringLiteral("); left: everything not reached before the interruption\n")))
        << rec.err.toStdString();
    int untouched = 0;
    for (const ItemRecord& r : erase.records()) {
        EXPECT_TRUE(r.state == ItemState::Erased || r.state == ItemState::NotTouched);
        untouched += r.state == ItemState::NotTouched;
    }
    EXPECT_EQ(untouched, 20 - gone) << "every file not begun is told, and none twice";
}

} // namespace
