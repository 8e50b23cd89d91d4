#pragma once
// What the program does from the command line without a window: its help, its version, the
// answer to a wrong command line and the script mode (`dravik erase`).  None of it needs a display.
#include "platform/Console.h"
#include "startup/CommandLine.h"

#include <functional>
#include <optional>

namespace dravik {

// Runs the request and returns the exit status; nothing when the request wants the window.
// `interrupted` turning true ends an erase after the file it is on.
// The summary's line for the volume of a folder: "volume /home/: ext4 on a spinning disk: ...".
QString volumeSummaryLine(const NativePath& folder);

// False when the window could not be shown for want of a display: the platform Qt would use
// (QT_QPA_PLATFORM, or the desktop's default) connects to X or Wayland and neither is named in the
// environment.  Platforms that need none (offscreen, vnc ...) are reachable.
bool displayReachable();

// interrupted: Ctrl+C was pressed once; interruptedAgain: twice.
std::optional<int> runWithoutWindow(const CommandRequest& request, Console& console,
                                    std::function<bool()> interrupted = {},
                                    std::function<bool()> interruptedAgain = {});

} // namespace dravik
