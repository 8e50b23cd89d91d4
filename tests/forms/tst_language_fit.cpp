// Every text fits its control in every language: each window, dialog and message box is built as
// the program shows it (the main window with its menus, the progress window as it opens and
// through real runs, the red question, the end list, Quick Start, About, the help window, and the
// message boxes of the delete command, the drive list, the marks, the trash and the free-space
// wipe), in English, German, French and Spanish; every visible label, button, check box, menu
// entry and list heading is measured in its own font against its own size.
#include "DeletionWait.h"
#include "TempFolder.h"
#include "app/QtPrompts.h"
#include "deletion/DeletionEngine.h"
#include "forms/deletion/LeftListWindow.h"
#include "forms/deletion/StatusForm.h"
#include "forms/deletion/frmConfirmDelete.h"
#include "forms/mainwindow/DriveSelector.h"
#include "forms/mainwindow/FileListPanel.h"
#include "forms/mainwindow/frmMain.h"
#include "forms/secondary/QuickStart.h"
#include "forms/secondary/WinHelp.h"
#include "forms/secondary/about.h"
#include "platform/FileSystem.h"
#include "platform/Language.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"
#include "startup/MarkPlan.h"
#include "startup/StartupValues.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace dravik;
using test::TempFolder;

namespace {

// A caption as it is drawn: "&Yes" shows "Yes", "&&" one "&".
QString shownCaption(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption.at(i);
    }
    return out;
}

// Lines that are cut short by design, with the whole text in their tooltip: the volume's
// verdict under the file list and the red question's line of what goes (a folder's path).
bool elidedByDesign(const QLabel* l)
{
    return (l->objectName() == QLatin1String("lblVolume") || l->objectName() == QLatin1String("lblWhatGoes")) &&
           !l->toolTip().isEmpty() && (l->text() == l->toolTip() || l->text().contains(QChar(0x2026)));
}

// A line that names one of the test's own folders is measured with a short name in its place:
// the length of a path is the user's, not the translation's.
QString withShortPaths(const QString& text)
{
    static const QRegularExpression testFolder(QStringLiteral("dravik-test-[A-Za-z0-9]+"));
    QString out = text;
    return out.replace(testFolder, QStringLiteral("t"));
}

QString nameOf(const QWidget* w)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// What a window is called in a failure: its title, else what it says it is.
QString windowName(const QWidget* top)
{
    if (!top->windowTitle().isEmpty())
        return QStringLiteral("\"%1\"").arg(top->windowTitle());
    if (!top->accessibleName().isEmpty())
        return QStringLiteral("\"%1\"").arg(top->accessibleName());
    return nameOf(top);
}

class FitCheck {
public:
    explicit FitCheck(QString where) : m_where(std::move(where)) {}
    QStringList misfits;

    void window(QWidget* top)
    {
        const QList<QWidget*> widgets = top->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            if (w->window() != top || !w->isVisibleTo(top))
                continue;
            if (auto* l = qobject_cast<QLabel*>(w))
                label(top, l);
            else if (auto* c = qobject_cast<QCheckBox*>(w))
                checkBox(top, c);
            else if (auto* b = qobject_cast<QPushButton*>(w))
                pushButton(top, b);
            else if (auto* h = qobject_cast<QHeaderView*>(w))
                header(h);
            else if (auto* bar = qobject_cast<QMenuBar*>(w))
                menuBar(bar);
        }
        for (QMenu* m : top->findChildren<QMenu*>())
            menu(m);
        // No text runs into another.
        for (qsizetype i = 0; i < m_drawn.size(); ++i)
            for (qsizetype j = i + 1; j < m_drawn.size(); ++j)
                if (m_drawn[i].rect.intersects(m_drawn[j].rect))
                    fail(m_drawn[i].widget, m_drawn[i].text,
                         QStringLiteral("runs into %1 \"%2\"")
                             .arg(nameOf(m_drawn[j].widget), m_drawn[j].text.simplified()));
    }

private:
    void fail(const QWidget* w, const QString& text, const QString& how)
    {
        misfits << QStringLiteral("%1, %2: %3 \"%4\" %5")
                       .arg(m_where, windowName(w->window()), nameOf(w), text.simplified(), how);
    }

    // The control lies inside its parent and its window: a text that grew its control must not
    // run out of the window.
    void inside(QWidget* top, QWidget* w, const QString& text)
    {
        const QRect inWindow(w->mapTo(top, QPoint(0, 0)), w->size());
        if (!top->rect().contains(inWindow))
            fail(w, text,
                 QStringLiteral("lies beyond its window (%1,%2 %3x%4 in %5x%6)")
                     .arg(inWindow.x())
                     .arg(inWindow.y())
                     .arg(inWindow.width())
                     .arg(inWindow.height())
                     .arg(top->width())
                     .arg(top->height()));
        else if (w->parentWidget() && w->parentWidget() != top && !w->parentWidget()->rect().contains(w->geometry()))
            fail(w, text, QStringLiteral("lies beyond its parent %1").arg(nameOf(w->parentWidget())));
    }

    void label(QWidget* top, QLabel* l)
    {
        const QString text = l->text();
        if (text.trimmed().isEmpty() || !l->pixmap().isNull())
            return;
        inside(top, l, text);
        const int m = l->margin();
        const QRect area = l->contentsRect().adjusted(m, m, -m, -m);
        const QFontMetrics fm = l->fontMetrics();
        const bool rich =
            l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QString plain = text;
        QTextDocument document;
        if (rich) {
            document.setDefaultFont(l->font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            plain = document.toPlainText();
        } else if (l->buddy()) {
            plain = shownCaption(text);
        }
        const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        if (elidedByDesign(l)) {
            const QSize size(fm.horizontalAdvance(text), fm.height());
            drawn(top, l, QStyle::alignedRect(l->layoutDirection(), align, size, area).intersected(area), text);
            if (size.width() > area.width())
                fail(l, text, QStringLiteral("is wider than its line even cut short"));
            return;
        }
        if (l->wordWrap()) {
            const int needed = l->heightForWidth(l->width());
            const int textHeight = std::min(area.height(), needed - (l->height() - area.height()));
            drawn(top, l, QStyle::alignedRect(l->layoutDirection(), align, QSize(area.width(), textHeight), area),
                  plain);
            if (needed > l->height())
                fail(l, plain,
                     QStringLiteral("needs %1 px in height at its width of %2 px, has %3 px")
                         .arg(needed)
                         .arg(l->width())
                         .arg(l->height()));
            const QStringList words = plain.split(QRegularExpression(QStringLiteral("[ \\n\\t]+")), Qt::SkipEmptyParts);
            for (const QString& word : words)
                if (fm.horizontalAdvance(withShortPaths(word)) > area.width())
                    fail(l, plain,
                         QStringLiteral("has the word \"%1\", wider than its %2 px").arg(word).arg(area.width()));
            return;
        }
        const QSize needed =
            rich ? document.size().toSize()
                 : fm.boundingRect(QRect(0, 0, INT_MAX / 4, INT_MAX / 4), Qt::TextExpandTabs, withShortPaths(plain))
                       .size();
        drawn(top, l, QStyle::alignedRect(l->layoutDirection(), align, needed, area).intersected(area), plain);
        if (needed.width() > area.width() || needed.height() > area.height())
            fail(l, plain,
                 QStringLiteral("needs %1x%2 px, has %3x%4 px")
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(area.width())
                     .arg(area.height()));
    }

    void pushButton(QWidget* top, QPushButton* b)
    {
        const QString text = b->text();
        if (text.isEmpty())
            return;
        inside(top, b, text);
        QStyleOptionButton option;
        option.initFrom(b);
        const QStyle* style = b->style();
        // The caption, the button's margin and its frame, as the style measures a push button
        // (without the least width some styles give every button).
        const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, b);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, b);
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        const QFontMetrics fm = b->fontMetrics();
        const int width = fm.horizontalAdvance(shownCaption(text)) + icon + margin + frame;
        drawn(top, b, b->rect(), shownCaption(text));
        if (width > b->width() || fm.height() > b->height())
            fail(b, shownCaption(text),
                 QStringLiteral("needs %1x%2 px, has %3x%4 px")
                     .arg(width)
                     .arg(fm.height())
                     .arg(b->width())
                     .arg(b->height()));
    }

    void checkBox(QWidget* top, QCheckBox* c)
    {
        inside(top, c, c->text());
        drawn(top, c, c->rect(), shownCaption(c->text()));
        const QSize needed = c->sizeHint();
        if (needed.width() > c->width() || needed.height() > c->height())
            fail(c, shownCaption(c->text()),
                 QStringLiteral("needs %1x%2 px, has %3x%4 px")
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(c->width())
                     .arg(c->height()));
    }

    void header(QHeaderView* h)
    {
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i))
                continue;
            const QString text = h->model()->headerData(i, h->orientation()).toString();
            const int needed = h->sectionSizeHint(i);
            if (needed > h->sectionSize(i))
                fail(h, text, QStringLiteral("needs %1 px, its column has %2 px").arg(needed).arg(h->sectionSize(i)));
        }
    }

    void menuBar(QMenuBar* bar)
    {
        for (QAction* a : bar->actions()) {
            const QRect g = bar->actionGeometry(a);
            if (a->isVisible() && (g.isEmpty() || !bar->rect().contains(g)))
                fail(bar, shownCaption(a->text()), QStringLiteral("does not fit in the menu bar"));
        }
    }

    void menu(QMenu* m)
    {
        m->ensurePolished();
        const QFontMetrics fm = m->fontMetrics();
        const QScreen* screen = m->screen() ? m->screen() : QGuiApplication::primaryScreen();
        if (m->sizeHint().width() > screen->availableGeometry().width())
            fail(m, m->title(), QStringLiteral("is wider than the screen"));
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || a->text().isEmpty() || !a->isVisible())
                continue;
            const QString key = a->shortcut().toString(QKeySequence::NativeText);
            const int needed = fm.horizontalAdvance(shownCaption(a->text())) +
                               (key.isEmpty() ? 0 : fm.horizontalAdvance(QStringLiteral("  ") + key));
            const int has = m->actionGeometry(a).width();
            if (needed > has)
                fail(m, shownCaption(a->text()),
                     QStringLiteral("needs %1 px, its entry has %2 px").arg(needed).arg(has));
        }
    }

    // Where a text is drawn, in the window's coordinates.
    void drawn(QWidget* top, QWidget* w, const QRect& inWidget, const QString& text)
    {
        m_drawn.append({QRect(w->mapTo(top, inWidget.topLeft()), inWidget.size()), w, text});
    }

    struct Drawn {
        QRect rect;
        QWidget* widget;
        QString text;
    };
    QString m_where;
    QList<Drawn> m_drawn;
};

// What a user answers, in order, to the dialogs a run brings up.
enum class Answer { Yes, No, Ok, ConfirmYes, ConfirmNo, CloseList };

// A text for what was seen: the kind of window and its title.
QString seenAs(const QWidget* w)
{
    if (qobject_cast<const QMessageBox*>(w))
        return QStringLiteral("box");
    if (qobject_cast<const frmConfirmDelete*>(w))
        return QStringLiteral("question");
    if (qobject_cast<const LeftListWindow*>(w))
        return QStringLiteral("list");
    return QLatin1String(w->metaObject()->className());
}

// Watches the windows while a command runs: every window that shows is measured each time its
// texts change (the progress window at every step of a run), and each dialog is answered in
// turn once it has been measured.
class Watch {
public:
    Watch(QString language, QList<Answer> answers) : m_language(std::move(language)), m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(2);
    }

    QStringList misfits;
    QStringList seen;      // the dialogs answered, in order: "box", "question", "list"
    int progressLooks = 0; // how many different states of the progress window were measured
    bool answeredAll() const { return m_answers.isEmpty(); }

    void look()
    {
        const QList<QWidget*> tops = QApplication::topLevelWidgets();
        for (QWidget* top : tops) {
            if (!top->isVisible() || qobject_cast<QMenu*>(top))
                continue;
            if (auto* confirm = qobject_cast<frmConfirmDelete*>(top)) {
                // Measured once it has unrolled to its full height.
                if (confirm->height() != twipsToPixelsY(4395))
                    continue;
            }
            measure(top);
            if (qobject_cast<QMessageBox*>(top) || qobject_cast<frmConfirmDelete*>(top) ||
                qobject_cast<LeftListWindow*>(top))
                answer(top);
        }
    }

private:
    void measure(QWidget* top)
    {
        QString state = QString::number(quintptr(top)) + top->windowTitle();
        for (QLabel* l : top->findChildren<QLabel*>())
            if (l->isVisibleTo(top))
                state += QLatin1Char('\n') + l->text();
        if (m_measured.contains(state))
            return;
        m_measured.insert(state);
        if (qobject_cast<StatusForm*>(top))
            ++progressLooks;
        FitCheck check(m_language);
        check.window(top);
        for (const QString& m : std::as_const(check.misfits))
            if (!misfits.contains(m))
                misfits << m;
    }

    void answer(QWidget* top)
    {
        if (m_answers.isEmpty())
            return;
        const Answer a = m_answers.takeFirst();
        seen << seenAs(top);
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            const QMessageBox::StandardButton button = a == Answer::Yes  ? QMessageBox::Yes
                                                       : a == Answer::No ? QMessageBox::No
                                                                         : QMessageBox::Ok;
            if (QAbstractButton* b = box->button(button))
                b->click();
            else
                box->close();
        } else if (auto* confirm = qobject_cast<frmConfirmDelete*>(top)) {
            confirm->Command1_Click(a == Answer::ConfirmYes ? 0 : 1);
        } else {
            top->close();
        }
    }

    QString m_language;
    QList<Answer> m_answers;
    QSet<QString> m_measured;
    QTimer m_timer;
};

// Writes to one file (known by its inode, whatever name it has by then) fail as a worn disk
// fails them: the run asks whether to try again.
struct FailingWrites : SysCalls {
    ino_t failing = 0;
    ssize_t pwrite(int fd, const void* data, size_t count, off_t offset) override
    {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_ino == failing) {
            errno = EIO;
            return -1;
        }
        return SysCalls::pwrite(fd, data, count, offset);
    }
};

// The real main window on a folder, with the real message boxes and dialog.
struct Session {
    explicit Session(const NativePath& folder)
    {
        services().prompts = &prompts;
        StartFolder = folder;
        window = std::make_unique<frmMain>();
        window->Load();
    }
    ServicesOverride scope;
    QtPrompts prompts;
    std::unique_ptr<frmMain> window;
};

int run(const QString& command)
{
    return std::system(qPrintable(command + QStringLiteral(" >/dev/null 2>&1")));
}

} // namespace

class tst_language_fit : public QObject {
    Q_OBJECT

    TempFolder settings;
    QString language;

    void useLanguage()
    {
        QFETCH_GLOBAL(QString, lang);
        language = lang;
        QCOMPARE(installTranslations(QStringLiteral(DRAVIK_PROGRAM_DIR "/translations"), QLocale(lang)), lang);
    }

    static void report(const QStringList& misfits)
    {
        QVERIFY2(misfits.isEmpty(), qPrintable(QStringLiteral("\n") + misfits.join(QLatin1Char('\n'))));
    }

    void measure(QWidget* window)
    {
        FitCheck check(language);
        check.window(window);
        report(check.misfits);
    }

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<QString>("lang");
        for (const char* lang : {"en", "de", "fr", "es"})
            QTest::newRow(lang) << QString::fromLatin1(lang);
    }

    void initTestCase()
    {
        QVERIFY(settings.ok());
        AppFolder = settings.path().displayText();
        IniPath = NativePath(settings.file("DRAVIK.INI")).displayText();
        settings.write("DRAVIK.INI", "[General]\nPlay Sounds=NO\n");
        frmMain::setEndProcess([] {});
    }

    void init() { useLanguage(); }

    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<LeftListWindow*>(w) || qobject_cast<HelpViewer*>(w))
                delete w;
        installTranslations(QStringLiteral(DRAVIK_PROGRAM_DIR "/translations"), QLocale(QLocale::English));
        ::chdir("/"); // the window made its folder the working folder, and the folder is gone
    }

    // The main window with its menus, sorted by name and by date, with the attribute legend.
    void theMainWindow()
    {
        TempFolder folder;
        QVERIFY(folder.ok());
        folder.write("notes.txt", "notes");
        folder.write(".hidden-key", "key");
        Session s(folder.path());
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        QTRY_COMPARE(s.window->fileList().entryCount(), 2);
        QVERIFY(s.window->findChild<QLabel*>(QStringLiteral("lblAttrLegend"))->isVisible());
        measure(s.window.get());
        s.window->MenuFileSort_Click(); // by date: the sort line and the menu entry change
        measure(s.window.get());
        s.window->MenuFileSort_Click();
        measure(s.window.get());
    }

    // The progress window as it opens, before a run writes its lines.
    void theProgressWindowAsItOpens()
    {
        StatusForm form;
        form.Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        measure(&form);
    }

    void theQuickStart()
    {
        QuickStart window;
        window.Form_Load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        measure(&window);
    }

    void theAboutWindow()
    {
        about window;
        // Activated, it slides in and animates until it is closed: looked at without that.
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        measure(&window);
    }

    void theHelpWindow()
    {
        HelpViewer window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        measure(&window);
    }

    // About's button where nothing opens the version history: the box that says so.
    void theVersionHistoryNotOpened()
    {
        ServicesOverride scope;
        QtPrompts prompts;
        services().prompts = &prompts;
        const UrlOpener previous = setUrlOpener([](const QUrl&) { return false; });
        const auto putBack = qScopeGuard([&] { setUrlOpener(previous); });
        // Not shown: activated again when the box closes, it would slide in and animate until closed.
        about window;
        Watch watch(language, {Answer::Ok});
        window.findChild<QPushButton*>(QStringLiteral("btnVisitOfficialWebSite"))->click();
        QCOMPARE(watch.seen, QStringList{QStringLiteral("box")});
        report(watch.misfits);
    }

    // Marked files, one hidden, one sharing its data with another name, one the disk will not
    // take: the special files' warning, the red question, the progress window through the run,
    // the retry question and the list of what was left.
    void aDeletionOfMarkedFiles()
    {
        TempFolder folder;
        QVERIFY(folder.ok());
        folder.write("data/.hidden-key", "key");
        folder.write("data/notes.txt", QByteArray(512 * 1024, 'n'));
        const NativePath failingFile = folder.write("data/failing.bin", QByteArray(64 * 1024, 'f'));
        const NativePath shared = folder.write("data/shared.txt", "shared");
        QCOMPARE(::link(shared.constData(), folder.file("elsewhere.txt").constData()), 0);
        struct stat st {};
        QCOMPARE(::stat(failingFile.constData(), &st), 0);
        FailingWrites failing;
        failing.failing = st.st_ino;
        Session s(folder.file("data"));
        services().sys = &failing;
        QTRY_COMPARE(s.window->fileList().entryCount(), 4);
        s.window->fileList().selectAll();
        Watch watch(language, {Answer::Yes, Answer::ConfirmYes, Answer::No, Answer::CloseList});
        s.window->MenuFileDelete_Click();
        DRAVIK_WAIT_FOR_DELETION(*s.window);
        QTRY_VERIFY(watch.answeredAll());
        QCOMPARE(watch.seen, (QStringList{QStringLiteral("box"), QStringLiteral("question"), QStringLiteral("box"),
                                          QStringLiteral("list")}));
        QVERIFY2(watch.progressLooks >= 2, qPrintable(QString::number(watch.progressLooks)));
        report(watch.misfits);
    }

    // The questions that name a folder: nothing marked in a folder of files, and in a folder
    // that has only folders; both answered No.
    void theQuestionsAboutAWholeFolder_data()
    {
        QTest::addColumn<bool>("onlyFolders");
        QTest::newRow("a folder of files") << false;
        QTest::newRow("a folder of folders") << true;
    }
    void theQuestionsAboutAWholeFolder()
    {
        QFETCH(bool, onlyFolders);
        TempFolder folder;
        QVERIFY(folder.ok());
        if (onlyFolders)
            folder.write("Documents of the year/Letters to the tax office/draft.txt", "draft");
        else
            folder.write("Documents of the year/draft.txt", "draft");
        Session s(folder.file("Documents of the year"));
        Watch watch(language, {Answer::ConfirmNo});
        s.window->MenuFileDelete_Click();
        DRAVIK_WAIT_FOR_DELETION(*s.window);
        QCOMPARE(watch.seen, QStringList{QStringLiteral("question")});
        report(watch.misfits);
    }

    // The main window's own boxes: a drive that is not ready, and paths that were not marked.
    void theMainWindowsMessages()
    {
        TempFolder folder;
        QVERIFY(folder.ok());
        folder.write("data/notes.txt", "notes");
        folder.write("other/x.txt", "x");
        Session s(folder.file("data"));
        Watch watch(language, {Answer::Ok, Answer::Ok});
        const NativePath fake = folder.mkdir("not-a-mount");
        s.window->driveList().addItem(fake.displayText(), fake.bytes());
        s.window->driveList().setCurrentIndex(s.window->driveList().count() - 1);
        s.window->openAndMark(planMarks({folder.file("data/notes.txt"), folder.file("other/x.txt")}));
        QCOMPARE(watch.seen, (QStringList{QStringLiteral("box"), QStringLiteral("box")}));
        report(watch.misfits);
    }

    // Erase the Trash: the box for an empty trash, then the question for a trash with an item
    // (answered No).
    void theTrash()
    {
        TempFolder folder;
        QVERIFY(folder.ok());
        folder.write("data/notes.txt", "notes");
        const NativePath trash = folder.mkdir("Trash");
        folder.mkdir("Trash/files");
        folder.mkdir("Trash/info");
        Session s(folder.file("data"));
        s.window->engine().trashFolders = [trash] { return QList<NativePath>{trash}; };
        Watch watch(language, {Answer::Ok, Answer::ConfirmNo});
        s.window->MenuFileEraseTrash_Click();
        DRAVIK_WAIT_FOR_DELETION(*s.window);
        folder.write("Trash/files/old letter.txt", "old");
        folder.write("Trash/info/old letter.txt.trashinfo",
                     "[Trash Info]\nPath=/home/me/old letter.txt\nDeletionDate=2024-01-01T10:00:00\n");
        s.window->MenuFileEraseTrash_Click();
        DRAVIK_WAIT_FOR_DELETION(*s.window);
        QCOMPARE(watch.seen, (QStringList{QStringLiteral("box"), QStringLiteral("question")}));
        QVERIFY(entryExists(folder.file("Trash/files/old letter.txt")));
        report(watch.misfits);
    }

    // File > Wipe Free Space... on a small volume made for the test: the question, the progress
    // window through the fill, and the summary.
    void theFreeSpaceWipe()
    {
        if (::geteuid() != 0)
            QSKIP("a volume of the test's own needs root to be mounted");
        TempFolder folder;
        QVERIFY(folder.ok());
        const NativePath image = folder.file("disk.img");
        const NativePath volume = folder.mkdir("volume");
        if (run(QStringLiteral("truncate -s 24M '%1' && mkfs.ext4 -q -F '%1'").arg(image.displayText())) != 0)
            QSKIP("no ext4 image can be made here (truncate, mkfs.ext4)");
        if (run(QStringLiteral("mount -o loop '%1' '%2'").arg(image.displayText(), volume.displayText())) != 0)
            QSKIP("no loop device can be mounted here");
        const auto unmount = qScopeGuard([&] {
            ::sync();
            if (run(QStringLiteral("umount '%1'").arg(volume.displayText())) != 0)
                run(QStringLiteral("umount -l '%1'").arg(volume.displayText()));
        });
        {
            Session s(volume);
            Watch watch(language, {Answer::Yes, Answer::Ok});
            s.window->MenuFileWipeFreeSpace_Click();
            DRAVIK_WAIT_FOR_DELETION(*s.window);
            QTRY_VERIFY(watch.answeredAll());
            QCOMPARE(watch.seen, (QStringList{QStringLiteral("box"), QStringLiteral("box")}));
            QVERIFY2(watch.progressLooks >= 2, qPrintable(QString::number(watch.progressLooks)));
            report(watch.misfits);
        }
    }
};

QTEST_MAIN(tst_language_fit)
#include "tst_language_fit.moc"
