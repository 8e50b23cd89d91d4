/*
 * Defines the process-wide values; strings start empty, flags false.
 */
#include "startup/AppState.h"

namespace dravik {

QString StartFolder;
QString AppFolder;
QString IniPath;
bool ShowQuickStart = false;
bool CancelRequested = false;
bool ConfirmAnswer = false;

} // namespace dravik
