/*
 * Asks a yes-or-no question in a Qt message box and keeps the answer in the shared ConfirmAnswer
 * as well as returning it.
 */
#include "deletion/forms/frmConfirmDelete.h"

#include "startup/AppState.h"

#include <QApplication>
#include <QMessageBox>

namespace dravik {

bool frmConfirmDelete::Confirm(const QString& label1, const QString& label2)
{
    QString t = label1 + QStringLiteral("\n\n") + label2;
    // Callers break lines with carriage returns.
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QApplication::beep();
    ConfirmAnswer = QMessageBox::question(QApplication::activeWindow(), QStringLiteral("Delete?"), t) ==
                    QMessageBox::Yes;
    return ConfirmAnswer;
}

} // namespace dravik
