// The list of what a run left: a window of its own with each item's name, its folder and its
// reason, a Close button and a copy to the clipboard; showing it through the program's prompts
// does not wait for it, and it looks the same whichever window was active.
#include "app/QtPrompts.h"
#include "forms/deletion/LeftListWindow.h"
#include "ui/Look.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace dravik;

namespace {
// Long on purpose of the layout checks: as a reason it competes with the name and the folder for
// the window's width.
const QString Cancelled =
    QStringLiteral("The run was cancelled before everything in this folder was erased; the rest of it is as it was.");

// One file and one folder; the trailing slash marks the folder and is expected to stay in its
// displayed name.
LeftListRequest twoItems()
{
    return {QStringLiteral("Not Everything Was Erased"),
            QStringLiteral("These were chosen but not erased:"),
            {leftEntry(QStringLiteral("/data/a.txt"), QStringLiteral("Permission denied")),
             leftEntry(QStringLiteral("/data/tree/"), Cancelled)}};
}

// Finds the lists through the application, for tests that get no pointer to the window. A window
// that is closed but not yet deleted is hidden, so it is not counted.
QList<LeftListWindow*> openLists()
{
    QList<LeftListWindow*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<LeftListWindow*>(w); l && l->isVisible())
            out.append(l);
    return out;
}

// Closing only schedules the deletion. Delivering the deferred deletes here gets rid of the
// windows before the next test starts looking for open lists.
void closeAll()
{
    for (LeftListWindow* l : openLists())
        l->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class tst_LeftListWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, also after a failed check, so
    // a list left open cannot spill into the next one.
    void cleanup() { closeAll(); }

    void showsEachItemsNameFolderAndReasonAndClosesWithClose()
    {
        // The QPointer turns null when the window is deleted, which is how the end of the test
        // tells deletion from mere hiding.
        QPointer<LeftListWindow> w = LeftListWindow::showList(twoItems(), nullptr);
        QVERIFY(w);
        QTRY_VERIFY(w->isVisible());
        QVERIFY(!w->isModal());
        QCOMPARE(w->windowTitle(), QStringLiteral("Not Everything Was Erased"));
        QTreeWidget& items = w->items();
        QCOMPARE(items.topLevelItemCount(), 2);
        QCOMPARE(items.headerItem()->text(LeftListWindow::NameColumn), QStringLiteral("Name"));
        const QStringList first{QStringLiteral("a.txt"), QStringLiteral("/data"), QStringLiteral("Permission denied")};
        // The folder's own slash stays with its name, while the folder column shows the parent
        // without one: "/data/tree/" becomes "tree/" in "/data".
        const QStringList second{QStringLiteral("tree/"), QStringLiteral("/data"), Cancelled};
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(items.topLevelItem(0)->text(c), first.at(c));
            QCOMPARE(items.topLevelItem(1)->text(c), second.at(c));
        }
        // The name column shows just the last part, so its tooltip has to supply the full path.
        QCOMPARE(items.topLevelItem(0)->toolTip(LeftListWindow::NameColumn), QStringLiteral("/data/a.txt"));
        QCOMPARE(w->closeButton().text(), QStringLiteral("&Close"));
        QTest::mouseClick(&w->closeButton(), Qt::LeftButton);
        // A deferred delete is not handled by the click itself, so it is delivered by hand before
        // the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(w.isNull());
    }

    // The name shows whole, first, however deep its folder lies; the folder gets what is left
    // and loses its middle.
    void theNameShowsWholeBesideALongFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width"); // the window's, once shown; 0: as it opens
        QTest::newRow("short") << QStringLiteral("/home/me/a.txt") << QStringLiteral("a.txt") << 0;
        // The folder part is 213 characters long (9 for "/home/me/" and 12 times 17), far more
        // than its column can show beside the name and the reason.
        QTest::newRow("deep folder") << QStringLiteral("/home/me/") + QStringLiteral("projects/archive/").repeated(12) +
                                            QStringLiteral("quarterly report (final).ods")
                                     << QStringLiteral("quarterly report (final).ods") << 0;
        QTest::newRow("a folder left") << QStringLiteral("/srv/") + QStringLiteral("backups/").repeated(20) +
                                              QStringLiteral("photos 2019/")
                                       << QStringLiteral("photos 2019/") << 0;
        // Used both to build the path and as the expected name, so the two cannot drift apart. Its
        // row widens the window, to leave room for the name and the start of the reason together.
        const QString longName =
            QStringLiteral("this_is_a_very_long_file_name_of_the_quarterly_report_2026_final_v3.dat");
        QTest::newRow("a long name, the window widened")
            << QStringLiteral("/home/me/") + QStringLiteral("projects/archive/").repeated(6) + longName << longName
            << 1270;
    }
    void theNameShowsWholeBesideALongFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(int, width);
        LeftListRequest request{QStringLiteral("Left"), QStringLiteral("These:"), {leftEntry(path, Cancelled)}};
        QPointer<LeftListWindow> w = LeftListWindow::showList(request, nullptr);
        QTRY_VERIFY(w->isVisible());
        if (width > 0) {
            w->resize(width, w->height());
            // The window system may apply a resize later, so the column widths are not measured
            // until the new width has arrived.
            QTRY_COMPARE(w->width(), width);
        }
        QTreeWidget& items = w->items();
        QTreeWidgetItem* row = items.topLevelItem(0);
        QCOMPARE(row->text(LeftListWindow::NameColumn), name);
        // Columns can be moved without changing their index, so the position on screen is checked
        // apart from the text.
        QCOMPARE(items.header()->visualIndex(LeftListWindow::NameColumn), 0);
        // Drops the name and the slash before it: "/home/me/a.txt" has 14 characters and the name
        // 5, so the first 8 remain, "/home/me". A folder's name includes its trailing slash, so
        // the same sum holds.
        const QString folder = path.left(path.size() - name.size() - 1);
        // The item keeps the whole folder text; shortening in the middle concerns only how the
        // cell is painted.
        QCOMPARE(row->text(LeftListWindow::FolderColumn), folder);
        const int nameWidth = items.fontMetrics().horizontalAdvance(name);
        // Strictly wider than the text, since the cell needs some margin too; at an equal width
        // the name would be cut short.
        QVERIFY2(items.columnWidth(LeftListWindow::NameColumn) > nameWidth,
                 qPrintable(QStringLiteral("%1 px for a name of %2 px")
                                .arg(items.columnWidth(LeftListWindow::NameColumn))
                                .arg(nameWidth)));
        // The folder does not push the reason out of view.
        QVERIFY(items.columnViewportPosition(LeftListWindow::ReasonColumn) <= items.viewport()->width() - 100);
    }

    // Bold after one run and regular after another: the list took the font of the window that
    // was active when it came (the main window passes its look on to the windows it owns).  It
    // keeps its own.
    void oneLookWhicheverWindowWasActive()
    {
        // Never shown: it serves only as an owner whose font differs clearly from the
        // application's.
        QWidget mainWindow;
        QFont bold = QApplication::font();
        bold.setPointSizeF(8.25);
        bold.setBold(true);
        mainWindow.setFont(bold);
        applyDesignPalette(&mainWindow);
        // The list without an owner is the reference that the owned one must match.
        LeftListWindow* alone = LeftListWindow::showList(twoItems(), nullptr);
        LeftListWindow* owned = LeftListWindow::showList(twoItems(), &mainWindow);
        QCOMPARE(owned->items().font().toString(), alone->items().font().toString());
        QCOMPARE(owned->font().toString(), alone->font().toString());
        // Equal fonts alone would also pass if both lists were bold, so the weight is checked
        // separately.
        QVERIFY(!owned->items().font().bold());
        QVERIFY(!owned->closeButton().font().bold());
    }

    // Qt Test pairs this with copiesItsLinesAsText by its name and runs that test once per row.
    void copiesItsLinesAsText_data()
    {
        QTest::addColumn<bool>("byKey");   // Ctrl+C, else the Copy button
        QTest::addColumn<int>("selected"); // -1: none
        QTest::addColumn<QString>("text");
        // Each copied line is the full path, a tab, the reason and a newline, not the three
        // columns as displayed.
        const QString both =
            QStringLiteral("/data/a.txt\tPermission denied\n/data/tree/\t") + Cancelled + QStringLiteral("\n");
        QTest::newRow("Ctrl+C, nothing selected: every line") << true << -1 << both;
        QTest::newRow("Copy, nothing selected: every line") << false << -1 << both;
        QTest::newRow("Ctrl+C, one selected: that line")
            << true << 1 << QStringLiteral("/data/tree/\t") + Cancelled + QStringLiteral("\n");
        QTest::newRow("Copy, one selected: that line")
            << false << 0 << QStringLiteral("/data/a.txt\tPermission denied\n");
    }
    void copiesItsLinesAsText()
    {
        QFETCH(bool, byKey);
        QFETCH(int, selected);
        QFETCH(QString, text);
        // A known text goes in first, so a copy that does nothing fails instead of passing on what
        // an earlier row left there.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        LeftListWindow* w = LeftListWindow::showList(twoItems(), nullptr);
        QTRY_VERIFY(w->isVisible());
        // Makes -1 really mean "none", whatever the window selected when it opened.
        w->items().clearSelection();
        if (selected >= 0)
            w->items().topLevelItem(selected)->setSelected(true);
        if (byKey) {
            // Ctrl+C is meant for the list, so it gets the keyboard focus before the key is sent.
            w->items().setFocus();
            QTest::keyClick(&w->items(), Qt::Key_C, Qt::ControlModifier);
        } else {
            // The mnemonic is on the "o", because "&Close" already takes Alt+C.
            QCOMPARE(w->copyButton().text(), QStringLiteral("C&opy"));
            QTest::mouseClick(&w->copyButton(), Qt::LeftButton);
        }
        QCOMPARE(QApplication::clipboard()->text(), text);
    }

    void thePromptsShowTheListWithoutWaiting()
    {
        QtPrompts prompts;
        // A list left over from another test would spoil the count below; cleanup is what makes
        // this hold.
        QVERIFY(openLists().isEmpty());
        prompts.showLeft(twoItems()); // returns at once: no event loop of its own
        // showLeft hands back no window, so it is looked up. Had the call waited for the list to
        // close, no visible one would be found here.
        const QList<LeftListWindow*> lists = openLists();
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists.first()->items().topLevelItemCount(), 2);
        QTest::keyClick(lists.first(), Qt::Key_Escape); // Escape closes it too
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(openLists().isEmpty());
    }
};

// Creates the QApplication that widgets and the clipboard need, then runs the private slots as
// tests.
QTEST_MAIN(tst_LeftListWindow)
#include "tst_LeftListWindow.moc"
