#pragma once
#include <QWidget>

namespace dravik {

// The Help menu's commands, called by the main window.
void MenuHelpContents_Click(QWidget* owner);       // F1: the help document at "Contents"
void MenuHelpShowQuickStart_Click(QWidget* owner); // the quick-start window, modally
void MenuHelpAbout_Click(QWidget* owner);          // the about window, modally

} // namespace dravik
