/*
 * Holds a path as raw bytes and derives from them both texts for people and related paths. The
 * conversions to text only read the bytes: shownName escapes for a window, quotedText for a shell,
 * and both return plain names early. The path helpers work on the bytes alone and never ask the
 * file system, so "..", "." and links are not resolved. Each returns a new value, and most build
 * on withSlash or withoutSlash to treat "/a" and "/a/" alike.
 */
#include "platform/NativePath.h"

#include <QFile>

namespace dravik {

// Not a full inverse of displayText: once invalid bytes have become replacement characters, the
// original name cannot be recovered from the text.
NativePath NativePath::fromDisplay(const QString& text)
{
    return NativePath(QFile::encodeName(text));
}

QString NativePath::displayText() const
{
    return QFile::decodeName(m_bytes);
}

QString NativePath::shownText() const
{
    return shownName(m_bytes);
}

QString shownName(QByteArrayView bytes)
{
    // Printable ASCII without a backslash needs no decoding. Any byte from 0x7f up takes the
    // slower way, even if it turns out to be an ordinary letter.
    bool plain = true;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7f || c == '\\') {
            plain = false;
            break;
        }
    }
    if (plain)
        return QString::fromLatin1(bytes.data(), bytes.size());
    // fromRawData borrows the bytes without copying, which is enough because the array lives only
    // for this call.
    const QString decoded = QFile::decodeName(QByteArray::fromRawData(bytes.data(), bytes.size()));
    QString out;
    out.reserve(decoded.size() + 8);
    // Characters beyond U+FFFF arrive as two surrogates; neither matches a test below, so the pair
    // is copied intact.
    for (const QChar ch : decoded) {
        const char16_t u = ch.unicode();
        switch (u) {
        case u'\\':
            out += QStringLiteral("\\\\");
            continue;
        case u'\n':
            out += QStringLiteral("\\n");
            continue;
        case u'\r':
            out += QStringLiteral("\\r");
            continue;
        case u'\t':
            out += QStringLiteral("\\t");
            continue;
        default:
            break;
        }
        const bool control = u < 0x20 || (u >= 0x7f && u < 0xa0);
        // Line and paragraph separators, and the marks that reorder text around them.
        const bool layout = u == 0x2028 || u == 0x2029 || (u >= 0x200e && u <= 0x200f) ||
                            (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069);
        // Padding keeps the width fixed: 0x1b gives "\x1b" and 0x07 gives "\x07".
        if (control)
            out += QStringLiteral("\\x") + QString::number(u, 16).rightJustified(2, u'0');
        else if (layout)
            out += QStringLiteral("\\u") + QString::number(u, 16).rightJustified(4, u'0');
        else
            out += ch;
    }
    return out;
}

namespace {

// The length of the valid UTF-8 sequence at data[i] that is a printable character, else 0.
int printableAt(const QByteArray& data, qsizetype i)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(data.at(k)); };
    const unsigned char c = byte(i);
    if (c >= 0x20 && c < 0x7f)
        return 1;
    int length = 0;
    char32_t code = 0;
    if ((c & 0xe0) == 0xc0) {
        length = 2;
        code = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
        length = 3;
        code = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
        length = 4;
        code = c & 0x07;
    } else {
        return 0; // a control character, DEL, or a byte that cannot start a sequence
    }
    // A sequence cut off by the end of the data is refused before its missing bytes are read.
    if (i + length > data.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives (3 << 6) | 0x29 =
        // 0xe9.
        code = (code << 6) | (byte(i + k) & 0x3f);
    }
    // Indexed by length, the smallest code that needs that many bytes. C0 AF decodes to 0x2f,
    // below 0x80, so this overlong slash is rejected, as are surrogates.
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = code >= least[length] && code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff);
    // The C1 controls are controls in UTF-8 too.
    return valid && !(code >= 0x80 && code < 0xa0) ? length : 0;
}

QString escaped(unsigned char c)
{
    switch (c) {
    case '\a':
        return QStringLiteral("\\a");
    case '\b':
        return QStringLiteral("\\b");
    case '\t':
        return QStringLiteral("\\t");
    case '\n':
        return QStringLiteral("\\n");
    case '\v':
        return QStringLiteral("\\v");
    case '\f':
        return QStringLiteral("\\f");
    case '\r':
        return QStringLiteral("\\r");
    default:
        // Three octal digits in every case, so a digit that follows cannot be read as part of the
        // escape: 0x1b gives "\033".
        return QStringLiteral("\\%1").arg(c, 3, 8, QLatin1Char('0'));
    }
}

} // namespace

// The first pass looks for a reason to quote; the second builds the text from adjoining pieces
// that a shell joins into one word. For b, escape, x it opens a quote for b, closes it, writes
// $'\033' and opens another for x.
QString NativePath::quotedText() const
{
    const QByteArray& d = m_bytes;
    bool plain = true;
    for (qsizetype i = 0; i < d.size() && plain;) {
        const int n = printableAt(d, i);
        plain = n > 0 && d.at(i) != '\'' && d.at(i) != '"';
        i += std::max(n, 1);
    }
    if (plain)
        return displayText();
    QString out;
    bool quoted = false;
    const auto close = [&] {
        if (quoted)
            out += QLatin1Char('\'');
        quoted = false;
    };
    for (qsizetype i = 0; i < d.size();) {
        const int n = printableAt(d, i);
        if (n > 0 && d.at(i) != '\'') {
            if (!quoted)
                out += QLatin1Char('\'');
            quoted = true;
            out += QString::fromUtf8(d.constData() + i, n);
            i += n;
        } else if (n > 0) {
            // A single quote cannot stand inside single quotes, so it is written between two
            // pieces: a'b becomes 'a'\''b'.
            close();
            out += QStringLiteral("\\'");
            i += 1;
        } else {
            close();
            out += QStringLiteral("$'");
            // Neighbouring unprintable bytes share one $'...' piece. The loop takes at least one
            // byte, as n was 0 here, so the outer loop always advances.
            while (i < d.size() && printableAt(d, i) == 0)
                out += escaped(static_cast<unsigned char>(d.at(i++)));
            out += QLatin1Char('\'');
        }
    }
    close();
    return out;
}

NativePath NativePath::withSlash() const
{
    // An empty path stays empty, since a slash added to it would turn it into the root.
    if (m_bytes.isEmpty() || m_bytes.endsWith('/'))
        return *this;
    return NativePath(m_bytes + '/');
}

NativePath NativePath::withoutSlash() const
{
    qsizetype end = m_bytes.size();
    // Stopping at one byte keeps the root: "///" becomes "/", and "/a//" becomes "/a".
    while (end > 1 && m_bytes.at(end - 1) == '/')
        --end;
    return NativePath(m_bytes.left(end));
}

NativePath NativePath::fileName() const
{
    const QByteArray p = withoutSlash().m_bytes;
    if (p == "/")
        return *this;
    const qsizetype slash = p.lastIndexOf('/');
    return NativePath(slash < 0 ? p : p.mid(slash + 1));
}

NativePath NativePath::parent() const
{
    const QByteArray p = withoutSlash().m_bytes;
    const qsizetype slash = p.lastIndexOf('/');
    // A bare name such as "b" and the root both give an empty path; "/a/b/" gives "/a/".
    if (slash < 0 || p == "/")
        return NativePath();
    return NativePath(p.left(slash + 1));
}

QList<QByteArray> NativePath::components() const
{
    // The leading slash leaves no trace: "/a//b/" and "a/b" both give a and b, and the root gives
    // an empty list.
    QList<QByteArray> out;
    for (const QByteArray& part : m_bytes.split('/'))
        if (!part.isEmpty())
            out.append(part);
    return out;
}

NativePath NativePath::operator/(const QByteArray& name) const
{
    // With nothing on the left the name stays relative instead of gaining a leading slash. Slashes
    // at the start of the name are kept: "/a" and "/b" give "/a//b".
    if (m_bytes.isEmpty())
        return NativePath(name);
    return NativePath(withSlash().m_bytes + name);
}

} // namespace dravik
