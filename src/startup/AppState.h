#pragma once
// Process-wide values of the running program.  They live for the whole run.
#include <QString>

namespace dravik {

extern QString StartFolder;  // folder named on the command line, or empty
extern QString AppFolder;    // folder of the executable, always ending with "/"
extern QString IniPath;      // the settings file DRAVIK.INI
extern bool ShowQuickStart;  // the quick-start window opens at start-up
extern bool CancelRequested; // the running deletion must stop
extern bool ConfirmAnswer;   // last answer of the confirmation dialog: true = Yes

} // namespace dravik
