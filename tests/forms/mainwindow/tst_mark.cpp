// Files handed to the running window to be marked (dravik --mark, a file manager's "Erase with
// Dravik", a drop, a second start): the window opens their folder with exactly them marked and
// says in one message what it left out.  Drops are made here as a file manager makes them,
// since a real drag between two programs cannot be driven from a test.
#include "DeletionWait.h"
#include "MainWindowFolders.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "forms/mainwindow/FileListPanel.h"
#include "forms/mainwindow/FolderList.h"
#include "forms/mainwindow/frmMain.h"
#include "startup/StartupValues.h"

#include <QApplication>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

#include <memory>
#include <unistd.h>

using namespace dravik;
using dravik::test::MainWindowFolders;
using dravik::test::ScriptedPrompts;
using dravik::test::TempFolder;

// Every test gets a fresh tree with three files in data and one in other. It loads a window on one
// of the two folders, hands it paths (through planMarks or as a drop), then reads back the folder
// shown, the marked names and the prompts that were recorded. The prompts are declared before the
// window in each test, so they outlive it.
class tst_mark : public QObject, public MainWindowFolders {
    Q_OBJECT

    static QStringList marked(const frmMain& w)
    {
        // The walk goes row by row, so names come out in list order, not in the order they were
        // given or marked. Expected lists must be written in that order.
        QStringList out;
        for (int i = 0; i < w.fileList().entryCount(); ++i)
            if (w.fileList().entryMarked(i))
                out << w.fileList().entryName(i).displayText();
        return out;
    }
    // Folders are compared in the form resolveFolder gives, not as spelled from the temporary
    // folder's own path.
    NativePath real(const char* relative) const { return resolveFolder(files->file(relative)); }

private slots:
    void initTestCase()
    {
        // Unloading the main window calls this hook; an empty one keeps it from ending the test
        // program. It is static on frmMain, so setting it once serves all tests here.
        frmMain::setEndProcess([] {});
    }

    void init()
    {
        // "c d.txt" has a blank in its name, so a path split at blanks would show up as a wrong
        // mark.
        QVERIFY(makeFolders());
        for (const char* name : {"data/a.txt", "data/b.txt", "data/c d.txt", "other/x.txt"})
            files->write(name, "contents");
    }

    void cleanup() { removeFolders(); }

    void marksExactlyThePathsGivenInTheirFolder()
    {
        ScriptedPrompts prompts;
        auto w = loadOn(files->file("other"));
        // The window starts in the other folder, so finding it in data afterwards proves that this
        // call changed it. b.txt is listed but not given, hence three entries and two marks.
        w->openAndMark(planMarks({files->file("data/a.txt"), files->file("data/c d.txt")}));
        QCOMPARE(w->folderList().path(), real("data"));
        QCOMPARE(w->fileList().entryCount(), 3);
        QCOMPARE(marked(*w), (QStringList{QStringLiteral("a.txt"), QStringLiteral("c d.txt")}));
        QVERIFY(prompts.messages.isEmpty());
    }

    void leftOutPathsAreNamedInOneMessage()
    {
        ScriptedPrompts prompts;
        auto w = loadOn(files->file("data"));
        // One path of each kind: a file that can be marked, a file in a second folder and a file
        // that does not exist. The plan is kept because the expected message is built from it.
        const MarkPlan plan =
            planMarks({files->file("data/b.txt"), files->file("other/x.txt"), files->file("data/gone.txt")});
        w->openAndMark(plan);
        QCOMPARE(marked(*w), QStringList{QStringLiteral("b.txt")});
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().text, leftOutMessage(plan));
        // Comparing with leftOutMessage alone would still pass if that text named nothing, so the
        // path is looked for on its own as well.
        QVERIFY(prompts.messages.first().text.contains(files->file("other/x.txt").displayText()));
        QCOMPARE(prompts.messages.first().title, QStringLiteral("NOT MARKED"));
        QCOMPARE(prompts.messages.first().icon, MsgIcon::Information);
        QCOMPARE(prompts.messages.first().buttons, MsgButtons::Ok);
    }

    void inTheFolderShownNewFilesAreListedAndOldMarksGo()
    {
        ScriptedPrompts prompts;
        auto w = loadOn(files->file("data"));
        w->fileList().markEntry(1); // b.txt, marked by hand
        // Written after the list was built with three rows. Opening the folder already shown must
        // therefore read it again, which gives four.
        files->write("data/new.txt", "made after the list was built");
        w->openAndMark(planMarks({files->file("data/new.txt")}));
        QCOMPARE(w->fileList().entryCount(), 4);
        QCOMPARE(marked(*w), QStringList{QStringLiteral("new.txt")});
    }

    void aFolderOpensWithNothingMarked()
    {
        ScriptedPrompts prompts;
        auto w = loadOn(files->file("other"));
        // The folder is the only path in the plan: it is opened itself, not marked as an entry of
        // its parent.
        w->openAndMark(planMarks({files->file("data")}));
        QCOMPARE(w->folderList().path(), real("data"));
        QVERIFY(marked(*w).isEmpty());
        QVERIFY(prompts.messages.isEmpty());
    }

    void theMarkedFilesAreWhatDeleteErases()
    {
        ScriptedPrompts prompts;
        prompts.answerConfirms({true});
        auto w = loadOn(files->file("other"));
        w->openAndMark(planMarks({files->file("data/a.txt"), files->file("data/b.txt")}));
        w->MenuFileDelete_Click();
        // The command returns while its run goes on, so the disk may be looked at only after this
        // wait. The unmarked "c d.txt" shows that nothing beyond the marks was erased.
        DRAVIK_WAIT_FOR_DELETION(*w);
        QVERIFY(!entryExists(files->file("data/a.txt")));
        QVERIFY(!entryExists(files->file("data/b.txt")));
        QVERIFY(entryExists(files->file("data/c d.txt")));
    }

    // While a deletion asks its question, a drop is refused and paths handed over wait for its end.
    void duringADeletionDropsAreRefusedAndHandedPathsWait()
    {
        ScriptedPrompts prompts;
        auto w = loadOn(files->file("data"));
        w->show();
        w->fileList().markEntry(0);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(files->file("other/x.txt").displayText())});
        // Starts as true, so the final check fails unless the drag was really sent and refused.
        bool dropAccepted = true;
        // Runs while the question is still unanswered, which puts both the drag and the handed
        // paths in the middle of a deletion. The folder must still be data right after the paths
        // are handed over.
        prompts.onConfirm = [&](const ConfirmRequest&) {
            QDragEnterEvent enter(w->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w.get(), &enter);
            dropAccepted = enter.isAccepted();
            w->openAndMarkWhenIdle(planMarks({files->file("other/x.txt")}));
            QCOMPARE(w->folderList().path(), real("data"));
        };
        // Answered No, so the deletion ends without erasing and a.txt, the entry marked above, is
        // still there at the end.
        prompts.answerConfirms({false});
        w->MenuFileDelete_Click();
        DRAVIK_WAIT_FOR_DELETION(*w);
        QCOMPARE(prompts.confirms.size(), 1);
        QVERIFY(!dropAccepted);
        // The waiting paths may be opened a little after the deletion ends, so this polls instead
        // of comparing once.
        QTRY_COMPARE(w->folderList().path(), real("other"));
        QCOMPARE(marked(*w), QStringList{QStringLiteral("x.txt")});
        QVERIFY(entryExists(files->file("data/a.txt")));
    }

    // A drop as a file manager makes it: a drag that enters the window, then the drop.
    void drop_data()
    {
        QTest::addColumn<QStringList>("dropped"); // relative to the temporary folder; "http:" = a web address
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two files dropped are marked in their folder")
            << QStringList{"data/a.txt", "data/c d.txt"} << true << QStringList{"a.txt", "c d.txt"};
        QTest::newRow("a folder dropped opens with nothing marked") << QStringList{"data"} << true << QStringList{};
        // The local file beside the web address is not taken either. The expected list of this row
        // is not read, as the test returns before comparing marks.
        QTest::newRow("anything not on this machine refuses the whole drop")
            << QStringList{"data/a.txt", "http:"} << false << QStringList{};
    }

    void drop()
    {
        QFETCH(QStringList, dropped);
        QFETCH(bool, accepted);
        QFETCH(QStringList, expected);
        ScriptedPrompts prompts;
        auto w = loadOn(files->file("other"));
        w->show();
        QList<QUrl> urls;
        for (const QString& d : dropped)
            urls << (d == QLatin1String("http:")
                         ? QUrl(QStringLiteral("https://example.org/a.txt"))
                         : QUrl::fromLocalFile(files->file(NativePath::fromDisplay(d)).displayText()));
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = w->rect().center();
        // The file manager proposes a move too: the drop must never be one.
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(Qt::MoveAction);
        // sendEvent delivers at once, so the answer can be read from the event on the next line.
        QApplication::sendEvent(w.get(), &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        // Sent even when the drag was refused, so the drop handler has to refuse by itself and not
        // rely on the drag having been stopped earlier.
        QDropEvent dropEvent(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
        dropEvent.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(w.get(), &dropEvent);
        QCOMPARE(dropEvent.isAccepted(), accepted);
        if (!accepted) {
            // Lets the event loop run for a moment, so that an opening put off until later would
            // show before the folder is checked.
            QTest::qWait(50);
            QCOMPARE(w->folderList().path(), real("other"));
            return;
        }
        // A source that is told "move" may remove its files after the drop, so the window has to
        // change the proposed action.
        QVERIFY(dropEvent.dropAction() != Qt::MoveAction);
        QTRY_COMPARE(w->folderList().path(), real("data"));
        QTRY_COMPARE(marked(*w), expected);
        QVERIFY(prompts.messages.isEmpty());
    }
};

QTEST_MAIN(tst_mark)
#include "tst_mark.moc"
