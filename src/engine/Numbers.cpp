#include "engine/Numbers.h"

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

} // namespace dravik
