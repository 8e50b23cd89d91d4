#pragma once
// Counts, sizes, durations and the pace, as the windows, the messages and the terminal show them.
#include <QString>
#include <QtGlobal>

namespace dravik {

// A whole number with thousands grouped: by "," in English ("1,234,567", "0", "-1,234"), fixed
// rather than taken from the user's locale; in a translation as its language groups them
// ("1.234.567" in German), from textLocale().
QString GroupedNumber(qint64 value);

// The count a counted text's form is chosen by (tr's n): the count, held within an int.  The
// count itself is written by GroupedNumber: tr("%1 file(s)", nullptr, countForm(n)).arg(GroupedNumber(n)).
inline int countForm(qint64 n)
{
    return static_cast<int>(qBound(qint64(-0x7fffffff), n, qint64(0x7fffffff)));
}

// A byte count for a person: "0 B", "1023 B", "1.0 KiB", "12.3 MiB", "1.0 GiB"; in a translation
// with its unit names and its decimal separator ("1,5 Kio" in French).
QString byteSize(qint64 bytes);
// A number with DECIMALS decimals, never grouped, with the decimal separator of the texts'
// language: "3.2" in English, "3,2" in German.
QString decimalText(double value, int decimals = 1);
// A duration as "0:07", "12:34" or "1:02:03".
QString clockTime(qint64 seconds);
// The progress line: "42%  1.2 GiB of 2.9 GiB, 120 of 5,000 files, 85.3 MiB/s, 0:21 left".  The
// rate and the time left appear once a tenth of a second has passed; a negative filesTotal leaves
// the files out.  Translated, with the language's decimal separator.
QString progressLine(qint64 bytesDone, qint64 bytesTotal, qint64 filesDone, qint64 filesTotal, double seconds);
// Its pace and time left alone: "85.3 MiB/s, 0:21 left"; empty before a tenth of a second.
QString rateText(qint64 bytesDone, qint64 bytesTotal, double seconds);
// A window shows no pace for a run shorter than this (it would be over before anyone read it),
// and then changes it once a second.
inline constexpr double PaceAfterSeconds = 3;

} // namespace dravik
