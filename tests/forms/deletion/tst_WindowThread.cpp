// The windows and the prompts as a deletion on a thread of its own reaches them: every call is
// made on the window's thread, changes are queued in order without waiting, answers wait.
#include "FakeViews.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "deletion/DeletionEngine.h"
#include "forms/deletion/WindowThread.h"
#include "platform/Services.h"
#include "startup/StartupValues.h"
#include "test_eraser_kit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>

using namespace dravik;
using test::FakeMainWindow;
using test::FakeProgressView;
using test::ScriptedPrompts;
using test::TempFolder;
using test::WatchedOps;

namespace {

bool onWindowThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The calls that arrived on a thread other than the window's (each name once), and how many came.
struct ThreadNotes {
    QMutex mutex;
    QStringList offThread;
    int calls = 0;
    void note(const QString& call)
    {
        QMutexLocker lock(&mutex);
        ++calls;
        if (!onWindowThread() && !offThread.contains(call))
            offThread << call;
    }
};

// The fake main window, noting the thread of every call.
class NotingMainWindow final : public FakeMainWindow {
public:
    NotingMainWindow(const NativePath& folder, ThreadNotes& notes) : FakeMainWindow(folder), m_notes(notes) {}
    NativePath FolderPath() override
    {
        return noted("FolderPath", [&] { return FakeMainWindow::FolderPath(); });
    }
    FolderId FolderIdentity() override
    {
        return noted("FolderIdentity", [&] { return FakeMainWindow::FolderIdentity(); });
    }
    void OpenHighlightedFolder() override
    {
        noted("OpenHighlightedFolder", [&] { FakeMainWindow::OpenHighlightedFolder(); });
    }
    void OpenParentFolder() override
    {
        noted("OpenParentFolder", [&] { FakeMainWindow::OpenParentFolder(); });
    }
    void RefreshFolderList() override
    {
        noted("RefreshFolderList", [&] { FakeMainWindow::RefreshFolderList(); });
    }
    void MenuFileRefresh_Click() override
    {
        noted("MenuFileRefresh_Click", [&] { FakeMainWindow::MenuFileRefresh_Click(); });
    }
    void RepaintMainWindow() override
    {
        noted("RepaintMainWindow", [&] { FakeMainWindow::RepaintMainWindow(); });
    }
    int EntryCount() override
    {
        return noted("EntryCount", [&] { return FakeMainWindow::EntryCount(); });
    }
    bool IsMarked(int i) override
    {
        return noted("IsMarked", [&] { return FakeMainWindow::IsMarked(i); });
    }
    void MarkAllEntries() override
    {
        noted("MarkAllEntries", [&] { FakeMainWindow::MarkAllEntries(); });
    }
    NativePath EntryName(int i) override
    {
        return noted("EntryName", [&] { return FakeMainWindow::EntryName(i); });
    }
    bool SpecialWarningShown() override
    {
        return noted("SpecialWarningShown", [&] { return FakeMainWindow::SpecialWarningShown(); });
    }
    void SetSpecialWarningShown(bool shown) override
    {
        noted("SetSpecialWarningShown", [&] { FakeMainWindow::SetSpecialWarningShown(shown); });
    }

private:
    template <typename F> std::invoke_result_t<F&> noted(const char* call, F f)
    {
        m_notes.note(QLatin1String(call));
        return f();
    }
    ThreadNotes& m_notes;
};

// The fake progress window, noting the thread of every use.
class NotingProgressView final : public FakeProgressView {
public:
    explicit NotingProgressView(ThreadNotes& notes) : m_notes(notes)
    {
        onUse = [this] { m_notes.note(QStringLiteral("progress window")); };
    }
    void unload() override
    {
        m_notes.note(QStringLiteral("unload"));
        FakeProgressView::unload();
    }
    void setCancelHandler(std::function<void()> handler) override
    {
        m_notes.note(QStringLiteral("setCancelHandler"));
        FakeProgressView::setCancelHandler(std::move(handler));
    }

private:
    ThreadNotes& m_notes;
};

// Deletes a worker once it has ended, this thread's events running meanwhile: a test that fails
// half way does not leave it waiting for an answer.
struct JoinedWithEvents {
    void operator()(QThread* worker) const
    {
        while (!worker->wait(QDeadlineTimer(10)))
            QCoreApplication::processEvents();
        delete worker;
    }
};

// Runs the function on a thread of its own while this thread's events run; false when it had
// not ended after the timeout.
bool runOnWorker(const std::function<void()>& function, int timeoutMs = 60000)
{
    std::unique_ptr<QThread> worker(QThread::create(function));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    const bool ended = worker->wait(QDeadlineTimer(timeoutMs));
    if (!ended)
        qFatal("a worker of the test did not end"); // its calls would outlive what they use
    return ended;
}

// The seconds of a clock that moves half a second at each reading: the run's pauses pass at once.
std::function<double()> hurryingClock()
{
    return [readings = std::make_shared<std::atomic<long>>(0)] { return ++*readings * 0.5; };
}

} // namespace

class tst_WindowThread : public QObject {
    Q_OBJECT

    TempFolder settings;

private slots:
    void initTestCase()
    {
        QVERIFY(settings.ok());
        AppFolder = settings.path().displayText();
        IniPath = NativePath(settings.file("DRAVIK.INI")).displayText();
    }

    // A real run of each command on a worker, through the forwarding windows and prompts: every
    // call reaches them on the window's thread, while the files are handled on the worker.
    void everyCallOfARunReachesTheWindowsOnTheirThread_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("markTwo");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("filesLeft"); // -1: the folder is gone
        QTest::newRow("Del with two files marked") << "delete" << true << 1 << 1;
        // Then the emptied folder's question, answered No.
        QTest::newRow("Shift+Del: every file") << "delete all" << false << 2 << 0;
        QTest::newRow("Del with nothing marked: the folder itself") << "delete" << false << 1 << -1;
    }

    void everyCallOfARunReachesTheWindowsOnTheirThread()
    {
        QFETCH(QString, command);
        QFETCH(bool, markTwo);
        QFETCH(int, questions);
        QFETCH(int, filesLeft);
        TempFolder dir;
        const NativePath folder = dir.mkdir("chosen");
        dir.write("chosen/a.txt", "aaaa");
        dir.write("chosen/b.txt", "bbbb");
        dir.write("chosen/c.txt", "cccc");
        ServicesOverride scope;
        services().clock = hurryingClock();
        ScriptedPrompts prompts;
        prompts.answerConfirms({true});
        QList<bool> promptsOnWindowThread;
        prompts.onConfirm = [&](const ConfirmRequest&) { promptsOnWindowThread << onWindowThread(); };
        prompts.onMessage = [&](const MessageRequest&) { promptsOnWindowThread << onWindowThread(); };
        WatchedOps ops;
        int opensOnWindowThread = 0, opensElsewhere = 0; // counted under the lock of ops
        ops.onOpen = [&](const NativePath&) {
            ++(onWindowThread() ? opensOnWindowThread : opensElsewhere);
            return true;
        };

        ThreadNotes notes;
        NotingMainWindow window(folder, notes);
        NotingProgressView view(notes);
        if (markTwo) {
            window.mark("a.txt");
            window.mark("c.txt");
        }
        const WindowThread here(this);
        WindowThreadMainWindow forwardedWindow(window, here);
        WindowThreadProgressView forwardedView(view, here);
        DeletionEngine engine(forwardedWindow, forwardedView);
        engine.eraser.setFilesInFlight(1); // the erase itself on the worker too
        {
            WindowThreadServices forwardedServices(here);
            QVERIFY(runOnWorker([&] {
                if (command == QLatin1String("delete all"))
                    engine.MenuFileDeleteAll_Click();
                else
                    engine.MenuFileDelete_Click();
            }));
        }

        QVERIFY2(notes.offThread.isEmpty(), qPrintable(notes.offThread.join(QLatin1String(", "))));
        QVERIFY(notes.calls > 10);
        QVERIFY(!promptsOnWindowThread.isEmpty());
        QVERIFY(!promptsOnWindowThread.contains(false));
        QCOMPARE(opensOnWindowThread, 0);
        QCOMPARE(opensElsewhere, 3 - std::max(filesLeft, 0)); // each erased file was opened by the worker
        QCOMPARE(prompts.confirms.size(), questions);
        if (filesLeft < 0) {
            QVERIFY(!entryExists(folder));
            QCOMPARE(window.folder, dir.path()); // the window went up to the parent
        } else {
            QCOMPARE(listFileNames(folder).size(), filesLeft);
            QVERIFY(view.log.contains(QStringLiteral("text TotalComplete=100% Complete ")));
        }
        QCOMPARE(services().prompts, &prompts); // put back at the end
    }

    // Changes are queued: the worker goes on without waiting for the window's thread, and they
    // arrive in the order made, before the answer to the next question.
    void changesDoNotWaitAndArriveInOrderBeforeTheNextAnswer()
    {
        FakeProgressView view;
        const WindowThread here(this);
        WindowThreadProgressView forwarded(view, here);
        QSemaphore changed;
        QString answered;
        std::unique_ptr<QThread, JoinedWithEvents> worker(QThread::create([&] {
            forwarded.setText(ProgressLine::TotalEntries, QStringLiteral("Total Files to Erase: 3"));
            forwarded.setVisible(ProgressLine::lblFilesErased, false);
            forwarded.setFilledWidth(140);
            forwarded.setText(ProgressLine::TotalEntries, QStringLiteral("Total Files to Erase: 4"));
            changed.release();
            answered = forwarded.text(ProgressLine::TotalEntries);
        }));
        worker->start();
        // This thread runs no events meanwhile: changes that waited would never be made.
        QVERIFY2(changed.tryAcquire(1, 10000), "the changes waited for the window's thread");
        QVERIFY(view.log.isEmpty());
        QTRY_VERIFY(worker->isFinished());
        QCOMPARE(answered, QStringLiteral("Total Files to Erase: 4"));
        QCOMPARE(view.log, (QStringList{"load", "text TotalEntries=Total Files to Erase: 3", "hide lblFilesErased",
                                        "width 140", "text TotalEntries=Total Files to Erase: 4"}));
    }

    // On the window's thread itself every call runs at once: no event has to run, nothing waits.
    void onTheWindowThreadCallsRunAtOnce()
    {
        FakeProgressView view;
        FakeMainWindow window(settings.path());
        const WindowThread here(this);
        WindowThreadProgressView forwardedView(view, here);
        WindowThreadMainWindow forwardedWindow(window, here);
        forwardedView.setText(ProgressLine::ErasingData, QStringLiteral("Erasing Data in: x"));
        QCOMPARE(view.log, (QStringList{"load", "text ErasingData=Erasing Data in: x"}));
        QCOMPARE(forwardedView.text(ProgressLine::ErasingData), QStringLiteral("Erasing Data in: x"));
        forwardedWindow.SetSpecialWarningShown(true);
        QVERIFY(window.warningShown);
        QVERIFY(forwardedWindow.SpecialWarningShown());
        // The cancel handler reaches the window, which runs it on its own thread.
        bool handled = false;
        forwardedView.setCancelHandler([&] { handled = onWindowThread(); });
        view.pressCancel();
        QVERIFY(handled);
        QVERIFY(!forwardedView.cancelVisible());
    }

    // For the length of a run the services' prompts and sound answer on the window's thread.
    void servicesAnswerOnTheWindowThreadAndArePutBack()
    {
        ServicesOverride scope;
        ScriptedPrompts prompts;
        prompts.answerMessages({MsgAnswer::Yes});
        prompts.answerConfirms({true});
        QList<bool> onWindow;
        prompts.onMessage = [&](const MessageRequest&) { onWindow << onWindowThread(); };
        prompts.onConfirm = [&](const ConfirmRequest&) { onWindow << onWindowThread(); };
        QStringList played;
        services().sound.play = [&](const QString& path) {
            onWindow << onWindowThread();
            played << path;
        };
        services().sound.outputCount = [&] {
            onWindow << onWindowThread();
            return 2;
        };

        MsgAnswer answer = MsgAnswer::Ok;
        bool confirmed = false;
        int outputs = 0;
        {
            WindowThreadServices forwarded(WindowThread(this));
            QVERIFY(services().prompts != &prompts);
            QVERIFY(runOnWorker([&] {
                answer = MsgBox(QStringLiteral("Try again?"), MsgButtons::YesNo, MsgIcon::None, QString());
                confirmed = dravik::prompts().confirm({QStringLiteral("Delete?"), QStringLiteral("Sure?")});
                dravik::prompts().showLeft({QStringLiteral("Left"), QStringLiteral("These:"), {{"/x", "busy"}}});
                outputs = soundPlayer().outputCount();
                soundPlayer().play(QStringLiteral("/sounds/click.wav"));
            }));
        }
        QCOMPARE(answer, MsgAnswer::Yes);
        QVERIFY(confirmed);
        QCOMPARE(prompts.leftLists.size(), 1);
        QCOMPARE(prompts.leftLists.first().items.first().path, QStringLiteral("/x"));
        QCOMPARE(outputs, 2);
        QCOMPARE(played, QStringList{"/sounds/click.wav"});
        QCOMPARE(onWindow, (QList<bool>{true, true, true, true}));
        // Put back: calls go straight to what the test installed, on the thread that makes them.
        QCOMPARE(services().prompts, &prompts);
        QVERIFY(runOnWorker([] {
            soundPlayer().outputCount();
            soundPlayer().play(QStringLiteral("/sounds/again.wav"));
        }));
        QCOMPARE(onWindow, (QList<bool>{true, true, true, true, false, false}));
    }

    // Declining prompts and silence need no window: nothing is put in their place.
    void nothingInstalledIsNotForwarded()
    {
        ServicesOverride scope;
        services().prompts = nullptr;
        services().sound = {};
        {
            WindowThreadServices forwarded(WindowThread(this));
            QCOMPARE(services().prompts, nullptr);
            QVERIFY(!services().sound.play && !services().sound.outputCount);
        }
        QCOMPARE(services().prompts, nullptr);
        QVERIFY(!services().sound.play && !services().sound.outputCount);
    }

    // What is installed while a run goes on is not undone at its end.
    void whatIsInstalledDuringTheRunStays()
    {
        ServicesOverride scope;
        ScriptedPrompts first;
        services().sound.play = [](const QString&) {};
        QString playedLater;
        {
            WindowThreadServices forwarded(WindowThread(this));
            QVERIFY(services().prompts != &first);
            services().prompts = nullptr;
            services().sound.play = [&](const QString& path) { playedLater = path; };
        }
        QCOMPARE(services().prompts, nullptr);
        soundPlayer().play(QStringLiteral("later.wav"));
        QCOMPARE(playedLater, QStringLiteral("later.wav"));
        services().prompts = &first; // as the ScriptedPrompts expects to find itself at its end
    }
};

QTEST_MAIN(tst_WindowThread)
#include "tst_WindowThread.moc"
