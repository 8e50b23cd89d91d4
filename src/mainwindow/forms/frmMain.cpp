/*
 * Titles the main window, shows it on load, and restores, raises and activates it on request.
 */
#include "mainwindow/forms/frmMain.h"

namespace dravik {

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Dravik"));
}

void frmMain::Load()
{
    show();
}

void frmMain::restoreAndActivate()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

} // namespace dravik
