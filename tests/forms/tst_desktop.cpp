// The windows on today's desktops, offscreen: what a screen reader is told (names, roles, the
// progress value during a run), the contrast of the texts measured on the windows' own pixels,
// a focus ring that shows on every background, and the designed colours under a dark palette.
#include "DeletionWait.h"
#include "TempFolder.h"
#include "app/QtPrompts.h"
#include "deletion/DeletionEngine.h"
#include "forms/deletion/StatusForm.h"
#include "forms/deletion/frmConfirmDelete.h"
#include "forms/mainwindow/FileListPanel.h"
#include "forms/mainwindow/frmMain.h"
#include "forms/secondary/QuickStart.h"
#include "forms/secondary/WinHelp.h"
#include "forms/secondary/about.h"
#include "platform/FileSystem.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"
#include "startup/StartupValues.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <thread>

using namespace dravik;
using test::TempFolder;

namespace {

// Real writes, each a little slow, so a run lasts long enough for the window to show the
// values between its start and its end whatever thread writes.
struct SlowWrites : SysCalls {
    // The pause comes before the real write, and the count or error of the base call is returned
    // unchanged, so the engine sees ordinary results, only later.
    ssize_t pwrite(int fd, const void* data, size_t count, off_t offset) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        return SysCalls::pwrite(fd, data, count, offset);
    }
};

// Turns one 8-bit colour channel into linear light from 0 to 1. Values up to 10 take the straight
// branch (10 / 255 = 0.0392), from 11 on the power curve applies: 128 gives about 0.216 and 255
// gives 1.
double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance as the contrast guidelines define it.
double luminance(QRgb rgb)
{
    // The three weights add up to 1, so black gives 0 and white gives 1. The alpha part of the
    // value plays no role.
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The order of the two colours does not matter, as the lighter one is always put on top. The
// result runs from 1 for equal colours to 21 for black and white (1.05 / 0.05).
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The windows, each made as the program makes it.
enum class Window { Main, Progress, Confirm, QuickStartWindow, About, Help };

// Owns the window for as long as a test looks at it. The second pointer is the same object with
// its real type, set for the main window alone and null for the others; it must not be deleted.
struct Made {
    std::unique_ptr<QWidget> window;
    frmMain* main = nullptr;
};

// A folder with a hidden file, so that the main window shows its attribute legend.
Made make(Window which, const TempFolder& folder)
{
    Made m;
    switch (which) {
    case Window::Main: {
        // A global, so it is set before the window is made and loaded, and it keeps this folder
        // until another test sets it.
        StartFolder = folder.path();
        auto* w = new frmMain;
        m.main = w;
        m.window.reset(w);
        // No show() follows here or for the progress window: the tests wait for the window to be
        // exposed right after make(), so they depend on the loading to show it.
        w->Load();
        break;
    }
    case Window::Progress: {
        auto* w = new StatusForm;
        m.window.reset(w);
        w->Form_Load();
        break;
    }
    case Window::Confirm: {
        // Asked once and answered No (the dialog stays loaded, hidden), then shown again to be looked at.
        QTimer answer;
        // Confirm() below returns only after an answer, so the answer has to come from a timer
        // that fires while it waits. Each tick does nothing until the dialog is loaded and
        // visible.
        QObject::connect(&answer, &QTimer::timeout, [&answer] {
            frmConfirmDelete* d = frmConfirmDelete::loaded();
            if (d && d->isVisible()) {
                answer.stop();
                // Index 1 is the No button, so nothing is deleted.
                d->Command1_Click(1);
            }
        });
        answer.start(10);
        frmConfirmDelete::Confirm(QStringLiteral("Delete all selected files now?"),
                                  QStringLiteral("The files are overwritten before they are deleted.\rThey cannot be "
                                                 "got back."));
        frmConfirmDelete* w = frmConfirmDelete::loaded();
        // From here on the dialog belongs to the returned struct and is deleted with it.
        m.window.reset(w);
        // Read before show(), because the unrolling changes the height. The wait below compares
        // with this value, and its outcome is dropped, so running out of time does not fail here.
        const int height = w->height();
        w->show();
        // The dialog unrolls at every showing; it is looked at once it has its full height again.
        QTest::qWait(800);
        (void)QTest::qWaitFor([&] { return w->height() == height; });
        break;
    }
    case Window::QuickStartWindow: {
        auto* w = new QuickStart;
        m.window.reset(w);
        w->Form_Load();
        w->show();
        break;
    }
    case Window::About: {
        auto* w = new about;
        m.window.reset(w);
        // Activated, it slides in and animates until it is closed: looked at without that.
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        // The attribute has to be set before this call, since Qt looks at it while showing the
        // window.
        w->show();
        break;
    }
    case Window::Help: {
        auto* w = new HelpViewer;
        m.window.reset(w);
        w->show();
        break;
    }
    }
    return m;
}

// Searches all descendants by object name, but not the window itself. Gives null when the name is
// missing or the object is not a T, so callers check the result.
template <typename T = QWidget> T* child(const Made& m, const QString& name)
{
    return m.window->findChild<T*>(name);
}

// A palette as a dark system theme would set it. Two tests install it on the application before
// they make their window, so the window meets it from its first moment.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230);
    // All three groups get the same colours, so a window that is inactive or a control that is
    // disabled during the test is just as dark.
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, window);
        p.setColor(g, QPalette::WindowText, text);
        p.setColor(g, QPalette::Base, base);
        p.setColor(g, QPalette::AlternateBase, window);
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::Button, window);
        p.setColor(g, QPalette::ButtonText, text);
        p.setColor(g, QPalette::Light, QColor(70, 70, 70));
        p.setColor(g, QPalette::Mid, QColor(60, 60, 60));
        p.setColor(g, QPalette::Dark, QColor(20, 20, 20));
        p.setColor(g, QPalette::Highlight, QColor(90, 40, 160));
        p.setColor(g, QPalette::HighlightedText, text);
    }
    return p;
}

// Gives the control the keyboard and looks at the ring around it on each side: the
// outer band, the inner band, and what lies there without the ring.  One of the bands stands out
// by 3 : 1 at least.  Empty when all is well, else what is wrong.
QString ringShows(QWidget* window, QWidget* w)
{
    // A name that child() did not find arrives here as null and becomes a readable failure instead
    // of a crash.
    if (!w)
        return QStringLiteral("no such control");
    // Asked again and again by the wait below. Every round repeats the activation and the focus
    // request, because activation arrives through events and a request made too early may have no
    // effect.
    const auto focused = [&] {
        if (QApplication::activeWindow() != window)
            window->activateWindow();
        w->setFocus(Qt::TabFocusReason);
        // The ring follows the focus a moment later: until then it may still be around the
        // control that had the focus first.
        QWidget* ring = focusRing();
        // The geometries can be compared only because both widgets must have the same parent: each
        // is given in its parent's coordinates.
        return ring && ring->isVisible() && QApplication::focusWidget() == w &&
               ring->parentWidget() == w->parentWidget() && ring->geometry().contains(w->geometry());
    };
    if (!QTest::qWaitFor(focused, 5000))
        return QStringLiteral("no ring around the control with the focus");
    QWidget* ring = focusRing();
    if (ring->parentWidget() != w->parentWidget() || !ring->geometry().contains(w->geometry()))
        return QStringLiteral("the ring is not around the control");
    // The ring's rectangle in window coordinates, which serve directly as pixel positions in the
    // grabbed images. This holds at a device pixel ratio of 1.
    const QRect r(ring->mapTo(window, QPoint(0, 0)), ring->size());
    const QImage with = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The second picture differs from the first by the ring alone: no events are handled between
    // the two grabs, so nothing else has a chance to move or repaint.
    ring->hide();
    const QImage without = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ring->show();
    // Near the far end of each side: a heading or legend may lie over the ring's middle.
    const QPoint mids[4] = {
        {r.right() - 8, r.top()}, {r.right() - 8, r.bottom()}, {r.left(), r.bottom() - 8}, {r.right(), r.bottom() - 8}};
    // Same order as the points above: top, bottom, left, right. Each step leads from the ring's
    // edge towards the control, and one band's width along it lies the inner band.
    const QPoint inward[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    // Counts the sides really measured, so that a ring lying wholly outside the window cannot pass
    // with nothing looked at.
    int sides = 0;
    for (int side = 0; side < 4; ++side) {
        const QPoint outer = mids[side];
        const QPoint inner = outer + inward[side] * FocusRingBand;
        if (!with.rect().contains(outer) || !with.rect().contains(inner))
            continue; // a side beyond the window's edge
        ++sides;
        // The colours must match exactly. Both images are in RGB32, so alpha cannot make equal
        // colours differ.
        if (QColor(with.pixel(outer)) != FocusRingOuter || QColor(with.pixel(inner)) != FocusRingInner)
            return QStringLiteral("side %1: the ring's bands are not drawn").arg(side);
        // Each band is compared with what it covers, and the better one counts. On white the black
        // band reaches 21 : 1 while the white one has 1 : 1. With the same grey behind both, the
        // worst case is still about 4.6 : 1, well over the limit of 3.
        const double best = std::max(contrast(with.pixel(outer), without.pixel(outer)),
                                     contrast(with.pixel(inner), without.pixel(inner)));
        if (best < 3.0)
            return QStringLiteral("side %1: %2 : 1").arg(side).arg(best);
    }
    // Two measured sides are enough, as a control close to a corner of the window can have the
    // other two cut off.
    return sides >= 2 ? QString() : QStringLiteral("the ring lies beyond the window");
}

} // namespace

// The two folders are shared by all tests and filled once in initTestCase(). The windows are not
// shared: each test or data row makes its own and drops it at its end, so changes to a palette or
// to the focus do not reach the next one.
class tst_desktop : public QObject {
    Q_OBJECT

    TempFolder settings;
    // Holds exactly two files, one of them hidden. A later test waits for two entries in the list,
    // so a further file here changes that count.
    TempFolder folder;

    // One row for each window, shared by the tests that go through all of them. The enum travels
    // as an int, which Qt Test can store without a registered type; the tests cast it back.
    void addWindowRows()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("the main window") << int(Window::Main);
        QTest::newRow("the progress window") << int(Window::Progress);
        QTest::newRow("the confirmation dialog") << int(Window::Confirm);
        QTest::newRow("the Quick Start") << int(Window::QuickStartWindow);
        QTest::newRow("the about window") << int(Window::About);
        QTest::newRow("the help window") << int(Window::Help);
    }

private slots:
    void initTestCase()
    {
        // Checked first, because everything below writes into these folders or hands out their
        // paths.
        QVERIFY(settings.ok() && folder.ok());
        // The program's globals must point into the temporary folder before the first window is
        // made, so that the settings used are the ones written here and not those of the user.
        AppFolder = settings.path().displayText();
        IniPath = NativePath(settings.file("DRAVIK.INI")).displayText();
        settings.write("DRAVIK.INI", "[General]\nPlay Sounds=NO\n");
        folder.write("notes.txt", "notes");
        folder.write(".hidden-key", "key");
        // An empty function takes the place of the step that ends the process, so that it does
        // nothing inside the test program.
        frmMain::setEndProcess([] {});
    }

    // Runs after every test and data row, failed ones too, so the dark palette does not leak into
    // the next test. The style is not part of this: Fusion, once set below, stays for the tests
    // after it.
    void cleanup() { QApplication::setPalette(QPalette()); }

    // ---------------------------------------------------------------- screen readers

    void controlsAreNamed_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("name");
        // The expected role, or -1 where only the name is checked.
        QTest::addColumn<int>("role");
        QTest::newRow("the drive list is \"Drive\", not its value") << int(Window::Main) << "Drv_DriveList"
                                                                    << "Drive" << int(QAccessible::ComboBox);
        QTest::newRow("the folder list is \"Folders\"") << int(Window::Main) << "Dir1"
                                                        << "Folders" << int(QAccessible::List);
        QTest::newRow("the file list is \"Files in this folder\"") << int(Window::Main) << "LstDisplay"
                                                                   << "Files in this folder" << -1;
        QTest::newRow("the progress bar is a progress bar") << int(Window::Progress) << "lblUnfilledStatus"
                                                            << "Erasing progress" << int(QAccessible::ProgressBar);
        QTest::newRow("Cancel is a button") << int(Window::Progress) << "btnCancel"
                                            << "Cancel" << int(QAccessible::Button);
        QTest::newRow("Yes is a button") << int(Window::Confirm) << "Command1_0"
                                         << "Yes" << int(QAccessible::Button);
        QTest::newRow("No is a button") << int(Window::Confirm) << "Command1_1"
                                        << "No" << int(QAccessible::Button);
        QTest::newRow("the Quick Start's box is a check box")
            << int(Window::QuickStartWindow) << "chkDoNotShowAgain"
            << "Do not show this \"Quick Start\" information automatically at startup.." << int(QAccessible::CheckBox);
        QTest::newRow("the Quick Start's Close is a button") << int(Window::QuickStartWindow) << "btnCloseWindow"
                                                             << "Close" << int(QAccessible::Button);
        // The object named here is the window itself, not a control in it, which is why the test
        // compares the window's own name before it searches.
        QTest::newRow("the about window says what it is although it has no caption")
            << int(Window::About) << "about"
            << "About Dravik" << int(QAccessible::Dialog);
        QTest::newRow("the help document is named") << int(Window::Help) << "helpBrowser"
                                                    << "Help document" << -1;
    }
    void controlsAreNamed()
    {
        QFETCH(int, window);
        QFETCH(QString, objectName);
        QFETCH(QString, name);
        QFETCH(int, role);
        const Made m = make(Window(window), folder);
        // findChild() looks at descendants only, so the window's own name is tried first.
        QWidget* w = m.window->objectName() == objectName ? m.window.get() : child(m, objectName);
        QVERIFY(w);
        // The interface belongs to Qt's accessibility cache and is not deleted here.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
        if (role >= 0)
            QCOMPARE(int(a->role()), role);
    }

    // Every control a user can reach with the keyboard has a name, in every window.
    void everyControlHasAName_data() { addWindowRows(); }
    void everyControlHasAName()
    {
        QFETCH(int, window);
        const Made m = make(Window(window), folder);
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        QStringList unnamed;
        const QList<QWidget*> widgets = m.window->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            // isHidden() is true only for a widget hidden itself, so a control on a hidden parent
            // is still checked. Menus are popups with windows of their own and are left out.
            if (w->focusPolicy() == Qt::NoFocus || w->isHidden() || qobject_cast<QMenu*>(w))
                continue;
            // A missing interface counts as unnamed, and so does a name made of blanks.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << QStringLiteral("%1 (%2)").arg(w->objectName(), QLatin1String(w->metaObject()->className()));
        }
        // The names are gathered first and reported together, so one failing run lists every
        // control that needs a name.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        // The window is not among its own children and needs a check of its own.
        QAccessibleInterface* top = QAccessible::queryAccessibleInterface(m.window.get());
        QVERIFY(!top->text(QAccessible::Name).isEmpty());
    }

    // The dialogs' texts reach a screen reader as the user reads them.
    void dialogTextsAreReadable()
    {
        const Made confirm = make(Window::Confirm, folder);
        // Compared with the text the label holds, so the check follows the texts that make()
        // passes to the dialog.
        for (const char* name : {"Label1", "Label2"}) {
            auto* label = child<QLabel>(confirm, QLatin1String(name));
            QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->text());
        }
        // The dialog's description has to carry both the question and the warning, so that they
        // are told without moving to the labels.
        const QString said =
            QAccessible::queryAccessibleInterface(confirm.window.get())->text(QAccessible::Description);
        QVERIFY2(said.contains(QLatin1String("Delete all selected files now?")) &&
                     said.contains(QLatin1String("They cannot be got back.")),
                 qPrintable(said));

        const Made quick = make(Window::QuickStartWindow, folder);
        QString first = QuickStart::paragraphText(2);
        // The raw text may mark a shortcut letter with an ampersand, which is not part of what is
        // read aloud.
        first.remove(QLatin1Char('&'));
        QCOMPARE(QAccessible::queryAccessibleInterface(static_cast<QuickStart*>(quick.window.get())->paragraph(2))
                     ->text(QAccessible::Name),
                 first);
    }

    // During a real run the bar tells its value, 0 to 100, always the percentage the window shows.
    void progressValueDuringARun()
    {
        // A folder of its own, because the run really deletes a file and the shared folder must
        // keep its two.
        TempFolder dir;
        QVERIFY(dir.ok());
        dir.write("big.bin", QByteArray(3 * 1024 * 1024, 'b'));
        dir.write("kept.txt", "kept");
        QtPrompts prompts;
        ServicesOverride scope;
        // The replacements are in place before the window is made, so the whole run goes through
        // them.
        services().prompts = &prompts;
        SlowWrites slow;
        services().sys = &slow;
        StartFolder = dir.path();
        // Declared after the prompts and the slow writes, so it is destroyed before them and never
        // outlives what the services point to.
        frmMain w;
        w.Load();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Entry 0 can be marked only once the list is filled, so this waits for both files.
        QTRY_COMPARE(w.fileList().entryCount(), 2);
        w.fileList().markEntry(0, true); // big.bin, first by name

        // The bar's value and the percentage line as they stood at one moment.
        struct Seen {
            int value;
            QString line;
        };
        QList<Seen> seen;
        QList<int> roles;
        // Runs on each tick of the poll timer. Before the progress window exists it returns
        // without a trace; afterwards it notes the role, and the value with the line next to it.
        const auto sample = [&] {
            StatusForm* form = w.progressWindow().form();
            if (!form)
                return;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(form->progressTrack());
            roles << int(a->role());
            QAccessibleValueInterface* v = a->valueInterface();
            if (!v)
                return;
            // Both are read in one go on the window's thread, so no update of the window can slip
            // in between and make them disagree.
            const Seen now{v->currentValue().toInt(), form->lineLabel(ProgressLine::TotalComplete)->text()};
            // Only changes are kept, so the length of the list tells how many different states
            // were seen, not how often the timer fired.
            if (seen.isEmpty() || seen.back().value != now.value || seen.back().line != now.line)
                seen << now;
            // Inside a lambda a failed comparison leaves only the lambda. The failure is still
            // recorded for the test, while the run goes on.
            QCOMPARE(v->minimumValue().toInt(), 0);
            QCOMPARE(v->maximumValue().toInt(), 100);
        };
        // Read every millisecond on the window's thread, which the run leaves free.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, sample);
        poll.start(1);
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            frmConfirmDelete* d = frmConfirmDelete::loaded();
            if (d && d->isVisible()) {
                // Stopped before the key is sent, so the question is answered once only.
                answer.stop();
                // The key goes to the control with the focus, as real typing would, and to the
                // dialog itself if none has it.
                QTest::keyClicks(d->focusWidget() ? d->focusWidget() : d, QStringLiteral("y"));
            }
        });
        answer.start(10);
        // The question comes up inside this call, so both timers must already be running.
        w.MenuFileDelete_Click();
        DRAVIK_WAIT_FOR_DELETION(w);
        // No more samples from here on: the checks below work on lists that no longer change.
        poll.stop();

        // Shows that the run really took place, so the values seen belong to a true deletion.
        QVERIFY(!entryExists(dir.file("big.bin")));
        QVERIFY(!roles.isEmpty());
        for (int role : std::as_const(roles))
            QCOMPARE(role, int(QAccessible::ProgressBar));
        // Guards the loop below, which would pass on an empty list, and the use of the last
        // element at the end.
        QVERIFY2(seen.size() >= 4, qPrintable(QString::number(seen.size())));
        int previous = 0;
        bool between = false;
        for (const Seen& s : std::as_const(seen)) {
            // Equal values are allowed, since the line may change while the value stays. A step
            // back is not.
            QVERIFY2(s.value >= previous, qPrintable(s.line));
            previous = s.value;
            between = between || (s.value > 0 && s.value < 97);
            // The number before the first percent sign: "42%" gives 42. A line without the sign
            // gives no usable number, so it is only checked for order.
            const int percent = s.line.section(QLatin1Char('%'), 0, 0).trimmed().toInt();
            if (s.line.contains(QLatin1Char('%')))
                QCOMPARE(s.value, percent);
        }
        QVERIFY2(between, "no value between the start and the end was seen");
        QCOMPARE(seen.back().value, 100);
    }

    // ---------------------------------------------------------------- contrast and focus

    // White text, measured on the window's pixels: the text's own colour against the lightest
    // pixel behind its letters (the same window drawn with the text left out).
    void textsStandOutFromWhatIsBehindThem_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("label");
        QTest::newRow("the attribute legend on the light end of the gradient") << int(Window::Main) << "lblAttrLegend";
        QTest::newRow("the file count") << int(Window::Main) << "lblFiles";
        QTest::newRow("the sort order") << int(Window::Main) << "lblSortedBy";
        QTest::newRow("the drives heading") << int(Window::Main) << "Label2";
        QTest::newRow("the folders heading") << int(Window::Main) << "Label1";
        QTest::newRow("the question on the brightest red") << int(Window::Confirm) << "Label1";
        QTest::newRow("the warning on the red") << int(Window::Confirm) << "Label2";
        QTest::newRow("the percentage on the blue") << int(Window::Progress) << "TotalComplete";
        QTest::newRow("the progress lines on the navy panel") << int(Window::Progress) << "lblTotalBytes";
    }
    // Takes two pictures of the label's area, with and without its letters, and compares them
    // pixel by pixel. Where they differ there is a letter, and the second picture shows what lies
    // behind it.
    void textsStandOutFromWhatIsBehindThem()
    {
        QFETCH(int, window);
        QFETCH(QString, label);
        const Made m = make(Window(window), folder);
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        auto* l = child<QLabel>(m, label);
        QVERIFY(l);
        QTRY_VERIFY(l->isVisible());
        const QRect area(l->mapTo(m.window.get(), QPoint(0, 0)), l->size());
        // Taken before the palette is changed below, as the colour the letters are expected to
        // have.
        const QColor text = l->palette().color(QPalette::WindowText);
        const QImage shown = m.window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        QPalette without = l->palette();
        // Transparent letters leave everything else of the label in place, so a shade drawn behind
        // the text counts as background.
        without.setColor(QPalette::WindowText, Qt::transparent);
        l->setPalette(without);
        const QImage behind = m.window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), behind.size());
        int letters = 0;
        double lightestBehind = 0;
        // Starts as black with luminance 0, so any lighter letter pixel replaces it.
        QRgb brightestLetter = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                // Equal pixels are no part of a letter. The softened edges of the letters differ
                // as well and are included.
                if (shown.pixel(x, y) == behind.pixel(x, y))
                    continue;
                ++letters;
                // For white text the lightest spot behind it is the hardest to read on, so the
                // worst place decides and not an average.
                lightestBehind = std::max(lightestBehind, luminance(behind.pixel(x, y)));
                if (luminance(shown.pixel(x, y)) > luminance(brightestLetter))
                    brightestLetter = shown.pixel(x, y);
            }
        // Without letters the ratio below would be computed from the start values and say nothing
        // about the text.
        QVERIFY2(letters > 20, "no text was drawn");
        // The letters' cores are drawn in the text's own colour.
        QVERIFY2(contrast(brightestLetter, text.rgb()) < 1.1, qPrintable(QColor(brightestLetter).name()));
        // Unlike contrast(), this keeps the letters on top, so text darker than its background
        // gives less than 1 and fails. White letters pass on a background luminance of 0.18 (1.05
        // / 0.23 = 4.57) and fail at 0.19 (1.05 / 0.24 = 4.38).
        const double ratio = (luminance(brightestLetter) + 0.05) / (lightestBehind + 0.05);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 : 1").arg(ratio, 0, 'f', 2)));
    }

    // A ring shows around the control with the keyboard focus, black and white, so that one of
    // the two stands out on whatever lies around it.
    void focusShowsOnEveryBackground_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("the drive list on the navy") << int(Window::Main) << "Drv_DriveList";
        QTest::newRow("the folder list on the blue") << int(Window::Main) << "Dir1";
        QTest::newRow("the file list on the blue") << int(Window::Main) << "LstDisplay";
        QTest::newRow("Cancel on the blue gradient") << int(Window::Progress) << "btnCancel";
        QTest::newRow("Yes on the red") << int(Window::Confirm) << "Command1_0";
        QTest::newRow("Close on the white") << int(Window::QuickStartWindow) << "btnCloseWindow";
    }
    void focusShowsOnEveryBackground()
    {
        QFETCH(int, window);
        QFETCH(QString, control);
        // Confirm() does not return while the dialog is up, so the ring is examined from a timer.
        // The failure text is set beforehand: if the timer never gets to look, the test fails with
        // it.
        if (Window(window) == Window::Confirm) {
            // Looked at while the dialog asks, the way the program shows it.
            QString failure = QStringLiteral("the dialog did not come up");
            QTimer look;
            connect(&look, &QTimer::timeout, this, [&] {
                frmConfirmDelete* d = frmConfirmDelete::loaded();
                // Only once it has unrolled to its full height (this may run between its frames).
                if (!d || !d->isVisible() || d->height() != twipsToPixelsY(4395))
                    return;
                // Has to come before ringShows(), which waits and handles events meanwhile: a
                // timer still running could start a second look inside the first.
                look.stop();
                failure = ringShows(d, d->findChild<QWidget*>(control));
                // Answers No whatever the result was, as this ends Confirm() and lets the test go
                // on to report it.
                d->Command1_Click(1);
            });
            look.start(10);
            frmConfirmDelete::Confirm(QStringLiteral("Delete all selected files now?"), QStringLiteral("Warning"));
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            return;
        }
        const Made m = make(Window(window), folder);
        const QString failure = ringShows(m.window.get(), child(m, control));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // The red dialog's question lies straight on the gradient: its shade hugs the letters (no
    // patch behind the lines).
    void theQuestionStandsStraightOnTheGradient()
    {
        // Three pictures of the same area are compared: letters with shade, shade alone, and the
        // bare gradient. The first two show where the letters are, the last two where the shade
        // is.
        const Made m = make(Window::Confirm, folder);
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        auto* l = child<QLabel>(m, QStringLiteral("Label1"));
        QVERIFY(l);
        const QRect area(l->mapTo(m.window.get(), QPoint(0, 0)), l->size());
        // Kept so that the label can be given back its text colour after the second picture.
        const QPalette own = l->palette();
        const QImage shown = m.window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        QPalette noText = own;
        noText.setColor(QPalette::WindowText, Qt::transparent);
        l->setPalette(noText);
        const QImage shadeOnly = m.window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        l->setPalette(own);
        // Hiding the label takes away its shade as well, which leaves the gradient alone.
        l->hide();
        const QImage gradient = m.window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        l->show();
        // True if a letter pixel lies in the square of 5 by 5 around the point. A shade pixel 2
        // away from a letter passes, one 3 away from all letters fails. Positions outside the
        // picture are skipped.
        const auto nearLetter = [&](int x, int y) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    if (shown.rect().contains(p) && shown.pixel(p) != shadeOnly.pixel(p))
                        return true;
                }
            return false;
        };
        // Without this count the test would also pass if no shade were drawn.
        int shaded = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shadeOnly.pixel(x, y) != gradient.pixel(x, y)) {
                    ++shaded;
                    QVERIFY2(nearLetter(x, y),
                             qPrintable(QStringLiteral("shade away from the letters at %1,%2").arg(x).arg(y)));
                }
        QVERIFY2(shaded > 0, "no shade at all behind the question");
    }

    // A box or window the main window owns is written in the program's font, not in the main
    // window's bold; a menu keeps the main window's font.
    void ownedWindowsKeepTheProgramsFont_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("a message box") << "box";
        QTest::newRow("the help window") << "help";
    }
    void ownedWindowsKeepTheProgramsFont()
    {
        QFETCH(QString, which);
        const Made m = make(Window::Main, folder);
        // The precondition of the test: if the main window were not bold, its children could not
        // show that they refuse to inherit it.
        QVERIFY(m.main->font().bold());
        // Declared after the main window's holder, so it is destroyed first. The owned window then
        // leaves its parent's list of children and is not deleted a second time.
        std::unique_ptr<QWidget> owned;
        QWidget* text = nullptr;
        if (which == QLatin1String("box")) {
            auto* box = new QMessageBox(m.main);
            applyDesignPalette(box);
            box->setText(QStringLiteral("Drive not ready"));
            owned.reset(box);
            // The object name Qt itself gives to the text label inside a message box.
            text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        } else {
            auto* help = new HelpViewer(m.main);
            owned.reset(help);
            text = help->findChild<QWidget*>(QStringLiteral("helpBrowser"));
        }
        owned->show();
        QVERIFY(text);
        QVERIFY2(!text->font().bold(), "drawn in the main window's bold");
        // Not bold is not enough: the size must be the application's too.
        QCOMPARE(text->font().pointSizeF(), QApplication::font().pointSizeF());
        const QList<QMenu*> menus = m.main->findChildren<QMenu*>();
        QVERIFY(!menus.isEmpty());
        // The opposite expectation: the first menu must match the main window, which was found to
        // be bold above.
        QCOMPARE(menus.first()->font().bold(), m.main->font().bold());
    }

    // ---------------------------------------------------------------- dark themes

    // Under a dark system palette the windows keep the colours they were designed with.
    void designedColoursUnderADarkPalette_data() { addWindowRows(); }
    void designedColoursUnderADarkPalette()
    {
        QFETCH(int, window);
        // Fusion paints with the colours of the palette, so the dark palette really takes effect
        // whatever the platform's own style does.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
        const Made m = make(Window(window), folder);
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        const QPalette design = designPalette();
        const QList<QWidget*> widgets = m.window->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            // Children can be windows of their own; these are left out, except for menus, which
            // are meant to follow the design as well.
            if (w->window() != m.window.get() && !qobject_cast<QMenu*>(w))
                continue;
            // A control's own colours (white labels, red bars) stay; the rest is the design's.
            for (const QPalette::ColorRole role :
                 {QPalette::Base, QPalette::Text, QPalette::Button, QPalette::ButtonText, QPalette::Highlight}) {
                // Labels choose their own colours, and a role marked as set in the widget's
                // palette is a deliberate choice of that control.
                if (qobject_cast<QLabel*>(w) || w->palette().isBrushSet(QPalette::Active, role))
                    continue;
                QVERIFY2(w->palette().color(QPalette::Active, role) == design.color(QPalette::Active, role),
                         qPrintable(QStringLiteral("%1 (%2), role %3: %4")
                                        .arg(w->objectName(), QLatin1String(w->metaObject()->className()))
                                        .arg(int(role))
                                        .arg(w->palette().color(QPalette::Active, role).name())));
            }
        }
    }

    // What the user sees: the lists stay white with black writing, the menus light.
    void theMainWindowLooksAsDesignedUnderADarkPalette()
    {
        QApplication::setPalette(darkPalette());
        const Made m = make(Window::Main, folder);
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        // The picture is taken only once the list shows both files of the shared folder, the
        // hidden one included.
        QTRY_COMPARE(m.main->fileList().entryCount(), 2);
        const QImage shot = m.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const char* name : {"Dir1", "LstDisplay"}) {
            auto* list = child<QAbstractScrollArea>(m, QLatin1String(name));
            // Three pixels in from the lower right corner of the viewport, away from its edge and
            // from the few entries at the top, so the pixel shows the list's background.
            const QPoint corner =
                list->viewport()->mapTo(m.window.get(), list->viewport()->rect().bottomRight()) - QPoint(3, 3);
            QCOMPARE(QColor(shot.pixel(corner)), QColor(Qt::white));
        }
        // The menu is not open and so not in the picture; its palette is checked instead.
        QMenu* file = m.window->findChild<QMenu*>(QStringLiteral("MenuFile"));
        QVERIFY(file);
        QCOMPARE(file->palette().color(QPalette::Window), designPalette().color(QPalette::Window));
        QCOMPARE(file->palette().color(QPalette::WindowText), QColor(Qt::black));
        // Near the right end of the menu bar, where the bar's background is expected and not a
        // menu title.
        const QPoint inBar = m.main->menuBar()->mapTo(m.window.get(), QPoint(m.main->menuBar()->width() - 3, 3));
        // A limit and not an exact colour, as a style may shade the bar. The dark palette's window
        // colour has a luminance of only about 0.03, far below it.
        QVERIFY2(luminance(shot.pixel(inBar)) > 0.6, qPrintable(QColor(shot.pixel(inBar)).name()));
    }
};

// Makes the QApplication the widgets need and runs the private slots in their order. The moc file
// is included after it because a class with Q_OBJECT is defined in this source and not in a
// header.
QTEST_MAIN(tst_desktop)
#include "tst_desktop.moc"
