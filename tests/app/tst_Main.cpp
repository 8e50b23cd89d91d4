#include "ScriptedPrompts.h"
#include "app/Main.h"
#include "app/SingleInstance.h"
#include "platform/Pause.h"
#include "startup/StartupValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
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
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }

    void pauseLetsEventsRunWithoutSpinningTheProcessor()
    {
        bool ran = false;
        QTimer::singleShot(50, [&] { ran = true; });
        struct rusage before {
        }, after{};
        ::getrusage(RUSAGE_SELF, &before);
        QElapsedTimer elapsed;
        elapsed.start();
        Pause(0.5f);
        ::getrusage(RUSAGE_SELF, &after);
        QVERIFY(ran);
        QVERIFY(elapsed.elapsed() >= 490);
        const auto micros = [](const struct rusage& r) {
            return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000000LL + r.ru_utime.tv_usec + r.ru_stime.tv_usec;
        };
        // A busy wait would burn about the whole half second.
        QVERIFY2(micros(after) - micros(before) < 150000, qPrintable(QString::number(micros(after) - micros(before))));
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
        std::atomic<int> answered{-1};
        QThread* client = QThread::create([&] {
            SingleInstance second(key());
            answered = second.askRunningInstanceToActivate(5000) ? 1 : 0;
        });
        client->start();
        QTRY_COMPARE_WITH_TIMEOUT(answered.load(), 1, 10000);
        client->wait();
        delete client;
        QCOMPARE(spy.count(), 1);
    }

    // A runs; B is started beside it (Yes); A ends; D starts: D must still ask, and its No must
    // reach B.
    void aCopyStartedBesideTheFirstStillCountsOnceTheFirstEnds()
    {
        auto first = std::make_unique<SingleInstance>(key());
        QVERIFY(!first->anotherInstanceRunning());
        QVERIFY(first->listen());
        SingleInstance beside(key());
        QVERIFY(beside.anotherInstanceRunning());
        QVERIFY(beside.listen());
        QSignalSpy spy(&beside, &SingleInstance::activateRequested);
        first.reset();

        std::atomic<int> running{-1};
        std::atomic<int> answered{-1};
        QThread* later = QThread::create([&] {
            SingleInstance fourth(key());
            running = fourth.anotherInstanceRunning() ? 1 : 0;
            answered = fourth.askRunningInstanceToActivate(5000) ? 1 : 0;
        });
        later->start();
        QTRY_COMPARE_WITH_TIMEOUT(answered.load(), 1, 10000);
        later->wait();
        delete later;
        QCOMPARE(running.load(), 1);
        QCOMPARE(spy.count(), 1);
    }

    // A copy ends at once, leaving its socket file: asking skips it (and clears it) and reaches
    // the copy that runs.
    void aSocketLeftByAnEndedCopyIsSkipped()
    {
        SingleInstance running(key());
        QVERIFY(!running.anotherInstanceRunning());
        QVERIFY(running.listen());
        QSignalSpy spy(&running, &SingleInstance::activateRequested);

        const QByteArray stale = QFile::encodeName(runtime.path() + QStringLiteral("/%1-1-1.socket").arg(key()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        struct sockaddr_un address {};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(stale.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, stale.constData(), size_t(stale.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd); // bound, never listened on, not removed: as a process killed while running
        QVERIFY(QFile::exists(QFile::decodeName(stale)));

        std::atomic<int> answered{-1};
        QThread* later = QThread::create([&] {
            SingleInstance asking(key());
            answered = asking.askRunningInstanceToActivate(5000) ? 1 : 0;
        });
        later->start();
        QTRY_COMPARE_WITH_TIMEOUT(answered.load(), 1, 10000);
        later->wait();
        delete later;
        QCOMPARE(spy.count(), 1);
        QVERIFY(!QFile::exists(QFile::decodeName(stale)));
    }

    void noToTheQuestionHandsThePathsToTheRunningInstance_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QList<QByteArray>>("handed");
        const QByteArray cwd = QFile::encodeName(QDir::currentPath());
        QTest::newRow("paths to mark, made absolute")
            << QList<QByteArray>{"dravik", "--mark", "/data/a b.txt", "rel/c.txt"}
            << QList<QByteArray>{"/data/a b.txt", cwd + "/rel/c.txt"};
        QTest::newRow("a start folder in words")
            << QList<QByteArray>{"dravik", "folder=/My", "Files"} << QList<QByteArray>{"/My Files"};
        QTest::newRow("nothing named: only brought forward") << QList<QByteArray>{"dravik"} << QList<QByteArray>{};
    }

    void noToTheQuestionHandsThePathsToTheRunningInstance()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QList<QByteArray>, handed);
        SingleInstance first(key());
        QVERIFY(!first.anotherInstanceRunning());
        QVERIFY(first.listen());
        QSignalSpy activated(&first, &SingleInstance::activateRequested);
        QSignalSpy opened(&first, &SingleInstance::openRequested);

        test::ScriptedPrompts prompts;
        prompts.answerMessages({MsgAnswer::No});
        std::atomic<int> result{-1};
        QThread* refused = QThread::create([&] {
            SingleInstance second(key());
            result = Main(second, arguments) ? 1 : 0;
        });
        refused->start();
        QTRY_COMPARE_WITH_TIMEOUT(result.load(), 0, 10000);
        refused->wait();
        delete refused;

        QCOMPARE(activated.count(), 1);
        if (handed.isEmpty()) {
            QTest::qWait(50);
            QCOMPARE(opened.count(), 0);
            return;
        }
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().value<QList<QByteArray>>(), handed);
    }

    void noToTheQuestionEndsWithoutTouchingTheSettings()
    {
        SingleInstance first(key());
        QVERIFY(!first.anotherInstanceRunning());
        QVERIFY(first.listen());
        QSignalSpy spy(&first, &SingleInstance::activateRequested);
        const QString ini = QCoreApplication::applicationDirPath() + QStringLiteral("/DRAVIK.INI");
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
        QCOMPARE(spy.count(), 1);
        QVERIFY(IniPath.isEmpty());
        QCOMPARE(QFile::exists(ini), existed);
    }
};

QTEST_MAIN(tst_Main)
#include "tst_Main.moc"
