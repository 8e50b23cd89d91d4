// The quick-start window: its paragraphs, its placement and the start-up setting it writes.
#include "ProgramFolder.h"
#include "forms/secondary/HelpMenu.h"
#include "forms/secondary/QuickStart.h"
#include "forms/secondary/QuickStartLauncher.h"
#include "platform/Profile.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "startup/StartupValues.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

using namespace dravik;

namespace {

// Checks the quick-start window's texts, layout and focus ring, and the start-up setting it keeps
// in the INI file. Most tests build a QuickStart directly and, where loading matters, call
// Form_Load before show, while the modal tests go through the launcher or the Help menu and act on
// the window from a timer. The setting lives both in the global ShowQuickStart and in the file at
// IniPath, and the tests compare the two after closing. The file is read back with "<missing>" as
// the default, so an absent entry cannot pass for YES or NO. Sounds are recorded in a list, which
// tells the ways of closing apart.
QString storedSetting()
{
    return GetPrivateProfileString(QStringLiteral("General"), QStringLiteral("Show Quick Start Information"),
                                   QStringLiteral("<missing>"), IniPath);
}

// Runs `act` on the modal quick-start window as soon as it is up.
void whenQuickStartIsUp(std::function<void(QuickStart*)> act)
{
    // The timer is on the heap because this function returns before the modal call is made. It
    // then fires inside the event loop of that call, which blocks the test function until the
    // window closes.
    auto* poll = new QTimer;
    poll->setInterval(10);
    // The lambda holds its own copy of the action, since the parameter is gone by the time the
    // timer fires.
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // The cast gives null both when no modal widget exists and when another kind of window is
        // modal. In either case polling goes on.
        auto* w = qobject_cast<QuickStart*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        // Stopped before the action runs, because the action may process events and a further
        // timeout would run it a second time on the same window.
        poll->stop();
        // Deletion is deferred as the timer is still emitting its signal, and deleting it at once
        // would destroy the running lambda with it.
        poll->deleteLater();
        // The action has to close the window, otherwise the modal call that the test is waiting in
        // does not return.
        act(w);
    });
    poll->start();
}

// The check box and the Close button, by the names they carry.
QCheckBox* doNotShowAgain(const QuickStart* w)
{
    // The lookup goes by object name, so renaming the control makes this return null.
    return w->findChild<QCheckBox*>(QStringLiteral("chkDoNotShowAgain"));
}
QPushButton* closeButton(const QuickStart* w)
{
    return w->findChild<QPushButton*>(QStringLiteral("btnCloseWindow"));
}

} // namespace

class TestQuickStart : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(test::useProgramFolder(m_dir.path()));
        // The recorder is handed the member list, so tests can check which sounds were asked for.
        test::recordSounds(m_played);
    }
    // Takes the recorder out again, so that it does not outlast the list it writes to.
    void cleanup() { services().sound = {}; }

    void paragraphs_data()
    {
        // The index is the number in the label's object name and not the reading order: from top
        // to bottom the paragraphs are 2, 3, 4, 1 and 6.
        QTest::addColumn<int>("index");
        // In twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so 240 is 16 pixels down.
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1st, Label1(2)")
            << 2 << 240
            << QStringLiteral("Choose the file(s) or the entire folder you want to delete, then select \"Delete "
                              "Selected "
                              "Items\" from the &File pull-down menu (or press the \"Delete\" key on your keyboard).  "
                              "Dravik will kick into action and securely delete the file(s) you have selected.");
        QTest::newRow("2nd, Label1(3)")
            << 3 << 1200
            << QStringLiteral("You may delete just one file, or mark and delete multiple files using the usual desktop "
                              "conventions.  Pressing Shift and clicking the mouse or pressing Shift and one of the "
                              "arrow keys extends the selection from the previously selected item to the current "
                              "item. Pressing Ctrl and clicking the mouse selects or deselects individual items in the "
                              "list.");
        QTest::newRow("3rd, Label1(4)") << 4 << 2280
                                        << QStringLiteral(
                                               "To quickly delete only one file, just double click on the file name.");
        QTest::newRow("4th, Label1(1)")
            << 1 << 2760
            << QStringLiteral("If you would like to, you can point to a specific folder when Dravik first starts: just "
                              "include that folder as part of the command line with the parameter \"folder=\".  (for "
                              "example, \"dravik folder=/home/me/secret data\").");
        QTest::newRow("5th, Label1(6)")
            << 6 << 3720
            << QStringLiteral("Whether you are deleting a single file, several files, or an entire folder, a "
                              "confirmation screen will keep you from erasing and deleting files accidently.  Do NOT "
                              "answer yes to the confirmation question unless you are ABSOLUTELY SURE you have "
                              "selected only the folders and/or files you want to delete.  Obviously, due to the whole "
                              "intent of Dravik, getting folders or files back after you have deleted them will not be "
                              "possible!!!");
    }
    void paragraphs()
    {
        QFETCH(int, index);
        QFETCH(int, top);
        QFETCH(QString, caption);
        QuickStart w;
        QCOMPARE(QuickStart::paragraphText(index), caption);
        QLabel* label = w.paragraph(index);
        QVERIFY(label);
        QCOMPARE(label->objectName(), QStringLiteral("Label1_%1").arg(index));
        // What the reader sees: the text to the character, the "&" turned into an underline.
        QTextDocument shown;
        // The label holds rich text, so it is parsed as HTML first. Comparing the raw string would
        // trip over tags and entities.
        shown.setHtml(label->text());
        QString visible = caption;
        // Dropping every "&" is right only while no caption contains a doubled "&&", which would
        // have to leave one visible.
        visible.remove(QLatin1Char('&'));
        QCOMPARE(shown.toPlainText(), visible);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->geometry().topLeft(), QPoint(twipsToPixelsX(720), twipsToPixelsY(top)));
        QCOMPARE(label->font().pointSizeF(), 9.0);
        // The whole paragraph fits its label at the designed width.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(QString::number(index)));
    }

    void accessKeyRendering()
    {
        QTextDocument shown;
        // One string covers three cases: "&F" loses its mark and is underlined, "&&" becomes a
        // single "&", and "<x>" must be escaped or the HTML parser would take it for a tag.
        shown.setHtml(accessKeyToRichText(QStringLiteral("the &File menu, A&&B <x>")));
        QCOMPARE(shown.toPlainText(), QStringLiteral("the File menu, A&B <x>"));
        QTextCursor c(&shown);
        c.setPosition(4); // just after the "F"
        // The text begins with "the ", positions 0 to 3, so the selection from 4 to 5 covers just
        // the "F".
        c.setPosition(5, QTextCursor::KeepAnchor);
        QCOMPARE(c.selectedText(), QStringLiteral("F"));
        QVERIFY(c.charFormat().fontUnderline());
        // Moving without KeepAnchor drops the selection. The format reported is then that of the
        // character before the cursor, the "i" at position 5, which proves that the underline ends
        // after one letter.
        c.setPosition(6);
        QVERIFY(!c.charFormat().fontUnderline());
    }

    void controls()
    {
        QuickStart w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Quick Start"));
        // At 96 dpi this is 545 by 408 pixels.
        QCOMPARE(w.size(), QSize(twipsToPixelsX(8175), twipsToPixelsY(6120)));
        // Equal minimum and maximum sizes mean that the user cannot resize the window, which the
        // fixed positions of the controls rely on.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // Checked before the lines below dereference both pointers.
        QVERIFY(doNotShowAgain(&w) && closeButton(&w));
        QCOMPARE(doNotShowAgain(&w)->text(),
                 QStringLiteral("Do not &show this \"Quick Start\" information automatically at startup.."));
        QCOMPARE(closeButton(&w)->text(), QStringLiteral("&Close"));
        QCOMPARE(doNotShowAgain(&w)->pos(), QPoint(twipsToPixelsX(1800), twipsToPixelsY(5640)));
        QCOMPARE(closeButton(&w)->pos(), QPoint(twipsToPixelsX(200), twipsToPixelsY(5600)));
        auto* separator = w.findChild<QLabel*>(QStringLiteral("lblBottomSeparator"));
        QVERIFY(separator);
        QCOMPARE(separator->y(), twipsToPixelsY(5400));
        QCOMPARE(separator->palette().color(QPalette::Window), QColor(128, 0, 0));
    }

    // The focus ring around each control lies whole inside the window.
    void focusRingInsideTheWindow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("the check box") << "chkDoNotShowAgain";
        QTest::newRow("Close") << "btnCloseWindow";
    }
    void focusRingInsideTheWindow()
    {
        QFETCH(QString, control);
        QuickStart w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        auto* c = w.findChild<QWidget*>(control);
        QVERIFY(c);
        // The controls have fixed places, so a longer caption or a wider font would be cut off
        // rather than widen them.
        QVERIFY2(c->width() >= c->sizeHint().width(), "its caption is cut");
        // Focus is given as the Tab key would give it, the way a keyboard user reaches the
        // control.
        c->setFocus(Qt::TabFocusReason);
        // The ring may appear after some events, and it may still sit at an earlier control, so
        // its parent is compared too. The null check has to come first.
        QTRY_VERIFY(focusRing() && focusRing()->isVisible() && focusRing()->parentWidget() == c->parentWidget());
        // The ring's position is relative to its own parent, so it is mapped to window coordinates
        // before it is compared with the window's rectangle.
        const QRect ring(focusRing()->mapTo(&w, QPoint(0, 0)), focusRing()->size());
        QVERIFY2(w.rect().contains(ring), qPrintable(QStringLiteral("ring %1,%2 %3x%4 in a window %5 wide")
                                                         .arg(ring.x())
                                                         .arg(ring.y())
                                                         .arg(ring.width())
                                                         .arg(ring.height())
                                                         .arg(w.width())));
    }

    void placement()
    {
        QuickStart w;
        // Loading comes first because it settles the position, and the activation is called by
        // hand after show so that the slide has run by the time the position is read.
        w.Form_Load();
        w.show();
        w.Form_Activate(); // the slide in from above ends where the window was put
        QtTwipsWindow tw(&w);
        // Whole pixels cannot hit 100 twips exactly. At 15 twips per pixel the nearest positions
        // are 6 pixels, or 90 twips, and 7 pixels, or 105, and both lie within one pixel of the
        // target.
        QVERIFY(qAbs(tw.Left() - 100) < twipsPerPixelX());
        QVERIFY(qAbs(tw.Top() - 100) < twipsPerPixelY());
        QCOMPARE(m_played, QStringList{QStringLiteral("ClickBg.wav")});
        w.close();
    }

    // How the start-up setting and the box relate, for each way of closing.
    void setting_data()
    {
        QTest::addColumn<bool>("showAtStart");
        QTest::addColumn<int>("change"); // -1 leave the box, 0 clear it, 1 tick it
        QTest::addColumn<bool>("closeBox");
        // The box is the negation of the setting: showing at start-up loads it cleared, not
        // showing loads it ticked.
        QTest::addColumn<bool>("boxAtLoad");
        QTest::addColumn<QString>("written");
        QTest::newRow("on, untouched, Close") << true << -1 << false << false << "YES";
        QTest::newRow("on, ticked, Close") << true << 1 << false << false << "NO";
        QTest::newRow("off, untouched, Close") << false << -1 << false << true << "NO";
        // The setting is off, so the box loads ticked. Clearing it and closing then writes YES,
        // and the window shows again at the next start.
        QTest::newRow("off, cleared, Close") << false << 0 << false << true << "YES";
        QTest::newRow("on, untouched, close box") << true << -1 << true << false << "YES";
        QTest::newRow("on, ticked, close box") << true << 1 << true << false << "NO";
        QTest::newRow("off, cleared, close box") << false << 0 << true << true << "YES";
    }
    void setting()
    {
        QFETCH(bool, showAtStart);
        QFETCH(int, change);
        QFETCH(bool, closeBox);
        QFETCH(bool, boxAtLoad);
        QFETCH(QString, written);
        // Set before Form_Load, which derives the state of the box from it.
        ShowQuickStart = showAtStart;
        QuickStart w;
        w.Form_Load();
        QCOMPARE(doNotShowAgain(&w)->isChecked(), boxAtLoad);
        w.show();
        if (change >= 0)
            doNotShowAgain(&w)->setChecked(change == 1);
        // Forgets the sounds of loading and showing, so that the check below sees just those made
        // by closing.
        m_played.clear();
        if (closeBox)
            QVERIFY(w.close());
        else
            QTest::mouseClick(closeButton(&w), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(storedSetting(), written);
        // The global must follow the file, since a window opened later in the same run takes its
        // box from the global.
        QCOMPARE(ShowQuickStart, written == QLatin1String("YES"));
        // The slide-out (and its message sound) comes with the Close button only.
        QCOMPARE(m_played.contains(QStringLiteral("message2.wav")), !closeBox);
        // Written once: a later change of the box no longer reaches the file.
        doNotShowAgain(&w)->toggle();
        // The toggle above has inverted the box, so a second write would store the opposite value,
        // for example NO after YES, and the comparison below would notice it.
        w.close();
        QCOMPARE(storedSetting(), written);
    }

    // Start-up showing, then the Help menu: each showing loads a fresh window.
    void modalShowings()
    {
        ShowQuickStart = true;
        QPointer<QuickStart> first;
        // Registered before the modal call, as nothing after that call runs until the window is
        // closed.
        whenQuickStartIsUp([&first](QuickStart* w) {
            first = w;
            QVERIFY(!doNotShowAgain(w)->isChecked());
            doNotShowAgain(w)->setChecked(true);
            closeButton(w)->click();
        });
        ShowQuickStartModal();
        // The pointer being null right after the call shows that the window was destroyed and not
        // merely hidden.
        QVERIFY(first.isNull()); // unloaded
        QCOMPARE(storedSetting(), QStringLiteral("NO"));
        QVERIFY(!ShowQuickStart);

        bool tickedAtLoad = false;
        QWidget owner;
        whenQuickStartIsUp([&tickedAtLoad, &owner](QuickStart* w) {
            // The first showing left the setting off, so a fresh window must load with the box
            // ticked.
            tickedAtLoad = doNotShowAgain(w)->isChecked();
            QCOMPARE(w->parentWidget(), &owner);
            doNotShowAgain(w)->setChecked(false);
            // Closes without the button this time, and the setting has to be saved all the same.
            w->close();
        });
        MenuHelpShowQuickStart_Click(&owner);
        // The flag starts out false, so this also fails if the handler never ran.
        QVERIFY(tickedAtLoad);
        QCOMPARE(storedSetting(), QStringLiteral("YES"));
        QVERIFY(ShowQuickStart);
        // The owner is still alive here, so a window left among its children would pile up with
        // each use of the menu.
        QVERIFY(owner.findChildren<QuickStart*>().isEmpty());
    }

    // One look however it opens: at start-up nothing owns it, from the Help menu the main window
    // does, in its bold font.  Every control keeps the regular font, and every paragraph needs
    // no more height than its place has, so none runs into the next.
    void looksTheSameFromTheHelpMenuAsAtStartUp()
    {
        // Collected while the window is up and compared after both windows are gone, so it holds
        // copies and no pointers to widgets.
        struct Look {
            QStringList fonts; // each paragraph's, the check box's and the Close button's
            QList<int> needed; // each paragraph's height for its width
            QList<int> room;   // and the height it has
        };
        const auto lookOf = [](QuickStart* w) {
            Look look;
            // The label numbers are listed in reading order, so entry i of the lists is paragraph
            // i + 1 on the screen.
            for (int index : {2, 3, 4, 1, 6}) {
                QLabel* p = w->paragraph(index);
                // The string form carries family, size and weight together, so one comparison
                // covers them all, and QFont::fromString can read it back below.
                look.fonts << p->font().toString();
                look.needed << p->heightForWidth(p->width());
                look.room << p->height();
            }
            look.fonts << doNotShowAgain(w)->font().toString() << closeButton(w)->font().toString();
            return look;
        };
        Look atStart, fromMenu;
        whenQuickStartIsUp([&](QuickStart* w) {
            atStart = lookOf(w);
            w->close();
        });
        ShowQuickStartModal();

        QWidget mainWindow; // owns it as the main window does, with a font of the same kind
        QFont bold = QApplication::font();
        bold.setPointSizeF(8.25);
        // Bold makes the owner's font differ in weight from the regular one, so a control that
        // picked it up would show it in its font string and probably in the height it needs.
        bold.setBold(true);
        mainWindow.setFont(bold);
        whenQuickStartIsUp([&](QuickStart* w) {
            fromMenu = lookOf(w);
            w->close();
        });
        MenuHelpShowQuickStart_Click(&mainWindow);

        // Compared before the heights, because a different font is the likelier cause and gives
        // the clearer message.
        QCOMPARE(fromMenu.fonts, atStart.fonts);
        QCOMPARE(fromMenu.needed, atStart.needed);
        // Equality alone would also hold if both windows were wrong in the same way, so each is
        // checked on its own for regular weight and for room.
        for (const Look* look : {&atStart, &fromMenu}) {
            for (const QString& f : look->fonts) {
                QFont font;
                QVERIFY(font.fromString(f));
                QVERIFY2(!font.bold(), qPrintable(f));
            }
            // Both lists were filled in the same loop, so they have the same length and index i
            // means the same paragraph in each.
            for (qsizetype i = 0; i < look->needed.size(); ++i)
                QVERIFY2(look->needed.at(i) <= look->room.at(i),
                         qPrintable(QStringLiteral("paragraph %1 needs %2 px, has %3")
                                        .arg(i + 1)
                                        .arg(look->needed.at(i))
                                        .arg(look->room.at(i))));
        }
    }

private:
    QTemporaryDir m_dir;
    // Names of the sounds asked for, in order. The setting test empties it midway to look at the
    // closing alone.
    QStringList m_played;
};

// Supplies a main function that creates the QApplication before the test object, as widgets need
// one to exist.
QTEST_MAIN(TestQuickStart)
#include "tst_quickstart.moc"
