/*
 * Checks how copies of the program find each other and hand over work, and that waiting leaves the
 * event loop running. In most tests one SingleInstance looks for another copy and listens on the
 * test's thread, while a second asks it from a worker thread, so that the listening side's events
 * can be served during the wait. The copies share a key with the process id in it and a temporary
 * runtime folder set before the first test. Later tests look at which folder is accepted, at files
 * and listeners of other users, and at what Main does when the question about a second copy is
 * answered No.
 */
#include "ScriptedPrompts.h"
#include "app/Main.h"
#include "app/SingleInstance.h"
#include "platform/Pause.h"
#include "startup/StartupValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dravik;

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data is
// no test but fills the table for the slot of the same name, which then runs once per row.
class tst_Main : public QObject {
    Q_OBJECT
    QString key() const { return QStringLiteral("dravik-test-%1").arg(::getpid()); }

    // A member, so that the folder lasts as long as the tests; theHandOverLivesInAPrivateFolder
    // points the environment elsewhere and sets it back to this one.
    QTemporaryDir runtime;

private slots:
    void initTestCase()
    {
        // The lock and the socket live in the per-user runtime folder: a temporary one here.
        QVERIFY(runtime.isValid());
        // Set for the whole process before any SingleInstance exists, so the tests do not meet a
        // copy that the user has running.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }

    void pauseLetsEventsRunWithoutSpinningTheProcessor()
    {
        bool ran = false;
        // Due well inside the pause; it can fire only if Pause serves the event loop of this
        // thread.
        QTimer::singleShot(50, [&] { ran = true; });
        struct rusage before {
        }, after{};
        ::getrusage(RUSAGE_SELF, &before);
        QElapsedTimer elapsed;
        elapsed.start();
        // Half a second; the check below asks for 490 ms, which leaves 10 ms for a timer that ends
        // a little early.
        Pause(0.5f);
        ::getrusage(RUSAGE_SELF, &after);
        QVERIFY(ran);
        QVERIFY(elapsed.elapsed() >= 490);
        const auto micros = [](const struct rusage& r) {
            // User and system time together, in microseconds: 1 s and 20000 us give 1020000. The
            // limit of 150000 is 0.15 s of processor time, under a third of the pause.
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
        // Both objects live in one process. A plain fcntl lock belongs to the process and would
        // not by itself tell the second from the first.
        SingleInstance second(key());
        QVERIFY(second.anotherInstanceRunning());
    }

    void lockIsFreedWhenTheFirstEnds()
    {
        {
            // The inner block ends this object's life before the next one looks; without it both
            // would exist at once and the last check would fail.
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
        // -1 stands for "not finished", so a refusal (0) can be told from a thread that has not
        // come that far.
        std::atomic<int> answered{-1};
        // The asking side blocks until it is answered. On the test's own thread it would keep the
        // first instance from handling the request, as both would need the same event loop.
        QThread* client = QThread::create([&] {
            SingleInstance second(key());
            answered = second.askRunningInstanceToActivate(5000) ? 1 : 0;
        });
        client->start();
        // This wait runs the event loop, which is what lets the first instance take the connection
        // and answer.
        QTRY_COMPARE_WITH_TIMEOUT(answered.load(), 1, 10000);
        client->wait();
        delete client;
        QCOMPARE(spy.count(), 1);
    }

    // A runs; B is started beside it (Yes); A ends; D starts: D must still ask, and its No must
    // reach B.
    void aCopyStartedBesideTheFirstStillCountsOnceTheFirstEnds()
    {
        // Held by pointer so that it can be ended in the middle of the test while the second copy
        // goes on.
        auto first = std::make_unique<SingleInstance>(key());
        QVERIFY(!first->anotherInstanceRunning());
        QVERIFY(first->listen());
        SingleInstance beside(key());
        QVERIFY(beside.anotherInstanceRunning());
        // The second copy listens although it found the first; that is what makes it reachable
        // after the first has gone.
        QVERIFY(beside.listen());
        QSignalSpy spy(&beside, &SingleInstance::activateRequested);
        first.reset();

        std::atomic<int> running{-1};
        std::atomic<int> answered{-1};
        QThread* later = QThread::create([&] {
            SingleInstance fourth(key());
            // Stored before the other result, so once the wait has seen answered as 1, this value
            // is there too.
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

        // The file has to carry the key followed by two numbers to be taken for a copy's socket;
        // under another name it would not be tried, and the last check, that it was removed, would
        // fail.
        const QByteArray stale = QFile::encodeName(runtime.path() + QStringLiteral("/%1-1-1.socket").arg(key()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        // Zeroed, so the path copied in below is followed by a null byte. The length check uses
        // "less than" to keep room for that byte.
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
        // The dead socket must not use up the request: it still arrives at the running copy, and
        // once only.
        QCOMPARE(spy.count(), 1);
        QVERIFY(!QFile::exists(QFile::decodeName(stale)));
    }

    // The lock and the sockets live only in a folder closed to every other user: the runtime
    // folder when it is, else a folder of our own under the temp folder; else there is no
    // hand-over at all.
    void theHandOverLivesInAPrivateFolder_data()
    {
        QTest::addColumn<QString>("runtimeFolder"); // private, open, foreign, unset
        QTest::addColumn<QString>("ownFolder");     // what is at TMPDIR/dravik-UID before: none, private, open, link
        QTest::addColumn<QString>("used");          // runtime, own, none
        QTest::newRow("runtime folder private") << "private"
                                                << "none"
                                                << "runtime";
        QTest::newRow("runtime folder unset") << "unset"
                                              << "none"
                                              << "own";
        // Mode 0755 already counts as open: others cannot write there, but they can look in.
        QTest::newRow("runtime folder open to others") << "open"
                                                       << "none"
                                                       << "own";
        QTest::newRow("runtime folder of another user") << "foreign"
                                                        << "none"
                                                        << "own";
        QTest::newRow("own folder already there") << "unset"
                                                  << "private"
                                                  << "own";
        // There is no third place to go to, so a refused own folder means no hand-over at all. The
        // link is refused although it leads to a folder of the same user.
        QTest::newRow("own folder is a link") << "unset"
                                              << "link"
                                              << "none";
        // An existing folder with too wide a mode is turned down, not narrowed; only a missing one
        // is made.
        QTest::newRow("own folder open to others") << "unset"
                                                   << "open"
                                                   << "none";
    }

    void theHandOverLivesInAPrivateFolder()
    {
        QFETCH(QString, runtimeFolder);
        QFETCH(QString, ownFolder);
        QFETCH(QString, used);
        if (runtimeFolder == QLatin1String("foreign") && ::geteuid() != 0)
            QSKIP("only root can make a folder of another user");
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString run = base.path() + QStringLiteral("/run");
        const QString temp = base.path() + QStringLiteral("/tmp");
        const QString own = temp + QStringLiteral("/dravik-%1").arg(::getuid());
        const QString elsewhere = base.path() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(run) && QDir().mkpath(temp) && QDir().mkpath(elsewhere));
        // Set outright, as the mode mkpath leaves depends on the process's umask.
        QCOMPARE(::chmod(QFile::encodeName(run).constData(), runtimeFolder == QLatin1String("open") ? 0755 : 0700), 0);
        if (runtimeFolder == QLatin1String("foreign"))
            QCOMPARE(::chown(QFile::encodeName(run).constData(), 65534, 65534), 0);
        if (ownFolder == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, own));
        else if (ownFolder != QLatin1String("none")) {
            QVERIFY(QDir().mkpath(own));
            QCOMPARE(::chmod(QFile::encodeName(own).constData(), ownFolder == QLatin1String("open") ? 0777 : 0700), 0);
        }

        const QByteArray oldTemp = qgetenv("TMPDIR");
        // Runs however the function is left, also by a failing check, a skip or the early return
        // below. A null value means that TMPDIR was not set, and it is then removed again instead
        // of being set to an empty text.
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
            oldTemp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", oldTemp);
        });
        qputenv("TMPDIR", QFile::encodeName(temp));
        if (runtimeFolder == QLatin1String("unset"))
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));

        // Made only after both variables are in place, as the choice of folder depends on them.
        SingleInstance instance(key());
        if (used == QLatin1String("none")) {
            QCOMPARE(instance.folder(), QString());
            QVERIFY(!instance.anotherInstanceRunning());
            QVERIFY(!instance.listen());
            // Nothing may have been written through the link into its target, hidden files and
            // sockets included; the next check looks for stray files beside it.
            QVERIFY(QDir(elsewhere).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot));
            QVERIFY(QDir(temp).entryList(QDir::Files | QDir::System).isEmpty());
            return;
        }
        const QString expected = used == QLatin1String("runtime") ? run : own;
        QCOMPARE(instance.folder(), expected);
        QVERIFY(!instance.anotherInstanceRunning());
        QVERIFY(instance.listen());
        QCOMPARE(QFileInfo(instance.socketName()).absolutePath(), expected);
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(expected).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        // For the rows without an own folder this also checks the mode of the one just made: no
        // rights for group or others.
        QCOMPARE(st.st_mode & 0777, 0700u);
        instance.stopListening();
        QVERIFY(!QFile::exists(instance.socketName()));
    }

    // A lock file another user made and holds is not taken for a running copy of ours.
    void aLockFileOfAnotherUserIsRefused()
    {
        if (::geteuid() != 0)
            QSKIP("only root can make a file of another user");
        // A key of its own keeps this lock file away from the one the other tests use.
        const QString foreignKey = key() + QStringLiteral("-foreign");
        const QByteArray lock =
            QFile::encodeName(runtime.path() + QLatin1Char('/') + foreignKey + QStringLiteral(".lock"));
        // O_EXCL makes the open fail if the file is already there, so the test is sure to hold one
        // that it made and may give away.
        const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        QVERIFY(fd >= 0);
        const auto cleanup = qScopeGuard([&] {
            ::close(fd);
            ::unlink(lock.constData());
        });
        QCOMPARE(::fchown(fd, 65534, 65534), 0);
        // Zeroed fields matter: start and length 0 cover the whole file, and the process id has to
        // be 0 for this kind of lock.
        struct flock held {};
        held.l_type = F_WRLCK;
        held.l_whence = SEEK_SET;
        // This lock belongs to the open file, not to the process, so it stands in the way of other
        // opens of the file even from this same process.
        QCOMPARE(::fcntl(fd, F_OFD_SETLK, &held), 0);

        SingleInstance instance(foreignKey);
        // The lock is truly held, yet the answer is no: the owner of the file decides. Listening
        // is refused as well.
        QVERIFY(!instance.anotherInstanceRunning());
        QVERIFY(!instance.listen());
    }

    // Whoever listens in the folder, a path is sent only to a process of the same user.
    void pathsAreNeverSentToAListenerOfAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("only root can start a listener as another user");
        SingleInstance asking(key());
        // Built before the fork, as making strings in the child could need a lock that another
        // thread held at that moment.
        const QByteArray name =
            QFile::encodeName(runtime.path() + QStringLiteral("/%1-%2-1.socket").arg(key()).arg(::getpid()));
        int report[2];
        QCOMPARE(::pipe2(report, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Bound as root, listening as another user: the listener's credentials are those of
            // listen().  Only system calls here, as after any fork of a threaded process.
            const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
            struct sockaddr_un address {};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            // The order counts: bind needs root's rights in the folder, the group is changed while
            // the process may still do so, and listen comes last.
            if (server < 0 || ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                ::setgid(65534) != 0 || ::setuid(65534) != 0 || ::listen(server, 4) != 0)
                ::_exit(2);
            ::write(report[1], "L", 1);
            long received = 0;
            struct pollfd waiting {
                server, POLLIN, 0
            };
            // The waits have limits, so the child ends by itself and reports 0 when no one
            // connects or sends.
            if (::poll(&waiting, 1, 5000) == 1) {
                const int peer = ::accept(server, nullptr, nullptr);
                struct pollfd reading {
                    peer, POLLIN, 0
                };
                char buffer[4096];
                ssize_t n;
                while (::poll(&reading, 1, 1000) == 1 && (n = ::read(peer, buffer, sizeof buffer)) > 0) {
                    // Counts what arrives and answers like a willing receiver, so that a failed
                    // request in the parent cannot be put down to a missing reply.
                    received += n;
                    ::write(peer, "OK\n", 3);
                }
            }
            ::write(report[1], &received, sizeof received);
            ::_exit(0);
        }
        ::close(report[1]);
        char listening = 0;
        // Waits until the child listens. With the parent's writing end closed, a child that gave
        // up early makes this read return 0 bytes, and the test fails instead of hanging.
        QCOMPARE(::read(report[0], &listening, 1), ssize_t(1));

        // A false result alone is not enough, as the path could have been sent before the refusal;
        // the child's count settles that.
        QVERIFY(!asking.askRunningInstanceToOpen({QByteArrayLiteral("/secret/plan.txt")}, 2000));
        long received = -1;
        QCOMPARE(::read(report[0], &received, sizeof received), ssize_t(sizeof received));
        ::close(report[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        ::unlink(name.constData());
        QCOMPARE(received, 0L);
    }

    void noToTheQuestionHandsThePathsToTheRunningInstance_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QList<QByteArray>>("handed");
        const QByteArray cwd = QFile::encodeName(QDir::currentPath());
        // The relative word is completed with the working folder of the asking process, since the
        // receiving copy may have another. The space in the first path does not split it.
        QTest::newRow("paths to mark, made absolute")
            << QList<QByteArray>{"dravik", "--mark", "/data/a b.txt", "rel/c.txt"}
            << QList<QByteArray>{"/data/a b.txt", cwd + "/rel/c.txt"};
        // Words after "folder=" are joined again with a space: "/My" and "Files" become "/My
        // Files".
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
        // Main waits for the running copy's answer, so it runs on a worker thread while this one
        // serves the first instance.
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
            // A signal that must not come cannot be waited for; 50 ms of running events give a
            // wrong one the time to show up.
            QTest::qWait(50);
            QCOMPARE(opened.count(), 0);
            return;
        }
        QTRY_COMPARE(opened.count(), 1);
        // The signal's first argument has to hold the paths in the order of the command line.
        QCOMPARE(opened.first().first().value<QList<QByteArray>>(), handed);
    }

    void noToTheQuestionEndsWithoutTouchingTheSettings()
    {
        SingleInstance first(key());
        QVERIFY(!first.anotherInstanceRunning());
        QVERIFY(first.listen());
        QSignalSpy spy(&first, &SingleInstance::activateRequested);
        const QString ini = QCoreApplication::applicationDirPath() + QStringLiteral("/DRAVIK.INI");
        // The file may be there already from other runs, so the test compares before and after and
        // does not ask for it to be missing.
        const bool existed = QFile::exists(ini);
        // Emptied so that a value found at the end can only have been set during this call of
        // Main.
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

        // Read only after the thread has ended, so the list of requests is not looked at while
        // Main may still add to it.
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
