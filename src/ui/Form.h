#pragma once
// The Form module: window motion effects and sounds, and CenterForm of the WINDOWS module.
// Effects run to their end, letting pending window events run after every frame.
#include "platform/Window.h"

#include <QString>

namespace dravik {

// Plays AppFolder + name when a normal file of that name (any case) is there; returns when the
// sound has ended, then lets pending events run.  The flags are kept for the callers' sake (0).
void PlaySound(const QString& fileName, int flags = 0);

void UnrollForm(TwipsWindow& window, const QString& direction);   // "DOWN" or "RIGHT"
void SlideFormIn(TwipsWindow& window, const QString& direction);  // "UP", "DOWN", "LEFT", "RIGHT"
void SlideFormOut(TwipsWindow& window, const QString& direction); // "UP", "DOWN", "LEFT", "RIGHT"
void CenterForm(TwipsWindow& window);

} // namespace dravik
