#include "startup/StartupValues.h"

namespace dravik {

QString StartFolder;
QString AppFolder;
QString IniPath;
bool ShowQuickStart = false;

} // namespace dravik
