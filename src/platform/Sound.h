#pragma once
// Playing a WAV file synchronously.  The core only decides what to play; the program puts the
// player (Qt Multimedia) into the services object.  Without a player, a device or a sound server nothing is heard.
#include "platform/Services.h"

#include <QString>

#include <functional>

namespace dravik {

// The program folder's file of that name, matched without regard to case, when it is a normal
// file (regular, not hidden); empty otherwise.
QString findProgramFile(const QString& folder, const QString& name);

} // namespace dravik
