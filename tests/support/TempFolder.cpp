#include "TempFolder.h"

#include <QDir>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace dravik::test {

TempFolder::TempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/dravik-test-XXXXXX"))
{
    // QDir cannot remove a name that is not valid UTF-8, and such a folder would be left behind.
    m_dir.setAutoRemove(false);
}

TempFolder::~TempFolder()
{
    if (!m_dir.isValid())
        return;
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(path().constData()), error);
    if (error)
        std::fprintf(stderr, "could not remove the test folder %s: %s\n", path().constData(), error.message().c_str());
}

NativePath TempFolder::path() const
{
    return NativePath::fromDisplay(m_dir.path()).withSlash();
}

NativePath TempFolder::write(const NativePath& relative, const QByteArray& contents) const
{
    const NativePath full = file(relative);
    QDir().mkpath(full.parent().displayText());
    // QFile cannot take a name that is not valid UTF-8; fall back to the C library.
    FILE* fp = std::fopen(full.constData(), "wb");
    if (fp) {
        std::fwrite(contents.constData(), 1, static_cast<size_t>(contents.size()), fp);
        std::fclose(fp);
    }
    return full;
}

NativePath TempFolder::mkdir(const NativePath& relative) const
{
    const NativePath full = file(relative).withSlash();
    QDir().mkpath(full.displayText());
    return full;
}

QByteArray TempFolder::read(const NativePath& path)
{
    QByteArray out;
    FILE* fp = std::fopen(path.constData(), "rb");
    if (!fp)
        return out;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0)
        out.append(buf, static_cast<qsizetype>(n));
    std::fclose(fp);
    return out;
}

} // namespace dravik::test
