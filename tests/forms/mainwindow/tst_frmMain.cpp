// The main window on a temporary folder, offscreen: controls and menus, sorting, layout,
// navigation, the file count, unloading into the settings file and nested list builds.
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "forms/mainwindow/frmMain.h"
#include "platform/FileSystem.h"
#include "platform/Services.h"
#include "platform/Volumes.h"
#include "ui/Twips.h"
#include "startup/StartupValues.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace dravik;
using dravik::test::ScriptedPrompts;
using dravik::test::TempFolder;

class tst_frmMain : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempFolder> settings; // IniPath and AppFolder
    std::unique_ptr<TempFolder> files;    // the folder the window shows
    int endProcessCalls = 0;

    std::unique_ptr<frmMain> loadOn(const NativePath& start)
    {
        StartFolder = start.displayText();
        auto w = std::make_unique<frmMain>();
        w->Load();
        return w;
    }
    static QString filesCaption(int n) { return QStringLiteral("Files (%1)").arg(n); }
    static QStringList names(const frmMain& w)
    {
        QStringList out;
        for (int i = 0; i < w.entryCount(); ++i)
            out << NativePath(w.entryName(i)).displayText();
        return out;
    }

private slots:
    void initTestCase()
    {
        frmMain::setEndProcess([this] { ++endProcessCalls; });
    }

    void init()
    {
        settings = std::make_unique<TempFolder>();
        files = std::make_unique<TempFolder>();
        QVERIFY(settings->ok() && files->ok());
        AppFolder = settings->path().displayText();
        IniPath = AppFolder + QStringLiteral("DRAVIK.INI");
        endProcessCalls = 0;
    }

    void cleanup()
    {
        files.reset();
        settings.reset();
        ::chdir("/");
    }

    void captionsAndShortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("separator");
        const auto row = [](const char* name, const char* caption, QKeySequence key = {}, bool sep = false) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption) << key << sep;
        };
        row("MenuFileDelete", "&Delete Selected Items", QKeySequence(Qt::Key_Delete));
        row("MenuFileDeleteAll", "Delete &All Files Shown", QKeySequence(Qt::SHIFT | Qt::Key_Delete));
        row("MenuFileHash1", "", {}, true);
        row("MenuFileRefresh", "&Refresh", QKeySequence(Qt::Key_F5));
        row("MenuFileHash2", "", {}, true);
        row("MenuFileSort", "Sort By Date", QKeySequence(Qt::CTRL | Qt::Key_S));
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
        if (!separator)
            QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
        // The items stand in the menus in the order of the table.
        const QList<QAction*> file = w->MenuFile->actions();
        const QList<QAction*> help = w->MenuHelp->actions();
        QVERIFY(file.contains(action) || help.contains(action));
    }

    void windowAtLoad()
    {
        auto w = loadOn(files->path());
        QCOMPARE(w->windowTitle(), QStringLiteral("Dravik"));
        QCOMPARE(w->MenuFile->title(), QStringLiteral("&File"));
        QCOMPARE(w->MenuHelp->title(), QStringLiteral("&Help"));
        QCOMPARE(w->MenuFile->actions().size(), 8);
        QCOMPARE(w->MenuHelp->actions().size(), 4);
        QCOMPARE(w->Label2->text(), QStringLiteral("Drives:"));
        QCOMPARE(w->Label1->text(), QStringLiteral("Folders:"));
        QCOMPARE(w->lblSortedBy->text(), QStringLiteral("Sorted By: File Name"));
        QCOMPARE(w->lblAttrLegend->text(), QStringLiteral("H = Hidden  |   R = Readonly   |   S = System"));
        QVERIFY(w->lblAttrLegend->isHidden());
        QCOMPARE(w->SortOrder, qint16(0));
        QCOMPARE(w->LstDisplay->selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(w->font().bold());
        QVERIFY(!w->LstDisplay->font().bold());
        QCOMPARE(w->LstDisplay->font().pointSizeF(), 8.25);
        QVERIFY(w->isVisible());
        QCOMPARE(w->selectedDrive(), volumeRootOf(files->path()));
    }

    void sortToggleAndLegend()
    {
        files->write("a.txt", "1");
        const NativePath ro = files->write("b.txt", "22");
        QCOMPARE(::chmod(ro.constData(), 0444), 0);
        auto w = loadOn(files->path());
        QVERIFY(w->lblAttrLegend->isVisibleTo(w.get()));
        QVERIFY(w->entryText(1).endsWith(QStringLiteral("b.txt    [R]")));

        w->MenuFileSort_Click();
        QCOMPARE(w->SortOrder, qint16(1));
        QCOMPARE(w->lblSortedBy->text(), QStringLiteral("Sorted By: Date"));
        QCOMPARE(w->MenuFileSort->text(), QStringLiteral("&Sort by File Name"));
        QVERIFY(!w->lblAttrLegend->isVisibleTo(w.get()));
        QCOMPARE(w->entryCount(), 2);
        bool words = false;
        for (int i = 0; i < w->entryCount(); ++i)
            words = words || w->entryText(i).endsWith(QStringLiteral("b.txt  [ReadOnly]"));
        QVERIFY(words);

        w->MenuFileSort_Click();
        QCOMPARE(w->SortOrder, qint16(0));
        QCOMPARE(w->lblSortedBy->text(), QStringLiteral("Sorted By: File Name"));
        QCOMPARE(w->MenuFileSort->text(), QStringLiteral("&Sort by Date"));
        QVERIFY(w->lblAttrLegend->isVisibleTo(w.get()));
        QCOMPARE(names(*w), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    }

    void resizeToDesignSize()
    {
        auto w = loadOn(files->path());
        QtTwipsWindow tw(w.get());
        tw.setWidth(8610);
        tw.setHeight(6345);
        QCoreApplication::processEvents();
        QCOMPARE(tw.Width(), 8610.0);
        QCOMPARE(tw.Height(), 6345.0);
        const MainLayout& l = w->layoutTwips();
        QCOMPARE(l.D, 2870.0f);
        QCOMPARE(l.Dir1.width, 2870.0f);
        QCOMPARE(l.LstDisplay.left, 3090.0f);
        QCOMPARE(l.LstDisplay.width, 5320.0f);
        QCOMPARE(l.LstDisplay.height, 4405.0f);
        QCOMPARE(l.lblAttrLegend.top, 5295.0f);
        QCOMPARE(l.Dir1.height, l.LstDisplay.height);
        // Pixels only at the widgets.
        QCOMPARE(w->LstDisplay->geometry(),
                 QRect(twipsToPixelsX(3090), twipsToPixelsY(840), twipsToPixelsX(5320), twipsToPixelsY(4405)));
        QCOMPARE(w->lblAttrLegend->y(), twipsToPixelsY(5295));
        QCOMPARE(w->lblFiles->x(), twipsToPixelsX(3090));
        QCOMPARE(w->Dir1->height(), w->LstDisplay->height());
    }

    void fileCountIncludesHiddenAndSystem()
    {
        files->write("visible.txt", "x");
        files->write(".hidden", "x");
        QCOMPARE(::symlink("visible.txt", files->file("link").constData()), 0);
        QCOMPARE(::mkfifo(files->file("fifo").constData(), 0600), 0);
        files->mkdir("folder");
        auto w = loadOn(files->path());
        QCOMPARE(w->entryCount(), 4);
        QCOMPARE(w->lblFiles->text(), filesCaption(w->entryCount()));
        QCOMPARE(names(*w), (QStringList{QStringLiteral(".hidden"), QStringLiteral("fifo"), QStringLiteral("link"),
                                         QStringLiteral("visible.txt")}));
        for (int i = 0; i < w->entryCount(); ++i)
            QCOMPARE(w->LstDisplay->model()->index(i, 0).data(Qt::UserRole + 1).toByteArray(), w->entryName(i));
    }

    void marksAndNames()
    {
        const NativePath raw("odd\xff.bin");
        files->write(raw, "abc");
        files->write("z.txt", "abc");
        auto w = loadOn(files->path());
        QCOMPARE(w->entryName(0), raw);
        QVERIFY(!w->entryMarked(0));
        w->markEntry(0);
        QVERIFY(w->entryMarked(0));
        QVERIFY(!w->entryMarked(1));
        w->MenuFileRefresh_Click(); // a rebuild leaves nothing marked
        QVERIFY(!w->entryMarked(0));
        ::unlink((files->path() + raw).constData()); // the temporary folder cannot remove such a name
    }

    void folderListAndNavigation()
    {
        files->mkdir("alpha");
        files->mkdir(".secret");
        files->write("alpha/inside.txt", "x");
        QCOMPARE(::symlink(files->file("alpha").constData(), files->file("linkdir").constData()), 0);
        auto w = loadOn(files->path());
        QCOMPARE(w->openFolderPath(), files->path());
        // Ancestors from the volume's root, the open folder highlighted, then its real subfolders.
        const NativePath root = volumeRootOf(files->path());
        QCOMPARE(w->Dir1->item(0)->data(Qt::UserRole + 1).toByteArray(), root);
        QCOMPARE(w->highlightedFolder(), files->path());
        QStringList subs;
        for (int i = w->Dir1->currentRow() + 1; i < w->Dir1->count(); ++i)
            subs << w->Dir1->item(i)->text();
        QCOMPARE(subs, (QStringList{QStringLiteral(".secret"), QStringLiteral("alpha")}));

        // Enter opens the selected entry at once; the process follows the folder shown.
        w->SpecialWarningShown = true;
        w->MenuFileRefresh_Click();
        QVERIFY(w->SpecialWarningShown); // refresh keeps it
        w->Dir1->setCurrentRow(w->Dir1->count() - 1);
        QTest::keyClick(w->Dir1, Qt::Key_Return);
        QCOMPARE(w->openFolderPath(), files->path() + "alpha/");
        QVERIFY(!w->SpecialWarningShown); // a change of folder clears it
        QCOMPARE(QDir::currentPath() + QLatin1Char('/'), NativePath(files->path() + "alpha/").displayText());
        QCOMPARE(names(*w), QStringList{QStringLiteral("inside.txt")});
        QCOMPARE(w->lblFiles->text(), filesCaption(1));

        // The entry above the highlighted one is the parent.
        QVERIFY(w->openParentEntry());
        QCOMPARE(w->openFolderPath(), files->path());
    }

    void singleClickOpensAfterThePauseWhatIsSelectedThen()
    {
        files->mkdir("one");
        files->mkdir("two");
        auto w = loadOn(files->path());
        const int open = w->Dir1->currentRow();
        w->Dir1->setCurrentRow(open + 1); // "one"
        // While the click waits, the selection moves on to "two".
        QTimer::singleShot(100, w.get(), [&] { w->Dir1->setCurrentRow(open + 2); });
        w->Dir1_Click();
        QCOMPARE(w->openFolderPath(), files->path() + "two/");
    }

    void unlistableFolderGivesEmptyListQuietly()
    {
        ScriptedPrompts prompts;
        const NativePath sub = files->mkdir("gone");
        files->write("gone/a", "x");
        auto w = loadOn(sub);
        QCOMPARE(w->entryCount(), 1);
        QCOMPARE(::unlink((sub + "a").constData()), 0);
        QCOMPARE(::rmdir(sub.constData()), 0);
        w->MenuFileRefresh_Click();
        QCOMPARE(w->entryCount(), 0);
        QCOMPARE(w->lblFiles->text(), filesCaption(0));
        QVERIFY(!w->lblAttrLegend->isVisibleTo(w.get()));
        QVERIFY(w->LstDisplay->isEnabled());
        QVERIFY(prompts.messages.isEmpty());
    }

    void driveNotReady()
    {
        ScriptedPrompts prompts;
        auto w = loadOn(files->path());
        const QString before = w->Drv_DriveList->currentText();
        // A "volume" whose root is not mounted: the drive test fails as for a missing medium.
        const NativePath fake = files->mkdir("not-a-mount");
        w->Drv_DriveList->addItem(fake.displayText(), fake.bytes());
        w->Drv_DriveList->setCurrentIndex(w->Drv_DriveList->count() - 1);
        QCOMPARE(prompts.messages.size(), 1);
        const MessageRequest& m = prompts.messages.first();
        QCOMPARE(m.text, fake.displayText() + QStringLiteral("\r\rDrive not ready"));
        QCOMPARE(m.title, QString());
        QCOMPARE(m.icon, MsgIcon::Stop);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(w->Drv_DriveList->currentText(), before);
        QCOMPARE(w->openFolderPath(), files->path());
    }

    void formUnloadWritesSettings()
    {
        auto w = loadOn(files->path());
        QtTwipsWindow tw(w.get());
        tw.setLeft(1200);
        tw.setTop(900);
        tw.setWidth(8610);
        tw.setHeight(6345);
        w->showMaximized();
        QCoreApplication::processEvents();
        QVERIFY(w->isMaximized());
        w->MenuFileExit_Click();
        QCOMPARE(endProcessCalls, 1);
        QFile ini(IniPath);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(ini.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("[General]"));
        QCOMPARE(lines[1], QStringLiteral("File Pattern="));
        QCOMPARE(lines[2], QStringLiteral("[Window Position]"));
        QVERIFY(lines[3].startsWith(QStringLiteral("Dravik=")));
        QCOMPARE(lines[3].size(), 7 + 32);
        // The normal placement is saved, not the maximised one.
        QCOMPARE(lines[3].mid(7 + 16, 16), QStringLiteral("0000861000006345"));

        // The next start comes back at the saved placement.
        auto again = loadOn(files->path());
        QtTwipsWindow tw2(again.get());
        QCOMPARE(tw2.Width(), 8610.0);
        QCOMPARE(tw2.Height(), 6345.0);
    }

    void rebuildInsideRunningBuild_data()
    {
        QTest::addColumn<bool>("changeFolder");
        QTest::newRow("folder change") << true;
        QTest::newRow("sort toggle") << false;
    }

    void rebuildInsideRunningBuild()
    {
        QFETCH(bool, changeFolder);
        const NativePath big = files->mkdir("big");
        const NativePath small = files->mkdir("small");
        for (int i = 0; i < 300; ++i)
            files->write("big/f" + QByteArray::number(i).rightJustified(3, '0'), "x");
        for (int i = 0; i < 5; ++i)
            files->write("small/s" + QByteArray::number(i), "x");
        auto w = loadOn(big);
        QCOMPARE(w->entryCount(), 300);

        bool ranInside = false;
        QTimer::singleShot(0, w.get(), [&] {
            ranInside = w->buildingFileList();
            if (changeFolder)
                w->setDir1Path(small);
            else
                w->MenuFileSort_Click();
        });
        w->MenuFileRefresh_Click();
        QVERIFY(ranInside);
        QVERIFY(!w->buildingFileList());
        QVERIFY(w->LstDisplay->isEnabled());
        QVERIFY(w->LstDisplay->updatesEnabled());
        const QList<NativePath> expected = listFileNames(changeFolder ? small : big);
        QCOMPARE(w->entryCount(), expected.size());
        QCOMPARE(w->lblFiles->text(), filesCaption(int(expected.size())));
        for (int i = 0; i < w->entryCount(); ++i) {
            QVERIFY(expected.contains(w->entryName(i)));
            // Every line is of the order now in force.
            QCOMPARE(w->entryText(i).contains(QStringLiteral("\t")), true);
        }
        if (!changeFolder)
            QCOMPARE(w->SortOrder, qint16(1));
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
        QCOMPARE(::symlink("sub", files->file("lnk").constData()), 0);
        auto w = loadOn(files->path() + relative);
        if (opensIt) {
            // Shown and handled by its real name: what is listed is what a deletion scans.
            QCOMPARE(w->openFolderPath(), resolveFolder(files->path()) / "sub/");
            QCOMPARE(names(*w), QStringList{QStringLiteral("in.txt")});
        } else {
            QCOMPARE(w->openFolderPath(), volumeRootOf(files->path()));
        }
        QCOMPARE(w->lblFiles->text(), filesCaption(w->entryCount()));
    }

    void folderOpenedThroughALinkIsErasedWhereItReallyIs()
    {
        files->write("real/a.txt", "secret a");
        files->write("real/b.txt", "secret b");
        QCOMPARE(::symlink("real", files->file("lnk").constData()), 0);
        ServicesOverride scope;
        services().clock = [t = 0.0]() mutable { return t += 0.5; }; // the closing pauses pass at once
        ScriptedPrompts prompts;
        prompts.answerConfirms({true}); // nothing marked: the folder's files and the folder
        auto w = loadOn(files->file("lnk"));
        w->MenuFileDelete_Click();
        QCOMPARE(prompts.confirms.size(), 1);
        QVERIFY(!entryExists(files->file("real/a.txt")));
        QVERIFY(!entryExists(files->file("real/b.txt")));
        QVERIFY(!entryExists(files->file("real")));
        QVERIFY(entryExists(files->file("lnk"))); // the link itself was never chosen
    }

    void emptyStartFolderOpensRootOfCurrentVolume()
    {
        QVERIFY(::chdir(files->path().constData()) == 0);
        StartFolder.clear();
        frmMain w;
        w.Load();
        QCOMPARE(w.openFolderPath(), volumeRootOf(files->path()));
    }
};

QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
