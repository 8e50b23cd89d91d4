// What the sound system says about itself (no sound server, no device) stays off standard error:
// it goes to the sound log category, at debug level; every other message goes on as before.
#include "app/QtSound.h"

#include <QLoggingCategory>
#include <QtTest>

Q_LOGGING_CATEGORY(lcMultimediaLike, "qt.multimedia.audio")
Q_LOGGING_CATEGORY(lcOther, "somebody.else")

namespace {

struct Line {
    QtMsgType type;
    QString category;
    QString text;
};
QList<Line> lines;

void recorder(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    lines << Line{type, QLatin1String(context.category ? context.category : ""), message};
}

} // namespace

class tst_sound_messages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The recorder stands where standard error would be; the filter goes in front of it.
        qInstallMessageHandler(recorder);
        dravik::keepSoundSystemMessagesInTheSoundLog();
    }
    void init() { lines.clear(); }
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void kept_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sound");
        QTest::newRow("no PulseAudio server is the sound system's")
            << 0 << "PulseAudioService: pa_context_connect() failed" << true;
        QTest::newRow("a failed stream is the sound system's") << 0 << "QPulseAudioSink: pa_stream_new failed" << true;
        QTest::newRow("Qt Multimedia's own category is the sound system's") << 1 << "no default device" << true;
        QTest::newRow("another warning goes on") << 0 << "QFSFileEngine::open: No file name specified" << false;
        QTest::newRow("another category goes on") << 2 << "PulseAudioService: in another category" << false;
    }
    void kept()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, sound);
        const auto say = [&] {
            if (kind == 0)
                qWarning().noquote() << text;
            else if (kind == 1)
                qCWarning(lcMultimediaLike).noquote() << text;
            else
                qCWarning(lcOther).noquote() << text;
        };
        say();
        if (sound) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.isEmpty() ? QString() : lines.front().text));
            // Asked for, it shows in the sound category at debug level.
            QLoggingCategory::setFilterRules(QStringLiteral("dravik.sound.debug=true"));
            say();
            QCOMPARE(lines.size(), 1);
            QCOMPARE(lines.front().type, QtDebugMsg);
            QCOMPARE(lines.front().category, QStringLiteral("dravik.sound"));
            QVERIFY(lines.front().text.endsWith(text));
        } else {
            QCOMPARE(lines.size(), 1);
            QCOMPARE(lines.front().type, QtWarningMsg);
            QCOMPARE(lines.front().text, text);
        }
    }
};

QTEST_GUILESS_MAIN(tst_sound_messages)
#include "tst_sound_messages.moc"
