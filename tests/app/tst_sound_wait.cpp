// The wait for a sound: as long as the sound itself, whatever the output says of the data it was
// handed, with timers running meanwhile; at once when there is nothing to play.  Played on a
// private PulseAudio server with a null sink, started by the test in its own folder.
#include "app/QtSound.h"

#include "TempFolder.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using namespace dravik;

namespace {

// A PCM WAV file of silence: RIFF header, "fmt " chunk and a data chunk of that many bytes.
QByteArray wavBytes(quint16 channels, quint32 rate, quint16 bits, int dataBytes)
{
    auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    const QByteArray fmt = u16(1) + u16(channels) + u32(rate) + u32(rate * channels * bits / 8) +
                           u16(quint16(channels * bits / 8)) + u16(bits);
    const QByteArray body = "WAVE" + ("fmt " + u32(quint32(fmt.size())) + fmt) + "data" + u32(quint32(dataBytes)) +
                            QByteArray(dataBytes, 0);
    return "RIFF" + u32(quint32(body.size())) + body;
}

} // namespace

class tst_sound_wait : public QObject {
    Q_OBJECT

    test::TempFolder folder;
    QProcess server;
    QProcess keepAlive;
    bool serverUp = false;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.ok());
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (pulseaudio.isEmpty())
            return; // the rows that need a server say so
        const QString dir = folder.path().displayText();
        const QString socket = dir + QStringLiteral("native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            env.insert(QLatin1String(name), dir + QStringLiteral("server"));
        folder.mkdir(NativePath::fromDisplay(QStringLiteral("server")));
        QFile::setPermissions(dir + QStringLiteral("server"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.setStandardOutputFile(dir + QStringLiteral("server.log"));
        server.start(pulseaudio,
                     {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                      QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
                      QStringLiteral("module-null-sink sink_name=out"), QStringLiteral("-L"),
                      QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        QVERIFY2(server.waitForStarted(), qPrintable(server.errorString()));
        for (int i = 0; i < 200 && !QFileInfo::exists(socket); ++i)
            QTest::qWait(50);
        QVERIFY2(QFileInfo::exists(socket),
                 test::TempFolder::read(NativePath::fromDisplay(dir + QStringLiteral("server.log"))).constData());
        // Before anything asks Qt Multimedia for a device: the program's process finds this server.
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
        qputenv("PULSE_COOKIE", (dir + QStringLiteral("cookie")).toLocal8Bit());
        // A null sink left alone renders seconds ahead and takes in a new stream only at its next
        // turn; a stream of silence with a short latency makes it play at the pace of a sound card.
        const QString pacat = QStandardPaths::findExecutable(QStringLiteral("pacat"));
        QVERIFY2(!pacat.isEmpty(), "pacat is not installed (scripts/setup.sh installs pulseaudio-utils)");
        keepAlive.setProcessChannelMode(QProcess::MergedChannels);
        keepAlive.start(pacat, {QStringLiteral("--verbose"), QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"),
                                QStringLiteral("--latency-msec=20"), QStringLiteral("/dev/zero")});
        QVERIFY2(keepAlive.waitForStarted(), qPrintable(keepAlive.errorString()));
        QByteArray said;
        for (int i = 0; i < 200 && !said.contains("Stream started"); ++i) {
            keepAlive.waitForReadyRead(50);
            said += keepAlive.readAll();
        }
        QVERIFY2(said.contains("Stream started"), said.constData());
        keepAlive.closeReadChannel(QProcess::StandardOutput);
        serverUp = true;
    }
    void cleanupTestCase()
    {
        for (QProcess* p : {&keepAlive, &server}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished();
        }
    }

    // The length is the header's frames at its rate, to the microsecond: no millisecond lost,
    // every channel and byte of a sample counted once.
    void lengthFromHeader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("lengthUs");
        QTest::addColumn<qint64>("boundUs");
        QTest::newRow("16-bit mono, the chime's frames")
            << wavBytes(1, 22050, 16, 6614 * 2) << qint64(299954) << qint64(1299954);
        QTest::newRow("16-bit stereo") << wavBytes(2, 44100, 16, 4410 * 4) << qint64(100000) << qint64(1100000);
        QTest::newRow("8-bit stereo") << wavBytes(2, 8000, 8, 8000) << qint64(500000) << qint64(1500000);
        QTest::newRow("longer than the longest wait")
            << wavBytes(1, 8000, 8, 8000 * 70) << qint64(70000000) << qint64(61000000);
    }
    void lengthFromHeader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, lengthUs);
        QFETCH(qint64, boundUs);
        const WavSound sound = parseWav(bytes);
        QVERIFY(sound.valid());
        const SoundWait wait = soundWait(sound);
        QCOMPARE(wait.lengthUs, lengthUs);
        QCOMPARE(wait.boundUs, boundUs);
    }

    // For a 300 ms sound: the wait is over once it has been played and that long has passed,
    // or at the bound; data handed over but not yet played does not end it.
    void waitOver_data()
    {
        QTest::addColumn<qint64>("playedUs");
        QTest::addColumn<qint64>("elapsedUs");
        QTest::addColumn<bool>("over");
        QTest::newRow("handed over, not yet played") << qint64(180000) << qint64(180000) << false;
        QTest::newRow("played to its end") << qint64(300000) << qint64(300000) << true;
        QTest::newRow("played count ahead of the clock") << qint64(300000) << qint64(250000) << false;
        QTest::newRow("never played, before the bound") << qint64(0) << qint64(1299999) << false;
        QTest::newRow("never played, at the bound") << qint64(0) << qint64(1300000) << true;
    }
    void waitOver()
    {
        QFETCH(qint64, playedUs);
        QFETCH(qint64, elapsedUs);
        QFETCH(bool, over);
        const SoundWait wait{300000, 1300000};
        QCOMPARE(wait.over(playedUs, elapsedUs), over);
    }

    // The program's sounds on a sound server: the call lasts the sound's length and no longer than
    // the bound, and timers run while it waits.
    void playsToTheEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("click") << "ClickBg.wav";
        QTest::newRow("chime") << "message2.wav";
    }
    void playsToTheEnd()
    {
        if (!serverUp)
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        QFETCH(QString, file);
        const QString path = QStringLiteral(DRAVIK_PROGRAM_DIR "/") + file;
        const SoundWait wait = soundWait(readWavFile(path));
        QVERIFY(wait.lengthUs > 0);
        QVERIFY(audioOutputCount() >= 1);
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
        tick.start(10);
        QElapsedTimer clock;
        clock.start();
        playWavSync(path);
        const qint64 tookUs = clock.nsecsElapsed() / 1000;
        qInfo("%s: %lld us for a sound of %lld us, %d timer ticks meanwhile", qPrintable(file), tookUs, wait.lengthUs,
              ticks);
        QVERIFY2(tookUs >= wait.lengthUs, "returned before the sound could have ended");
        QVERIFY2(tookUs < wait.boundUs, "waited for the bound instead of the sound's end");
        QVERIFY2(ticks >= 2, "timers did not run while the sound played");
    }

    // Nothing to play: the call returns at once, with the device there.
    void returnsAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("missing file") << "missing.wav" << QByteArray();
        QTest::newRow("not a WAV file") << "notes.wav" << QByteArray("ID3 some other sound");
        QTest::newRow("no samples") << "empty.wav" << wavBytes(1, 22050, 16, 0);
    }
    void returnsAtOnce()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        const NativePath path = contents.isNull() ? folder.file(NativePath::fromDisplay(name))
                                                  : folder.write(NativePath::fromDisplay(name), contents);
        QElapsedTimer clock;
        clock.start();
        playWavSync(path.displayText());
        QVERIFY2(clock.elapsed() < 50, qPrintable(QStringLiteral("took %1 ms").arg(clock.elapsed())));
    }
};

QTEST_GUILESS_MAIN(tst_sound_wait)
#include "tst_sound_wait.moc"
