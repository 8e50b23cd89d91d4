/*
 * Turns counts, byte sizes, durations and progress into display text in the language of
 * textLocale(). The formatters build on each other: progressLine() joins a percentage with
 * byteSize(), GroupedNumber() and rateText(), and rateText() takes its pace from byteSize() and
 * its time left from clockTime(). Nothing is kept between calls.
 */
#include "core/Numbers.h"

#include "platform/Language.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace dravik {

namespace {

// The translation context of the texts below.
class NumbersText {
    Q_DECLARE_TR_FUNCTIONS(Numbers)
};

// The English grouping: "," every three digits, whatever the locale.
QString groupedWithCommas(qint64 value)
{
    // Work on the magnitude as unsigned so the most negative value has a magnitude too.
    quint64 magnitude = value < 0 ? quint64(0) - static_cast<quint64>(value) : static_cast<quint64>(value);
    // Filled from the end, since the digits come out lowest first. The longest result has 19
    // digits, 6 commas and a sign, 26 characters in all.
    char buffer[32];
    int pos = sizeof buffer;
    int digits = 0;
    // The body runs once even for 0, which gives "0". For 1234 it writes 4, 3 and 2, then a comma
    // before the 1.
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

} // namespace

QString decimalText(double value, int decimals)
{
    QLocale locale = textLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString GroupedNumber(qint64 value)
{
    const QLocale locale = textLocale();
    if (locale.language() == QLocale::C)
        return groupedWithCommas(value);
    return locale.toString(value);
}

QString byteSize(qint64 bytes)
{
    static const char* const units[] = {QT_TRANSLATE_NOOP("Numbers", "%1 KiB"), QT_TRANSLATE_NOOP("Numbers", "%1 MiB"),
                                        QT_TRANSLATE_NOOP("Numbers", "%1 GiB"), QT_TRANSLATE_NOOP("Numbers", "%1 TiB"),
                                        QT_TRANSLATE_NOOP("Numbers", "%1 PiB"), QT_TRANSLATE_NOOP("Numbers", "%1 EiB")};
    // Negative values end here too, so unit is at least 0 when it indexes the names below.
    if (bytes < 1024)
        return NumbersText::tr("%1 B").arg(QString::number(bytes));
    double value = static_cast<double>(bytes);
    int unit = -1;
    // 1536 becomes 1.5 with unit 0, KiB; stopping at 5 keeps the index within the table.
    while (value >= 1024.0 && unit < 5) {
        value /= 1024.0;
        ++unit;
    }
    // 1023.96 KiB would round to "1024.0 KiB": show it as the next unit.
    if (std::round(value * 10.0) >= 10240.0 && unit < 5) {
        value /= 1024.0;
        ++unit;
    }
    return NumbersText::tr(units[unit]).arg(decimalText(value, 1));
}

QString clockTime(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    // 3723 seconds give h 1, m 2 and s 3, shown as "1:02:03"; minutes are padded only behind an
    // hour.
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    const QString mmss = QStringLiteral("%1:%2")
                             .arg(h > 0 ? QString::number(m).rightJustified(2, QLatin1Char('0')) : QString::number(m))
                             .arg(s, 2, 10, QLatin1Char('0'));
    return h > 0 ? QString::number(h) + QLatin1Char(':') + mmss : mmss;
}

QString progressLine(qint64 bytesDone, qint64 bytesTotal, qint64 filesDone, qint64 filesTotal, double seconds)
{
    // Division rounds down, so 999 of 1000 bytes is still 99. With no bytes to write the files
    // decide, and with neither the work counts as complete.
    const qint64 percent = bytesTotal > 0
                               ? std::min<qint64>(100, bytesDone * 100 / bytesTotal)
                               : (filesTotal > 0 ? std::min<qint64>(100, filesDone * 100 / filesTotal) : 100);
    //: The progress line's start: the percentage done (right-justified in three places), two
    //: blanks, then the bytes written of all to write.
    QString line = NumbersText::tr("%1%  %2 of %3")
                       .arg(QString::number(percent).rightJustified(3), byteSize(bytesDone), byteSize(bytesTotal));
    if (filesTotal >= 0)
        line += QStringLiteral(", ") + NumbersText::tr("%1 of %2 file(s)", nullptr, countForm(filesTotal))
                                           .arg(GroupedNumber(filesDone), GroupedNumber(filesTotal));
    const QString rate = rateText(bytesDone, bytesTotal, seconds);
    if (!rate.isEmpty())
        line += QStringLiteral(", ") + rate;
    return line;
}

QString rateText(qint64 bytesDone, qint64 bytesTotal, double seconds)
{
    // This also keeps a zero time out of the division.
    if (seconds < 0.1)
        return QString();
    const double rate = static_cast<double>(bytesDone) / seconds;
    const QString pace = byteSize(static_cast<qint64>(rate));
    // 300 of 1000 bytes after 2 seconds is a rate of 150; 700 / 150 = 4.67 rounds up to 5, giving
    // "150 B/s, 0:05 left". Rounding up avoids "0:00" while bytes remain.
    if (rate > 0 && bytesDone < bytesTotal)
        //: The pace and the time left: "85.3 MiB/s, 0:21 left".
        return NumbersText::tr("%1/s, %2 left")
            .arg(pace, clockTime(static_cast<qint64>(std::ceil(static_cast<double>(bytesTotal - bytesDone) / rate))));
    //: The pace alone: "85.3 MiB/s".
    return NumbersText::tr("%1/s").arg(pace);
}

} // namespace dravik
