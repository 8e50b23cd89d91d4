#include "browser/FileList.h"

#include <algorithm>
#include <vector>

namespace dravik {

namespace {

// Writes v with at least `width` digits (leading zeros) at p; returns the end.
char* putDigits(char* p, long long v, int width)
{
    char tmp[24];
    int n = 0;
    const bool negative = v < 0;
    unsigned long long u = negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
        tmp[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    while (n < width)
        tmp[n++] = '0';
    if (negative)
        *p++ = '-';
    while (n > 0)
        *p++ = tmp[--n];
    return p;
}

// The date part of the sort key as a number: yyyymmddhhnn00, 0 for an unknown time.
qint64 dateSortNumber(const QDateTime& modified)
{
    if (!modified.isValid())
        return 0;
    const QDate d = modified.date();
    const QTime t = modified.time();
    return ((((qint64(d.year()) * 100 + d.month()) * 100 + d.day()) * 100 + t.hour()) * 100 + t.minute()) * 100;
}

QString tag(int attributes, const char* r, const char* h, const char* s, const char* open)
{
    QString t;
    if (attributes & AttrReadOnly)
        t += QLatin1String(r);
    if (attributes & AttrHidden)
        t += QLatin1String(h);
    if (attributes & AttrSystem)
        t += QLatin1String(s);
    if (!t.endsWith(QLatin1String(", ")))
        return QString();
    t.chop(2);
    return QLatin1String(open) + t + QLatin1Char(']');
}

} // namespace

QString finishDateTimeText(QString text)
{
    if (text.trimmed().size() < 15)
        text += QLatin1String(" 12:00:00 AM");
    if (text.size() < 25)
        text.append(QString(25 - text.size(), QLatin1Char(' ')));
    return text;
}

QString dateTimeText(const QDateTime& modified)
{
    if (!modified.isValid())
        return finishDateTimeText(QString());
    const QDate d = modified.date();
    const QTime t = modified.time();
    char buf[48];
    char* p = putDigits(buf, d.month(), 2);
    *p++ = '/';
    p = putDigits(p, d.day(), 2);
    *p++ = '/';
    p = putDigits(p, d.year(), 4);
    *p++ = ' ';
    *p++ = ' ';
    const int hour = t.hour();
    p = putDigits(p, hour % 12 == 0 ? 12 : hour % 12, 2);
    *p++ = ':';
    p = putDigits(p, t.minute(), 2);
    *p++ = ' ';
    *p++ = hour < 12 ? 'A' : 'P';
    *p++ = 'M';
    const qsizetype n = p - buf;
    if (n >= 15 && n < 25) { // the usual case: no 12:00:00 AM, blanks up to 25
        std::fill(p, buf + 25, ' ');
        return QString::fromLatin1(buf, 25);
    }
    return finishDateTimeText(QString::fromLatin1(buf, n));
}

QString dateSortText(const QDateTime& modified)
{
    if (!modified.isValid())
        return QStringLiteral("00000000000000");
    const QDate d = modified.date();
    const QTime t = modified.time();
    char buf[40];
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
    char* p;
    if (length > 9999999) {
        p = putDigits(buf, length / 1000000, 1);
        *p++ = 'M';
        *p++ = 'B';
    } else if (length > 999999) {
        p = putDigits(buf, length / 1000, 1);
        *p++ = 'K';
    } else {
        p = putDigits(buf, length, 1);
    }
    return QString::fromLatin1(buf, p - buf);
}

QString attributeTagLetters(int attributes)
{
    return tag(attributes, "R, ", "H, ", "S, ", "    [");
}

QString attributeTagWords(int attributes)
{
    return tag(attributes, "ReadOnly, ", "Hidden, ", "System, ", "  [");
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
    key.append(datePart).append(QChar(6)).append(size).append(QChar(6)).append(name);
    return key;
}

bool sortKeyLess(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

FileListResult buildFileList(const NativePath& folder, const QList<NativePath>& names, SortOrder sortOrder,
                             const FileListStep& step)
{
    FileListResult result;
    QByteArray path = folder.withSlash().bytes();
    const qsizetype base = path.size();
    path.reserve(base + 256); // one buffer for every file's full path

    const qsizetype n = names.size();
    result.entries.reserve(n);

    // Date order: the key's date part is always fourteen digits, so comparing it as a number
    // and then the rest of the key (size text, character 6, name) as text without regard to case
    // gives the order of the whole key.  The rest is read from the line itself, where a tab
    // stands for the character 6: both sort below every character a size text or a name shows.
    struct Pending {
        qint64 minute;    // yyyymmddhhnn00 as a number
        QString line;     // the display line without its tag
        qsizetype sizeAt; // where the size text starts in the line
        int attributes;
        qsizetype index;
    };
    std::vector<Pending> pending;
    if (sortOrder == SortOrder::ByDate)
        pending.reserve(static_cast<size_t>(n));

    for (qsizetype i = 0; i < n; ++i) {
        if (step && !step()) {
            result.complete = false;
            result.entries.clear();
            return result;
        }
        const NativePath& name = names.at(i);
        path.truncate(base);
        path.append(name.bytes());
        const EntryInfo info = statEntry(NativePath(path));
        const qint64 length = info.exists ? info.length : 0;
        const QDateTime modified = info.exists ? info.modified : QDateTime();
        const int attributes = info.exists ? info.attributes : UnreadableAttributes;
        const QString date = dateTimeText(modified);
        const QString size = sizeText(length);
        const QString shown = name.displayText();
        if (sortOrder == SortOrder::ByName) {
            const QString t = attributeTagLetters(attributes);
            if (!t.isEmpty())
                result.legend = true;
            result.entries.append({displayLine(date, size, shown, t), name});
        } else {
            QString line;
            line.reserve(date.size() + size.size() + shown.size() + 32); // room for the word tag
            line.append(date).append(QLatin1Char('\t')).append(size).append(QLatin1Char('\t')).append(shown);
            pending.push_back({dateSortNumber(modified), std::move(line), date.size() + 1, attributes, i});
        }
    }

    if (sortOrder == SortOrder::ByDate) {
        std::sort(pending.begin(), pending.end(), [&names](const Pending& a, const Pending& b) {
            if (a.minute != b.minute)
                return a.minute < b.minute;
            const int c =
                QStringView(a.line).mid(a.sizeAt).compare(QStringView(b.line).mid(b.sizeAt), Qt::CaseInsensitive);
            return c != 0 ? c < 0 : names.at(a.index) < names.at(b.index);
        });
        for (Pending& p : pending) {
            if (p.attributes & UnreadableAttributes)
                p.line.append(attributeTagWords(p.attributes));
            result.entries.append({std::move(p.line), names.at(p.index)});
        }
    }
    return result;
}

} // namespace dravik
