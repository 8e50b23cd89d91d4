#pragma once
// Playing a WAV file synchronously.  The core only decides what to play; the UI installs the
// player (Qt Multimedia).  Without a player, a device or a sound server nothing is heard.
#include <QString>

#include <functional>

namespace dravik {

struct SoundPlayer {
    // Plays the file and returns when it has ended, handling no user input meanwhile.
    std::function<void(const QString& path)> play;
    // Number of audio outputs (the wave output devices).
    std::function<int()> outputCount;
};

SoundPlayer& soundPlayer();
void setSoundPlayer(SoundPlayer player);

// The program folder's file of that name, matched without regard to case, when it is a normal
// file (regular, not hidden); empty otherwise.
QString findProgramFile(const QString& folder, const QString& name);

} // namespace dravik
