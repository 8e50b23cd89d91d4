#pragma once
// The Form module: window motion effects and sounds, and CenterForm of the WINDOWS module.
// Effects run to their end, letting pending window events run after every frame.
#include "platform/Window.h"

#include <QString>

namespace dravik {

// The way the moving edge, or the whole window, travels.
enum class Direction { Up, Down, Left, Right };

// Plays AppFolder + name when a normal file of that name (any case) is there; returns when the
// sound has ended, then lets pending events run.
void PlaySound(const QString& fileName);

// Down grows the height from 0, Right the width; any other direction only clicks.
void UnrollForm(TwipsWindow& window, Direction direction);
// Enters from beyond the edge opposite to the direction and stops at its place.
void SlideFormIn(TwipsWindow& window, Direction direction);
// Leaves the screen in the direction, then hides and gets its old place back.
void SlideFormOut(TwipsWindow& window, Direction direction);
void CenterForm(TwipsWindow& window);

} // namespace dravik
