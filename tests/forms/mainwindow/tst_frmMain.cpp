// The main window on a temporary folder, offscreen: controls and menus, sorting, layout,
// navigation, the file count, unloading into the settings file and nested list builds.
#include "DeletionWait.h"
#include "MainWindowFolders.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "forms/mainwindow/DriveSelector.h"
#include "forms/mainwindow/FileListPanel.h"
#include "forms/mainwindow/FileListView.h"
#include "forms/mainwindow/FolderList.h"
#include "forms/mainwindow/frmMain.h"
#include "platform/FileSystem.h"
#include "platform/Services.h"
#include "platform/VolumeVerdict.h"
#include "platform/Volumes.h"
#include "startup/StartupValues.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace dravik;
using dravik::test::MainWindowFolders;
using dravik::test::ScriptedPrompts;
using dravik::test::TempFolder;

namespace {

// Detaches a mount made by a test, whatever way the test ends.
struct MountGuard {
    // The mount still to be detached. An empty path means nothing is left to do, so a test that
    // unmounts by itself clears this field to disarm the guard.
    NativePath point;
    ~MountGuard()
    {
        // The detach is lazy, so it succeeds even while a window or the process itself still
        // stands in the mounted folder, where a plain unmount would report it busy.
        if (!point.isEmpty())
            ::umount2(point.constData(), MNT_DETACH);
    }
};

// Reads the roots back in list order from the item data, not from the visible text. The text may
// carry a label such as " [CARD]", while the data holds the bare path bytes.
QList<NativePath> driveRoots(const QComboBox& drives)
{
    QList<NativePath> roots;
    for (int i = 0; i < drives.count(); ++i)
        roots << drives.itemData(i).toByteArray();
    return roots;
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. Every test gets a fresh folder from init and builds its window on it, so none relies
// on what another has left on disk.
class tst_frmMain : public QObject, public MainWindowFolders {
    Q_OBJECT

private:
    // Counts how often the window asked for the process to end. The function installed in
    // initTestCase raises it, and init sets it back to zero before each test.
    int endProcessCalls = 0;

    static QString filesCaption(int n) { return QStringLiteral("Files (%1)").arg(n); }
    // The entries in the order shown, as display text. A name that is not valid UTF-8 cannot be
    // checked reliably this way; such tests compare the bytes of entryName instead.
    static QStringList names(const frmMain& w)
    {
        QStringList out;
        for (int i = 0; i < w.fileList().entryCount(); ++i)
            out << NativePath(w.fileList().entryName(i)).displayText();
        return out;
    }
    // A control or menu of the window by the name it carries.
    template <typename T> static T* control(const frmMain& w, const char* name)
    {
        T* found = w.findChild<T*>(QLatin1String(name));
        // A wrong name ends the whole run here instead of returning null, so callers use the
        // pointer without testing it.
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }
    static QLabel* label(const frmMain& w, const char* name) { return control<QLabel>(w, name); }
    // What a line needs across: its text laid out with the list's tab stops, and the two pixels
    // the list leaves free on either side.
    static int paintedWidth(const QListView& list, const QString& line)
    {
        // The text option comes from the delegate that paints the rows, with the tab stops it has
        // at that moment. Measure only after the list has been built, or the stops may belong to
        // other contents.
        QTextOption option = TabStopDelegate::lineOption(list.font(), delegateOf(list).columns());
        QTextLayout layout(line, list.font());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine text = layout.createLine();
        // A line this wide cannot wrap, so the natural width read afterwards is that of the whole
        // text.
        text.setLineWidth(1e6);
        layout.endLayout();
        // Rounded up to whole pixels before the margins are added: a text 200.3 wide gives 201 + 4
        // = 205.
        return qCeil(text.naturalTextWidth()) + 4;
    }

    static const TabStopDelegate& delegateOf(const QListView& list)
    {
        // The cast gives null for a delegate of another class. Stopping there is better than
        // measuring with tab stops the list does not paint with.
        const auto* d = qobject_cast<const TabStopDelegate*>(list.itemDelegate());
        if (!d)
            qFatal("the file list draws its rows without its tab stops");
        return *d;
    }
    // Where the size text of a line begins and ends and where its name begins, as painted.
    struct Columns {
        // Positions are counted from the start of the text, without the list's left margin, so
        // compare them with each other or with widths, not with widget coordinates.
        qreal sizeStart, sizeEnd, nameStart;
    };
    // Lays the line out as paintedWidth does, then asks for the horizontal position of the
    // characters around the two tabs. The line must contain both tabs; with one absent, indexOf
    // gives -1 and the positions mean nothing.
    static Columns columnsOf(const QListView& list, const QString& line)
    {
        QTextLayout layout(line, list.font());
        layout.setTextOption(TabStopDelegate::lineOption(list.font(), delegateOf(list).columns()));
        layout.beginLayout();
        QTextLine text = layout.createLine();
        text.setLineWidth(1e6);
        layout.endLayout();
        // For "x\t999999\tbig.bin" the tabs stand at 1 and 8, so the size runs from cursor
        // position 2 to 8 and the name begins at 9.
        const int tab1 = line.indexOf(QLatin1Char('\t'));
        const int tab2 = line.indexOf(QLatin1Char('\t'), tab1 + 1);
        return {text.cursorToX(tab1 + 1), text.cursorToX(tab2), text.cursorToX(tab2 + 1)};
    }

private slots:
    void initTestCase()
    {
        // Put in place before any window exists. MenuFileExit_Click then only raises the counter
        // and returns, so the test can go on to read the settings file.
        frmMain::setEndProcess([this] { ++endProcessCalls; });
    }

    void init()
    {
        // When this check fails, QtTest does not run the test function, so no test works on a
        // folder that could not be made.
        QVERIFY(makeFolders());
        endProcessCalls = 0;
    }

    // Runs after each data row too, also when the row failed, so rows do not see each other's
    // files.
    void cleanup() { removeFolders(); }

    void captionsAndShortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("separator");
        // The name serves both as the row's tag and as the object name looked up. Leaving out the
        // key gives an empty sequence, which the test then demands: an item listed without a
        // shortcut must not have one.
        const auto row = [](const char* name, const char* caption, QKeySequence key = {}, bool sep = false) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption) << key << sep;
        };
        row("MenuFileDelete", "&Delete Selected Items", QKeySequence(Qt::Key_Delete));
        row("MenuFileDeleteAll", "Delete &All Files Shown", QKeySequence(Qt::SHIFT | Qt::Key_Delete));
        row("MenuFileHash1", "", {}, true);
        row("MenuFileRefresh", "&Refresh", QKeySequence(Qt::Key_F5));
        row("MenuFileHash2", "", {}, true);
        // This is the wording before the item is first used. After toggling to the date order and
        // back, sortToggleAndLegend expects "&Sort by Date" instead, so the two texts must be
        // changed separately.
        row("MenuFileSort", "Sort By Date", QKeySequence(Qt::CTRL | Qt::Key_S));
        row("MenuFileHashBefore", "", {}, true);
        row("MenuFileWipeFreeSpace", "Wipe &Free Space...");
        row("MenuFileEraseTrash", "Erase the &Trash...");
        row("MenuFileHash3", "", {}, true);
        row("MenuFileExit", "E&xit");
        row("MenuHelpContents", "&Contents", QKeySequence(Qt::Key_F1));
        row("MenuHelpShowQuickStart", "Show &Quick Start Information");
        row("MenuHelpHashAbout", "", {}, true);
        row("MenuHelpAbout", "&About");
    }

    void captionsAndShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, separator);
        auto w = loadOn(files->path());
        auto* action = w->findChild<QAction*>(name);
        QVERIFY2(action, qPrintable(name));
        QCOMPARE(action->isSeparator(), separator);
        // The caption is compared for real items only; a separator's text is left open, but it
        // still must have no shortcut.
        if (!separator)
            QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
    }

    void menuItemsStandInTheirOrder()
    {
        auto w = loadOn(files->path());
        QStringList shown;
        // Both menus go into one list, File first, so one comparison catches an item that is
        // added, dropped, moved or placed in the wrong menu.
        for (const char* menu : {"MenuFile", "MenuHelp"})
            for (const QAction* a : control<QMenu>(*w, menu)->actions())
                shown << a->objectName();
        const QStringList expected{
            "MenuFileDelete", "MenuFileDeleteAll",  "MenuFileHash1",          "MenuFileRefresh",    "MenuFileHash2",
            "MenuFileSort",   "MenuFileHashBefore", "MenuFileWipeFreeSpace",  "MenuFileEraseTrash", "MenuFileHash3",
            "MenuFileExit",   "MenuHelpContents",   "MenuHelpShowQuickStart", "MenuHelpHashAbout",  "MenuHelpAbout"};
        QCOMPARE(shown, expected);
    }

    void controlsCarryTheirNames_data()
    {
        QTest::addColumn<QString>("className");
        // The row's tag is the object name to search for, and the value is the class expected
        // under it, with its namespace where it has one.
        QTest::newRow("Image4") << "QLabel";
        QTest::newRow("Label2") << "QLabel";
        QTest::newRow("Drv_DriveList") << "dravik::DriveSelector";
        QTest::newRow("Label1") << "QLabel";
        QTest::newRow("Dir1") << "dravik::FolderList";
        QTest::newRow("lblSortedBy") << "QLabel";
        QTest::newRow("lblFiles") << "QLabel";
        QTest::newRow("LstDisplay") << "dravik::FileListPanel";
        QTest::newRow("lblAttrLegend") << "QLabel";
    }

    void controlsCarryTheirNames()
    {
        QFETCH(QString, className);
        auto w = loadOn(files->path());
        // Searching for plain widgets finds every widget with this name whatever its class, so a
        // second control that was given the same name makes the count 2 and fails.
        const QList<QWidget*> found = w->findChildren<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(found.size(), 1);
        QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
        // The three lists the window wires together are the ones its accessors give.
        const QList<QWidget*> lists{&w->driveList(), &w->folderList(), &w->fileList()};
        // The comparison works both ways: a control of the project's own classes must be one of
        // the three, and a plain label must not be.
        QCOMPARE(lists.contains(found.first()), className.startsWith(QLatin1String("dravik::")));
    }

    void windowAtLoad()
    {
        auto w = loadOn(files->path());
        QCOMPARE(w->windowTitle(), QStringLiteral("Dravik"));
        QCOMPARE(control<QMenu>(*w, "MenuFile")->title(), QStringLiteral("&File"));
        QCOMPARE(control<QMenu>(*w, "MenuHelp")->title(), QStringLiteral("&Help"));
        QCOMPARE(control<QMenu>(*w, "MenuFile")->actions().size(), 11);
        QCOMPARE(control<QMenu>(*w, "MenuHelp")->actions().size(), 4);
        QCOMPARE(label(*w, "Label2")->text(), QStringLiteral("Drives:"));
        QCOMPARE(label(*w, "Label1")->text(), QStringLiteral("Folders:"));
        QCOMPARE(label(*w, "lblSortedBy")->text(), QStringLiteral("Sorted By: File Name"));
        QCOMPARE(label(*w, "lblAttrLegend")->text(), QStringLiteral("H = Hidden  |   R = Readonly   |   S = System"));
        // The folder is empty here, so the legend has nothing to explain. isHidden asks whether
        // the label itself was hidden, not whether its window is on the screen.
        QVERIFY(label(*w, "lblAttrLegend")->isHidden());
        QCOMPARE(w->sortOrder(), SortOrder::ByName);
        QCOMPARE(w->fileList().selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(w->font().bold());
        // The list does not take over the window's bold font. The column tests measure with the
        // list's own font, so a change here moves their results.
        QVERIFY(!w->fileList().font().bold());
        QCOMPARE(w->fileList().font().pointSizeF(), 8.25);
        QVERIFY(w->isVisible());
        QCOMPARE(w->driveList().selectedRoot(), volumeRootOf(files->path()));
    }

    // Toggles to the date order and back, checking that the list, the label, the menu caption and
    // the legend change together. The name order marks a read-only file with [R] and shows the
    // legend; the date order writes the attribute out, so the legend goes.
    void sortToggleAndLegend()
    {
        files->write("a.txt", "1");
        const NativePath ro = files->write("b.txt", "22");
        // Without any write permission the file counts as read-only, which gives the list one
        // marked entry and so a reason for the legend.
        QCOMPARE(::chmod(ro.constData(), 0444), 0);
        auto w = loadOn(files->path());
        // isVisibleTo asks whether the label would show whenever the window does, so the answer
        // does not depend on the state of the window itself.
        QVERIFY(label(*w, "lblAttrLegend")->isVisibleTo(w.get()));
        QVERIFY(w->fileList().entryText(1).endsWith(QStringLiteral("b.txt    [R]")));

        w->MenuFileSort_Click();
        QCOMPARE(w->sortOrder(), SortOrder::ByDate);
        QCOMPARE(label(*w, "lblSortedBy")->text(), QStringLiteral("Sorted By: Date"));
        QCOMPARE(control<QAction>(*w, "MenuFileSort")->text(), QStringLiteral("&Sort by File Name"));
        QVERIFY(!label(*w, "lblAttrLegend")->isVisibleTo(w.get()));
        QCOMPARE(w->fileList().entryCount(), 2);
        // The two files are written moments apart, so their order by date is not certain. The
        // marked line is therefore looked for in all rows instead of at a fixed one.
        bool words = false;
        for (int i = 0; i < w->fileList().entryCount(); ++i)
            words = words || w->fileList().entryText(i).endsWith(QStringLiteral("b.txt  [ReadOnly]"));
        QVERIFY(words);

        w->MenuFileSort_Click();
        QCOMPARE(w->sortOrder(), SortOrder::ByName);
        QCOMPARE(label(*w, "lblSortedBy")->text(), QStringLiteral("Sorted By: File Name"));
        QCOMPARE(control<QAction>(*w, "MenuFileSort")->text(), QStringLiteral("&Sort by Date"));
        QVERIFY(label(*w, "lblAttrLegend")->isVisibleTo(w.get()));
        QCOMPARE(names(*w), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    }

    void resizeToDesignSize()
    {
        auto w = loadOn(files->path());
        QtTwipsWindow tw(w.get());
        tw.setWidth(8610);
        tw.setHeight(6345);
        // The resize reaches the window as an event; the layout is read only after it has been
        // handled.
        QCoreApplication::processEvents();
        QCOMPARE(tw.Width(), 8610.0);
        QCOMPARE(tw.Height(), 6345.0);
        const MainLayout& l = w->layoutTwips();
        // A third of the width: 8610 / 3 = 2870. The file list starts 220 further on at 3090, and
        // 3090 + 5320 = 8410 leaves 200 twips free on the right.
        QCOMPARE(l.D, 2870.0f);
        QCOMPARE(l.Dir1.width, 2870.0f);
        QCOMPARE(l.LstDisplay.left, 3090.0f);
        QCOMPARE(l.LstDisplay.width, 5320.0f);
        // 240 twips of the list's height go to the volume's line under the legend.
        QCOMPARE(l.LstDisplay.height, 4165.0f);
        // The list begins at 840 and is 4165 high, so it ends at 5005 and the legend follows 50
        // twips below. The volume's line begins at 5265 and ends at 5475.
        QCOMPARE(l.lblAttrLegend.top, 5055.0f);
        QCOMPARE(l.lblVolume.top, 5265.0f);
        QCOMPARE(l.Dir1.height, l.LstDisplay.height);
        // Pixels only at the widgets.
        QCOMPARE(w->fileList().geometry(),
                 QRect(twipsToPixelsX(3090), twipsToPixelsY(840), twipsToPixelsX(5320), twipsToPixelsY(4165)));
        QCOMPARE(label(*w, "lblAttrLegend")->y(), twipsToPixelsY(5055));
        QCOMPARE(label(*w, "lblVolume")->geometry(),
                 QRect(twipsToPixelsX(3090), twipsToPixelsY(5265), twipsToPixelsX(5320), twipsToPixelsY(210)));
        // The line fits inside the window under the list.
        QVERIFY(label(*w, "lblVolume")->geometry().bottom() < w->centralWidget()->height());
        QCOMPARE(label(*w, "lblFiles")->x(), twipsToPixelsX(3090));
        QCOMPARE(w->folderList().height(), w->fileList().height());
    }

    void volumeLineFollowsTheOpenFolderWithoutAnyMessage()
    {
        ScriptedPrompts prompts;
        const NativePath memory = files->mkdir("memory");
        auto w = loadOn(files->path());
        QLabel* line = label(*w, "lblVolume");
        // The expected text comes from the same function for the same folder, so the test does not
        // depend on the kind of disk it runs on.
        const QString here = volumeVerdictOf(files->path()).line;
        QVERIFY(!here.isEmpty());
        // The tool tip holds the whole line even when the label has room for only a part of it.
        QCOMPARE(line->toolTip(), here);
        QVERIFY(line->isVisibleTo(w.get()));
        QVERIFY(!line->text().isEmpty());
        // A shortened text ends in one character that stands for the rest: "abc…" for "abcdef"
        // becomes "abc" once that is cut off, which must be how the full line begins.
        QVERIFY(here.startsWith(line->text().chopped(1)) || line->text() == here);
        if (::mount("dravik-test", memory.constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("cannot mount a tmpfs here (needs root): the line's change of folder is not tried");
        // Opening the folder through the list must be enough to renew the line; no refresh is
        // called.
        w->folderList().setPath(memory);
        QCOMPARE(w->folderList().path(), memory);
        // Copied while the mount still exists, because the text is checked only after the detach.
        const QString inMemory = line->toolTip();
        ::umount2(memory.constData(), MNT_DETACH);
        QVERIFY2(inMemory.startsWith(QStringLiteral("tmpfs (memory only)")), qPrintable(inMemory));
        QVERIFY(prompts.messages.isEmpty());
    }

    void fileCountIncludesHiddenAndSystem()
    {
        files->write("visible.txt", "x");
        files->write(".hidden", "x");
        // The link is counted as an entry in its own right, beside the file it points to.
        QCOMPARE(::symlink("visible.txt", files->file("link").constData()), 0);
        // A named pipe belongs in the list too. Opening it for reading would block with no writer
        // at the other end, so building the list must do without that.
        QCOMPARE(::mkfifo(files->file("fifo").constData(), 0600), 0);
        files->mkdir("folder");
        auto w = loadOn(files->path());
        // Two files, the link and the pipe make 4; the subfolder is not counted.
        QCOMPARE(w->fileList().entryCount(), 4);
        QCOMPARE(label(*w, "lblFiles")->text(), filesCaption(w->fileList().entryCount()));
        QCOMPARE(names(*w), (QStringList{QStringLiteral(".hidden"), QStringLiteral("fifo"), QStringLiteral("link"),
                                         QStringLiteral("visible.txt")}));
        // The raw name is also kept in the model under Qt::UserRole + 1. Both ways of reading it
        // must agree row by row.
        for (int i = 0; i < w->fileList().entryCount(); ++i)
            QCOMPARE(w->fileList().model()->index(i, 0).data(Qt::UserRole + 1).toByteArray(),
                     w->fileList().entryName(i));
    }

    void marksAndNames()
    {
        // The byte 0xff cannot occur in UTF-8, so a name that went through text on its way would
        // no longer match. It sorts before z.txt and therefore is row 0.
        const NativePath raw("odd\xff.bin");
        files->write(raw, "abc");
        files->write("z.txt", "abc");
        auto w = loadOn(files->path());
        QCOMPARE(w->fileList().entryName(0), raw);
        QVERIFY(!w->fileList().entryMarked(0));
        // Marks the first row only; the second is checked as well, so a mark that spreads to other
        // rows shows up.
        w->fileList().markEntry(0);
        QVERIFY(w->fileList().entryMarked(0));
        QVERIFY(!w->fileList().entryMarked(1));
        w->MenuFileRefresh_Click(); // a rebuild leaves nothing marked
        QVERIFY(!w->fileList().entryMarked(0));
        ::unlink((files->path() + raw).constData()); // the temporary folder cannot remove such a name
    }

    void folderListAndNavigation()
    {
        files->mkdir("alpha");
        // Hidden folders are listed like others, so this one must appear among the subfolders.
        files->mkdir(".secret");
        files->write("alpha/inside.txt", "x");
        // A link to a folder is not offered as a subfolder: linkdir is absent from the list
        // expected below.
        QCOMPARE(::symlink(files->file("alpha").constData(), files->file("linkdir").constData()), 0);
        auto w = loadOn(files->path());
        QCOMPARE(w->folderList().path(), files->path());
        // Ancestors from the volume's root, the open folder highlighted, then its real subfolders.
        const NativePath root = volumeRootOf(files->path());
        QCOMPARE(w->folderList().item(0)->data(Qt::UserRole + 1).toByteArray(), root);
        QCOMPARE(w->folderList().highlightedFolder(), files->path());
        QStringList subs;
        // The open folder is the current row, with its ancestors above it, so what follows that
        // row is exactly its subfolders.
        for (int i = w->folderList().currentRow() + 1; i < w->folderList().count(); ++i)
            subs << w->folderList().item(i)->text();
        QCOMPARE(subs, (QStringList{QStringLiteral(".secret"), QStringLiteral("alpha")}));

        // Enter opens the selected entry at once; the process follows the folder shown.
        w->setSpecialWarningShown(true);
        w->MenuFileRefresh_Click();
        QVERIFY(w->specialWarningShown()); // refresh keeps it
        // The last row is "alpha", as the comparison above has just shown.
        w->folderList().setCurrentRow(w->folderList().count() - 1);
        QTest::keyClick(&w->folderList(), Qt::Key_Return);
        QCOMPARE(w->folderList().path(), files->path() + "alpha/");
        QVERIFY(!w->specialWarningShown()); // a change of folder clears it
        // The folder list keeps paths with a closing slash and QDir gives them without one, so it
        // is added before comparing.
        QCOMPARE(QDir::currentPath() + QLatin1Char('/'), NativePath(files->path() + "alpha/").displayText());
        QCOMPARE(names(*w), QStringList{QStringLiteral("inside.txt")});
        QCOMPARE(label(*w, "lblFiles")->text(), filesCaption(1));

        // The entry above the highlighted one is the parent.
        QVERIFY(w->folderList().openParentEntry());
        // Reached by way of the entry above the open folder, which leads back from alpha to where
        // the test began.
        QCOMPARE(w->folderList().path(), files->path());
    }

    void singleClickOpensAfterThePauseWhatIsSelectedThen()
    {
        files->mkdir("one");
        files->mkdir("two");
        auto w = loadOn(files->path());
        // The open folder's row. Its subfolders follow in name order, so "one" is at open + 1 and
        // "two" at open + 2.
        const int open = w->folderList().currentRow();
        w->folderList().setCurrentRow(open + 1); // "one"
        // While the click waits, the selection moves on to "two".
        QTimer::singleShot(100, w.get(), [&] { w->folderList().setCurrentRow(open + 2); });
        // The call returns only after its pause and handles events meanwhile, which lets the timer
        // move the selection. This needs a pause longer than the timer's 100 ms; otherwise the
        // folder opened would be "one".
        w->Dir1_Click();
        QCOMPARE(w->folderList().path(), files->path() + "two/");
    }

    void unlistableFolderGivesEmptyListQuietly()
    {
        ScriptedPrompts prompts;
        const NativePath sub = files->mkdir("gone");
        files->write("gone/a", "x");
        auto w = loadOn(sub);
        QCOMPARE(w->fileList().entryCount(), 1);
        QCOMPARE(::unlink((sub + "a").constData()), 0);
        // A folder can be removed while it is open in the window once it is empty, so its file has
        // to go first.
        QCOMPARE(::rmdir(sub.constData()), 0);
        w->MenuFileRefresh_Click();
        QCOMPARE(w->fileList().entryCount(), 0);
        QCOMPARE(label(*w, "lblFiles")->text(), filesCaption(0));
        QVERIFY(!label(*w, "lblAttrLegend")->isVisibleTo(w.get()));
        // The list must be usable again after a build that found nothing to read, not left
        // disabled halfway.
        QVERIFY(w->fileList().isEnabled());
        QVERIFY(prompts.messages.isEmpty());
    }

    void driveNotReady()
    {
        ScriptedPrompts prompts;
        auto w = loadOn(files->path());
        const QString before = w->driveList().currentText();
        // A "volume" whose root is not mounted: the drive test fails as for a missing medium.
        const NativePath fake = files->mkdir("not-a-mount");
        // Added by hand as an entry with text and root bytes but no label, so the message begins
        // with the bare path.
        w->driveList().addItem(fake.displayText(), fake.bytes());
        // Selecting the entry in code sets off the same handling as a pick by the user: the drive
        // is tested, the message is shown and the selection goes back before the call returns.
        w->driveList().setCurrentIndex(w->driveList().count() - 1);
        QCOMPARE(prompts.messages.size(), 1);
        const MessageRequest& m = prompts.messages.first();
        QCOMPARE(m.text, fake.displayText() + QStringLiteral("\r\rDrive not ready"));
        QCOMPARE(m.title, QString());
        QCOMPARE(m.icon, MsgIcon::Stop);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(w->driveList().currentText(), before);
        QCOMPARE(w->folderList().path(), files->path());
    }

    // The drive list follows the volumes mounted and unmounted while the window is open.
    void driveListFollowsTheVolumes_data()
    {
        QTest::addColumn<bool>("byOpeningTheList"); // else by F5
        QTest::newRow("F5 lists a volume mounted after start and drops one that went away") << false;
        QTest::newRow("opening the list lists a volume mounted after start and drops one that went away") << true;
    }

    void driveListFollowsTheVolumes()
    {
        QFETCH(bool, byOpeningTheList);
        ScriptedPrompts prompts;
        auto w = loadOn(files->path());
        DriveSelector& drives = w->driveList();
        // The drive of the open folder, which the list must keep whatever the replaced lister
        // reports.
        const NativePath shown = drives.selectedRoot();
        const QString shownText = drives.currentText();
        // Roots of volumes that are only listed, never opened.
        const NativePath card = files->mkdir("card");
        const NativePath stick = files->mkdir("stick");
        QList<Volume> mounted{{"/", {}}, {card, QStringLiteral("CARD")}};
        // Counts the reads from here on; the one made while loading used the lister in place
        // before. Each way of reading again must ask for the volumes exactly once.
        int reads = 0;
        // The list is captured by reference, so assigning to mounted is all it takes to mount or
        // unmount a volume in this test.
        drives.setVolumeLister([&] {
            ++reads;
            return mounted;
        });
        const auto readAgain = [&] {
            if (byOpeningTheList) {
                // Opening the list is what reads the volumes again; it is closed at once so that
                // no popup stays open during the checks.
                drives.showPopup();
                drives.hidePopup();
            } else {
                w->MenuFileRefresh_Click();
            }
        };
        // The volumes listed, then the drive of the folder shown, kept and selected.
        const auto expected = [&] {
            QList<NativePath> roots;
            for (const Volume& v : mounted)
                roots << v.root;
            // If the temporary folder lies on a volume of its own, say /tmp/, that root is not
            // among the two listed and must come last: "/", card, "/tmp/". If it lies on "/",
            // nothing is added.
            if (!roots.contains(shown))
                roots << shown;
            return roots;
        };

        readAgain();
        QCOMPARE(reads, 1);
        QCOMPARE(driveRoots(drives), expected());
        QCOMPARE(drives.itemText(drives.findData(card.bytes())), card.displayText() + QStringLiteral(" [CARD]"));

        mounted = {{"/", {}}, {stick, QStringLiteral("STICK")}}; // the card went, a stick came
        readAgain();
        QCOMPARE(reads, 2);
        QCOMPARE(driveRoots(drives), expected());
        // findData gives -1 for a root no longer listed, so the entry of the departed volume is
        // really gone.
        QCOMPARE(drives.findData(card.bytes()), -1);
        QCOMPARE(drives.selectedRoot(), shown);
        QCOMPARE(drives.currentText(), shownText);
        QCOMPARE(w->folderList().path(), files->path());
        QVERIFY(prompts.messages.isEmpty()); // the drive shown is still there: nothing to say
    }

    // A volume unmounted after the list was read, then picked (from the keyboard, without
    // opening the list): the drive is not ready, and its entry leaves the list.
    void volumeGoneBeforeItIsPickedIsNotReady()
    {
        ScriptedPrompts prompts;
        auto w = loadOn(files->path());
        DriveSelector& drives = w->driveList();
        const QString before = drives.currentText();
        const NativePath stick = files->mkdir("stick"); // a root that is no mount point
        QList<Volume> mounted{{"/", {}}, {stick, QStringLiteral("STICK")}};
        drives.setVolumeLister([&] { return mounted; });
        // Lists the stick while it still counts as mounted, which gives the entry to pick later.
        w->MenuFileRefresh_Click();
        const int entry = drives.findData(stick.bytes());
        QVERIFY(entry >= 0);

        // The volume goes away after the list was read. The entry is still there, so only the test
        // made on picking it can notice.
        mounted.removeLast();
        drives.setCurrentIndex(entry);

        QCOMPARE(prompts.messages.size(), 1);
        // The message names the drive as the list showed it, label included, followed by two
        // carriage returns and the reason.
        QCOMPARE(prompts.messages.first().text, stick.displayText() + QStringLiteral(" [STICK]\r\rDrive not ready"));
        QCOMPARE(drives.currentText(), before);
        // The refused pick also has to drop the entry, or the same volume could be chosen again.
        QCOMPARE(drives.findData(stick.bytes()), -1);
        QCOMPARE(w->folderList().path(), files->path());
    }

    // A real volume mounted after start, opened, then pulled out while shown.  The mount is made
    // in a mount namespace of this test process only, on a folder inside its temporary folder.
    void realVolumeMountedAfterStartAppearsAndGoesAway()
    {
        if (::geteuid() != 0)
            QSKIP("mounting needs root");
        // Making every mount private, recursively from the root, comes right after the new
        // namespace: mounts shared with the system would otherwise still carry over to it. The
        // process does not return to the old namespace afterwards.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            QSKIP(qPrintable(QStringLiteral("no mount namespace of its own: %1").arg(strerror(errno))));
        ScriptedPrompts prompts;
        auto w = loadOn(files->path());
        QComboBox& drives = w->driveList();
        const NativePath point = files->mkdir("stick");
        if (::mount("dravik-test", point.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=1m") != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: %1").arg(strerror(errno))));
        // Armed only once the mount stands, so a skipped test detaches nothing.
        MountGuard guard{point};
        // Written after mounting, so the file lies on the mounted volume and not in the folder
        // beneath. It disappears from view with the mount.
        files->write("stick/on-the-stick.txt", "x");
        QCOMPARE(drives.findData(point.bytes()), -1);
        // Listed as a file manager lists a user's mounts: this one lies in the home folder.
        const QByteArray home = qgetenv("HOME");
        // Set without the closing slash the project's paths carry, the usual form of this
        // variable. The guard that follows puts the old value back however the test ends.
        qputenv("HOME", files->path().withoutSlash().bytes());
        const auto putBack = qScopeGuard([&home] { qputenv("HOME", home); });

        w->MenuFileRefresh_Click(); // F5
        const int entry = drives.findData(point.bytes());
        QVERIFY2(entry >= 0, "a volume mounted after start is listed after F5");
        // Kept now because the entry will have left the list by the time the message is compared
        // with its text.
        const QString entryText = drives.itemText(entry);
        drives.setCurrentIndex(entry); // the user picks it
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(w->folderList().path(), point);
        QCOMPARE(names(*w), QStringList{QStringLiteral("on-the-stick.txt")});

        QCOMPARE(::umount2(point.constData(), MNT_DETACH), 0); // pulled out while its folder is shown
        // The volume is already detached, so the guard must not try again on a folder that is no
        // longer a mount point.
        guard.point = NativePath();
        w->MenuFileRefresh_Click();
        // One refresh gives one message, although the vanished volume concerns both the drive list
        // and the open folder.
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().text, entryText + QStringLiteral("\r\rDrive not ready"));
        QCOMPARE(prompts.messages.first().title, QString());
        QCOMPARE(prompts.messages.first().icon, MsgIcon::Stop);
        // The folder used as mount point still exists on the disk beneath. The window stays on it,
        // now empty, and the drive selected is the one that holds it.
        QCOMPARE(drives.currentData().toByteArray(), volumeRootOf(point)); // the drive the folder lies on now
        QCOMPARE(drives.findData(point.bytes()), -1);
        QCOMPARE(w->folderList().path(), point);
        QVERIFY(names(*w).isEmpty());
    }

    void formUnloadWritesSettings()
    {
        auto w = loadOn(files->path());
        QtTwipsWindow tw(w.get());
        // The normal placement is set first and the window maximised after it, so the two sizes
        // differ and the file shows which was saved.
        tw.setLeft(1200);
        tw.setTop(900);
        tw.setWidth(8610);
        tw.setHeight(6345);
        w->showMaximized();
        QCoreApplication::processEvents();
        QVERIFY(w->isMaximized());
        w->MenuFileExit_Click();
        // Exit must ask for the end of the process exactly once. As the replaced function returns,
        // the window is still there to be used and destroyed normally.
        QCOMPARE(endProcessCalls, 1);
        QFile ini(IniPath);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(ini.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Two sections with one entry each; any further key the window writes makes this count
        // fail.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("[General]"));
        QCOMPARE(lines[1], QStringLiteral("File Pattern="));
        QCOMPARE(lines[2], QStringLiteral("[Window Position]"));
        QVERIFY(lines[3].startsWith(QStringLiteral("Dravik=")));
        // "Dravik=" is 7 characters long, followed by four numbers of 8 digits each. The last two
        // begin at 7 + 16 and are the width and height: 00008610 and 00006345.
        QCOMPARE(lines[3].size(), 7 + 32);
        // The normal placement is saved, not the maximised one.
        QCOMPARE(lines[3].mid(7 + 16, 16), QStringLiteral("0000861000006345"));

        // The next start comes back at the saved placement.
        auto again = loadOn(files->path());
        QtTwipsWindow tw2(again.get());
        QCOMPARE(tw2.Width(), 8610.0);
        QCOMPARE(tw2.Height(), 6345.0);
    }

    // At the design width the size column holds the widest size text with two blanks to spare
    // before the name; below 10 GB the name column stays where a folder of small files has it.
    void sizeColumnHoldsTheWidestSizeText_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<bool>("sameColumns");
        QTest::newRow("six digits") << qint64(999999) << QStringLiteral("999999") << true;
        // Units are decimal and cut off, not rounded: 9999999 / 1000 gives 9999K, and 9999999999 /
        // 1000000 gives 9999MB.
        QTest::newRow("kilobytes") << qint64(9999999) << QStringLiteral("9999K") << true;
        QTest::newRow("1572 megabytes") << qint64(1572000000) << QStringLiteral("1572MB") << true;
        QTest::newRow("9999 megabytes") << qint64(9999999999) << QStringLiteral("9999MB") << true;
        // The one row where the name column may move: the longer size text needs more room than a
        // folder of small files leaves.
        QTest::newRow("five digits of megabytes") << qint64(99999999999) << QStringLiteral("99999MB") << false;
    }

    void sizeColumnHoldsTheWidestSizeText()
    {
        QFETCH(qint64, length);
        QFETCH(QString, sizeText);
        QFETCH(bool, sameColumns);
        // Sparse files: only their lengths are listed.
        const NativePath big = files->write("big.bin", "");
        // Extends the empty file to the wanted length without writing data. A file system that
        // does not allow such a length skips the row instead of failing it.
        if (::truncate(big.constData(), length) != 0)
            QSKIP(qPrintable(QStringLiteral("no file of %1 bytes here: %2").arg(length).arg(strerror(errno))));
        files->write("small.txt", "x");
        // A second folder with only the small file shows where the columns stand when no large
        // size is present.
        TempFolder smallOnly;
        smallOnly.write("small.txt", "x");

        // Measured inside a block, so that the first window is destroyed before the second is
        // loaded; only the three positions outlive it.
        Columns small{};
        {
            auto w = loadOn(smallOnly.path());
            QCoreApplication::processEvents();
            QCOMPARE(w->fileList().entryCount(), 1);
            small = columnsOf(w->fileList(), w->fileList().entryText(0));
        }
        auto w = loadOn(files->path());
        QtTwipsWindow tw(w.get());
        // The column checks are meant for the design width, so the window must have started with
        // it.
        QCOMPARE(tw.Width(), 8610.0);
        FileListPanel& list = w->fileList();
        QCoreApplication::processEvents();
        QCOMPARE(list.entryCount(), 2);
        const QString line = list.entryText(0);
        // Fields are counted from 0, so field 1 is the text between the two tabs, for example
        // 9999K.
        QCOMPARE(line.section(QLatin1Char('\t'), 1, 1), sizeText);
        const Columns c = columnsOf(list, line);
        const Columns beside = columnsOf(list, list.entryText(1));
        const qreal twoBlanks = 2 * QFontMetricsF(list.font()).horizontalAdvance(QLatin1Char(' '));
        // The 0.01 allows for rounding in the fractional text positions.
        QVERIFY2(
            c.sizeEnd + twoBlanks <= c.nameStart + 0.01,
            qPrintable(QStringLiteral("the size ends at %1, the name begins at %2").arg(c.sizeEnd).arg(c.nameStart)));
        // Tab stops belong to the list and not to a row, so both names begin at the same place
        // however long the sizes are.
        QCOMPARE(beside.nameStart, c.nameStart);
        QCOMPARE(c.sizeStart, small.sizeStart);
        if (sameColumns) {
            // Names start where they do in the folder of small files, so going from one folder to
            // another does not shift the column.
            QCOMPARE(c.nameStart, small.nameStart);
            QVERIFY2(c.nameStart + 8 * QFontMetricsF(list.font()).averageCharWidth() < list.viewport()->width(),
                     "at the design width eight characters of the name show");
        }
    }

    void longNamesCanBeReadToTheirEnd_data()
    {
        QTest::addColumn<QByteArrayList>("fileNames");
        QTest::addColumn<bool>("scrolls");
        // 1 + 160 + 4 = 165 bytes, too wide for the list but within the 255 bytes a file name may
        // have on usual Linux file systems.
        const QByteArray longName = "b" + QByteArray(160, 'w') + ".txt";
        QTest::newRow("every line fits: no scroll bar") << QByteArrayList{"a.txt", "c.txt"} << false;
        QTest::newRow("a long name below a short one: the range reaches its end")
            << QByteArrayList{"a.txt", longName, "c.txt"} << true;
        QTest::newRow("a long name above short ones: the range reaches its end")
            << QByteArrayList{"a" + longName, "c.txt", "d.txt"} << true;
    }

    void longNamesCanBeReadToTheirEnd()
    {
        QFETCH(QByteArrayList, fileNames);
        QFETCH(bool, scrolls);
        for (const QByteArray& name : fileNames)
            files->write(name, "x");
        auto w = loadOn(files->path());
        FileListPanel& list = w->fileList();
        QCoreApplication::processEvents(); // the list lays its rows out after the build
        QCOMPARE(list.entryCount(), int(fileNames.size()));
        int widest = 0;
        for (int i = 0; i < list.entryCount(); ++i)
            widest = std::max(widest, paintedWidth(list, list.entryText(i)));
        const QScrollBar* bar = list.horizontalScrollBar();
        // The range of the bar plus the part in view is the width of the contents: a maximum of
        // 900 with a viewport of 350 means 1250 pixels. With a maximum of 0 it is simply the
        // viewport.
        const int contentWidth = bar->maximum() + list.viewport()->width();
        if (!scrolls) {
            QVERIFY2(widest <= list.viewport()->width(), "the lines of this row fit the list");
            QVERIFY(!bar->isVisible());
            // The remaining checks need a long name to scroll to and then to remove, so this row
            // ends here.
            return;
        }
        QVERIFY(bar->isVisible());
        QVERIFY2(contentWidth >= widest, qPrintable(QStringLiteral("%1 < %2").arg(contentWidth).arg(widest)));
        // The upper limit keeps the range from running far past the text: at most 16 pixels of
        // empty space may follow the widest line.
        QVERIFY2(contentWidth <= widest + 16, qPrintable(QStringLiteral("%1 > %2").arg(contentWidth).arg(widest)));

        // The long name gone, everything fits again: the bar goes with it.
        for (const QByteArray& name : fileNames)
            if (name.size() > 100)
                QCOMPARE(::unlink(files->file(name).constData()), 0);
        w->MenuFileRefresh_Click();
        QCoreApplication::processEvents();
        QVERIFY(!bar->isVisible());
    }

    void rebuildInsideRunningBuild_data()
    {
        QTest::addColumn<bool>("changeFolder");
        QTest::newRow("folder change") << true;
        QTest::newRow("sort toggle") << false;
    }

    // Starts a second build from within a running one, by opening another folder or by toggling
    // the order, and checks that the final list is complete and not a mixture of the two.
    void rebuildInsideRunningBuild()
    {
        QFETCH(bool, changeFolder);
        const NativePath big = files->mkdir("big");
        const NativePath small = files->mkdir("small");
        // Each file a minute older than the one before it: the date order is the reverse of the
        // name order, so a list in the wrong order shows.
        for (int i = 0; i < 300; ++i) {
            // Padded to three digits, f000 to f299, so that the order by name is also the order by
            // number; without it f10 would sort before f2.
            const NativePath f = files->write("big/f" + QByteArray::number(i).rightJustified(3, '0'), "x");
            // f299 gets 1700000000 - 299 * 60 = 1699982060 and is the oldest. The same time is set
            // for access and modification.
            const struct timeval times[2] = {{1700000000 - i * 60, 0}, {1700000000 - i * 60, 0}};
            QCOMPARE(::utimes(f.constData(), times), 0);
        }
        for (int i = 0; i < 5; ++i)
            files->write("small/s" + QByteArray::number(i), "x");
        auto w = loadOn(big);
        QCOMPARE(w->fileList().entryCount(), 300);

        bool ranInside = false;
        // A timer of 0 fires as soon as events are handled, and the refresh handles them while it
        // builds. The change is therefore made in the middle of that build.
        QTimer::singleShot(0, w.get(), [&] {
            ranInside = w->fileList().building();
            if (changeFolder)
                w->folderList().setPath(small);
            else
                w->MenuFileSort_Click();
        });
        w->MenuFileRefresh_Click();
        // Proves that the case was really met. If the build handled no events, the timer would not
        // have run by now and the test would show nothing about nesting.
        QVERIFY(ranInside);
        // Once the outer call has returned, both builds must be over, with the list enabled and
        // repainting again; an inner build must not leave either switched off.
        QVERIFY(!w->fileList().building());
        QVERIFY(w->fileList().isEnabled());
        QVERIFY(w->fileList().updatesEnabled());
        // The list is the whole of the folder now open, in the order now in force.
        const NativePath shown = changeFolder ? small : big;
        // Built directly by the listing functions, outside the window and without interruption, to
        // serve as the pattern for names, order and texts.
        const FileListResult expected = buildFileList(shown, listFileNames(shown), w->sortOrder(), {});
        QCOMPARE(w->fileList().entryCount(), expected.entries.size());
        QCOMPARE(label(*w, "lblFiles")->text(), filesCaption(int(expected.entries.size())));
        for (int i = 0; i < w->fileList().entryCount(); ++i) {
            QCOMPARE(w->fileList().entryName(i), expected.entries.at(i).name);
            QCOMPARE(w->fileList().entryText(i), expected.entries.at(i).text);
        }
        if (!changeFolder)
            QCOMPARE(w->fileList().entryName(0), NativePath("f299")); // the oldest first
        if (!changeFolder)
            QCOMPARE(w->sortOrder(), SortOrder::ByDate);
    }

    void startFolder_data()
    {
        QTest::addColumn<QByteArray>("relative");
        QTest::addColumn<bool>("opensIt");
        QTest::newRow("trailing slash") << QByteArray("sub/") << true;
        QTest::newRow("no trailing slash") << QByteArray("sub") << true;
        QTest::newRow("dot dot inside") << QByteArray("sub/../sub/") << true;
        QTest::newRow("through a link") << QByteArray("lnk") << true;
        QTest::newRow("through a link with a slash") << QByteArray("lnk/") << true;
        QTest::newRow("missing folder") << QByteArray("nothing/here/") << false;
    }

    void startFolder()
    {
        QFETCH(QByteArray, relative);
        QFETCH(bool, opensIt);
        files->mkdir("sub");
        files->write("sub/in.txt", "x");
        // The target is relative and so is resolved from the folder that holds the link, which
        // leads to the sub folder beside it.
        QCOMPARE(::symlink("sub", files->file("lnk").constData()), 0);
        auto w = loadOn(files->path() + relative);
        if (opensIt) {
            // Shown and handled by its real name: what is listed is what a deletion scans.
            QCOMPARE(w->folderList().path(), resolveFolder(files->path()) / "sub/");
            QCOMPARE(names(*w), QStringList{QStringLiteral("in.txt")});
        } else {
            // A start folder that does not exist is not an error: the window opens the root of the
            // volume instead, not the nearest existing parent.
            QCOMPARE(w->folderList().path(), volumeRootOf(files->path()));
        }
        QCOMPARE(label(*w, "lblFiles")->text(), filesCaption(w->fileList().entryCount()));
    }

    void folderOpenedThroughALinkIsErasedWhereItReallyIs()
    {
        files->write("real/a.txt", "secret a");
        files->write("real/b.txt", "secret b");
        QCOMPARE(::symlink("real", files->file("lnk").constData()), 0);
        ServicesOverride scope;
        // Each reading of the clock is half a second later than the last, so waits measured by it
        // end after a few readings.
        services().clock = [t = 0.0]() mutable { return t += 0.5; }; // the closing pauses pass at once
        ScriptedPrompts prompts;
        prompts.answerConfirms({true}); // nothing marked: the folder's files and the folder
        auto w = loadOn(files->file("lnk"));
        w->MenuFileDelete_Click();
        // The deletion may go on after the click handler has returned, so the files are looked at
        // only when it has finished.
        DRAVIK_WAIT_FOR_DELETION(*w);
        QCOMPARE(prompts.confirms.size(), 1);
        // Checked under the real folder's name, not through the link, which would lead nowhere
        // once its target is gone.
        QVERIFY(!entryExists(files->file("real/a.txt")));
        QVERIFY(!entryExists(files->file("real/b.txt")));
        QVERIFY(!entryExists(files->file("real")));
        QVERIFY(entryExists(files->file("lnk"))); // the link itself was never chosen
    }

    void deleteAllMarksEveryEntryBeforeTheQuestion()
    {
        for (int i = 0; i < 3000; ++i)
            files->write("f" + QByteArray::number(i), "x");
        ServicesOverride scope;
        ScriptedPrompts prompts;
        // Starts at -1 so that a question never asked can be told from one asked with nothing
        // marked, which gives 0.
        int markedAtQuestion = -1;
        auto w = loadOn(files->path());
        // Counts at the very moment the question is put. Counting after the click would not show
        // whether the marks were set before or after it.
        prompts.onConfirm = [&](const ConfirmRequest&) {
            markedAtQuestion = 0;
            for (int i = 0; i < w->fileList().entryCount(); ++i)
                markedAtQuestion += w->fileList().entryMarked(i) ? 1 : 0;
        };
        prompts.answerConfirms({false});
        w->MenuFileDeleteAll_Click();
        DRAVIK_WAIT_FOR_DELETION(*w);
        QCOMPARE(prompts.confirms.size(), 1);
        QCOMPARE(markedAtQuestion, 3000);
        // Read from the disk and not from the window, so the answer No is checked by what is
        // really left.
        QCOMPARE(listFileNames(files->path()).size(), 3000); // No: nothing erased
    }

    void startFolderWithANameThatIsNotUtf8Opens()
    {
        // Neither 0xe9 before a hyphen nor 0xff is valid UTF-8, so the path survives only if it is
        // handled as bytes all the way.
        const NativePath odd = files->file("caf\xe9-\xff");
        QCOMPARE(::mkdir(odd.constData(), 0755), 0); // by its bytes: Qt's own calls would decode it
        // The file is also made by its raw name with the C library. If that fails, the comparison
        // of the names below reports it.
        if (FILE* f = std::fopen((odd / "in.txt").constData(), "w"))
            std::fclose(f);
        auto w = loadOn(odd);
        QCOMPARE(w->folderList().path(), resolveFolder(files->path()) / "caf\xe9-\xff/");
        QCOMPARE(names(*w), QStringList{QStringLiteral("in.txt")});
        // The temporary folder cannot remove such a name itself.
        ::unlink((odd / "in.txt").constData());
        ::rmdir(odd.constData());
    }

    void emptyStartFolderOpensRootOfCurrentVolume()
    {
        // With no start folder given, the volume is that of the process's current folder, so this
        // is moved into the temporary folder first.
        QVERIFY(::chdir(files->path().constData()) == 0);
        StartFolder = NativePath();
        // Created and loaded by hand, with the empty start folder set just before; the root must
        // be open as soon as Load returns.
        frmMain w;
        w.Load();
        QCOMPARE(w.folderList().path(), volumeRootOf(files->path()));
    }
};

// Supplies main with a QApplication, which the widgets need. As the class with Q_OBJECT is
// declared in a source file, moc's output has to be included after it.
QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
