#include "secondary/forms/HelpMenu.h"

namespace dravik {

// The help document, the quick-start and the about windows are not part of the program yet.
void MenuHelpContents_Click(QWidget*) {}
void MenuHelpShowQuickStart_Click(QWidget*) {}
void MenuHelpAbout_Click(QWidget*) {}

} // namespace dravik
