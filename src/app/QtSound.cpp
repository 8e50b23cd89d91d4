#include "app/QtSound.h"

#include "platform/Log.h"
#include "platform/Sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace dravik {

namespace {

// Our sounds are a few kilobytes; anything far larger is not one of them.
constexpr qint64 MaxWavBytes = 32 * 1024 * 1024;
// Time allowed beyond the sound's own length before the wait gives up: a sound server under load
// may start a stream late, one that never plays must not hold the window.
constexpr qint64 MarginUs = 1000 * 1000;
// A longer file waits no longer than this (plus the margin) for its end.
constexpr qint64 LongestWaitUs = 60 * 1000 * 1000;
// Silence handed over with the sound, beyond its last sample.
constexpr qint64 TrailingSilenceUs = 100 * 1000;
// How often the wait asks the output how far it has played.
constexpr int PollMs = 5;

quint16 le16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 le32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

// The samples, then silence for as long as the output reads.  The output never runs dry, so the
// sound server plays the last samples out instead of holding them until its prebuffer fills
// (a short click would not be heard at all), and stopping the output drops only silence.
class SoundSource : public QIODevice {
public:
    explicit SoundSource(const WavSound& sound)
        : m_samples(sound.samples), m_silence(sound.format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0))
    {}
    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override
    {
        return std::max<qint64>(m_samples.size() - m_pos, 0) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 fromSamples = std::clamp<qint64>(m_samples.size() - m_pos, 0, maxSize);
        if (fromSamples > 0)
            std::memcpy(data, m_samples.constData() + m_pos, static_cast<size_t>(fromSamples));
        std::memset(data + fromSamples, m_silence, static_cast<size_t>(maxSize - fromSamples));
        m_pos += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray& m_samples;
    const char m_silence;
    qint64 m_pos = 0;
};

} // namespace

WavSound parseWav(const QByteArray& bytes)
{
    WavSound out;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return out;
    QAudioFormat format;
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const qint64 size = le32(bytes.constData() + pos + 4);
        const qsizetype body = pos + 8;
        const qint64 available = std::min<qint64>(size, bytes.size() - body);
        if (id == "fmt " && available >= 16) {
            const char* f = bytes.constData() + body;
            quint16 tag = le16(f);
            const int channels = le16(f + 2);
            const int rate = static_cast<int>(le32(f + 4));
            const int bits = le16(f + 14);
            if (tag == 0xFFFE && available >= 26) // WAVE_FORMAT_EXTENSIBLE: the real tag leads the GUID
                tag = le16(f + 24);
            QAudioFormat::SampleFormat sf = QAudioFormat::Unknown;
            if (tag == 1 && bits == 8)
                sf = QAudioFormat::UInt8;
            else if (tag == 1 && bits == 16)
                sf = QAudioFormat::Int16;
            else if (tag == 1 && bits == 32)
                sf = QAudioFormat::Int32;
            else if (tag == 3 && bits == 32)
                sf = QAudioFormat::Float;
            if (sf == QAudioFormat::Unknown || channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
                return out;
            format.setSampleFormat(sf);
            format.setChannelCount(channels);
            format.setSampleRate(rate);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            const int frameBytes = format.bytesPerFrame();
            const qint64 usable = available - available % frameBytes;
            if (usable <= 0)
                return out;
            out.format = format;
            out.samples = bytes.mid(body, usable);
            const qint64 frames = usable / frameBytes;
            out.durationMs = frames * 1000 / format.sampleRate();
            out.durationUs = frames * 1000000 / format.sampleRate();
            return out;
        }
        pos = body + size + (size & 1); // chunks are padded to even lengths
        if (size < 0 || pos < body)
            break;
    }
    return out;
}

WavSound readWavFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxWavBytes)
        return {};
    return parseWav(file.read(MaxWavBytes));
}

int audioOutputCount()
{
    if (!QCoreApplication::instance())
        return 0;
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

SoundWait soundWait(const WavSound& sound)
{
    const qint64 length = std::max<qint64>(sound.durationUs, 0);
    return SoundWait{length, std::min(length, LongestWaitUs) + MarginUs};
}

void playWavSync(const QString& path)
{
    if (!QCoreApplication::instance())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    const WavSound sound = readWavFile(path);
    if (!sound.valid() || !device.isFormatSupported(sound.format))
        return;
    const QString name = QFileInfo(path).fileName();

    SoundSource source(sound);
    source.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QAudioSink sink(device, sound.format);
    // Room for the whole sound and some silence after it: the sound server holds every sample
    // from the start, so a window thread that is late to feed it cannot leave a gap or cut it.
    sink.setBufferSize(sound.samples.size() + sound.format.bytesForDuration(TrailingSilenceUs));
    const SoundWait wait = soundWait(sound);
    QElapsedTimer clock;
    QEventLoop loop;
    // The output goes idle when it has handed its data over, long before it is heard; only the
    // played time tells the end.  A device that goes away ends the wait at once.
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (sink.state() == QAudio::StoppedState || wait.over(sink.processedUSecs(), clock.nsecsElapsed() / 1000))
            loop.quit();
    });

    clock.start();
    sink.start(&source);
    if (sink.error() != QAudio::NoError || sink.state() == QAudio::StoppedState) {
        qCWarning(lcSound).noquote() << "the audio output did not start for" << name << "error" << sink.error();
        return;
    }
    qCDebug(lcSound).nospace().noquote() << "playing " << name << ", " << wait.lengthUs / 1000 << " ms";
    poll.start(PollMs);
    // The window stays responsive while the caller waits, as it does through the effects' pauses.
    loop.exec();
    const qint64 playedUs = sink.processedUSecs();
    const qint64 elapsedUs = clock.nsecsElapsed() / 1000;
    const QAudio::Error error = sink.error();
    sink.stop();
    if (playedUs < wait.lengthUs)
        qCWarning(lcSound).nospace().noquote()
            << "the audio output stopped " << name << " after " << playedUs / 1000 << " of " << wait.lengthUs / 1000
            << " ms (" << elapsedUs / 1000 << " ms waited, error " << error << ")";
    else
        qCDebug(lcSound).nospace().noquote()
            << "played " << name << " to its end: " << playedUs / 1000 << " ms in " << elapsedUs / 1000 << " ms";
}

SoundPlayer qtSoundPlayer()
{
    return SoundPlayer{playWavSync, audioOutputCount};
}

bool isSoundSystemMessage(const QMessageLogContext& context, const QString& message)
{
    const QLatin1String category(context.category ? context.category : "default");
    if (category.startsWith(QLatin1String("qt.multimedia")))
        return true;
    if (category != QLatin1String("default"))
        return false;
    // Qt Multimedia's audio back ends write their own trouble without a category.
    for (const char* prefix :
         {"PulseAudioService:", "QPulseAudio", "QAudioSink", "QAudioOutput", "QAudioDevice", "QAlsa", "ALSA:"})
        if (message.startsWith(QLatin1String(prefix)))
            return true;
    return message.contains(QLatin1String("pa_context")) || message.contains(QLatin1String("pa_stream"));
}

namespace {

QtMessageHandler previousHandler = nullptr;

void soundAwareHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && isSoundSystemMessage(context, message)) {
        // Handed on as a debug line of the sound category (a message cannot be logged anew
        // from inside the handler: Qt would print it raw).
        if (lcSound().isDebugEnabled() && previousHandler) {
            const QMessageLogContext sound(context.file, context.line, context.function, lcSound().categoryName());
            previousHandler(QtDebugMsg, sound, QStringLiteral("sound system: ") + message);
        }
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
    else
        qt_message_output(type, context, message);
}

} // namespace

void keepSoundSystemMessagesInTheSoundLog()
{
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(soundAwareHandler);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace dravik
