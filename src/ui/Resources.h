#pragma once
// The pictures compiled into the program (assets/dravik.qrc): ":/barrel_open.png",
// ":/barrel_closed.png", ":/robot.png", ":/warning.png", ":/background.png", ":/dravik.png".

namespace dravik {

// Registers the compiled-in pictures.  They live in a static library, whose resources are only
// linked in when something calls this; forms call it in their constructor.  Safe to call often.
void initDravikResources();

} // namespace dravik
