#pragma once
// The frame the window manager draws around a top-level window (title bar and borders), in Qt's
// pixels (the screen's pixels divided by the scale).
#include <QMargins>

class QWidget;

namespace dravik {

// On X11 the window manager's own word (_NET_FRAME_EXTENTS), asked for before the window is first
// mapped so that a window can be placed by its outer rectangle from the start; elsewhere what Qt
// reports.  Zero while nothing is known.
QMargins windowFrame(QWidget* window);

} // namespace dravik
