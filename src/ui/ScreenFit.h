#pragma once
// Keeping a window on the screen it opens on, whatever the screen's size and scale: a window that
// does not fit goes to the top-left corner of the free area and, where it can be made smaller,
// is shrunk to fit; a window that fits but stands partly off is moved in.
#include <QRect>
#include <QSize>

class QWidget;

namespace dravik {

// The outer rectangle (frame included) that a window of outer rectangle `outer` gets on the free
// area `available`.  `minimum` and `maximum` bound its outer size (equal for a fixed size).
QRect fittedOuterRect(const QRect& outer, const QRect& available, const QSize& minimum, const QSize& maximum);

// A window whose contents scroll (the Quick Start) may be shrunk below its fixed size; it says so
// with this property on the window.
inline constexpr const char* ShrinksWithScrolling = "_dravik_shrinks_with_scrolling";

// A window whose place the user chose (the main window, restored from its saved placement) keeps
// it, partly off the screen too, while its title bar can still be grabbed; it says so with this
// property on the window.
inline constexpr const char* KeepsReachablePlace = "_dravik_keeps_reachable_place";

// True when the pointer can take the outer rectangle's title bar (`titleBar` high): two of its
// rows at least lie on the free area, and at least `grip` of it across (all of it, when narrower).
bool titleBarReachable(const QRect& outer, const QRect& available, int grip, int titleBar);

// Applies fittedOuterRect to a top-level window, by the frame the window manager draws around it.
void fitToScreen(QWidget* window);

// Every window of the program is fitted when it is shown.  Installed once for the application;
// safe to call often (the forms call it in their constructor).
void fitWindowsWhenShown();

} // namespace dravik
