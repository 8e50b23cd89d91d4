#include "secondary/forms/QuickStartLauncher.h"

namespace dravik {

void ShowQuickStartModal()
{
    // The quick-start window is not part of the program yet; nothing is shown.
}

} // namespace dravik
