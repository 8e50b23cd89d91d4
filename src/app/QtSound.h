#pragma once
// The sound player of the running program: WAV files through Qt Multimedia.

#include "platform/Services.h"
#include <QAudioFormat>
#include <QByteArray>

#include <QString>

namespace dravik {

// A PCM WAV file's format and samples; valid() is false for anything else.
struct WavSound {
    QAudioFormat format;
    QByteArray samples;
    qint64 durationMs = 0;
    bool valid() const { return format.isValid() && !samples.isEmpty(); }
};
WavSound readWavFile(const QString& path);
WavSound parseWav(const QByteArray& bytes);

// Plays the file on the default audio output and returns when it has ended (at the latest its
// length plus a margin later), running no user input meanwhile.  No device, no sound server or
// a file that is not a readable PCM WAV: returns at once.
void playWavSync(const QString& path);
int audioOutputCount();

// The two functions above as the program's SoundPlayer.
SoundPlayer qtSoundPlayer();

} // namespace dravik
