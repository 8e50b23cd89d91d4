/*
 * Turns the files of one folder into sorted list lines of date and time, size, name and attribute
 * tag. The read, reread and fromNames functions feed names and statuses to a FileListingBuilder,
 * which packs them into compact rows over one shared name buffer and sorts them once in finish.
 * The resulting listing is handed out as const and makes its texts when asked. The writers
 * putDateTime and putSize serve the texts, and putSize the date-order sort too, so that what is
 * shown and what is compared agree. At the end, listColumns places the columns from font widths
 * and widestRows estimates the longest lines.
 */
#include "browser/FileList.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <numeric>
#include <queue>
#include <vector>

namespace dravik {

namespace {

// Writes v with at least `width` digits (leading zeros) at p; returns the end.
char* putDigits(char* p, long long v, int width)
{
    // Holds the digits in reverse; a 64-bit value has at most 20, so 24 is enough as long as width
    // is no more than 24.
    char tmp[24];
    int n = 0;
    const bool negative = v < 0;
    // Negating in unsigned arithmetic keeps the smallest long long well defined, where a plain -v
    // would overflow.
    unsigned long long u = negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
        tmp[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    while (n < width)
        tmp[n++] = '0';
    // The sign comes on top of the width: -5 with width 4 gives "-0005".
    if (negative)
        *p++ = '-';
    while (n > 0)
        *p++ = tmp[--n];
    return p;
}

// "mm/dd/yyyy  hh:mm AM" at p, unpadded; returns its length.
qsizetype putDateTime(char* buf, const LocalMinute& m)
{
    char* p = putDigits(buf, m.month, 2);
    *p++ = '/';
    p = putDigits(p, m.day, 2);
    *p++ = '/';
    p = putDigits(p, m.year, 4);
    *p++ = ' ';
    *p++ = ' ';
    // Twelve-hour clock: hour 0 gives 12 AM, hour 12 gives 12 PM and hour 13 gives 01 PM.
    p = putDigits(p, m.hour % 12 == 0 ? 12 : m.hour % 12, 2);
    *p++ = ':';
    p = putDigits(p, m.minute, 2);
    *p++ = ' ';
    *p++ = m.hour < 12 ? 'A' : 'P';
    *p++ = 'M';
    return p - buf;
}

// The size text at p; returns its end.
char* putSize(char* p, qint64 length)
{
    // Division drops the remainder, and the limits keep at least two digits before MB: 999999
    // stays "999999", 1000000 gives "1000K", 9999999 gives "9999K" and 10000000 gives "10MB".
    if (length > 9999999) {
        p = putDigits(p, length / 1000000, 1);
        *p++ = 'M';
        *p++ = 'B';
    } else if (length > 999999) {
        p = putDigits(p, length / 1000, 1);
        *p++ = 'K';
    } else {
        p = putDigits(p, length, 1);
    }
    return p;
}

// The caller passes r, h and s ending in ", ", and open with the leading blanks and the bracket.
QString tag(int attributes, const QString& r, const QString& h, const QString& s, const char* open)
{
    QString t;
    if (attributes & AttrReadOnly)
        t += r;
    if (attributes & AttrHidden)
        t += h;
    if (attributes & AttrSystem)
        t += s;
    // The trailing separator doubles as the sign that something was added. Read-only and system
    // letters give "R, S, ", which loses its last two characters and becomes "    [R, S]".
    if (!t.endsWith(QLatin1String(", ")))
        return QString();
    t.chop(2);
    return QLatin1String(open) + t + QLatin1Char(']');
}

} // namespace

QString finishDateTimeText(QString text)
{
    // An empty text becomes the 12 characters of " 12:00:00 AM" and then gets 13 blanks below.
    if (text.trimmed().size() < 15)
        text += QLatin1String(" 12:00:00 AM");
    // A text already at 25 or more is left whole, not cut, so callers cannot count on exactly 25.
    if (text.size() < 25)
        text.append(QString(25 - text.size(), QLatin1Char(' ')));
    return text;
}

QString dateTimeText(const QDateTime& modified)
{
    return dateTimeText(localMinuteOf(modified));
}

QString dateTimeText(const LocalMinute& modified)
{
    if (!modified.known())
        return finishDateTimeText(QString());
    // The longest year a qint32 can hold takes 11 characters with its sign, making 27 in all, so
    // the buffer has room to spare.
    char buf[48];
    const qsizetype n = putDateTime(buf, modified);
    // A four-digit year gives 20 characters, so five blanks follow. The text starts with a digit
    // or a sign and ends in M, so trimming would not shorten it and the result equals that of
    // finishDateTimeText.
    if (n >= 15 && n < 25) { // the usual case: no 12:00:00 AM, blanks up to 25
        std::fill(buf + n, buf + 25, ' ');
        return QString::fromLatin1(buf, 25);
    }
    return finishDateTimeText(QString::fromLatin1(buf, n));
}

LocalMinute localMinuteOf(const QDateTime& modified)
{
    // The default value has month 0, which is what known() tests for.
    if (!modified.isValid())
        return {};
    const QDate d = modified.date();
    const QTime t = modified.time();
    return {d.year(), quint8(d.month()), quint8(d.day()), quint8(t.hour()), quint8(t.minute())};
}

QString dateSortText(const QDateTime& modified)
{
    if (!modified.isValid())
        return QStringLiteral("00000000000000");
    const QDate d = modified.date();
    const QTime t = modified.time();
    char buf[40];
    // Fixed widths with the largest unit first make text order the same as time order for years of
    // up to four digits.
    char* p = putDigits(buf, d.year(), 4);
    p = putDigits(p, d.month(), 2);
    p = putDigits(p, d.day(), 2);
    p = putDigits(p, t.hour(), 2);
    p = putDigits(p, t.minute(), 2);
    *p++ = '0'; // the date-time text shows no seconds
    *p++ = '0';
    return QString::fromLatin1(buf, p - buf);
}

QString sizeText(qint64 length)
{
    char buf[32];
    return QString::fromLatin1(buf, putSize(buf, length) - buf);
}

QString attributeTagLetters(int attributes)
{
    return tag(attributes, QStringLiteral("R, "), QStringLiteral("H, "), QStringLiteral("S, "), "    [");
}

QString attributeTagWords(int attributes)
{
    //: The attributes' names in the file list's tag when it is sorted by date: "[ReadOnly, Hidden]".
    return tag(attributes, QCoreApplication::translate("FileList", "ReadOnly") + QStringLiteral(", "),
               QCoreApplication::translate("FileList", "Hidden") + QStringLiteral(", "),
               QCoreApplication::translate("FileList", "System") + QStringLiteral(", "), "  [");
}

QString displayLine(const QString& dateText, const QString& size, const QString& name, const QString& tag)
{
    QString line;
    line.reserve(dateText.size() + size.size() + name.size() + tag.size() + 2);
    line.append(dateText).append(QLatin1Char('\t')).append(size).append(QLatin1Char('\t')).append(name).append(tag);
    return line;
}

QString sortKey(const QString& datePart, const QString& size, const QString& name)
{
    QString key;
    key.reserve(datePart.size() + size.size() + name.size() + 2);
    // Character 6 sorts below the digits and letters, so a size text comes before a longer one it
    // begins: "12" before "123", whatever the names are.
    key.append(datePart).append(QChar(6)).append(size).append(QChar(6)).append(name);
    return key;
}

bool sortKeyLess(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// ------------------------------------------------------------------ the local minute

namespace {

// Marks a day whose offset changes inside it; no real offset comes near this value, so it can
// share the hash with them.
constexpr int MixedDay = std::numeric_limits<int>::min();
// Inside these bounds the system's own conversion is used with the offset kept per day; outside
// them (before 1970, after 2099) each time goes through QDateTime as it is.
constexpr qint64 FastFrom = 0;
constexpr qint64 FastUntil = 4102444800; // 2100-01-01 UTC
constexpr qint64 SecondsPerDay = 86400;

int utcOffsetAt(qint64 seconds)
{
    const time_t t = static_cast<time_t>(seconds);
    struct tm parts {};
    // A time the system cannot convert is treated as UTC.
    if (!::localtime_r(&t, &parts))
        return 0;
    return static_cast<int>(parts.tm_gmtoff);
}

// The civil date and time of a count of seconds from 1970-01-01 00:00 (days to civil after
// Howard Hinnant's algorithm).
LocalMinute civilMinute(qint64 seconds)
{
    qint64 days = seconds / SecondsPerDay;
    qint64 rest = seconds % SecondsPerDay;
    // C++ division rounds toward zero, so a negative count needs its day moved back. With an
    // offset of -18000, second 0 has rest -18000, which becomes 68400 on day -1: 1969-12-31 19:00.
    if (rest < 0) {
        rest += SecondsPerDay;
        --days;
    }
    // Counts days from 0000-03-01. With years starting in March the leap day falls at the end, so
    // month lengths follow one formula.
    const qint64 z = days + 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    // The year within the 400-year era, 0 to 399, with the leap days taken out. For 1970-01-01, z
    // is 719468, era is 4, doe is 135080 and yoe comes to 369.
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0. Continuing 1970-01-01, doy is 306, so mp is 10 and d is 1; m
    // is then 10 - 9 = 1.
    const qint64 mp = (5 * doy + 2) / 153;
    const qint64 d = doy - (153 * mp + 2) / 5 + 1;
    const qint64 m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, hence the added one: 369 + 1600
    // + 1 = 1970.
    const qint64 y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<qint32>(y), quint8(m), quint8(d), quint8(rest / 3600), quint8(rest % 3600 / 60)};
}

} // namespace

// localtime_r need not read the zone setting itself, so it is loaded here before utcOffsetAt is
// first used.
LocalMinuteClock::LocalMinuteClock()
{
    ::tzset(); // the zone as QDateTime reads it now
}

// Finds the offset for the UTC day the time falls in, looking it up on the first use of that day,
// then does the calendar arithmetic on the shifted seconds. It changes the hash, which is why a
// clock belongs to one build.
LocalMinute LocalMinuteClock::operator()(qint64 seconds)
{
    if (seconds < FastFrom || seconds >= FastUntil)
        return localMinuteOf(QDateTime::fromSecsSinceEpoch(seconds));
    const qint64 day = seconds / SecondsPerDay;
    auto it = m_dayOffsets.constFind(day);
    if (it == m_dayOffsets.constEnd()) {
        // The same offset at both ends of the day: no change of offset inside it.
        const int first = utcOffsetAt(day * SecondsPerDay);
        const int last = utcOffsetAt(day * SecondsPerDay + SecondsPerDay - 1);
        it = m_dayOffsets.insert(day, first == last ? first : MixedDay);
    }
    // On a day with a change of offset, the lookup is done for the very second asked about.
    const int offset = *it == MixedDay ? utcOffsetAt(seconds) : *it;
    return civilMinute(seconds + offset);
}

// ------------------------------------------------------------------ the listing

namespace {

// The words are made at each use, in the language now installed; the letters are the same in all.
QString tagText(SortOrder order, int attributes)
{
    // One text for each combination of the low three bits, made on first use and then shared;
    // entry 0 is empty.
    static const std::array<QString, 8> letters = [] {
        std::array<QString, 8> t;
        for (int a = 0; a < 8; ++a)
            t[size_t(a)] = attributeTagLetters(a);
        return t;
    }();
    // A file without attributes takes the empty entry in date order too, which spares it the
    // translations.
    if (order == SortOrder::ByName || (attributes & 7) == 0)
        return letters[size_t(attributes & 7)];
    return attributeTagWords(attributes & 7);
}

struct Bytes {
    const char* data;
    size_t size;
};

// Unsigned bytes, a prefix before what it begins: how QByteArray and a case-sensitive QString
// of ASCII characters compare.
int compareBytes(Bytes a, Bytes b)
{
    const int c = std::memcmp(a.data, b.data, std::min(a.size, b.size));
    if (c != 0)
        return c;
    return a.size < b.size ? -1 : a.size > b.size ? 1 : 0;
}

bool hasUpper(const char* p, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (p[i] >= 'A' && p[i] <= 'Z')
            return true;
    return false;
}

} // namespace

// Gathers rows in the order they arrive and hands out the finished listing. Call add for each
// file, then finish once at the end: the caller then holds the same object as const, so a later
// add would change a listing meant to stay fixed.
class FileListingBuilder {
public:
    FileListingBuilder(const NativePath& folder, SortOrder order, qsizetype expected = 0)
        : m_listing(std::make_shared<FileListing>())
    {
        m_listing->m_folder = folder;
        m_listing->m_order = order;
        if (expected > 0) {
            m_listing->m_rows.reserve(size_t(expected));
            // Room for 24 bytes a name, to save regrowth; longer names still fit, as the vector
            // grows.
            m_listing->m_names.reserve(size_t(expected) * 24);
        }
    }

    void add(const char* name, size_t length, const FileStatus& status)
    {
        FileListing::Row row;
        std::vector<char>& names = m_listing->m_names;
        // An offset is kept, not a pointer, because the buffer may move as names are added.
        row.nameAt = static_cast<quint32>(names.size());
        // The size field has 16 bits, so a longer name is cut to 65535 bytes instead of wrapping
        // round.
        row.nameSize = static_cast<quint16>(std::min<size_t>(length, 0xffff));
        names.insert(names.end(), name, name + row.nameSize);
        // The ending NUL lets nameData hand the name out as a C string; nameSize does not count
        // it.
        names.push_back('\0');
        // One byte of 0x80 or above marks this row and also takes the whole listing off the
        // all-ASCII way of sorting.
        for (size_t i = 0; i < row.nameSize; ++i)
            if (static_cast<unsigned char>(name[i]) >= 0x80) {
                row.ascii = false;
                m_allAscii = false;
                break;
            }
        if (status.exists) {
            row.length = status.length;
            row.inode = status.inode;
            row.modified = m_clock(status.modifiedSeconds);
            // Just the three shown bits are kept, so other flags can turn on neither the legend
            // nor a tag.
            row.attributes = static_cast<quint8>(status.attributes & UnreadableAttributes);
        } else {
            // Gone since the folder was read: no length, an unknown time, and special.
            row.attributes = UnreadableAttributes;
        }
        m_listing->m_rows.push_back(row);
    }

    void setUnreadable() { m_listing->m_readable = false; }

    std::shared_ptr<const FileListing> finish(bool complete)
    {
        FileListing& l = *m_listing;
        // An abandoned build gives up the rows gathered so far, so a caller sees size 0 and
        // complete() false, not a partial list.
        if (!complete) {
            l.m_complete = false;
            l.m_rows.clear();
            l.m_names.clear();
            return m_listing;
        }
        sortRows();
        if (l.m_order == SortOrder::ByName)
            l.m_legend = std::any_of(l.m_rows.begin(), l.m_rows.end(), [](const auto& r) { return r.attributes; });
        for (const FileListing::Row& r : l.m_rows)
            l.m_largest = std::max(l.m_largest, r.length);
        l.m_rows.shrink_to_fit();
        l.m_names.shrink_to_fit();
        return m_listing;
    }

private:
    Bytes nameOf(const FileListing::Row& r) const { return {m_listing->m_names.data() + r.nameAt, r.nameSize}; }

    // Sorts row numbers, not rows, so the tables prepared here can be indexed by a row's old
    // position. The rows themselves must stay in place until the sort is over.
    void sortRows()
    {
        FileListing& l = *m_listing;
        const size_t n = l.m_rows.size();
        std::vector<quint32> order(n);
        std::iota(order.begin(), order.end(), 0u);
        const std::vector<FileListing::Row>& rows = l.m_rows;

        // Names compared without regard to case, as text; equal ones by their bytes.  An ASCII
        // name compares as its lower-case bytes; any other name as its case-folded text.
        std::vector<Bytes> lower(n);
        std::vector<char> lowered;
        std::vector<QString> folded;
        if (m_allAscii) {
            // The space is summed first so that lowered gets its full size at once; growing it
            // later would move the bytes that entries of lower already point to.
            size_t need = 0;
            for (size_t i = 0; i < n; ++i)
                if (hasUpper(nameOf(rows[i]).data, rows[i].nameSize))
                    need += rows[i].nameSize;
            lowered.resize(need);
            size_t at = 0;
            for (size_t i = 0; i < n; ++i) {
                const Bytes b = nameOf(rows[i]);
                if (!hasUpper(b.data, b.size)) {
                    // A name without capitals is used where it lies in the name buffer, with no
                    // copy.
                    lower[i] = b;
                    continue;
                }
                char* out = lowered.data() + at;
                for (size_t k = 0; k < b.size; ++k)
                    out[k] = (b.data[k] >= 'A' && b.data[k] <= 'Z') ? char(b.data[k] + 32) : b.data[k];
                lower[i] = {out, b.size};
                at += b.size;
            }
        } else if (l.m_order == SortOrder::ByName) {
            folded.resize(n);
            // Right only while m_rows is unsorted: i is both the row asked for and the index the
            // sort uses.
            for (size_t i = 0; i < n; ++i)
                folded[i] = l.shownName(int(i)).toCaseFolded();
        }

        if (l.m_order == SortOrder::ByName) {
            if (m_allAscii)
                std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
                    // "B.txt" and "b.txt" are equal in lower case, so the raw bytes decide and
                    // "B.txt" comes first. Without this second step their order could differ
                    // between builds, since std::sort does not keep equal items in place.
                    const int c = compareBytes(lower[a], lower[b]);
                    return c != 0 ? c < 0 : compareBytes(nameOf(rows[a]), nameOf(rows[b])) < 0;
                });
            else
                std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
                    const int c = folded[a].compare(folded[b]);
                    return c != 0 ? c < 0 : compareBytes(nameOf(rows[a]), nameOf(rows[b])) < 0;
                });
        } else {
            // Oldest minute first; within a minute the size texts compare as text (a shorter one
            // before a longer one it begins), then the names without regard to case, then the
            // bytes: the order of the key "date, size text, name" compared without regard to case.
            // Files made together share a minute, so the size texts are made once, not per compare.
            struct SizeKey {
                char text[32];
                quint8 size;
            };
            std::vector<SizeKey> sizes(n);
            for (size_t i = 0; i < n; ++i) {
                SizeKey& k = sizes[i];
                k.size = quint8(putSize(k.text, rows[i].length) - k.text);
                // In lower case a plain byte comparison gives the order without regard to case.
                for (size_t j = 0; j < k.size; ++j)
                    k.text[j] = (k.text[j] >= 'A' && k.text[j] <= 'Z') ? char(k.text[j] + 32) : k.text[j];
            }
            std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
                const FileListing::Row& ra = rows[a];
                const FileListing::Row& rb = rows[b];
                // An unknown time gives 0, so those files come first.
                const qint64 ma = ra.modified.order();
                const qint64 mb = rb.modified.order();
                if (ma != mb)
                    return ma < mb;
                int c;
                if (ra.ascii && rb.ascii) {
                    // Sizes compare as text, not as numbers: within one minute, 1000000 bytes
                    // ("1000k") comes before 500 bytes ("500").
                    c = compareBytes({sizes[a].text, sizes[a].size}, {sizes[b].text, sizes[b].size});
                    if (c == 0)
                        c = m_allAscii ? compareBytes(lower[a], lower[b])
                                       : QLatin1StringView(nameOf(ra).data, qsizetype(ra.nameSize))
                                             .compare(QLatin1StringView(nameOf(rb).data, qsizetype(rb.nameSize)),
                                                      Qt::CaseInsensitive);
                } else {
                    // The tab sorts below the digits, so a shorter size text still comes before a
                    // longer one it begins, as compareBytes has it. Both branches must keep the
                    // same order, because one sort mixes them.
                    const QString ka = sizeText(ra.length) + QLatin1Char('\t') + l.shownName(int(a));
                    const QString kb = sizeText(rb.length) + QLatin1Char('\t') + l.shownName(int(b));
                    c = ka.compare(kb, Qt::CaseInsensitive);
                }
                return c != 0 ? c < 0 : compareBytes(nameOf(ra), nameOf(rb)) < 0;
            });
        }

        // The rows are copied out in sorted order and moved in last, as rows still refers to
        // l.m_rows. The name offsets stay valid because the name buffer is not reordered.
        std::vector<FileListing::Row> sorted;
        sorted.reserve(n);
        for (quint32 i : order)
            sorted.push_back(rows[i]);
        l.m_rows = std::move(sorted);
    }

    std::shared_ptr<FileListing> m_listing;
    LocalMinuteClock m_clock;
    bool m_allAscii = true;
};

NativePath FileListing::name(int row) const
{
    if (row < 0 || row >= size())
        return {};
    const Row& r = m_rows[size_t(row)];
    // This QByteArray constructor copies the bytes, so the name outlives the listing.
    return NativePath(QByteArray(m_names.data() + r.nameAt, r.nameSize));
}

QString FileListing::shownName(int row) const
{
    // There is no range check here; callers pass a row they have checked or counted themselves.
    const Row& r = m_rows[size_t(row)];
    return dravik::shownName(QByteArrayView(m_names.data() + r.nameAt, static_cast<qsizetype>(r.nameSize)));
}

// Builds the date, size and tabs in a stack buffer and appends them in one go, then the name and
// the tag. A row out of range leaves out as it was.
void FileListing::appendText(int row, QString& out) const
{
    if (row < 0 || row >= size())
        return;
    const Row& r = m_rows[size_t(row)];
    char buf[96];
    qsizetype n = 0;
    if (r.modified.known())
        n = putDateTime(buf, r.modified);
    if (r.modified.known() && n >= 15 && n < 25) {
        std::fill(buf + n, buf + 25, ' ');
        n = 25;
    } else {
        // Reached for an unknown time, where n is 0 and the text is empty, and for a date too long
        // to pad. The date part goes straight to out, so the buffer starts again at 0 for the
        // rest.
        const QString finished = finishDateTimeText(QString::fromLatin1(buf, n));
        out.append(finished);
        n = 0;
    }
    buf[n++] = '\t';
    n = putSize(buf + n, r.length) - buf;
    buf[n++] = '\t';
    out.append(QLatin1StringView(buf, n));
    out.append(dravik::shownName(QByteArrayView(m_names.data() + r.nameAt, static_cast<qsizetype>(r.nameSize))));
    out.append(tagText(m_order, r.attributes));
}

QString FileListing::text(int row) const
{
    QString line;
    line.reserve(64);
    appendText(row, line);
    return line;
}

QString FileListing::accessibleText(int row) const
{
    if (row < 0 || row >= size())
        return {};
    const Row& r = m_rows[size_t(row)];
    QString spoken = shownName(row);
    spoken += QLatin1String(", ");
    // The same limits as in putSize, so that the spoken size agrees with the shown one: 12345678
    // is "12 MB" and 1500000 is "1500 KB".
    if (r.length > 9999999)
        spoken += QCoreApplication::translate("FileList", "%1 MB").arg(r.length / 1000000);
    else if (r.length > 999999)
        spoken += QCoreApplication::translate("FileList", "%1 KB").arg(r.length / 1000);
    else {
        const int bytes = static_cast<int>(r.length); // under a million here
        spoken += QCoreApplication::translate("FileList", "%n byte(s)", nullptr, bytes);
    }
    spoken += QLatin1String(", ");
    if (r.modified.known()) {
        char buf[48];
        const qsizetype n = putDateTime(buf, r.modified);
        // One blank between the date and the time: the two of the line are only for the eye.
        spoken += QString::fromLatin1(buf, n).simplified();
    } else {
        spoken += QCoreApplication::translate("FileList", "date unknown");
    }
    if (r.attributes & AttrReadOnly)
        spoken += QLatin1String(", ") + QCoreApplication::translate("FileList", "read-only");
    if (r.attributes & AttrHidden)
        spoken += QLatin1String(", ") + QCoreApplication::translate("FileList", "hidden");
    if (r.attributes & AttrSystem)
        spoken += QLatin1String(", ") + QCoreApplication::translate("FileList", "special");
    return spoken;
}

std::shared_ptr<const FileListing> FileListing::read(const NativePath& folder, SortOrder order,
                                                     const std::atomic<bool>* cancel)
{
    FileListingBuilder builder(folder, order);
    int error = 0;
    const bool ok = forEachFileEntry(
        folder,
        [&](const char* name, size_t length, const FileStatus& status) {
            // Looked at before each file, so a cancelled read stops after at most one more entry.
            // Relaxed order is enough, as the flag carries no other data with it.
            if (cancel && cancel->load(std::memory_order_relaxed))
                return false;
            builder.add(name, length, status);
            return true;
        },
        &error);
    // Must come before the test of ok: a read stopped by the caller has to count as abandoned, not
    // as a folder that cannot be read.
    if (cancel && cancel->load(std::memory_order_relaxed))
        return builder.finish(false);
    if (!ok) {
        // A folder that cannot be read lists nothing.
        FileListingBuilder empty(folder, order);
        // A fresh builder drops entries added before the failure. The result is complete but not
        // readable, which tells it apart from a cancelled one.
        empty.setUnreadable();
        return empty.finish(true);
    }
    return builder.finish(true);
}

std::shared_ptr<const FileListing> FileListing::reread(const FileListing& names, SortOrder order,
                                                       const std::atomic<bool>* cancel)
{
    FileListingBuilder builder(names.folder(), order, names.size());
    qsizetype done = 0;
    statFileNames(
        names.folder(), names.size(), [&](qsizetype i) { return names.nameData(int(i)); },
        [&](qsizetype i, const FileStatus& status) {
            if (cancel && cancel->load(std::memory_order_relaxed))
                return false;
            const Row& r = names.m_rows[size_t(i)];
            // The builder copies the name into its own buffer, so the new listing does not depend
            // on the earlier one.
            builder.add(names.m_names.data() + r.nameAt, r.nameSize, status);
            // Counts the files handled so far, so that the loop below can take up the names that
            // got no status.
            done = i + 1;
            return true;
        });
    // Without this, a cancelled build would be filled up by the loop below and pass for a complete
    // one.
    if (cancel && cancel->load(std::memory_order_relaxed))
        return builder.finish(false);
    for (qsizetype i = done; i < names.size(); ++i) { // the folder could not be opened again
        const Row& r = names.m_rows[size_t(i)];
        builder.add(names.m_names.data() + r.nameAt, r.nameSize, FileStatus{});
    }
    return builder.finish(true);
}

std::shared_ptr<const FileListing> FileListing::fromNames(const NativePath& folder, const QList<NativePath>& names,
                                                          SortOrder order, const FileListStep& step)
{
    FileListingBuilder builder(folder, order, names.size());
    qsizetype done = 0;
    bool stopped = false;
    statFileNames(
        folder, names.size(), [&](qsizetype i) { return names.at(i).constData(); },
        [&](qsizetype i, const FileStatus& status) {
            // The flag records that the caller asked to stop; statFileNames ending early for
            // another reason leaves it false, and the remaining names are then still added below.
            // An empty step means the build cannot be stopped.
            if (step && !step()) {
                stopped = true;
                return false;
            }
            builder.add(names.at(i).constData(), size_t(names.at(i).size()), status);
            done = i + 1;
            return true;
        });
    if (stopped)
        return builder.finish(false);
    for (qsizetype i = done; i < names.size(); ++i) {
        // The leftover names ask step as well, so the caller can still stop here and its count of
        // files stays right.
        if (step && !step())
            return builder.finish(false);
        builder.add(names.at(i).constData(), size_t(names.at(i).size()), FileStatus{});
    }
    return builder.finish(true);
}

FileListResult buildFileList(const NativePath& folder, const QList<NativePath>& names, SortOrder sortOrder,
                             const FileListStep& step)
{
    const std::shared_ptr<const FileListing> listing = FileListing::fromNames(folder, names, sortOrder, step);
    FileListResult result;
    result.complete = listing->complete();
    // An abandoned build returns no entries and leaves the legend off.
    if (!result.complete)
        return result;
    result.legend = listing->legend();
    result.entries.reserve(listing->size());
    // Makes the text of every row at once, unlike FileListing, which makes a line when it is asked
    // for.
    for (int i = 0; i < listing->size(); ++i)
        result.entries.append({listing->text(i), listing->name(i)});
    return result;
}

ListColumns listColumns(const LineAdvances& advances, qint64 largestLength)
{
    const auto width = [&](const char* text) {
        qreal w = 0;
        for (const char* p = text; *p; ++p)
            w += advances.latin1[static_cast<unsigned char>(*p)];
        return w;
    };
    qreal digit = 0;
    // Digits may differ in width in some fonts; taking the widest keeps the columns clear of any
    // date or size.
    for (char c = '0'; c <= '9'; ++c)
        digit = std::max(digit, advances.latin1[static_cast<unsigned char>(c)]);
    const qreal blank = advances.latin1[' '];
    // "mm/dd/yyyy  hh:mm PM" and its five blanks with the widest digits, or the text of an
    // unknown time.
    const qreal date = std::max(12 * digit + width("//:") + 8 * blank + std::max(width("A"), width("P")) + width("M"),
                                width(finishDateTimeText(QString()).toLatin1().constData()));
    // At least one pixel, so that a zero tab stop cannot cause a division by zero.
    const qreal tab = std::max<qreal>(advances.tabStop, 1);
    ListColumns c;
    // The stop lies strictly after the date: with tabs of 64, a date 150 wide gives 192, and one
    // of exactly 128 gives 192 too.
    c.size = (std::floor(date / tab) + 1) * tab;
    // Every length below 10 GB, and any up to the largest: its whole megabytes take as many
    // digits as the largest has.
    constexpr qint64 AlwaysFits = 9999999999;
    // For small files this is 9999, so four digits; a largest file of 12000000000 bytes gives
    // 12000, so five.
    const qint64 megabytes = std::max(largestLength, AlwaysFits) / 1000000;
    const int megabyteDigits = static_cast<int>(QByteArray::number(megabytes).size());
    // The widest of the three forms putSize writes: up to 999999 as plain bytes, 1000K to 9999K,
    // or megabytes.
    const qreal size = std::max({6 * digit, 4 * digit + width("K"), megabyteDigits * digit + width("MB")});
    c.name = c.size + size + 2 * blank;
    return c;
}

qreal nextTabStop(const LineAdvances& advances, qreal x)
{
    // The stops are tried from left to right, so size must not lie after name. With stops 192 and
    // 260 and tabs of 64, x = 150 goes to 192, 200 goes to 260 and 300 goes to 320.
    for (qreal stop : {advances.columns.size, advances.columns.name})
        if (stop > x)
            return stop;
    const qreal tab = std::max<qreal>(advances.tabStop, 1);
    return (std::floor(x / tab) + 1) * tab;
}

WidestRows widestRows(const FileListing& listing, const LineAdvances& advances, size_t count)
{
    WidestRows out;
    // A count of 0 has to leave here, since the loop below would otherwise look at the top of an
    // empty queue.
    if (count == 0 || listing.size() == 0)
        return out;
    using Width = std::pair<qreal, int>;
    // The count widest so far, the narrowest of them on top.
    std::priority_queue<Width, std::vector<Width>, std::greater<Width>> widest;
    QString line;
    line.reserve(512);
    for (int row = 0; row < listing.size(); ++row) {
        line.clear();
        listing.appendText(row, line);
        qreal x = 0;
        for (const QChar ch : std::as_const(line)) {
            // Widths are summed per UTF-16 unit without shaping, so this is an estimate. A
            // surrogate pair is counted once, at its first half.
            const char16_t c = ch.unicode();
            if (c == u'\t')
                x = nextTabStop(advances, x);
            else if (c < 256)
                x += advances.latin1[c];
            else if (!ch.isLowSurrogate())
                x += advances.other;
        }
        // Keeps the widest rows in a queue of at most count entries, so a long listing needs no
        // full sort. A row merely as wide as the narrowest kept one does not replace it.
        if (widest.size() < count) {
            widest.emplace(x, row);
        } else if (x > widest.top().first) {
            // The row pushed out is now one of those left out, so its width counts too. With count
            // 2 and widths 100, 300, 200, 50, the 200 pushes out the 100; the result is rows 1 and
            // 2 with an estimate of 100.
            out.nextEstimate = std::max(out.nextEstimate, widest.top().first);
            widest.pop();
            widest.emplace(x, row);
        } else {
            out.nextEstimate = std::max(out.nextEstimate, x);
        }
    }
    while (!widest.empty()) {
        out.rows.push_back(widest.top().second);
        widest.pop();
    }
    // The queue gave up its narrowest row first, so the list is turned round to start with the
    // widest.
    std::reverse(out.rows.begin(), out.rows.end());
    return out;
}
} // namespace dravik
