// A delete command runs on a thread of its own: the window stays in its event loop meanwhile,
// its Cancel and its close box work during the run, and whatever the run asks of the window,
// the progress window and the prompts is done on the window's thread.
#include "DeletionWait.h"
#include "MainWindowFolders.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "deletion/DeletionEngine.h"
#include "forms/deletion/StatusForm.h"
#include "forms/mainwindow/FileListPanel.h"
#include "forms/mainwindow/FolderList.h"
#include "forms/mainwindow/frmMain.h"
#include "platform/Services.h"
#include "startup/StartupValues.h"
#include "test_eraser_kit.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/stat.h>

using namespace dravik;
using dravik::test::MainWindowFolders;
using dravik::test::ScriptedPrompts;
using dravik::test::TempFolder;
using dravik::test::WatchedOps;

namespace {

bool onWindowThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Every write of the eraser takes a while and is watched: a run lasts long enough to act in its
// middle.  The clock hurries, so the closing pauses of the progress window pass at once.
struct SlowErase {
    explicit SlowErase(int writeMs)
    {
        services().clock = [readings = std::make_shared<std::atomic<long>>(0)] { return ++*readings * 0.5; };
        ops.onOpen = [this](const NativePath&) {
            ++(onWindowThread() ? opensOnWindowThread : opensElsewhere);
            return true;
        };
        ops.onFileCall = [this, writeMs](const NativePath&, const char* call) {
            if (std::strcmp(call, "write") == 0) {
                writing = true;
                QThread::msleep(static_cast<unsigned long>(writeMs));
                writing = false;
            }
            return true;
        };
        prompts.answerConfirms({true});
    }
    ServicesOverride scope;
    WatchedOps ops;
    ScriptedPrompts prompts;
    std::atomic<bool> writing{false};
    std::atomic<int> opensOnWindowThread{0}; // files opened for overwriting, by thread
    std::atomic<int> opensElsewhere{0};
};

QAction* menuItem(const frmMain& w, const char* name)
{
    return w.findChild<QAction*>(QLatin1String(name));
}

} // namespace

class tst_run_thread : public QObject, public MainWindowFolders {
    Q_OBJECT

    int endProcessCalls = 0;
    std::function<void()> atUnload;

    // Files a1..aN of one block each, the window open on them with all of them marked, erased
    // one at a time on the run's thread.
    std::unique_ptr<frmMain> windowWithMarkedFiles(int count)
    {
        for (int i = 1; i <= count; ++i)
            files->write("a" + QByteArray::number(i), QByteArray(1000, char('0' + i)));
        auto w = loadOn(files->path());
        w->engine().eraser.setFilesInFlight(1);
        w->fileList().selectAll();
        return w;
    }
    // The files after the first are as they were: never opened, never renamed.
    void laterFilesUntouched(int count)
    {
        for (int i = 2; i <= count; ++i)
            QCOMPARE(TempFolder::read(files->file("a" + QByteArray::number(i))), QByteArray(1000, char('0' + i)));
    }

private slots:
    void initTestCase()
    {
        frmMain::setEndProcess([this] {
            ++endProcessCalls;
            if (atUnload)
                atUnload();
        });
    }

    void init()
    {
        QVERIFY(makeFolders());
        endProcessCalls = 0;
        atUnload = {};
    }

    void cleanup() { removeFolders(); }

    // The command returns to the event loop at once; a timer of the window fires while the run
    // is in the middle of a write.
    void theWindowTakesEventsWhileTheRunWrites()
    {
        SlowErase slow(150);
        auto w = windowWithMarkedFiles(2);
        int ticksWhileWriting = 0;
        QTimer tick;
        tick.setInterval(10);
        connect(&tick, &QTimer::timeout, w.get(), [&] {
            if (slow.writing) {
                ++ticksWhileWriting;
                w->update();
            }
        });
        tick.start();

        w->MenuFileDelete_Click();
        QVERIFY2(w->deletionRunning(), "the command came back while its run goes on");
        QVERIFY(!menuItem(*w, "MenuFileDelete")->isEnabled());
        DRAVIK_WAIT_FOR_DELETION(*w);
        tick.stop();

        QVERIFY2(ticksWhileWriting > 0, "no event of the window ran while the run wrote");
        QCOMPARE(slow.prompts.confirms.size(), 2); // then the emptied folder's question, answered No
        QVERIFY(listFileNames(files->path()).isEmpty());
        QCOMPARE(w->fileList().entryCount(), 0);
        QVERIFY(menuItem(*w, "MenuFileDelete")->isEnabled() && w->folderList().isEnabled());
    }

    // A marked file replaced by another after the list showed it: the file the user saw is the
    // one chosen, so the one now under its name is not touched, and the end list says why.
    void aFileReplacedAfterItWasListedIsNotTouched()
    {
        SlowErase slow(0);
        slow.prompts.answerConfirms({true, false});
        auto w = windowWithMarkedFiles(2);
        const NativePath other = files->write("incoming", "NOT CHOSEN");
        QCOMPARE(::rename(other.constData(), files->file("a1").constData()), 0);
        w->MenuFileDelete_Click();
        DRAVIK_WAIT_FOR_DELETION(*w);

        QCOMPARE(TempFolder::read(files->file("a1")), QByteArray("NOT CHOSEN"));
        QVERIFY(!entryExists(files->file("a2")));
        QCOMPARE(slow.prompts.leftLists.size(), 1);
        QCOMPARE(slow.prompts.leftLists.first().items.size(), 1);
        QVERIFY2(slow.prompts.leftLists.first().items.first().reason.startsWith(QStringLiteral("Changed since")),
                 qPrintable(slow.prompts.leftLists.first().items.first().reason));
    }

    // Cancel clicked on the window's thread while the first file is written: that file is
    // finished, the others are never begun and are said to be left.
    void cancelClickedDuringTheRunStopsIt()
    {
        SlowErase slow(200);
        auto w = windowWithMarkedFiles(4);
        w->MenuFileDelete_Click();
        // The window opens with the run's first line, which does not wait for it to be drawn.
        QVERIFY(QTest::qWaitFor([&] { return slow.writing.load() && w->progressWindow().form(); }, 10000));
        StatusForm* progress = w->progressWindow().form();
        QVERIFY(progress);
        auto* cancel = progress->findChild<QPushButton*>(QStringLiteral("btnCancel"));
        QVERIFY(cancel && cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(w->deletionRunning());
        DRAVIK_WAIT_FOR_DELETION(*w);

        QCOMPARE(slow.opensElsewhere.load(), 1);
        QVERIFY(!entryExists(files->file("a1")));
        laterFilesUntouched(4);
        QCOMPARE(slow.prompts.leftLists.size(), 1);
        QCOMPARE(slow.prompts.leftLists.first().items.size(), 3);
        QVERIFY(!w->progressWindow().isLoaded());
        QCOMPARE(w->fileList().entryCount(), 3);
    }

    // Whatever the run asks of the windows and the prompts is done on the window's thread; the
    // files are handled on the run's.
    void theRunReachesTheWindowOnItsThread_data()
    {
        QTest::addColumn<QByteArrayList>("made");   // files made in the temporary folder
        QTest::addColumn<QByteArray>("readOnly");   // one of them made read-only (a special file)
        QTest::addColumn<QByteArray>("openFolder"); // where the window opens
        QTest::addColumn<bool>("deleteAll");        // Shift+Del, else Del
        QTest::addColumn<bool>("markAll");
        QTest::newRow("Del on three marked files, one of them special")
            << QByteArrayList{"a1", "a2", "ro"} << QByteArray("ro") << QByteArray() << false << true;
        QTest::newRow("Shift+Del") << QByteArrayList{"a1", "a2"} << QByteArray() << QByteArray() << true << false;
        QTest::newRow("Del with nothing marked: the folder and its subfolder")
            << QByteArrayList{"top/a1", "top/sub/a2"} << QByteArray() << QByteArray("top") << false << false;
    }

    void theRunReachesTheWindowOnItsThread()
    {
        QFETCH(QByteArrayList, made);
        QFETCH(QByteArray, readOnly);
        QFETCH(QByteArray, openFolder);
        QFETCH(bool, deleteAll);
        QFETCH(bool, markAll);
        for (const QByteArray& name : made)
            files->write(name, "contents");
        if (!readOnly.isEmpty())
            QCOMPARE(::chmod(files->file(readOnly).constData(), 0444), 0);
        SlowErase slow(0);
        slow.prompts.answerMessages({MsgAnswer::Yes}); // the special files: go on
        QList<bool> asked;                             // whether each question came on the window's thread
        slow.prompts.onMessage = [&](const MessageRequest&) { asked << onWindowThread(); };
        slow.prompts.onConfirm = [&](const ConfirmRequest&) { asked << onWindowThread(); };
        auto w = loadOn(openFolder.isEmpty() ? files->path() : files->file(openFolder));
        w->engine().eraser.setFilesInFlight(1);
        if (markAll)
            w->fileList().selectAll();
        // The window's own changes, wherever they are made: the list's builds and marks, the folder.
        QList<bool> changed;
        const auto note = [&] { changed << onWindowThread(); };
        connect(w->fileList().model(), &QAbstractItemModel::modelReset, this, note, Qt::DirectConnection);
        connect(w->fileList().selectionModel(), &QItemSelectionModel::selectionChanged, this, note,
                Qt::DirectConnection);
        connect(&w->folderList(), &FolderList::pathChanged, this, note, Qt::DirectConnection);
        QList<bool> progressMadeHere;
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&] {
            if (StatusForm* f = w->progressWindow().form())
                progressMadeHere << (f->thread() == thread());
        });
        look.start(1);

        deleteAll ? w->MenuFileDeleteAll_Click() : w->MenuFileDelete_Click();
        DRAVIK_WAIT_FOR_DELETION(*w);
        look.stop();

        QVERIFY(!asked.isEmpty() && !asked.contains(false));
        QVERIFY(!changed.isEmpty() && !changed.contains(false));
        QVERIFY(!progressMadeHere.isEmpty() && !progressMadeHere.contains(false));
        QCOMPARE(slow.opensOnWindowThread.load(), 0);
        QCOMPARE(slow.opensElsewhere.load(), int(made.size()));
        for (const QByteArray& name : made)
            QVERIFY2(!entryExists(files->file(name)), name.constData());
        QCOMPARE(w->folderList().path(), files->path());
    }

    // Closing the window during a run stops the run as Cancel does; the window stays until the
    // run has ended, then unloads as always.
    void closingDuringARunEndsTheRunThenUnloads_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("the close box") << false;
        QTest::newRow("File > Exit") << true;
    }

    void closingDuringARunEndsTheRunThenUnloads()
    {
        QFETCH(bool, byMenu);
        SlowErase slow(200);
        auto w = windowWithMarkedFiles(4);
        w->show();
        bool runningAtUnload = true;
        qsizetype leftListsAtUnload = -1;
        atUnload = [&] {
            runningAtUnload = w->deletionRunning();
            leftListsAtUnload = slow.prompts.leftLists.size();
        };
        w->MenuFileDelete_Click();
        QVERIFY(QTest::qWaitFor([&] { return slow.writing.load(); }, 10000));

        byMenu ? w->MenuFileExit_Click() : void(w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(endProcessCalls, 0);
        QVERIFY(w->deletionRunning());
        DRAVIK_WAIT_FOR_DELETION(*w);

        QCOMPARE(endProcessCalls, 1);
        QVERIFY(!runningAtUnload);
        QCOMPARE(leftListsAtUnload, 1); // the run had told what it left
        QVERIFY(!w->isVisible());
        QVERIFY(QFile::exists(IniPath)); // the placement saved at unload
        QCOMPARE(slow.opensElsewhere.load(), 1);
        laterFilesUntouched(4);
    }
};

QTEST_MAIN(tst_run_thread)
#include "tst_run_thread.moc"
