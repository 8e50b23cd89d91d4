// The list of what a run left: a window of its own with each item and its reason and a Close
// button; showing it through the program's prompts does not wait for it.
#include "app/QtPrompts.h"
#include "forms/deletion/LeftListWindow.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace dravik;

namespace {
LeftListRequest twoItems()
{
    return {QStringLiteral("Not Everything Was Erased"),
            QStringLiteral("These were chosen but not erased:"),
            {{QStringLiteral("/data/a.txt"), QStringLiteral("Permission denied")},
             {QStringLiteral("/data/tree/"), QStringLiteral("The run was cancelled before everything in this folder "
                                                            "was erased; the rest of it is as it was.")}}};
}

QList<LeftListWindow*> openLists()
{
    QList<LeftListWindow*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<LeftListWindow*>(w); l && l->isVisible())
            out.append(l);
    return out;
}
} // namespace

class tst_LeftListWindow : public QObject {
    Q_OBJECT

private slots:
    void showsEachItemWithItsReasonAndClosesWithClose()
    {
        QPointer<LeftListWindow> w = LeftListWindow::showList(twoItems(), nullptr);
        QVERIFY(w);
        QTRY_VERIFY(w->isVisible());
        QVERIFY(!w->isModal());
        QCOMPARE(w->windowTitle(), QStringLiteral("Not Everything Was Erased"));
        QCOMPARE(w->items().topLevelItemCount(), 2);
        QCOMPARE(w->items().topLevelItem(0)->text(0), QStringLiteral("/data/a.txt"));
        QCOMPARE(w->items().topLevelItem(0)->text(1), QStringLiteral("Permission denied"));
        QCOMPARE(w->items().topLevelItem(1)->text(0), QStringLiteral("/data/tree/"));
        QVERIFY(w->items().topLevelItem(1)->text(1).startsWith(QStringLiteral("The run was cancelled")));
        QCOMPARE(w->closeButton().text(), QStringLiteral("&Close"));
        QTest::mouseClick(&w->closeButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(w.isNull());
    }

    void thePromptsShowTheListWithoutWaiting()
    {
        QtPrompts prompts;
        QVERIFY(openLists().isEmpty());
        prompts.showLeft(twoItems()); // returns at once: no event loop of its own
        const QList<LeftListWindow*> lists = openLists();
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists.first()->items().topLevelItemCount(), 2);
        QTest::keyClick(lists.first(), Qt::Key_Escape); // Escape closes it too
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(openLists().isEmpty());
    }
};

QTEST_MAIN(tst_LeftListWindow)
#include "tst_LeftListWindow.moc"
