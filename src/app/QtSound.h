#pragma once
// The sound player of the running program: WAV files through Qt Multimedia.

#include "platform/Services.h"
#include <QAudioFormat>
#include <QByteArray>

#include <QString>
#include <QtGlobal>

namespace dravik {

// A PCM WAV file's format and samples; valid() is false for anything else.
struct WavSound {
    QAudioFormat format;
    QByteArray samples;
    qint64 durationMs = 0;
    qint64 durationUs = 0;
    bool valid() const { return format.isValid() && !samples.isEmpty(); }
};
WavSound readWavFile(const QString& path);
WavSound parseWav(const QByteArray& bytes);

// When the wait for a sound handed to the audio output is over: once the output has played the
// sound's length and that much time has passed since it was started, or at the latest at the
// bound, however the device behaves.
struct SoundWait {
    qint64 lengthUs = 0;
    qint64 boundUs = 0;
    bool over(qint64 playedUs, qint64 elapsedUs) const
    {
        return (playedUs >= lengthUs && elapsedUs >= lengthUs) || elapsedUs >= boundUs;
    }
};
SoundWait soundWait(const WavSound& sound);

// Plays the file on the default audio output and returns when its last sample has been played
// (at the latest its length plus a margin later); paints and timers go on meanwhile, clicks and
// keys wait for the end.  No device, no sound server or a file that is not a readable PCM WAV:
// returns at once.
void playWavSync(const QString& path);
int audioOutputCount();

// The two functions above as the program's SoundPlayer.
SoundPlayer qtSoundPlayer();

// Whether a message is the sound system speaking of itself (Qt Multimedia's audio back ends: no
// sound server, a device that went away).
bool isSoundSystemMessage(const QMessageLogContext& context, const QString& message);
// From now on such messages go to the sound log category at debug level instead of standard
// error: a desktop without a sound server is silent, not noisy.  Other messages go on as before.
void keepSoundSystemMessagesInTheSoundLog();

} // namespace dravik
