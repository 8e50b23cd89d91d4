/*
 * Opens the quick-start window modally, with no owner window.
 */
#include "secondary/forms/QuickStartLauncher.h"

#include "secondary/forms/QuickStart.h"

namespace dravik {

void ShowQuickStartModal()
{
    QuickStart::ShowModal(nullptr);
}

} // namespace dravik
