// The about window: its animation pattern, the gradient, closing with OK or Escape, the update
// button's address and fresh loading at every showing.
#include "ProgramFolder.h"
#include "ScriptedPrompts.h"
#include "forms/secondary/HelpMenu.h"
#include "forms/secondary/about.h"
#include "platform/Profile.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "startup/StartupValues.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace dravik;

namespace {

// Gives a marker text when the file cannot be opened, so a missing file differs from an empty one
// and two reads can be compared even if the file never existed.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

// A control of the window by the name it carries.
template <typename T = QWidget> T* control(const about& w, const QString& name)
{
    // Null when no child has that name or when it is of another type than T; the search also goes
    // into nested children.
    return w.findChild<T*>(name);
}

} // namespace

// Tests of the about window against a temporary program folder. The init step puts in recorders
// for sounds and opened addresses, and tests that need the animation's timing put in a waiter of
// their own. Most tests drive a window directly through Form_Load, show and clicks; the last two
// go through the Help menu command, which blocks until the window closes, so they act from inside
// the waiter or a timer.
class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The directory is shared by all tests of the class, so a file one test leaves in it can
        // be seen by the next.
        QVERIFY(m_dir.isValid());
        QVERIFY(test::useProgramFolder(m_dir.path()));
        test::recordSounds(m_played);
        m_opened.clear();
        m_programTakesIt = true;
        // The answer is read at each call, so a test can change m_programTakesIt after this and
        // still steer the opener.
        setUrlOpener([this](const QUrl& url) {
            m_opened << url;
            return m_programTakesIt;
        });
    }
    void cleanup()
    {
        services().sound = {};
        setUrlOpener({});
        // The waiters set by tests capture their local variables by reference. Cleanup also runs
        // after a failed check, so no such waiter outlives its test.
        setAnimationWaiter({});
    }

    void waitPattern()
    {
        const QList<double> cycle = {0.25, 0.25, 0.1,  0.25, 0.5,  0.1,  0.25, 0.25,
                                     0.1,  0.5,  0.25, 0.1,  0.25, 0.25, 0.35};
        double total = 0;
        // Steps count from 1 and the pattern repeats after 15: step 16 gives entry 0 again and
        // step 45 entry 14. Three full rounds are checked, but only the first is summed, to 3.75
        // seconds.
        for (int i = 1; i <= 45; ++i) {
            QVERIFY2(qFuzzyCompare(AnimationWait(i), cycle.at((i - 1) % 15)), qPrintable(QString::number(i)));
            if (i <= 15)
                total += AnimationWait(i);
        }
        QVERIFY(qFuzzyCompare(total, 3.75));
    }

    void gradient()
    {
        // Bands join without gaps and cover the inner height exactly.
        const double h = 353.0;
        // Zero is compared with QCOMPARE because qFuzzyCompare does not work against zero; the
        // loop starts at band 1, whose top is above it.
        QCOMPARE(GradientBandRect(0, 462, h).top(), 0.0);
        for (int i = 1; i <= 255; ++i)
            QVERIFY(qFuzzyCompare(GradientBandRect(i, 462, h).top(), GradientBandRect(i - 1, 462, h).bottom()));
        QVERIFY(qFuzzyCompare(GradientBandRect(255, 462, h).bottom(), h));
        QCOMPARE(GradientBandColour(0), QColor(0, 0, 0));
        QCOMPARE(GradientBandColour(128), QColor(128, 0, 128));
        QCOMPARE(GradientBandColour(255), QColor(255, 0, 255));

        // The painted window: black at the top, magenta at the bottom, across its whole width.
        about w;
        // The window is loaded but not shown: grab paints it into an image by itself.
        w.Form_Load();
        const QImage shot = w.grab().toImage();
        const int x = shot.width() - 2;
        QCOMPARE(QColor(shot.pixel(x, 0)), QColor(0, 0, 0));
        QCOMPARE(QColor(shot.pixel(x, shot.height() - 1)), QColor(255, 0, 255));
        const QColor middle(shot.pixel(x, shot.height() / 2));
        // Half the height lies near band 128. A difference of 2 is allowed because bands meet
        // whole pixel rows only roughly; red and blue must still be equal and green absent.
        QVERIFY(qAbs(middle.red() - 128) <= 2 && middle.green() == 0 && middle.blue() == middle.red());
    }

    void layout()
    {
        about w;
        QCOMPARE(w.windowTitle(), QString());
        // At 15 twips to the pixel, 6930 by 5295 twips is 462 by 353 pixels, the measures used for
        // the gradient bands.
        QCOMPARE(w.size(), QSize(twipsToPixelsX(6930), twipsToPixelsY(5295)));
        auto* title = control<QLabel>(w, "lblTitleFront");
        auto* version = control<QLabel>(w, "Label2");
        auto* ok = control<QPushButton>(w, "BtnOk");
        auto* history = control<QPushButton>(w, "btnVisitOfficialWebSite");
        auto* icon = control<QLabel>(w, "Image1");
        auto* spark0 = control<QLabel>(w, "Image2_0");
        auto* spark1 = control<QLabel>(w, "Image2_1");
        // The pointers are used without further checks below, so a renamed or missing control has
        // to stop the test here.
        QVERIFY(title && version && ok && history && icon && spark0 && spark1);
        QCOMPARE(title->text(), QStringLiteral("Dravik"));
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pointSizeF(), 24.0);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QCOMPARE(version->text(), QStringLiteral("Version 2.6.5"));
        QCOMPARE(ok->text(), QStringLiteral("&Ok"));
        QCOMPARE(history->text(), QStringLiteral("Check for &Updates Online ..."));
        // Both pictures share one place, so hiding the upper one shows the lower without a shift.
        QCOMPARE(spark0->geometry(), spark1->geometry());
        QVERIFY(!spark0->pixmap().isNull() && !spark1->pixmap().isNull() && !icon->pixmap().isNull());
        // Element 1 lies over element 0.
        const QObjectList kids = w.children();
        // Qt draws later siblings over earlier ones, so the order among the children tells which
        // picture is on top.
        QVERIFY(kids.indexOf(spark1) > kids.indexOf(spark0));
    }

    // Escape does what OK does, whichever control has the focus.
    void escapeIsOk_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("OK button") << "BtnOk";
        QTest::newRow("update button") << "btnVisitOfficialWebSite";
        // Not a control's name: the test takes it as the sign to click OK instead of pressing
        // Escape.
        QTest::newRow("OK clicked") << "click";
    }
    void escapeIsOk()
    {
        QFETCH(QString, focus);
        about w;
        w.Form_Load();
        w.show();
        QtTwipsWindow tw(&w);
        // The place is noted before closing, because the slide-out moves the window and must leave
        // it where it was, to within one twip.
        const double left = tw.Left();
        const double top = tw.Top();
        // Closing has to remove this cursor, so one is set first.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Drops whatever loading and showing played, leaving only the sounds of the closing.
        m_played.clear();
        if (focus == QLatin1String("click")) {
            QTest::mouseClick(control(w, "BtnOk"), Qt::LeftButton);
        } else {
            auto* target = w.findChild<QWidget*>(focus);
            QVERIFY(target);
            target->setFocus();
            // The key goes to the focused control, not to the window, so the window must catch
            // Escape from its children. With the update button focused, it must not open an
            // address either.
            QTest::keyClick(target, Qt::Key_Escape);
        }
        QVERIFY(!w.isOpen());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(m_played, QStringList{QStringLiteral("message2.wav")}); // the slide-out ran
        QVERIFY(qAbs(tw.Left() - left) < 1 && qAbs(tw.Top() - top) < 1);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(m_opened.isEmpty());
    }

    void otherKeysIgnored()
    {
        about w;
        w.Form_Load();
        w.show();
        QWidget* history = control(w, "btnVisitOfficialWebSite");
        history->setFocus();
        QTest::keyClick(history, Qt::Key_X);
        // The handler is called directly here, so the key cannot be taken by a focused button
        // first.
        w.Form_KeyDown(Qt::Key_Enter);
        QVERIFY(w.isOpen());
        QVERIFY(w.isVisible());
    }

    // The animation toggles, waits by the pattern and stops the moment the window closes.
    void animationStopsWithTheWindow()
    {
        about w;
        w.Form_Load();
        w.show();
        QList<double> waits;
        QList<bool> frames;
        int reactivations = 0;
        // This waiter returns at once, so the whole animation runs inside the Form_Activate call
        // below and its waits can be compared without real time passing.
        setAnimationWaiter([&](double seconds, const std::function<bool()>& stillOpen) {
            QVERIFY(stillOpen());
            waits << seconds;
            // The picture is toggled before each wait, so the first recorded state is already
            // hidden.
            frames << control(w, "Image2_1")->isHidden();
            if (waits.size() == 3 && reactivations++ == 0)
                w.Form_Activate(); // activated again: slides in, but no second animation
            // Closes the window from within a wait. The animation must notice this when the waiter
            // returns and not toggle an eighth time.
            if (waits.size() == 7)
                w.BtnOK_Click();
        });
        w.Form_Activate();
        // These are the first seven steps of the pattern in unbroken order. A second animation
        // started at the third wait would have mixed in a new 0.25, 0.25, 0.1.
        QCOMPARE(waits, (QList<double>{0.25, 0.25, 0.1, 0.25, 0.5, 0.1, 0.25}));
        QCOMPARE(frames, (QList<bool>{true, false, true, false, true, false, true}));
        QCOMPARE(w.toggleCount(), 7);
        QVERIFY(!w.animationRunning());
        QVERIFY(!w.isOpen());
        // Nothing more happens once closed.
        QTest::qWait(50);
        QCOMPARE(w.toggleCount(), 7);
        QCOMPARE(waits.size(), 7);
        // Once for each of the two activations, although only one animation ran.
        QCOMPARE(m_played.count(QStringLiteral("ClickBg.wav")), 2);
    }

    void updateButton_data()
    {
        QTest::addColumn<QString>("setting"); // empty: no such key
        QTest::addColumn<QString>("expected");
        QTest::newRow("no setting: the local history") << QString() << QString();
        QTest::newRow("web address") << "https://example.org/dravik/history.html"
                                     << "https://example.org/dravik/history.html";
        // A value of blanks counts as no address, so the local history is expected.
        QTest::newRow("blank value") << "   " << QString();
    }
    void updateButton()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        // An empty setting writes no key at all, while the three blanks are not empty and do get
        // written.
        if (!setting.isEmpty())
            QVERIFY(WritePrivateProfileString(QStringLiteral("General"), QStringLiteral("Version History Address"),
                                              setting, IniPath));
        // Read after the setting is written, so the comparison at the end shows only what the
        // window itself did to the file.
        const QByteArray before = fileBytes(IniPath);
        const QUrl want =
            expected.isEmpty() ? QUrl::fromLocalFile(AppFolder + QStringLiteral("HISTORY.HTML")) : QUrl(expected);
        about w;
        w.Form_Load();
        w.show();
        // Clicked twice to show that the button keeps working and gives the same address again.
        QTest::mouseClick(control(w, "btnVisitOfficialWebSite"), Qt::LeftButton);
        QTest::mouseClick(control(w, "btnVisitOfficialWebSite"), Qt::LeftButton);
        QCOMPARE(m_opened, (QList<QUrl>{want, want}));
        QVERIFY(w.isOpen());
        QVERIFY(w.isVisible());
        QCOMPARE(fileBytes(IniPath), before);
    }

    // No program took the address: a message says which file or address and why, and the
    // window stays open.  One that a program took says nothing.
    void updateButtonSaysWhenNothingOpensIt_data()
    {
        QTest::addColumn<QString>("setting"); // empty: the local history
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("said"); // %1: the local history's path; empty: no message
        QTest::newRow("a program takes it") << QString() << true << true << QString();
        QTest::newRow("no program for the local file")
            << QString() << true << false
            << "The version history could not be opened: no program is set to open the file %1.";
        QTest::newRow("the local file is missing")
            << QString() << false << false << "The version history could not be opened: the file %1 is missing.";
        // The local file is absent in this row too, yet the message speaks of the address: with a
        // setting present, the local file plays no part.
        QTest::newRow("no program for a web address")
            << "https://example.org/dravik/history.html" << false << false
            << "The version history could not be opened: no program is set to open the address "
               "https://example.org/dravik/history.html.";
    }
    void updateButtonSaysWhenNothingOpensIt()
    {
        QFETCH(QString, setting);
        QFETCH(bool, fileThere);
        QFETCH(bool, taken);
        QFETCH(QString, said);
        const QString history = AppFolder + QStringLiteral("HISTORY.HTML");
        // Each row makes or removes the file itself, so it does not depend on what an earlier row
        // left. The QFile closes at the end of its block, before the click.
        if (fileThere) {
            QFile f(history);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<html></html>");
        } else {
            QFile::remove(history);
        }
        if (!setting.isEmpty())
            QVERIFY(WritePrivateProfileString(QStringLiteral("General"), QStringLiteral("Version History Address"),
                                              setting, IniPath));
        m_programTakesIt = taken;
        test::ScriptedPrompts prompts;
        about w;
        w.Form_Load();
        w.show();
        QTest::mouseClick(control(w, "btnVisitOfficialWebSite"), Qt::LeftButton);
        // The opener is asked once in every row, also when the local file is missing.
        QCOMPARE(m_opened.size(), 1);
        if (said.isEmpty()) {
            QVERIFY(prompts.messages.isEmpty());
        } else {
            QCOMPARE(prompts.messages.size(), 1);
            const MessageRequest& m = prompts.messages.first();
            // The path is filled in only where the text has a %1, since QString::arg warns when
            // there is nothing to replace.
            QCOMPARE(m.text, said.contains(QStringLiteral("%1")) ? said.arg(history) : said);
            QCOMPARE(m.title, QStringLiteral("Version History Not Opened"));
            QCOMPARE(m.buttons, MsgButtons::Ok);
            QCOMPARE(m.icon, MsgIcon::Exclamation);
        }
        QVERIFY(w.isOpen());
        QVERIFY(w.isVisible());
        QFile::remove(history);
    }

    void historyDocumentBesideTheProgram()
    {
        // A missing document gives the marker text, so the next check fails plainly. The number
        // searched for is the one the version label shows in layout(), so the two change together.
        const QByteArray history = fileBytes(QStringLiteral(DRAVIK_PROGRAM_DIR "/HISTORY.HTML"));
        QVERIFY(history.contains("2.6.5"));
    }

    // Each About command loads a fresh window at 200, 200 that animates from the start.
    void freshAtEveryShowing()
    {
        QWidget owner;
        // A QPointer turns null when its window is destroyed, which is how the test sees that both
        // were unloaded.
        QList<QPointer<about>> seen;
        QList<QPointF> places;
        QList<QList<double>> waitsPerShowing;
        setAnimationWaiter([&](double seconds, const std::function<bool()>&) {
            auto* w = qobject_cast<about*>(QApplication::activeModalWidget());
            QVERIFY(w);
            // A new window is told by its pointer. Once the first is destroyed its entry is null,
            // so the second counts as new even if it gets the same address in memory.
            if (seen.isEmpty() || seen.last() != w) {
                seen << w;
                QtTwipsWindow tw(w);
                places << QPointF(tw.Left(), tw.Top());
                waitsPerShowing << QList<double>{};
            }
            waitsPerShowing.last() << seconds;
            // Escape at the second wait ends each showing, so each must list 0.25, 0.25: the
            // pattern starts over and does not go on from where the last window stopped.
            if (waitsPerShowing.last().size() == 2)
                QTest::keyClick(w, Qt::Key_Escape);
        });
        QApplication::setOverrideCursor(Qt::WaitCursor);
        MenuHelpAbout_Click(&owner);
        QVERIFY(!QApplication::overrideCursor());
        MenuHelpAbout_Click(&owner);
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen[0].isNull() && seen[1].isNull()); // both unloaded
        for (const QPointF& p : places) {
            // The place can be off by less than one pixel. At 15 twips to the pixel, 200 twips is
            // 13.33 pixels; a window at pixel 13 reads as 195, which is within 15.
            QVERIFY2(qAbs(p.x() - 200) < twipsPerPixelX() && qAbs(p.y() - 200) < twipsPerPixelY(),
                     qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        }
        for (const QList<double>& waits : waitsPerShowing)
            QCOMPARE(waits, (QList<double>{0.25, 0.25}));
        QVERIFY(owner.findChildren<about*>().isEmpty());
    }

    // With the real waits on the event queue: the window animates until Escape, then the
    // command returns and nothing is left running.
    void realWaitsEndWithTheWindow()
    {
        QPointer<about> shown;
        int togglesAtClose = -1;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* w = qobject_cast<about*>(QApplication::activeModalWidget());
            // The timer may fire before the window is up or before it has toggled twice; it then
            // simply tries again 20 ms later.
            if (!w || w->toggleCount() < 2)
                return;
            // Stopped before the key is sent, so the timer cannot act again while the window is
            // closing.
            poll.stop();
            shown = w;
            togglesAtClose = w->toggleCount();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        // Started before the command, because the command does not return until the window is
        // closed and only the timer can close it.
        poll.start();
        MenuHelpAbout_Click(nullptr);
        QVERIFY(togglesAtClose >= 2);
        QVERIFY(shown.isNull());
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    QTemporaryDir m_dir;
    QStringList m_played;
    QList<QUrl> m_opened;
    // Set back to true before each test, so only a test that asks for it sees the opener refuse.
    bool m_programTakesIt = true; // what the opener answers
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
