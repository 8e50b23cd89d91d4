#include "app/QtSound.h"

#include "platform/Log.h"
#include "platform/Sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>

namespace dravik {

namespace {

// Our sounds are a few kilobytes; anything far larger is not one of them.
constexpr qint64 MaxWavBytes = 32 * 1024 * 1024;
// Time allowed beyond the sound's own length before the wait gives up.
constexpr int MarginMs = 1000;

quint16 le16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 le32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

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
            out.durationMs = usable * 1000 / (qint64(frameBytes) * format.sampleRate());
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

void playWavSync(const QString& path)
{
    if (!QCoreApplication::instance())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    WavSound sound = readWavFile(path);
    if (!sound.valid() || !device.isFormatSupported(sound.format))
        return;

    QBuffer buffer(&sound.samples);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(device, sound.format);
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            loop.quit();
    });
    // However the device behaves, the wait ends: the sound's length plus a margin.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(static_cast<int>(std::min<qint64>(sound.durationMs, 60000)) + MarginMs);

    sink.start(&buffer);
    if (sink.error() != QAudio::NoError || sink.state() == QAudio::StoppedState)
        return;
    // Paints and timers go on; clicks and keys wait until the sound has ended.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    sink.stop();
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
