#pragma once
// A top-level window whose title is meant to be empty.  Qt never gives the window system an
// empty title: it puts the program's name there instead.
class QWidget;

namespace dravik {

// Makes the title the window system shows for this window empty (on X11, its WM_NAME and
// _NET_WM_NAME); elsewhere nothing changes.  Creates the native window if need be; call it
// before the window is shown, after its title was last set.
void showWithEmptyTitle(QWidget* window);

} // namespace dravik
