#include "deletion/WhatGoes.h"

#include "core/Numbers.h"

#include <array>

namespace dravik {

namespace {

QString counted(qint64 n, const char* one, const char* many)
{
    return GroupedNumber(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

} // namespace

QString SizeText(qint64 bytes)
{
    if (bytes < 1000)
        return counted(bytes, "byte", "bytes");
    static constexpr std::array<const char*, 6> units{"KB", "MB", "GB", "TB", "PB", "EB"};
    // Tenths of the unit, rounded half up; a value that rounds to 1000 of a unit is shown in
    // the next one ("1.0 MB", not "1000.0 KB").
    double unit = 1000.0;
    std::size_t u = 0;
    qint64 tenths = qRound64(bytes * 10.0 / unit);
    while (tenths >= 10000 && u + 1 < units.size()) {
        unit *= 1000.0;
        ++u;
        tenths = qRound64(bytes * 10.0 / unit);
    }
    return QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10) + QLatin1Char(' ') +
           QLatin1String(units.at(u));
}

QString MarkedFilesLine(qint64 files, qint64 bytes, const QString& folder)
{
    return counted(files, "file", "files") + QStringLiteral(", ") + SizeText(bytes) + QStringLiteral(", in ") + folder;
}

QString WholeFolderLine(const QString& folder, qint64 subfolders, qint64 files)
{
    return QStringLiteral("the folder ") + folder + QStringLiteral(" with ") +
           counted(subfolders, "folder", "folders") + QStringLiteral(" and ") + counted(files, "file", "files");
}

} // namespace dravik
