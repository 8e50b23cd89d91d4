// Help access: the document and keyword asked for (in the language of the program's texts where
// there is one), and the help viewer with a present, missing or restored document.
#include "ProgramFolder.h"
#include "ScriptedPrompts.h"
#include "forms/secondary/HelpMenu.h"
#include "forms/secondary/WinHelp.h"
#include "platform/Language.h"
#include "startup/StartupValues.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace dravik;

// Drives the help access by two routes. Some tests install an opener callback that records the
// requested path and keyword, while the others let the real HelpViewer come up and read what its
// browser shows. The tests share the global AppFolder, which init points at one temporary folder,
// and the process-wide opener and viewer, which cleanup resets after every test row. A test
// therefore begins without DRAVIK.HTML and copies or writes the documents it needs before it asks
// for help. The language test also changes the installed translations and has to put English back.
class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A failed check in init makes Qt Test skip the test function, so no test runs against a
        // folder that could not be created.
        QVERIFY(m_dir.isValid());
        // The trailing slash is needed because paths are built by plain concatenation, as in
        // AppFolder + "DRAVIK.HTML".
        AppFolder = m_dir.path() + QLatin1Char('/');
        // The folder outlives the single test, so a document copied by an earlier one would still
        // be here. The result is ignored because the file is often absent.
        QFile::remove(AppFolder + QStringLiteral("DRAVIK.HTML"));
    }
    void cleanup()
    {
        // The openers installed by the tests capture local variables by reference, so none may
        // stay installed once its test function has returned.
        setHelpOpener({});
        // Deleting null does nothing, which covers the tests that open no viewer. A viewer owned
        // by a test's local widget is destroyed with that widget before this runs, so current()
        // has to be null by then or the viewer would be deleted twice.
        delete HelpViewer::current();
    }

    void whatIsAskedFor_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("expectedKeyword");
        QTest::newRow("partial key") << HELP_PARTIALKEY << "Contents"
                                     << "Contents";
        // Any command but HELP_PARTIALKEY serves here. The expected keyword is a null QString,
        // which compares equal to an empty one.
        QTest::newRow("other command: keyword unused") << 3 << "Contents" << QString();
    }
    void whatIsAskedFor()
    {
        QFETCH(int, command);
        QFETCH(QString, keyword);
        QFETCH(QString, expectedKeyword);
        QWidget owner;
        QList<QStringList> asked;
        // A failed QCOMPARE in here returns from the lambda alone. With a wrong owner nothing is
        // appended, so the comparison after ShowHelp fails as well.
        setHelpOpener([&](QWidget* o, const QString& path, const QString& k) {
            QCOMPARE(o, &owner);
            asked << QStringList{path, k};
        });
        ShowHelp(&owner, command, keyword);
        // Comparing the whole list also proves that exactly one request was made.
        QCOMPARE(asked, (QList<QStringList>{{AppFolder + QStringLiteral("DRAVIK.HTML"), expectedKeyword}}));
    }

    // F1 opens the help document written in the language the program's texts are shown in, where
    // the program folder has one, and the English document otherwise.
    void theDocumentInTheLanguageShown_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");
        const QString english = QStringLiteral("DRAVIK.HTML");
        const QString german = QStringLiteral("DRAVIK_de.HTML");
        QTest::newRow("English: DRAVIK.HTML, although a German one is there")
            << "en"
            << "en" << QStringList{english, german} << english;
        // The French document is there as a decoy: the choice has to follow the language shown,
        // not just take some translated document that exists.
        QTest::newRow("German with its document: DRAVIK_de.HTML")
            << "de_DE"
            << "de" << QStringList{english, german, QStringLiteral("DRAVIK_fr.HTML")} << german;
        QTest::newRow("French without a document of its own: DRAVIK.HTML")
            << "fr_FR"
            << "fr" << QStringList{english, german} << english;
        // Locale it_IT yields the language "en", so DRAVIK_it.HTML must be passed over although it
        // matches the locale.
        QTest::newRow("a language the program has no texts for: DRAVIK.HTML, as the texts are English")
            << "it_IT"
            << "en" << QStringList{english, QStringLiteral("DRAVIK_it.HTML")} << english;
    }
    void theDocumentInTheLanguageShown()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        // init removes only DRAVIK.HTML, so documents in other languages go into a folder that
        // disappears with the row and cannot influence the next one.
        QTemporaryDir program;
        QVERIFY(program.isValid());
        QVERIFY(test::useProgramFolder(program.path()));
        for (const QString& name : std::as_const(present)) {
            QFile document(AppFolder + name);
            QVERIFY(document.open(QIODevice::WriteOnly));
            // The body text is the file's own name, so the text read from the browser later tells
            // which document was loaded. The anchor is the target of the "Contents" keyword.
            document.write("<html><body><a name=\"Contents\"></a><p>" + name.toUtf8() + "</p></body></html>");
        }
        // A failed QCOMPARE leaves the function early, so English is restored by a guard created
        // before the language is changed. Without it the later tests would run in the language of
        // this row.
        const auto english = qScopeGuard(
            [] { installTranslations(QStringLiteral(DRAVIK_PROGRAM_DIR "/translations"), QLocale(QLocale::English)); });
        QCOMPARE(installTranslations(QStringLiteral(DRAVIK_PROGRAM_DIR "/translations"), QLocale(locale)), language);
        QCOMPARE(currentLanguage(), language);
        QCOMPARE(helpDocumentPath(), AppFolder + expected);

        // The viewer shows that document.
        QWidget owner;
        MenuHelpContents_Click(&owner);
        HelpViewer* viewer = HelpViewer::current();
        QVERIFY(viewer);
        QVERIFY(!viewer->showingNotice());
        QCOMPARE(viewer->browser()->source().toLocalFile(), AppFolder + expected);
        QCOMPARE(viewer->browser()->toPlainText().trimmed(), expected);
        // Deleting the viewer also takes it off the owner's list of children, so the owner does
        // not delete it again.
        delete viewer;
    }

    void contentsCommand()
    {
        QWidget owner;
        QList<QStringList> asked;
        setHelpOpener([&](QWidget*, const QString& path, const QString& k) { asked << QStringList{path, k}; });
        MenuHelpContents_Click(&owner);
        QCOMPARE(asked, (QList<QStringList>{{AppFolder + QStringLiteral("DRAVIK.HTML"), QStringLiteral("Contents")}}));
    }

    void missingDocument()
    {
        // Collects message and confirmation prompts, so the test can prove at its end that the
        // missing document is reported in the viewer alone.
        test::ScriptedPrompts prompts;
        QWidget owner;
        MenuHelpContents_Click(&owner);
        HelpViewer* viewer = HelpViewer::current();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(!viewer->isModal());
        QCOMPARE(viewer->parentWidget(), &owner);
        QVERIFY(viewer->showingNotice());
        const QString path = AppFolder + QStringLiteral("DRAVIK.HTML");
        QCOMPARE(viewer->browser()->toPlainText(), HelpViewer::missingNotice(path));
        // The comparison above would also pass if the notice left out the file name, so the path
        // is looked for separately.
        QVERIFY(viewer->browser()->toPlainText().contains(path));
        QVERIFY(prompts.messages.isEmpty());
        QVERIFY(prompts.confirms.isEmpty());
    }

    // The real document, reused viewer, and the document coming back after it was missing.
    void documentInTheViewer()
    {
        // QFile::copy refuses to overwrite, so this relies on init having removed the document.
        QVERIFY(
            QFile::copy(QStringLiteral(DRAVIK_PROGRAM_DIR "/DRAVIK.HTML"), AppFolder + QStringLiteral("DRAVIK.HTML")));
        QWidget owner;
        owner.show();
        MenuHelpContents_Click(&owner);
        // A QPointer turns null when the viewer is destroyed, which is how the closing is noticed
        // further down.
        QPointer<HelpViewer> viewer = HelpViewer::current();
        QVERIFY(viewer);
        QVERIFY(!viewer->showingNotice());
        QTextBrowser* browser = viewer->browser();
        QCOMPARE(browser->source().toLocalFile(), AppFolder + QStringLiteral("DRAVIK.HTML"));
        const QString text = browser->toPlainText();
        for (const char* heading :
             {"Choosing a volume and a folder", "Marking files", "The delete commands", "The confirmation dialog",
              "The special-files warning", "DRAVIK.INI", "The command line", "What erasing does and does not guarantee",
              "Wiping the free space of a volume", "Erasing the trash", "Erasing from a script", "The report of a run",
              "The log file"})
            QVERIFY2(text.contains(QLatin1String(heading)), heading);
        // Anchors do not appear in the plain text, so the document is turned back into HTML to
        // find this one.
        QVERIFY(browser->document()->toHtml().contains(QLatin1String("name=\"Contents\"")));
        // Every link of the document leads to an anchor in it.
        QFile source(AppFolder + QStringLiteral("DRAVIK.HTML"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(source.readAll());
        // Only targets made of ASCII letters are matched. A link href="#Marking", for instance,
        // captures "Marking" and requires name="Marking" somewhere in the source.
        static const QRegularExpression link(QStringLiteral("href=\"#([A-Za-z]+)\""));
        for (auto m = link.globalMatch(html); m.hasNext();) {
            const QString anchor = m.next().captured(1);
            QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(anchor)), qPrintable(anchor));
        }

        // Scrolled away, F1 again goes back to "Contents" in the same viewer.
        QScrollBar* bar = browser->verticalScrollBar();
        const int atContents = bar->value();
        // The document must be long enough to scroll well away from "Contents", otherwise an
        // unchanged position would prove nothing.
        QVERIFY(bar->maximum() > atContents + 100);
        bar->setValue(bar->maximum());
        MenuHelpContents_Click(&owner);
        QCOMPARE(HelpViewer::current(), viewer.data());
        QCOMPARE(bar->value(), atContents);

        QVERIFY(QFile::remove(AppFolder + QStringLiteral("DRAVIK.HTML")));
        // The viewer is still open here, so this shows that a repeated request looks at the file
        // again instead of keeping the text already loaded.
        MenuHelpContents_Click(&owner);
        QVERIFY(viewer->showingNotice());
        QVERIFY(
            QFile::copy(QStringLiteral(DRAVIK_PROGRAM_DIR "/DRAVIK.HTML"), AppFolder + QStringLiteral("DRAVIK.HTML")));
        MenuHelpContents_Click(&owner);
        QVERIFY(!viewer->showingNotice());
        QVERIFY(browser->toPlainText().contains(QLatin1String("The delete commands")));

        // Closed, it goes away; the next F1 opens a new one.
        viewer->close();
        // The destruction may be deferred to the event loop, so the check is repeated while events
        // are processed.
        QTRY_VERIFY(viewer.isNull());
        MenuHelpContents_Click(&owner);
        QVERIFY(HelpViewer::current());
    }

    // Closed from the keyboard as other viewers are, with the keyboard in the document.
    void closesFromTheKeyboard_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Escape closes the help window") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+W closes the help window") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
    }
    void closesFromTheKeyboard()
    {
        QFETCH(QKeyCombination, key);
        QVERIFY(
            QFile::copy(QStringLiteral(DRAVIK_PROGRAM_DIR "/DRAVIK.HTML"), AppFolder + QStringLiteral("DRAVIK.HTML")));
        QWidget owner;
        owner.show();
        MenuHelpContents_Click(&owner);
        QPointer<HelpViewer> viewer = HelpViewer::current();
        QVERIFY(viewer);
        viewer->activateWindow();
        // Keyboard focus takes effect only in an active window, so activation is awaited before
        // the browser gets the focus.
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        viewer->browser()->setFocus();
        // The key goes to the browser, not to the viewer window, because the text widget holds the
        // focus while someone reads and must not swallow the shortcut.
        QTest::keyClick(viewer->browser(), key.key(), key.keyboardModifiers());
        QTRY_VERIFY(viewer.isNull());
        QVERIFY(owner.isVisible());
    }

private:
    // One folder for the whole run, removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
