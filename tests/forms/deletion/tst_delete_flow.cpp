// The delete command as a user meets it: the real main window, the list's own selection, the
// Del key, the red confirmation answered with Y, the progress window to the end.
#include "DeletionWait.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "app/QtPrompts.h"
#include "deletion/DeletionEngine.h"
#include "forms/deletion/StatusForm.h"
#include "forms/deletion/frmConfirmDelete.h"
#include "forms/mainwindow/DriveSelector.h"
#include "forms/mainwindow/FileListPanel.h"
#include "forms/mainwindow/FolderList.h"
#include "forms/mainwindow/frmMain.h"
#include "platform/Services.h"
#include "startup/StartupValues.h"

#include <QAction>
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace dravik;
using test::TempFolder;

// The real main window opened on a folder, with the real message boxes and dialog.
struct Session {
    explicit Session(const TempFolder& dir)
    {
        // w is already constructed here, as members come before the body, so the folder and the
        // prompts only have to be in place before Load().
        StartFolder = dir.path();
        previous = std::exchange(services().prompts, &prompts);
        w.Load();
    }
    // Runs before the members are destroyed, so the global pointer has left prompts by the time
    // that object goes.
    ~Session() { std::exchange(services().prompts, previous); }
    QtPrompts prompts;
    Prompts* previous = nullptr;
    // Declared last and so destroyed first, while prompts still exists.
    frmMain w;
};

class tst_delete_flow : public QObject {
    Q_OBJECT

    TempFolder settings;

    // Answers the confirmation dialog with a key as soon as it is up.
    static void answerConfirmationWith(char key)
    {
        // On the heap because this function returns before the dialog exists; the timer fires from
        // whatever event loop runs later and deletes itself once it has answered. Call this before
        // the step that opens the dialog, which may not return until it is answered.
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, key] {
            frmConfirmDelete* d = frmConfirmDelete::loaded();
            // A dialog answered earlier can still be loaded but hidden, so being visible is what
            // counts.
            if (!d || !d->isVisible())
                return;
            // Stopped before the key is sent, so events handled during the key press cannot answer
            // twice. deleteLater() because the timer is still inside its own signal.
            poll->stop();
            poll->deleteLater();
            QTest::keyClicks(d->focusWidget() ? d->focusWidget() : d, QString(QLatin1Char(key)));
        });
        poll->start(10);
    }

    static QAction* menuItem(const frmMain& w, const char* name) { return w.findChild<QAction*>(QLatin1String(name)); }

    // Control-click toggles a row and leaves the others as they are: {0, 2} marks the first and
    // third and not the second. A row given twice would end up unmarked, and a row scrolled out of
    // view cannot be hit.
    static void selectRows(QListView* list, const QList<int>& rows)
    {
        for (int row : rows) {
            const QRect r = list->visualRect(list->model()->index(row, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(settings.ok());
        AppFolder = settings.path().displayText();
        IniPath = NativePath(settings.file("DRAVIK.INI")).displayText();
        // An empty function stands in for the end of the process, which would otherwise take the
        // test run with it.
        frmMain::setEndProcess([] {});
    }

    // "Unable to Delete File" is answered from the keyboard with each button's access key.
    void theRetryQuestionsButtonsAnswerToTheirKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("Alt+Y") << int(Qt::Key_Y) << int(MsgAnswer::Yes);
        QTest::newRow("Alt+N") << int(Qt::Key_N) << int(MsgAnswer::No);
        QTest::newRow("Alt+C") << int(Qt::Key_C) << int(MsgAnswer::Cancel);
    }
    void theRetryQuestionsButtonsAnswerToTheirKeys()
    {
        QFETCH(int, key);
        QFETCH(int, answer);
        QTimer press;
        bool pressed = false;
        bool leftOpen = false;
        // message() does not return until the box is answered, so the key has to come from a timer
        // that its event loop serves.
        connect(&press, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Shortcuts reach only the active window.
            if (!box || !box->isVisible() || QApplication::activeWindow() != box)
                return;
            press.stop();
            pressed = true;
            QTest::keyClick(box, Qt::Key(key), Qt::AltModifier);
            // A key no button took leaves the box open: closed here so the test ends.
            QTimer::singleShot(300, box, [box, &leftOpen] {
                // box is the context of this call, so Qt drops it if the box is destroyed within
                // the 300 ms.
                leftOpen = true;
                box->done(-1);
            });
        });
        press.start(10);
        QtPrompts prompts;
        const MsgAnswer got =
            prompts.message({QStringLiteral("Unable to delete the file."), QStringLiteral("Unable to Delete File"),
                             MsgButtons::YesNoCancel, MsgIcon::Exclamation});
        // Checked before the answer, since done(-1) also makes message() return and its answer
        // would then say nothing about the key.
        QVERIFY(pressed);
        QVERIFY2(!leftOpen, "the key did not press a button");
        QCOMPARE(int(got), answer);
    }

    void marksTwoOfThreePressesDelAndAnswersYes()
    {
        TempFolder dir;
        // Three sizes and fill bytes, so the compare of three.txt below also shows that its
        // contents were not touched.
        dir.write("one.txt", QByteArray(5000, '1'));
        dir.write("two.txt", QByteArray(7000, '2'));
        dir.write("three.txt", QByteArray(3000, '3'));
        Session session(dir);
        frmMain& w = session.w;
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_COMPARE(w.fileList().entryCount(), 3);
        // Name order: one.txt, three.txt, two.txt.
        selectRows(&w.fileList(), {0, 2});
        QVERIFY(w.fileList().entryMarked(0) && !w.fileList().entryMarked(1) && w.fileList().entryMarked(2));

        answerConfirmationWith('Y');
        w.fileList().setFocus();
        QTest::keyClick(&w.fileList(), Qt::Key_Delete);
        DRAVIK_WAIT_FOR_DELETION(w);

        QVERIFY(!entryExists(dir.file("one.txt")));
        QVERIFY(!entryExists(dir.file("two.txt")));
        QCOMPARE(TempFolder::read(dir.file("three.txt")), QByteArray(3000, '3'));
        QCOMPARE(listFileNames(dir.path()), QList<NativePath>{"three.txt"});
        QCOMPARE(w.fileList().entryCount(), 1);
        QCOMPARE(w.fileList().entryName(0), NativePath("three.txt"));
        QVERIFY(!w.progressWindow().isLoaded());
    }

    void nothingElseCanStartWhileADeletionRuns()
    {
        TempFolder dir;
        // Large enough that the erase is still running when the meddler's timer fires. By name the
        // rows are big1.bin, big2.bin and keep.txt; sub is a folder and not counted.
        dir.write("big1.bin", QByteArray(1200000, 'a'));
        dir.write("big2.bin", QByteArray(1200000, 'b'));
        dir.write("keep.txt", QByteArray(100, 'k'));
        dir.mkdir("sub");
        Session session(dir);
        frmMain& w = session.w;
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_COMPARE(w.fileList().entryCount(), 3);
        selectRows(&w.fileList(), {0, 1});

        // While the erase runs, the event queue delivers what a user might try meanwhile.
        int tries = 0;
        QTimer meddler;
        connect(&meddler, &QTimer::timeout, this, [&] {
            if (!w.deletionRunning() || !w.progressWindow().isLoaded())
                return;
            ++tries;
            menuItem(w, "MenuFileSort")->trigger();        // Ctrl+S
            menuItem(w, "MenuFileRefresh")->trigger();     // F5
            menuItem(w, "MenuFileDelete")->trigger();      // a second Del
            QTest::keyClick(&w.driveList(), Qt::Key_Down); // another drive
            if (w.folderList().count() > 0) {              // another folder
                FolderList& folders = w.folderList();
                const QRect r = folders.visualItemRect(folders.item(folders.count() - 1));
                QTest::mouseDClick(folders.viewport(), Qt::LeftButton, {}, r.center());
            }
            // Row 2 is keep.txt. If the click marked it and the running deletion took up the new
            // mark, the file would be gone at the end.
            const QRect keepRow = w.fileList().visualRect(w.fileList().model()->index(2, 0));
            QTest::mouseClick(w.fileList().viewport(), Qt::LeftButton, Qt::ControlModifier, keepRow.center());
        });
        meddler.start(1);

        answerConfirmationWith('y');
        menuItem(w, "MenuFileDelete")->trigger();
        DRAVIK_WAIT_FOR_DELETION(w);
        meddler.stop();

        // Guards against an empty pass: had the erase ended before the first tick, the checks
        // below would hold without anything having been tried.
        QVERIFY2(tries > 0, "the commands arrived while the deletion ran");
        QCOMPARE(TempFolder::read(dir.file("keep.txt")), QByteArray(100, 'k'));
        QVERIFY(!entryExists(dir.file("big1.bin")));
        QVERIFY(!entryExists(dir.file("big2.bin")));
        QCOMPARE(w.sortOrder(), SortOrder::ByName);
        QCOMPARE(w.folderList().path(), dir.path());
        QVERIFY(entryExists(dir.file("sub")));
        // Afterwards everything takes input again.
        QVERIFY(menuItem(w, "MenuFileSort")->isEnabled() && w.folderList().isEnabled() && w.fileList().isEnabled());
    }

    // With no file marked the delete command takes the open folder with its contents, and the
    // window then has to move to the parent. Scripted prompts answer here in place of the real
    // dialog, so the request's texts can be inspected.
    void deletingTheOpenFolderLeavesTheWindowOnItsParent()
    {
        TempFolder dir;
        const NativePath top = dir.mkdir("top");
        dir.write("top/a.txt", "a");
        dir.write("top/sub/b.txt", "b");
        dir.write("beside.txt", "stays");
        StartFolder = top;
        // Declared before w, so it outlives the window that asks it.
        test::ScriptedPrompts prompts;
        prompts.answerConfirms({true});
        frmMain w;
        w.Load();
        QTRY_COMPARE(w.fileList().entryCount(), 1);

        menuItem(w, "MenuFileDelete")->trigger(); // nothing marked: the open folder itself
        DRAVIK_WAIT_FOR_DELETION(w);

        QCOMPARE(prompts.confirms.size(), 1);
        QVERIFY(prompts.confirms[0].label1.startsWith("No files selected.  Delete the following folder and all"));
        QVERIFY(!entryExists(top));
        QCOMPARE(w.folderList().path(), dir.path());
        QCOMPARE(w.folderList().highlightedFolder(), dir.path());
        // The count was 1 before the deletion too, with a.txt, so only the name below proves that
        // the parent is listed.
        QCOMPARE(w.fileList().entryCount(), 1);
        QCOMPARE(w.fileList().entryName(0), NativePath("beside.txt"));
        QCOMPARE(TempFolder::read(dir.file("beside.txt")), QByteArray("stays"));
        QVERIFY(w.folderList().isEnabled());
    }
};

// Makes the QApplication and runs the private slots. The .moc include has to follow the class,
// because Q_OBJECT stands in a .cpp file.
QTEST_MAIN(tst_delete_flow)
#include "tst_delete_flow.moc"
