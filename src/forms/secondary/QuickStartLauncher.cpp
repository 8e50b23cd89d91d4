/*
 * Runs the quick-start window without an owner, returning once it has closed.
 */
#include "forms/secondary/QuickStartLauncher.h"

#include "forms/secondary/QuickStart.h"

namespace dravik {

void ShowQuickStartModal()
{
    QuickStart::ShowModal(nullptr);
}

} // namespace dravik
