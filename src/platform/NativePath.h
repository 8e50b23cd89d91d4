#pragma once
// A path as the file system knows it: native bytes, so a name that is not valid UTF-8 keeps its
// true bytes from the listing to the eraser.  A folder path may end with "/"; the helpers below
// add or drop it, so no caller has to strip slashes by hand.
#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QString>

#include <string>

namespace dravik {

// A name or path for a window (see NativePath::shownText).
QString shownName(QByteArrayView bytes);

class NativePath {
public:
    NativePath() = default;
    NativePath(const QByteArray& bytes) : m_bytes(bytes) {}
    NativePath(const char* bytes) : m_bytes(bytes) {}

    static NativePath fromDisplay(const QString& text);
    // Text to show (bytes that are not valid UTF-8 become replacement characters).
    QString displayText() const;
    // The path for a terminal, standard error or the log: as it is, unless it holds a control
    // character, a quote or bytes that are not UTF-8; then quoted as coreutils quotes names
    // (shell-escape: 'b'$'\033''[2Jx'), so it can neither move the cursor nor pass for another.
    QString quotedText() const;
    // The path for a window: as displayText(), with every control character (line breaks, tabs,
    // escape, the Unicode line and direction marks) and every backslash written as an escape
    // ("\n", "\t", "\x1b", "\u2028", "\\"), so a name never spans two lines or poses as another.
    QString shownText() const;

    const QByteArray& bytes() const { return m_bytes; }
    const char* constData() const { return m_bytes.constData(); }
    std::string toStdString() const { return m_bytes.toStdString(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    qsizetype size() const { return m_bytes.size(); }
    bool endsWithSlash() const { return m_bytes.endsWith('/'); }
    bool startsWith(const NativePath& prefix) const { return m_bytes.startsWith(prefix.m_bytes); }
    bool isAbsolute() const { return m_bytes.startsWith('/'); }

    // The folder form, ending with one "/" ("" stays "").
    NativePath withSlash() const;
    // Without the closing slashes; "/" stays "/".
    NativePath withoutSlash() const;
    // The last component ("b" for "/a/b/" and "/a/b"); "/" for "/".
    NativePath fileName() const;
    // The folder holding the last component, ending with "/"; empty when there is none.
    NativePath parent() const;
    // The components between the slashes, empty ones left out.
    QList<QByteArray> components() const;

    // Joins a name (or a relative path) under this folder.
    NativePath operator/(const QByteArray& name) const;
    NativePath operator/(const NativePath& name) const { return *this / name.m_bytes; }
    NativePath operator/(const char* name) const { return *this / QByteArray(name); }
    // Plain concatenation of bytes, for names built from pieces.
    NativePath operator+(const QByteArray& tail) const { return NativePath(m_bytes + tail); }
    NativePath operator+(const NativePath& tail) const { return NativePath(m_bytes + tail.m_bytes); }
    NativePath operator+(const char* tail) const { return NativePath(m_bytes + tail); }
    NativePath operator+(char tail) const { return NativePath(m_bytes + tail); }

    friend bool operator==(const NativePath& a, const NativePath& b) { return a.m_bytes == b.m_bytes; }
    friend bool operator==(const NativePath& a, const char* b) { return a.m_bytes == b; }
    friend bool operator==(const NativePath& a, const QByteArray& b) { return a.m_bytes == b; }
    friend bool operator<(const NativePath& a, const NativePath& b) { return a.m_bytes < b.m_bytes; }
    friend size_t qHash(const NativePath& p, size_t seed = 0) { return qHash(p.m_bytes, seed); }

private:
    QByteArray m_bytes;
};

} // namespace dravik

Q_DECLARE_METATYPE(dravik::NativePath)
