/*
 * Sets up two instances of the single-instance guard inside one process and checks what the second
 * learns from the first and asks of it. The first lives in the main thread; where the second needs
 * an answer, it runs in a thread of its own while the main thread goes on handling events. The
 * last test takes Main itself along this path, with a scripted reply to its question.
 */
#include "platform/gui/SingleInstance.h"
#include "startup/AppState.h"
#include "startup/gui/Main.h"
#include "ScriptedPrompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <unistd.h>

using namespace dravik;

class tst_Main : public QObject {
    Q_OBJECT
    QString key() const { return QStringLiteral("dravik-test-%1").arg(::getpid()); }

    QTemporaryDir runtime;

private slots:
    void initTestCase()
    {
        // The lock and the socket live in the per-user runtime folder: a temporary one here.
        QVERIFY(runtime.isValid());
        // The variable belongs to the whole process, so it is set once, before the first
        // SingleInstance is made.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }

    void secondInstanceSeesTheFirst()
    {
        SingleInstance first(key());
        QVERIFY(!first.anotherInstanceRunning());
        QVERIFY(first.listen());
        SingleInstance second(key());
        QVERIFY(second.anotherInstanceRunning());
    }

    void lockIsFreedWhenTheFirstEnds()
    {
        {
            // The inner block ends this instance's life, so its destructor has to give up the lock
            // before the next one asks with the same key.
            SingleInstance first(key());
            QVERIFY(!first.anotherInstanceRunning());
        }
        SingleInstance again(key());
        QVERIFY(!again.anotherInstanceRunning());
    }

    void activationRequestReachesTheRunningInstance()
    {
        SingleInstance first(key());
        QVERIFY(!first.anotherInstanceRunning());
        QVERIFY(first.listen());
        QSignalSpy spy(&first, &SingleInstance::activateRequested);
        // -1 stands for no answer yet, so a refusal (0) cannot be mistaken for a thread still at
        // work.
        std::atomic<int> answered{-1};
        QThread* client = QThread::create([&] {
            SingleInstance second(key());
            answered = second.askRunningInstanceToActivate(5000) ? 1 : 0;
        });
        client->start();
        // The macro handles this thread's events while it waits; a bare wait() would block the
        // thread in which the first instance lives.
        QTRY_COMPARE_WITH_TIMEOUT(answered.load(), 1, 10000);
        client->wait();
        delete client;
        QCOMPARE(spy.count(), 1);
    }

    void noToTheQuestionEndsWithoutTouchingTheSettings()
    {
        SingleInstance first(key());
        QVERIFY(!first.anotherInstanceRunning());
        QVERIFY(first.listen());
        QSignalSpy spy(&first, &SingleInstance::activateRequested);
        const QString ini = QCoreApplication::applicationDirPath() + QStringLiteral("/DRAVIK.INI");
        // A settings file may already lie beside the test program, so its presence is compared
        // before and after.
        const bool existed = QFile::exists(ini);
        IniPath.clear();

        test::ScriptedPrompts prompts;
        prompts.answerMessages({MsgAnswer::No});
        std::atomic<int> result{-1};
        QThread* refused = QThread::create([&] {
            SingleInstance second(key());
            // Main asks through the prompt seam; the scripted answer is No.
            result = Main(second, {"dravik", "folder=/tmp"}) ? 1 : 0;
        });
        refused->start();
        QTRY_COMPARE_WITH_TIMEOUT(result.load(), 0, 10000);
        refused->wait();
        delete refused;

        QCOMPARE(prompts.messages.size(), 1);
        const MessageRequest& asked = prompts.messages.first();
        QCOMPARE(asked.text, QStringLiteral("Dravik is already running, launch another instance of it now?"));
        QCOMPARE(asked.title, QStringLiteral("ALREADY RUNNING"));
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        QCOMPARE(asked.icon, MsgIcon::Question);
        // The running instance is asked to show itself once, even though the answer was No.
        QCOMPARE(spy.count(), 1);
        QVERIFY(IniPath.isEmpty());
        QCOMPARE(QFile::exists(ini), existed);
    }
};

QTEST_MAIN(tst_Main)
#include "tst_Main.moc"
