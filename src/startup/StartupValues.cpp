/*
 * Defines the start-up values; ShowQuickStart is false until something sets it.
 */
#include "startup/StartupValues.h"

namespace dravik {

NativePath StartFolder;
QString AppFolder;
QString IniPath;
bool ShowQuickStart = false;

} // namespace dravik
