#pragma once
#include <QString>

namespace dravik {

// The program's own confirmation dialog (red, top right).  Placeholder until the dialog is
// built: asks with a plain question box so that nothing is destroyed without a Yes.
class frmConfirmDelete {
public:
    // The confirmation sequence: labels, beep, modal show, repaint, ConfirmAnswer.
    static bool Confirm(const QString& label1, const QString& label2);
};

} // namespace dravik
