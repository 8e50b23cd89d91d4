// The progress window: opened by its first use with the click sound before it shows, centred,
// initial contents, gradient, stacking, Cancel, closing refused, unload and a fresh window.
#include "app/QtSound.h"
#include "deletion/Progress.h"
#include "forms/deletion/StatusForm.h"
#include "platform/Pause.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "startup/StartupValues.h"

#include "TempFolder.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>

using namespace dravik;

namespace {

// Drives StatusFormView through the ProgressView calls and then inspects the StatusForm behind it,
// both through the view's getters and through child widgets found by name. Tests build their own
// local view. The window appears with the first use, so several tests call trackWidth() or another
// getter just to load it before asking for form(). The services' sound player is replaced for the
// whole run by one that records paths in played, which init() empties before each test. Sizes and
// points are written in design pixels and go through px() before they are compared with real
// widget geometry. Two further tests check the WAV reader, on the program's own sound files and on
// files built in memory.
QList<StatusForm*> openForms()
{
    QList<StatusForm*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<StatusForm*>(w))
            out.append(f);
    return out;
}

using Use = std::function<void(ProgressView&)>;

// A control of the window by the name it carries.
template <typename T = QWidget> T* control(const StatusForm* f, const char* name)
{
    // findChild searches the whole tree below the window, so nested labels are found too. The
    // result is null when no child has that object name or when it is not a T.
    return f->findChild<T*>(QLatin1String(name));
}

// A WAV file: RIFF header, a "fmt " chunk (unless fmtBytes is 0) and a data chunk.
QByteArray wavBytes(quint16 tag, quint16 channels, quint32 rate, quint16 bits, int dataBytes, int fmtBytes = 16)
{
    // These copy the number's bytes as they lie in memory, which gives the little-endian order
    // RIFF uses only on a little-endian machine.
    auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    // The fields follow the order of the standard 16-byte chunk: tag, channels, sample rate, bytes
    // per second, bytes per sample frame, bits. For 8000 Hz, mono, 16 bits that is 16000 bytes a
    // second and 2 bytes a frame.
    QByteArray fmt = u16(tag) + u16(channels) + u32(rate) + u32(rate * channels * bits / 8) +
                     u16(quint16(channels * bits / 8)) + u16(bits);
    // At 12 bytes the chunk ends after the bytes per second, so the frame size and the bits are
    // lost. The default of 16 keeps it whole.
    fmt = fmt.left(fmtBytes);
    QByteArray body = "WAVE";
    // The chunk states its shortened length, so a cut header is still a well-formed chunk that
    // merely holds too little.
    if (fmtBytes > 0)
        body += "fmt " + u32(quint32(fmt.size())) + fmt;
    // No padding byte follows an odd length, so the file ends right at the last data byte.
    body += "data" + u32(quint32(dataBytes)) + QByteArray(dataBytes, '\0');
    // The RIFF size counts from "WAVE" onwards and leaves out the eight bytes before it.
    return "RIFF" + u32(quint32(body.size())) + body;
}

} // namespace

// addColumn and QFETCH carry values through QVariant, so both types must be known to the meta-type
// system. The macro specialises a Qt template and therefore stands outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Use)
Q_DECLARE_METATYPE(dravik::ProgressLine)

class tst_StatusForm : public QObject {
    Q_OBJECT

    struct Played {
        QString path;
        // Taken at the moment of the play call, which is how a test can tell that the sound
        // preceded the window.
        bool windowShown;
    };
    QList<Played> played;
    test::TempFolder folder;
    // The player found at the start, put back by cleanupTestCase().
    SoundPlayer savedPlayer;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.ok());
        // A stub is enough here: the replaced player notes the path and does not read the file.
        folder.write("ClickBg.wav", "RIFF");
        AppFolder = folder.path().displayText();
        savedPlayer = soundPlayer();
        // The first function stands in for play, the second for outputCount, which reports one
        // output device. Both stay installed for the whole test case.
        services().sound = {[this](const QString& path) {
                                bool shown = false;
                                // Looks at whatever StatusForm windows exist right now, so a
                                // window that is created but still hidden counts as not shown.
                                for (StatusForm* f : openForms())
                                    shown = shown || f->isVisible();
                                played.append({path, shown});
                            },
                            [] { return 1; }};
    }
    // The recording player captures this, so it must not stay in the services after the test
    // object is gone.
    void cleanupTestCase() { services().sound = savedPlayer; }
    void init() { played.clear(); }

    void programSounds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("lengthMs");
        QTest::newRow("click") << "ClickBg.wav" << 100;
        QTest::newRow("chime") << "message2.wav" << 300;
    }
    void programSounds()
    {
        QFETCH(QString, file);
        QFETCH(int, lengthMs);
        // DRAVIK_PROGRAM_DIR has to be a string literal, since it is joined with the slash at
        // compile time.
        const WavSound sound = readWavFile(QStringLiteral(DRAVIK_PROGRAM_DIR "/") + file);
        QVERIFY(sound.valid());
        QCOMPARE(sound.format.sampleFormat(), QAudioFormat::Int16);
        QCOMPARE(sound.format.channelCount(), 1);
        // Five milliseconds of slack either way: the click may last 95 to 105 ms.
        QVERIFY(qAbs(sound.durationMs - lengthMs) <= 5);
    }

    void wavHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("durationMs");
        QTest::newRow("16-bit mono") << wavBytes(1, 1, 8000, 16, 16000) << true << qint64(1000);
        // Two channels of one byte at 8000 Hz take 16000 bytes a second, so 8000 bytes last 500
        // ms.
        QTest::newRow("8-bit stereo") << wavBytes(1, 2, 8000, 8, 8000) << true << qint64(500);
        // Tag 3 is the WAV code for floating-point samples. Four bytes at 10000 Hz make 40000
        // bytes a second, so 4000 bytes last 100 ms.
        QTest::newRow("float") << wavBytes(3, 1, 10000, 32, 4000) << true << qint64(100);
        // 1601 bytes hold 800 whole samples and one stray byte. The length is still 100 ms and the
        // file still counts as valid.
        QTest::newRow("odd byte at the end") << wavBytes(1, 1, 8000, 16, 1601) << true << qint64(100);
        QTest::newRow("24-bit") << wavBytes(1, 1, 8000, 24, 300) << false << qint64(0);
        QTest::newRow("compressed") << wavBytes(2, 1, 8000, 4, 300) << false << qint64(0);
        // With no channels the bytes per second and the frame size are both 0, so no duration can
        // be worked out by dividing by them.
        QTest::newRow("no channels") << wavBytes(1, 0, 8000, 16, 300) << false << qint64(0);
        QTest::newRow("no format chunk") << wavBytes(1, 1, 8000, 16, 300, 0) << false << qint64(0);
        QTest::newRow("format cut short") << wavBytes(1, 1, 8000, 16, 300, 12) << false << qint64(0);
        QTest::newRow("no samples") << wavBytes(1, 1, 8000, 16, 0) << false << qint64(0);
        QTest::newRow("not RIFF") << QByteArray("ID3\x04 not a wave file at all") << false << qint64(0);
        QTest::newRow("empty") << QByteArray() << false << qint64(0);
        QByteArray truncated = wavBytes(1, 1, 8000, 16, 16000);
        // 8000 of the 16000 claimed bytes remain, so the expected 500 ms comes from the bytes
        // present and not from the size in the chunk header.
        truncated.chop(8000); // the data chunk claims more than the file holds
        QTest::newRow("truncated data") << truncated << true << qint64(500);
    }
    void wavHeaders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QFETCH(qint64, durationMs);
        const WavSound sound = parseWav(bytes);
        QCOMPARE(sound.valid(), valid);
        // The 0 in the rows for invalid files only fills the column; it is not compared.
        if (valid)
            QCOMPARE(sound.durationMs, durationMs);
    }

    // Each row holds one call on the view. Getters are listed beside setters because a mere read
    // must open the window as well.
    void firstUseOpensTheWindow_data()
    {
        QTest::addColumn<Use>("use");
        QTest::newRow("set text") << Use([](ProgressView& v) { v.setText(ProgressLine::lblTotalBytes, "x"); });
        QTest::newRow("read text") << Use([](ProgressView& v) { v.text(ProgressLine::TotalEntries); });
        QTest::newRow("visibility") << Use([](ProgressView& v) { v.setVisible(ProgressLine::ErasingData, true); });
        QTest::newRow("read visibility") << Use([](ProgressView& v) { v.isVisible(ProgressLine::TotalComplete); });
        QTest::newRow("repaint") << Use([](ProgressView& v) { v.repaint(ProgressLine::lblFilesErased); });
        QTest::newRow("caption") << Use([](ProgressView& v) { v.setCaption("Analyzing Data ..."); });
        QTest::newRow("bar width") << Use([](ProgressView& v) { v.setFilledWidth(20); });
        QTest::newRow("track width") << Use([](ProgressView& v) { v.trackWidth(); });
        QTest::newRow("barrel") << Use([](ProgressView& v) { v.setFlareVisible(false); });
        QTest::newRow("cancel button") << Use([](ProgressView& v) { v.cancelVisible(); });
    }
    void firstUseOpensTheWindow()
    {
        QFETCH(Use, use);
        StatusFormView view;
        // Constructing the view must not create a window. The check of openForms() also needs the
        // window of the previous row to be gone already.
        QVERIFY(!view.isLoaded());
        QVERIFY(openForms().isEmpty());
        use(view);
        QVERIFY(view.isLoaded());
        QCOMPARE(openForms().size(), 1);
        QVERIFY(view.form()->isVisible());
        QVERIFY(!view.form()->isModal());
        // The click sound came first, before the window was shown.
        QCOMPARE(played.size(), 1);
        // Indexing is in range here because a failed QCOMPARE on the size above returns from the
        // test.
        QCOMPARE(QFileInfo(played[0].path).fileName(), QStringLiteral("ClickBg.wav"));
        QVERIFY(!played[0].windowShown);
        // A second use works on the same window.
        use(view);
        QCOMPARE(openForms().size(), 1);
        QCOMPARE(played.size(), 1);
    }

    void centredOnTheScreen()
    {
        StatusFormView view;
        view.trackWidth();
        // frameGeometry() includes the window frame, and the screen's full geometry is used rather
        // than the area left free by panels. One pixel of tolerance allows for halving odd sizes.
        const QRect frame = view.form()->frameGeometry();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY2(qAbs(frame.center().x() - screen.center().x()) <= 1,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(frame.x()).arg(frame.width()).arg(screen.width())));
        QVERIFY2(qAbs(frame.center().y() - screen.center().y()) <= 1, qPrintable(QString::number(frame.y())));
    }

    // The row names are data too: initialContents() compares the tag with the label's object name.
    // That is why the row for ProgressLine::Rate is called "lblRate".
    void initialContents_data()
    {
        QTest::addColumn<ProgressLine>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("lblBytesProcessed")
            << ProgressLine::lblBytesProcessed
            << QStringLiteral("            ======= ANALYZING FILES TO BE ERASED =======");
        QTest::newRow("lblTotalBytes") << ProgressLine::lblTotalBytes << QStringLiteral("Total Bytes to Erase:");
        QTest::newRow("TotalEntries") << ProgressLine::TotalEntries << QStringLiteral("Total Files to Erase:");
        QTest::newRow("ErasingData") << ProgressLine::ErasingData << QStringLiteral("Erasing Data in:");
        QTest::newRow("lblFilesErased") << ProgressLine::lblFilesErased << QStringLiteral("Files Erased: 0");
        QTest::newRow("TotalComplete") << ProgressLine::TotalComplete << QStringLiteral("0% Complete");
        QTest::newRow("lblRate") << ProgressLine::Rate << QString();
    }
    void initialContents()
    {
        QFETCH(ProgressLine, line);
        QFETCH(QString, text);
        StatusFormView view;
        // This read loads the window, so form() can be used below.
        QCOMPARE(view.text(line), text);
        QVERIFY(view.isVisible(line));
        StatusForm* f = view.form();
        QCOMPARE(f->lineLabel(line)->objectName(), QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(f->windowTitle(), QStringLiteral("Erasing Files ..."));
        QCOMPARE(control<QPushButton>(f, "btnCancel")->text(), QStringLiteral("&Cancel"));
        QVERIFY(view.cancelVisible());
        QVERIFY(view.flareVisible());
        QVERIFY(control(f, "Image1")->isVisible() && control(f, "Image3")->isVisible());
        // Track and bar widths are reported in design pixels and do not change with the scale,
        // while the window's real size on the last line does.
        QCOMPARE(view.trackWidth(), 281);
        QCOMPARE(view.filledWidth(), 9);
        QCOMPARE(f->size(), QSize(f->px(516), f->px(335)));
    }

    // The bar's value, as a screen reader reads it, follows the percentage line in whatever way
    // a language writes the number and its sign.
    void theBarsValueFollowsThePercentageLine_data()
    {
        // The number may stand first or after a word, and an ordinary blank, a no-break space or
        // nothing may separate it from the sign.
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("value");
        QTest::newRow("English") << QStringLiteral("42% Complete ") << 42;
        QTest::newRow("German, a blank before the sign") << QStringLiteral("42 % abgeschlossen ") << 42;
        QTest::newRow("French, a no-break space") << QStringLiteral("42\u00a0% termin\u00e9 ") << 42;
        QTest::newRow("the number after a word") << QStringLiteral("Termin\u00e9 \u00e0 57 %") << 57;
        QTest::newRow("all of it") << QStringLiteral("100% Complete ") << 100;
        // The view is new in each row, so the value that stays is the starting 0.
        QTest::newRow("no number: the value stays") << QStringLiteral("% Complete") << 0;
    }
    void theBarsValueFollowsThePercentageLine()
    {
        QFETCH(QString, line);
        QFETCH(int, value);
        StatusFormView view;
        view.setText(ProgressLine::TotalComplete, line);
        QCOMPARE(view.form()->progressTrack()->value(), value);
    }

    // The pace of a long run has a line of its own under the files erased, inside the panel.
    void rateLineFitsUnderTheFilesErased()
    {
        StatusFormView view;
        view.setText(ProgressLine::Rate, QStringLiteral("999.9 MiB/s, 99:59:59 left"));
        StatusForm* f = view.form();
        QLabel* rate = f->lineLabel(ProgressLine::Rate);
        QLabel* files = f->lineLabel(ProgressLine::lblFilesErased);
        // geometry() is relative to the parent, so the two labels can be compared only when they
        // share one. The parent's rect() uses the same coordinates.
        QCOMPARE(rate->parentWidget(), files->parentWidget());
        QVERIFY(rate->geometry().top() >= files->geometry().bottom());
        QVERIFY(rate->parentWidget()->rect().contains(rate->geometry()));
        // A label cuts off text wider than itself, so the long sample must fit in the label's own
        // font.
        QVERIFY(rate->fontMetrics().horizontalAdvance(rate->text()) <= rate->width());
    }

    void gradientFromBlackToBlue()
    {
        StatusFormView view;
        view.trackWidth();
        StatusForm* f = view.form();
        const QImage bg = f->background();
        QCOMPARE(bg.size(), f->size());
        QCOMPARE(bg.pixelColor(0, 0), QColor(0, 0, 0));
        QCOMPARE(bg.pixelColor(bg.width() - 1, bg.height() - 1), QColor(0, 0, 255));
        // 256 bands over the client height: row y is in band y * 256 / height.
        for (int y = 0; y < bg.height(); ++y) {
            // The colour changes only from row to row, so one column is enough. At a height of
            // 335, row 100 is in band 100 * 256 / 335 = 76, and blue may differ from that by one.
            const QColor c = bg.pixelColor(bg.width() / 2, y);
            QCOMPARE(c.red(), 0);
            QCOMPARE(c.green(), 0);
            QVERIFY2(qAbs(c.blue() - y * 256 / bg.height()) <= 1, qPrintable(QString::number(y)));
        }
        // The window shows it, and it stays after a repaint.
        f->repaint();
        // grab() draws the child widgets too, so the two points compared with the background must
        // lie where no control covers it.
        const QImage shown = f->grab().toImage();
        QCOMPARE(shown.pixelColor(f->px(4), f->px(10)), bg.pixelColor(f->px(4), f->px(10)));
        QCOMPARE(shown.pixelColor(f->px(500), f->px(300)), bg.pixelColor(f->px(500), f->px(300)));
        // The stripes at the bottom edge: blue over navy.
        QCOMPARE(shown.pixelColor(f->px(100), f->px(322)), QColor(0, 0, 192));
        // These two points are those of the Label2 and Label1 rows in stacking_data().
        QCOMPARE(shown.pixelColor(f->px(100), f->px(332)), QColor(0, 0, 128));
    }

    void stacking_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("top");
        QTest::newRow("flaring barrel over the closed one") << QPoint(48, 280) << "Image2";
        // The bar starts 9 design pixels wide and this test does not widen it, so the point has to
        // lie within that narrow strip. The next row's point lies to the right of it, on the bare
        // track.
        QTest::newRow("filled bar over the track") << QPoint(132, 225) << "lblFilledStatus";
        QTest::newRow("track over its shadow") << QPoint(300, 225) << "lblUnfilledStatus";
        QTest::newRow("shadow below the track") << QPoint(300, 241) << "Label3";
        // childAt() descends to the innermost child, so a point on one of the text lines would
        // give the label instead of the panel.
        QTest::newRow("panel over the frame") << QPoint(400, 163) << "Frame2"; // below the last line
        QTest::newRow("frame beside the panel") << QPoint(480, 150) << "Shape1";
        QTest::newRow("grey shadow at the top left") << QPoint(26, 100) << "Shape2";
        QTest::newRow("blue stripe over the navy one") << QPoint(100, 322) << "Label2";
        QTest::newRow("navy stripe below") << QPoint(100, 332) << "Label1";
    }
    void stacking()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, top);
        StatusFormView view;
        view.trackWidth();
        StatusForm* f = view.form();
        QWidget* expected = control(f, qPrintable(top));
        QVERIFY(expected);
        // childAt() returns the visible child on top at that point, so a wrong stacking order
        // gives a different widget.
        QCOMPARE(f->childAt(f->px(at.x()), f->px(at.y())), expected);
    }

    void hiddenFlareShowsTheClosedBarrel()
    {
        StatusFormView view;
        view.setFlareVisible(false);
        StatusForm* f = view.form();
        // The point where stacking() finds Image2: with the flare hidden, the image underneath is
        // uncovered.
        QCOMPARE(f->childAt(f->px(48), f->px(280)), control(f, "Image3"));
        QVERIFY(!view.flareVisible());
    }

    void barWidthIsInDesignPixels()
    {
        StatusFormView view;
        // The track is 281 wide, so integer division gives 140. The view answers 140 at any scale,
        // while the label itself is px(140) wide.
        view.setFilledWidth(view.trackWidth() / 2);
        QCOMPARE(view.filledWidth(), 140);
        QCOMPARE(control(view.form(), "lblFilledStatus")->width(), view.form()->px(140));
        view.setFilledWidth(-5); // not a width: left as it was
        QCOMPARE(view.filledWidth(), 140);
    }

    void cancelSetsTheFlagAndHidesTheButton()
    {
        StatusFormView view;
        int asked = 0;
        view.setCancelHandler([&] { ++asked; });
        QVERIFY(view.cancelVisible());
        QTest::mouseClick(control(view.form(), "btnCancel"), Qt::LeftButton);
        QCOMPARE(asked, 1);
        QVERIFY(!view.cancelVisible());
        // The view's answer and the real button are checked separately, so the getter cannot
        // merely report a flag that the button does not follow.
        QVERIFY(!control(view.form(), "btnCancel")->isVisible());
        QVERIFY(view.isLoaded()); // the window itself stays
    }

    void closingFromTheFrameIsRefused()
    {
        StatusFormView view;
        bool asked = false;
        view.setCancelHandler([&] { asked = true; });
        view.trackWidth();
        // close() returns false when the window ignores the close event.
        QVERIFY(!view.form()->close());
        QVERIFY(view.form()->isVisible());
        // A refused close must not count as Cancel: the button stays and the handler is not
        // called.
        QVERIFY(view.cancelVisible());
        QVERIFY(!asked);
        QVERIFY(!(view.form()->windowFlags() & Qt::WindowCloseButtonHint));
    }

    void unloadThenUseGivesAFreshWindow()
    {
        StatusFormView view;
        // Each of these settings differs from its starting value, so the defaults found after the
        // next load cannot be left over from this window.
        view.setCaption("Analyzing Data ...");
        view.setText(ProgressLine::lblFilesErased, "Files Erased: 12");
        view.setVisible(ProgressLine::ErasingData, false);
        view.setFilledWidth(200);
        view.hideCancel();
        view.setFlareVisible(false);
        view.unload();
        QVERIFY(!view.isLoaded());
        QVERIFY(openForms().isEmpty());
        // Only the load made a sound; unloading adds none.
        QCOMPARE(played.size(), 1);

        QCOMPARE(view.text(ProgressLine::lblFilesErased), QStringLiteral("Files Erased: 0"));
        QCOMPARE(played.size(), 2); // loaded again, with its sound
        QCOMPARE(view.form()->windowTitle(), QStringLiteral("Erasing Files ..."));
        QVERIFY(view.isVisible(ProgressLine::ErasingData));
        QCOMPARE(view.filledWidth(), 9);
        QVERIFY(view.cancelVisible());
        QVERIFY(view.flareVisible());
        QCOMPARE(openForms().size(), 1);
        view.unload();
    }

    void finishProgressClosesTheWindowAndRefreshesOnce()
    {
        double now = 0;
        // Each reading moves the clock on by one second, so a wait measured with it ends after a
        // few readings instead of taking real time.
        const std::function<double()> saved = std::exchange(services().clock, [&now] { return now += 1.0; });
        StatusFormView view;
        view.setText(ProgressLine::TotalEntries, "Total Files to Erase: 3");
        int refreshes = 0;
        // Starts as true so that the check below also fails if the callback never runs.
        bool loadedAtRefresh = true;
        FinishProgress(view, [&] {
            ++refreshes;
            loadedAtRefresh = view.isLoaded();
        });
        // Put back before the first check: a failing QCOMPARE returns at once and would leave the
        // services with a clock that refers to the dead local now.
        std::exchange(services().clock, saved);
        QCOMPARE(refreshes, 1);
        QVERIFY(!loadedAtRefresh);
        QVERIFY(!view.isLoaded());
        QVERIFY(openForms().isEmpty());
        // Load sound and completion sound, both the one file.
        QCOMPARE(played.size(), 2);
        // The first entry comes from setText() loading the window, the second from
        // FinishProgress().
        QCOMPARE(played[1].path, played[0].path);
    }
};

// QTEST_MAIN creates the application object that widgets need before running the tests. The moc
// file is included because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(tst_StatusForm)
#include "tst_StatusForm.moc"
