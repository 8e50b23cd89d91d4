#pragma once
// Values fixed at start-up that live for the whole run.
#include <QString>

namespace dravik {

extern QString StartFolder; // folder named on the command line, or empty
extern QString AppFolder;   // folder of the executable, always ending with "/"
extern QString IniPath;     // the settings file DRAVIK.INI
extern bool ShowQuickStart; // the quick-start window opens at start-up

} // namespace dravik
