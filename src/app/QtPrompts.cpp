/*
 * Turns the prompt requests of the program's logic into windows and the user's choice back into an
 * answer. Message boxes are built from the request anew for each call, while the left list and the
 * confirmation are handed on to windows of their own. Nothing is kept between calls.
 */
#include "app/QtPrompts.h"

#include "forms/deletion/LeftListWindow.h"
#include "forms/deletion/frmConfirmDelete.h"
#include "ui/Look.h"
#include "ui/WindowTitle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace dravik {

QString displayText(const QString& text)
{
    QString t = text;
    // The pairs go first: replacing lone carriage returns first would turn "a\r\nb" into "a\n\nb",
    // an empty line too many.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

MsgAnswer QtPrompts::message(const MessageRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    applyDesignPalette(&box);
    box.setText(displayText(request.text));
    box.setWindowTitle(request.title);
    switch (request.icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (request.buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Esc or closing the box counts as No, so dismissing the question never agrees to it.
        box.setEscapeButton(QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        // The buttons must be set before the lines below, which look them up by their standard
        // value.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        // Qt's own Cancel has no access key beside "&Yes" and "&No"; the progress window's has.
        box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("QtPrompts", "&Cancel"));
        break;
    }
    // A box meant to have no title gets none, not the program's name.
    if (request.title.isEmpty())
        showWithEmptyTitle(&box);
    // Blocks the caller in a nested event loop until the box is closed; timers and other events
    // still run meanwhile.
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    default:
        // An Ok box ends here too, since Ok has no case above: its answer is whatever safeAnswer
        // gives for that button set.
        return safeAnswer(request.buttons);
    }
}

void QtPrompts::showLeft(const LeftListRequest& request)
{
    LeftListWindow::showList(request, QApplication::activeWindow());
}

bool QtPrompts::confirm(const ConfirmRequest& request)
{
    return frmConfirmDelete::Confirm(request.label1, request.label2, request.whatGoes);
}

} // namespace dravik
