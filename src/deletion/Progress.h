#pragma once
// The end of a deletion that was not cancelled: the bar played out to 100 per cent, the
// completion sound, the barrel blinking, the progress window closed and the main window
// refreshed.
#include "deletion/ProgressView.h"

#include <functional>

namespace dravik {

// Takes at least 2.1 seconds (Pause) plus the length of the completion sound.
void FinishProgress(ProgressView& view, const std::function<void()>& MenuFileRefresh_Click);

} // namespace dravik
