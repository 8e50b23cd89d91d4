// The main window's file list as a list over a folder read away from the window's thread:
// marking by mouse, keys and "Delete All", the rows a screen reader reads, a folder change while
// a large folder is still being read, and a window that keeps answering meanwhile.
#include "DeletionWait.h"
#include "MainWindowFolders.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "forms/mainwindow/FileListPanel.h"
#include "forms/mainwindow/FolderList.h"
#include "forms/mainwindow/frmMain.h"
#include "platform/Services.h"
#include "startup/StartupValues.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace dravik;
using dravik::test::MainWindowFolders;
using dravik::test::ScriptedPrompts;
using dravik::test::TempFolder;

namespace {

// Empty files made by their bytes, many at a time.
void makeEmptyFiles(const NativePath& folder, int count, const char* prefix)
{
    for (int i = 0; i < count; ++i) {
        const NativePath path = folder / (QByteArray(prefix) + QByteArray::number(i).rightJustified(6, '0'));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
}

int markedCount(const FileListPanel& list)
{
    int n = 0;
    for (int i = 0; i < list.entryCount(); ++i)
        n += list.entryMarked(i) ? 1 : 0;
    return n;
}

} // namespace

class tst_file_list : public QObject, public MainWindowFolders {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        frmMain::setEndProcess([] {});
    }

    void init() { QVERIFY(makeFolders()); }

    void cleanup() { removeFolders(); }

    void keysAndMouseMarkRows_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("a click marks one row") << QStringLiteral("click") << QList<int>{1};
        QTest::newRow("a click then shift and the down key twice marks three rows")
            << QStringLiteral("shift-down") << QList<int>{1, 2, 3};
        QTest::newRow("control and A marks every row") << QStringLiteral("ctrl-a") << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("a click, then a control-click on another row marks both")
            << QStringLiteral("ctrl-click") << QList<int>{1, 3};
    }

    void keysAndMouseMarkRows()
    {
        QFETCH(QString, how);
        QFETCH(QList<int>, marked);
        for (const char* name : {"a", "b", "c", "d", "e"})
            files->write(name, "x");
        auto w = loadOn(files->path());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        FileListPanel& list = w->fileList();
        QCOMPARE(list.entryCount(), 5);
        const auto rowCentre = [&](int row) { return list.visualRect(list.model()->index(row, 0)).center(); };
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(1));
        if (how == QLatin1String("shift-down")) {
            QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
        } else if (how == QLatin1String("ctrl-a")) {
            QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
        } else if (how == QLatin1String("ctrl-click")) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(3));
        }
        QList<int> got;
        for (int i = 0; i < list.entryCount(); ++i)
            if (list.entryMarked(i))
                got << i;
        QCOMPARE(got, marked);
    }

    void doubleClickAsksAboutTheMarkedRow()
    {
        for (const char* name : {"a", "b", "c"})
            files->write(name, "x");
        ScriptedPrompts prompts;
        prompts.answerConfirms({false});
        auto w = loadOn(files->path());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        FileListPanel& list = w->fileList();
        const QPoint at = list.visualRect(list.model()->index(2, 0)).center();
        // As a real double-click arrives: a click, then the second press as a double-click.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        DRAVIK_WAIT_FOR_DELETION(*w);
        QCOMPARE(prompts.confirms.size(), 1);
        QVERIFY(list.entryMarked(2));
        QCOMPARE(markedCount(list), 1);
        QCOMPARE(list.entryCount(), 3); // No: nothing erased
    }

    void deleteAllMarksEveryRowAtOnce()
    {
        makeEmptyFiles(files->path(), 5000, "f");
        ScriptedPrompts prompts;
        auto w = loadOn(files->path());
        int marked = -1;
        int selectionChanges = 0;
        connect(w->fileList().selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [&] { ++selectionChanges; });
        prompts.onConfirm = [&](const ConfirmRequest&) { marked = markedCount(w->fileList()); };
        prompts.answerConfirms({false});
        w->MenuFileDeleteAll_Click();
        DRAVIK_WAIT_FOR_DELETION(*w);
        QCOMPARE(prompts.confirms.size(), 1);
        QCOMPARE(marked, 5000);
        QCOMPARE(selectionChanges, 1); // one selection for all the rows, not one per row
        // The engine reads the same marks and names.
        QCOMPARE(w->fileList().entryName(4999), NativePath("f004999"));
    }

    void rowsAreReadAsNameSizeDateAndTags()
    {
        const NativePath ro = files->write("report.txt", QByteArray(1500000, 'x'));
        QCOMPARE(::chmod(ro.constData(), 0444), 0);
        files->write(".key", QByteArray(1234567, 'k'));
        const QDateTime when(QDate(2026, 12, 16), QTime(4, 31));
        for (const char* name : {"report.txt", ".key"}) {
            struct timespec times[2];
            times[0].tv_sec = when.toSecsSinceEpoch();
            times[0].tv_nsec = 0;
            times[1] = times[0];
            QCOMPARE(::utimensat(AT_FDCWD, files->file(name).constData(), times, 0), 0);
        }
        auto w = loadOn(files->path());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        FileListPanel& list = w->fileList();
        QCOMPARE(list.entryCount(), 2);
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
        QVERIFY(view);
        QStringList read;
        for (int i = 0; i < view->childCount(); ++i)
            if (QAccessibleInterface* row = view->child(i))
                if (row->role() == QAccessible::ListItem || row->role() == QAccessible::Cell)
                    read << row->text(QAccessible::Name);
        QCOMPARE(read, (QStringList{QStringLiteral(".key, 1234 KB, 12/16/2026 04:31 AM, hidden"),
                                    QStringLiteral("report.txt, 1500 KB, 12/16/2026 04:31 AM, read-only")}));
        // The line itself is unchanged for the eye.
        QCOMPARE(list.entryText(0), QStringLiteral("12/16/2026  04:31 AM     \t1234K\t.key    [H]"));
    }

    // A folder change while a large folder is still being read: the large folder's rows are
    // dropped and never shown, whatever the reading had got to.
    void aFolderChangedDuringAReadingNeverShowsItsRows()
    {
        const NativePath big = files->mkdir("big");
        const NativePath small = files->mkdir("small");
        makeEmptyFiles(big, 20000, "big");
        makeEmptyFiles(small, 3, "small");
        auto w = loadOn(small);
        FileListPanel& list = w->fileList();
        QStringList shownFolders; // the folder of every set of rows the list showed
        connect(list.model(), &QAbstractItemModel::modelReset, this, [&] {
            if (list.entryCount() > 0)
                shownFolders << QString::fromLatin1(list.entryName(0).bytes().left(3));
        });
        // As soon as the big folder's files are being read, the small folder is opened.
        bool changedWhileReading = false;
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!list.building())
                return;
            poll.stop();
            changedWhileReading = true;
            w->folderList().setPath(small);
        });
        poll.start();
        w->folderList().setPath(big);
        poll.stop();
        QVERIFY(changedWhileReading);
        QCOMPARE(w->folderList().path(), small.withSlash());
        QCOMPARE(list.entryCount(), 3);
        QCOMPARE(list.entryName(0), NativePath("small000000"));
        QCOMPARE(shownFolders, QStringList{QStringLiteral("sma")});
        // Nothing of the big folder comes late either.
        QTest::qWait(100);
        QCOMPARE(list.entryCount(), 3);
        QCOMPARE(shownFolders, QStringList{QStringLiteral("sma")});
        QVERIFY(list.isEnabled());
    }

    // A large folder is read while the window's own timers keep firing (a check that it
    // answers at all, not a measure of speed).
    void aLargeFolderListsWhileTheWindowAnswers()
    {
        makeEmptyFiles(files->path(), 20000, "f");
        auto w = loadOn(files->path());
        QTimer tick;
        QElapsedTimer clock;
        qint64 last = -1;
        qint64 longest = 0;
        int ticks = 0;
        connect(&tick, &QTimer::timeout, this, [&] {
            const qint64 now = clock.elapsed();
            if (last >= 0)
                longest = std::max(longest, now - last);
            last = now;
            ++ticks;
        });
        for (SortOrder order : {SortOrder::ByName, SortOrder::ByDate}) {
            if (w->sortOrder() != order)
                w->MenuFileSort_Click();
            clock.start();
            last = -1;
            ticks = 0;
            tick.start(5);
            w->MenuFileRefresh_Click();
            const qint64 total = clock.elapsed();
            tick.stop();
            QCOMPARE(w->fileList().entryCount(), 20000);
            QVERIFY2(longest < 500, qPrintable(QStringLiteral("the window did not answer for %1 ms").arg(longest)));
            // A build that never let the timer in would show no ticks at all.
            if (total > 50)
                QVERIFY2(ticks >= 2, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(total)));
        }
    }
};

QTEST_MAIN(tst_file_list)
#include "tst_file_list.moc"
