/*
 * Exercises the red delete confirmation through its blocking call Confirm(), checking the answer
 * it returns and the dialog's keys, place, texts and colours. confirmWith() queues a callback and
 * then calls Confirm(), whose event loop runs it while the dialog is up; the callback plays the
 * user and must answer the dialog, or the call does not return. The dialog is a single shared
 * object: Yes, No and closing from the frame leave it loaded and hidden, while Escape destroys it.
 * For that reason init() unloads it before each run, so focus, position and language do not carry
 * over.
 */
#include "forms/deletion/frmConfirmDelete.h"
#include "platform/Language.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace dravik;

class tst_frmConfirmDelete : public QObject {
    Q_OBJECT

    // Runs Confirm and, once the dialog is up, does what the user does.
    bool confirmWith(const std::function<void(frmConfirmDelete*)>& user, const QString& l1 = QStringLiteral("Q"),
                     const QString& l2 = QStringLiteral("W"), const QString& whatGoes = QString())
    {
        // Queued before Confirm() blocks. user is copied into the lambda, and what a test captures
        // by reference stays valid because Confirm() returns before the test's locals go.
        QTimer::singleShot(0, [user] {
            frmConfirmDelete* d = frmConfirmDelete::loaded();
            QVERIFY(d);
            QTRY_VERIFY(d->isVisible());
            user(d);
        });
        return frmConfirmDelete::Confirm(l1, l2, whatGoes);
    }

    // Command1(index): 0 is Yes, 1 is No.
    static QPushButton* button(const frmConfirmDelete* d, int index)
    {
        return d->findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(index));
    }

    // Only Escape destroys the dialog, so it is opened once more and ended with that key. The key
    // is queued first because Confirm() blocks. With nothing loaded there is nothing to do.
    static void unloadIfLoaded()
    {
        if (frmConfirmDelete* d = frmConfirmDelete::loaded()) {
            QTimer::singleShot(0, [d] { QTest::keyClick(d, Qt::Key_Escape); });
            frmConfirmDelete::Confirm(QString(), QString());
            // Escape leaves the deletion to a posted event, which is delivered here so that
            // loaded() is null on return.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

private slots:
    void init() { unloadIfLoaded(); }

    void keysAnswerWhicheverButtonHasTheFocus_data()
    {
        QTest::addColumn<int>("focused");
        QTest::addColumn<char>("key");
        QTest::addColumn<bool>("answer");
        // Two focus positions times four keys make eight rows. In "Y on No" the focus is on button
        // 1 and the answer must still be true: the letter decides, not the focus.
        for (int focus : {0, 1}) {
            QTest::addRow("Y on %s", focus ? "No" : "Yes") << focus << 'Y' << true;
            QTest::addRow("y on %s", focus ? "No" : "Yes") << focus << 'y' << true;
            QTest::addRow("N on %s", focus ? "No" : "Yes") << focus << 'N' << false;
            QTest::addRow("n on %s", focus ? "No" : "Yes") << focus << 'n' << false;
        }
    }

    void keysAnswerWhicheverButtonHasTheFocus()
    {
        QFETCH(int, focused);
        QFETCH(char, key);
        QFETCH(bool, answer);
        QPushButton* focusAfter = nullptr;
        const bool got = confirmWith([&](frmConfirmDelete* d) {
            QVERIFY(button(d, focused));
            button(d, focused)->setFocus();
            QTest::keyClicks(button(d, focused), QString(QLatin1Char(key)));
            // Read after the key, to show that the letter answers without moving the focus to its
            // own button. The dialog is hidden by now but still exists.
            focusAfter = qobject_cast<QPushButton*>(d->focusWidget());
        });
        QCOMPARE(got, answer);
        frmConfirmDelete* d = frmConfirmDelete::loaded();
        QVERIFY2(d, "Yes and No only hide the dialog");
        QCOMPARE(d->lastAnswer(), answer);
        QVERIFY(!d->isVisible());
        QCOMPARE(focusAfter, button(d, focused));
    }

    // In another language the buttons' own access letters answer too, beside Y and N.
    void theButtonsLettersAnswerInTheirLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<char>("key");
        QTest::addColumn<bool>("answer");
        QTest::newRow("German: J for Ja") << "de" << 'j' << true;
        QTest::newRow("German: N for Nein") << "de" << 'n' << false;
        QTest::newRow("German: Y as in every language") << "de" << 'Y' << true;
        QTest::newRow("French: O for Oui") << "fr" << 'o' << true;
        QTest::newRow("French: N for Non") << "fr" << 'N' << false;
        QTest::newRow("Spanish: S for Si") << "es" << 's' << true;
        QTest::newRow("Spanish: n for No") << "es" << 'n' << false;
        QTest::newRow("English: J answers nothing, then N") << "en" << 'j' << false;
    }
    void theButtonsLettersAnswerInTheirLanguage()
    {
        QFETCH(QString, language);
        QFETCH(char, key);
        QFETCH(bool, answer);
        // Set up before the language changes, so it also runs when a check fails and returns
        // early. The dialog is unloaded before English comes back, so none with foreign button
        // texts is left over.
        const auto english = qScopeGuard([] {
            unloadIfLoaded();
            installTranslations(QStringLiteral(DRAVIK_PROGRAM_DIR "/translations"), QLocale(QLocale::English));
        });
        // The returned language must be the one asked for; otherwise the row would test the
        // letters of other buttons.
        QCOMPARE(installTranslations(QStringLiteral(DRAVIK_PROGRAM_DIR "/translations"), QLocale(language)), language);
        bool stillOpen = false;
        const bool got = confirmWith([&](frmConfirmDelete* d) {
            QTest::keyClicks(button(d, 0), QString(QLatin1Char(key)));
            // For the English row, j leaves the dialog visible, stillOpen becomes true, n is sent
            // to end Confirm(), and the result is false. In the other rows the first key has
            // already answered.
            stillOpen = d->isVisible();
            if (stillOpen)
                QTest::keyClicks(button(d, 0), QStringLiteral("n"));
        });
        QCOMPARE(got, answer);
        // A letter that is no button's leaves the question open.
        QCOMPARE(stillOpen, language == QLatin1String("en"));
    }

    void escapeAnswersNoAndUnloads()
    {
        QVERIFY(!confirmWith([](frmConfirmDelete* d) { QTest::keyClick(button(d, 0), Qt::Key_Escape); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmConfirmDelete::loaded());
    }

    void closingFromTheFrameCountsAsNo()
    {
        QVERIFY(!confirmWith([](frmConfirmDelete* d) { d->close(); }));
        QVERIFY(frmConfirmDelete::loaded());
        QCOMPARE(frmConfirmDelete::loaded()->lastAnswer(), false);
    }

    void spaceOnTheFocusedYesRightAfterLoadingAnswersYes()
    {
        // The test sets no focus itself, so a true result shows that a newly loaded dialog starts
        // on Yes.
        QVERIFY(confirmWith([](frmConfirmDelete* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Space); }));
    }

    void placedInTheTopRightCornerAndComesBackWhereItWasMoved()
    {
        double top = 0, rightGap = 0;
        confirmWith([&](frmConfirmDelete* d) {
            QtTwipsWindow w(d);
            top = w.Top();
            // What is left between the window's right edge and the screen's, in twips: a screen of
            // 28800 with Left 22700 and Width 6000 gives 28800 - 28700 = 100, the gap wanted.
            rightGap = w.screenWidth() - (w.Left() + w.Width());
            d->move(40, 60); // the user moves it
            d->Command1_Click(0);
        });
        QVERIFY2(qAbs(top - 100) <= twipsPerPixelY(), qPrintable(QString::number(top)));
        // Two pixels of room here against one for the top, since Left and Width can both be off by
        // a rounded pixel.
        QVERIFY2(qAbs(rightGap - 100) <= 2 * twipsPerPixelX(), qPrintable(QString::number(rightGap)));
        QPoint shownAt;
        confirmWith([&](frmConfirmDelete* d) {
            shownAt = d->frameGeometry().topLeft();
            d->Command1_Click(1);
        });
        QCOMPARE(shownAt, QPoint(40, 60));
        // After Esc the next confirmation is a fresh dialog in the corner again.
        confirmWith([](frmConfirmDelete* d) { QTest::keyClick(d, Qt::Key_Escape); });
        // Completes the unload, so that the next Confirm() makes a new dialog that has no
        // remembered place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        confirmWith([&](frmConfirmDelete* d) {
            shownAt = d->frameGeometry().topLeft();
            d->Command1_Click(1);
        });
        QVERIFY(shownAt != QPoint(40, 60));
    }

    void labelsShowTheCallersTextsWithCarriageReturnsAsLineBreaks()
    {
        QString l1, l2;
        confirmWith(
            [&](frmConfirmDelete* d) {
                l1 = d->findChild<QLabel*>(QStringLiteral("Label1"))->text();
                l2 = d->findChild<QLabel*>(QStringLiteral("Label2"))->text();
                d->Command1_Click(1);
            },
            QStringLiteral("Question?\r\r/some/folder/"), QStringLiteral("Warning."));
        // Two carriage returns become two line feeds, one for one, which keeps the blank line
        // between question and path.
        QCOMPARE(l1, QStringLiteral("Question?\n\n/some/folder/"));
        QCOMPARE(l2, QStringLiteral("Warning."));
    }

    // One line under the buttons says what a Yes takes away; a screen reader is told the same.
    // A later confirmation without one shows the dialog as it was, and tells the texts again.
    void lineUnderTheButtonsSaysWhatGoes_data()
    {
        QTest::addColumn<QString>("whatGoes");
        QTest::addColumn<bool>("elided");
        QTest::newRow("marked files") << QStringLiteral("3 files, 4.2 MB, in /home/me/Old") << false;
        QTest::newRow("a whole folder") << QStringLiteral("the folder /home/me/Old with 12 folders and 310 files")
                                        << false;
        // Eight times 26 characters give 208 for the folder names alone, too wide for the line, so
        // its text must be shortened.
        QTest::newRow("a folder too long for the line")
            << QStringLiteral("the folder /home/me/") + QStringLiteral("a rather long folder name/").repeated(8) +
                   QStringLiteral("Old with 1 folder and 2 files")
            << true;
    }

    void lineUnderTheButtonsSaysWhatGoes()
    {
        QFETCH(QString, whatGoes);
        QFETCH(bool, elided);
        QString shown, description, tip;
        bool visible = false;
        QRect line, yes, strip;
        int textWidth = 0, textHeight = 0;
        confirmWith(
            [&](frmConfirmDelete* d) {
                auto* l = d->findChild<QLabel*>(QStringLiteral("lblWhatGoes"));
                QVERIFY(l);
                visible = l->isVisible();
                shown = l->text();
                tip = l->toolTip();
                line = l->geometry();
                textWidth = l->fontMetrics().horizontalAdvance(shown);
                textHeight = l->fontMetrics().height();
                yes = button(d, 0)->geometry();
                strip = d->findChild<QLabel*>(QStringLiteral("Label6"))->geometry();
                description = d->accessibleDescription();
                QCOMPARE(d->focusWidget(), button(d, 0)); // the focus stays on Yes
                d->Command1_Click(1);
            },
            QStringLiteral("\rDelete all selected files now?"), QStringLiteral("Warning."), whatGoes);
        QVERIFY(visible);
        // Description and tooltip hold the full text even in the row where the label shows a
        // shortened one.
        QCOMPARE(description, whatGoes);
        QCOMPARE(tip, whatGoes);
        // Under the buttons, above the bottom strip, on one line that holds its text.
        QVERIFY2(line.top() >= yes.bottom() && line.bottom() < strip.top(),
                 qPrintable(QStringLiteral("line %1..%2, buttons end %3, strip at %4")
                                .arg(line.top())
                                .arg(line.bottom())
                                .arg(yes.bottom())
                                .arg(strip.top())));
        QVERIFY2(textWidth <= line.width(), qPrintable(shown));
        QVERIFY(textHeight <= line.height());
        if (elided) {
            // U+2026 is the ellipsis. The start of the text must survive the cut, so the reader
            // still sees that a folder is meant.
            QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
            QVERIFY2(shown.startsWith(QStringLiteral("the folder /home/")), qPrintable(shown));
        } else {
            QCOMPARE(shown, whatGoes);
        }

        // The next question has no such line: none shows, and the description is the texts.
        confirmWith(
            [&](frmConfirmDelete* d) {
                // The same dialog object is shown again, so the line from the first question has
                // to be taken away and not just left unset.
                visible = d->findChild<QLabel*>(QStringLiteral("lblWhatGoes"))->isVisible();
                description = d->accessibleDescription();
                d->Command1_Click(1);
            },
            QStringLiteral("Question?"), QStringLiteral("Warning."));
        QVERIFY(!visible);
        QCOMPARE(description, QStringLiteral("Question?\nWarning."));
    }

    void redGradientFromTopToBottom()
    {
        QImage shot;
        confirmWith([&](frmConfirmDelete* d) {
            // The dialog unrolls, and a shot taken sooner would cut off the gradient. At 15 twips
            // to the pixel 4395 twips are 293 pixels, so the lower sample at height - 12 is row
            // 281.
            QTRY_COMPARE(d->height(), twipsToPixelsY(4395)); // unrolled to full height
            shot = d->grab().toImage();
            d->Command1_Click(1);
        });
        const QColor top = shot.pixelColor(2, 1);
        const QColor bottom = shot.pixelColor(2, shot.height() - 12);
        // Pure bright red near the top, close to black near the bottom; the limits leave room
        // because neither sample lies on the very edge.
        QVERIFY2(top.red() > 240 && top.green() == 0 && top.blue() == 0, qPrintable(top.name()));
        QVERIFY2(bottom.red() < 40, qPrintable(bottom.name()));
    }
};

QTEST_MAIN(tst_frmConfirmDelete)
#include "tst_frmConfirmDelete.moc"
