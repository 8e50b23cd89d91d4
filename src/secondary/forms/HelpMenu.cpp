/*
 * Carries out the three Help menu commands, each opening its window for the given owner.
 */
#include "secondary/forms/HelpMenu.h"

#include "secondary/forms/QuickStart.h"
#include "secondary/forms/WinHelp.h"
#include "secondary/forms/about.h"

#include <QApplication>

namespace dravik {

void MenuHelpContents_Click(QWidget* owner)
{
    ShowHelp(owner, HELP_PARTIALKEY, QStringLiteral("Contents"));
}

void MenuHelpShowQuickStart_Click(QWidget* owner)
{
    QuickStart::ShowModal(owner);
}

void MenuHelpAbout_Click(QWidget* owner)
{
    // Override cursors are stacked, so one restore could leave a busy pointer over the dialog.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    about::ShowModal(owner);
}

} // namespace dravik
