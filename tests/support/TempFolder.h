#pragma once
// A temporary folder made for one test; everything a test writes stays inside it.
#include "platform/FileSystem.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace dravik::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    bool ok() const { return m_dir.isValid(); }
    // The folder's path ending with "/".
    NativePath path() const;
    NativePath file(const NativePath& relative) const { return path() / relative; }
    // Writes a file (folders on the way are made); returns its full path.
    NativePath write(const NativePath& relative, const QByteArray& contents) const;
    NativePath mkdir(const NativePath& relative) const;
    static QByteArray read(const NativePath& path);

private:
    QTemporaryDir m_dir;
};

} // namespace dravik::test
