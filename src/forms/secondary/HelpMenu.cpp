/*
 * Each Help menu command passes its owner on to one helper, and the two modal ones return when
 * their window has closed.
 */
#include "forms/secondary/HelpMenu.h"

#include "forms/secondary/QuickStart.h"
#include "forms/secondary/WinHelp.h"
#include "forms/secondary/about.h"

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
    // Override pointers form a stack and each restore removes one, so one call might leave another
    // in force.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    about::ShowModal(owner);
}

} // namespace dravik
