#pragma once

namespace dravik {

// Shows the quick-start window modally.
void ShowQuickStartModal();

} // namespace dravik
