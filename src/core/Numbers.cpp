#include "core/Numbers.h"

#include <cmath>

namespace dravik {

QString GroupedNumber(qint64 value)
{
    // Work on the magnitude as unsigned so the most negative value has a magnitude too.
    quint64 magnitude = value < 0 ? quint64(0) - static_cast<quint64>(value) : static_cast<quint64>(value);
    char buffer[32];
    int pos = sizeof buffer;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0)
            buffer[--pos] = ',';
        buffer[--pos] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (value < 0)
        buffer[--pos] = '-';
    return QString::fromLatin1(buffer + pos, static_cast<qsizetype>(sizeof buffer) - pos);
}

QString countText(qint64 n, const char* one, const char* many)
{
    return GroupedNumber(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

QString byteSize(qint64 bytes)
{
    static const char* const units[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" B");
    double value = static_cast<double>(bytes);
    int unit = -1;
    while (value >= 1024.0 && unit < 5) {
        value /= 1024.0;
        ++unit;
    }
    // 1023.96 KiB would round to "1024.0 KiB": show it as the next unit.
    if (std::round(value * 10.0) >= 10240.0 && unit < 5) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

QString clockTime(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    const QString mmss = QStringLiteral("%1:%2")
                             .arg(h > 0 ? QString::number(m).rightJustified(2, QLatin1Char('0')) : QString::number(m))
                             .arg(s, 2, 10, QLatin1Char('0'));
    return h > 0 ? QString::number(h) + QLatin1Char(':') + mmss : mmss;
}

QString progressLine(qint64 bytesDone, qint64 bytesTotal, qint64 filesDone, qint64 filesTotal, double seconds)
{
    const qint64 percent = bytesTotal > 0
                               ? std::min<qint64>(100, bytesDone * 100 / bytesTotal)
                               : (filesTotal > 0 ? std::min<qint64>(100, filesDone * 100 / filesTotal) : 100);
    QString line = QString::number(percent).rightJustified(3) + QStringLiteral("%  ") + byteSize(bytesDone) +
                   QStringLiteral(" of ") + byteSize(bytesTotal);
    if (filesTotal >= 0)
        line += QStringLiteral(", ") + GroupedNumber(filesDone) + QStringLiteral(" of ") +
                countText(filesTotal, "file", "files");
    const QString rate = rateText(bytesDone, bytesTotal, seconds);
    if (!rate.isEmpty())
        line += QStringLiteral(", ") + rate;
    return line;
}

QString rateText(qint64 bytesDone, qint64 bytesTotal, double seconds)
{
    if (seconds < 0.1)
        return QString();
    const double rate = static_cast<double>(bytesDone) / seconds;
    QString text = byteSize(static_cast<qint64>(rate)) + QStringLiteral("/s");
    if (rate > 0 && bytesDone < bytesTotal)
        text += QStringLiteral(", ") +
                clockTime(static_cast<qint64>(std::ceil(static_cast<double>(bytesTotal - bytesDone) / rate))) +
                QStringLiteral(" left");
    return text;
}

} // namespace dravik
