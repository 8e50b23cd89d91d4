#pragma once
// Values fixed at start-up that live for the whole run.
#include "platform/NativePath.h"

#include <QString>

namespace dravik {

extern NativePath StartFolder; // folder named on the command line (its bytes), or empty
extern QString AppFolder;      // folder of the executable, always ending with "/"
extern QString IniPath;        // the settings file DRAVIK.INI
extern bool ShowQuickStart;    // the quick-start window opens at start-up

} // namespace dravik
