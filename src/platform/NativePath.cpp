#include "platform/NativePath.h"

#include <QFile>

namespace dravik {

NativePath NativePath::fromDisplay(const QString& text)
{
    return NativePath(QFile::encodeName(text));
}

QString NativePath::displayText() const
{
    return QFile::decodeName(m_bytes);
}

NativePath NativePath::withSlash() const
{
    if (m_bytes.isEmpty() || m_bytes.endsWith('/'))
        return *this;
    return NativePath(m_bytes + '/');
}

NativePath NativePath::withoutSlash() const
{
    qsizetype end = m_bytes.size();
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
    if (slash < 0 || p == "/")
        return NativePath();
    return NativePath(p.left(slash + 1));
}

QList<QByteArray> NativePath::components() const
{
    QList<QByteArray> out;
    for (const QByteArray& part : m_bytes.split('/'))
        if (!part.isEmpty())
            out.append(part);
    return out;
}

NativePath NativePath::operator/(const QByteArray& name) const
{
    if (m_bytes.isEmpty())
        return NativePath(name);
    return NativePath(withSlash().m_bytes + name);
}

} // namespace dravik
