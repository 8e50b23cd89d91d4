#include "deletion/WhatGoes.h"

#include "core/Numbers.h"
#include "platform/Language.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <limits>

namespace dravik {

namespace {

QString files(qint64 n)
{
    return QCoreApplication::translate("WhatGoes", "%1 file(s)", nullptr, countForm(n)).arg(GroupedNumber(n));
}

QString folders(qint64 n)
{
    return QCoreApplication::translate("WhatGoes", "%1 folder(s)", nullptr, countForm(n)).arg(GroupedNumber(n));
}

} // namespace

QString SizeText(qint64 bytes)
{
    if (bytes < 1000)
        return QCoreApplication::translate("WhatGoes", "%n byte(s)", nullptr, countForm(bytes));
    static constexpr std::array<const char*, 6> units{
        QT_TRANSLATE_NOOP("WhatGoes", "%1 KB"), QT_TRANSLATE_NOOP("WhatGoes", "%1 MB"),
        QT_TRANSLATE_NOOP("WhatGoes", "%1 GB"), QT_TRANSLATE_NOOP("WhatGoes", "%1 TB"),
        QT_TRANSLATE_NOOP("WhatGoes", "%1 PB"), QT_TRANSLATE_NOOP("WhatGoes", "%1 EB")};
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
    // The decimal sign of the texts' language: "4.2 MB" in English, "4,2 MB" in German.
    const QString number = QString::number(tenths / 10) + textLocale().decimalPoint() + QString::number(tenths % 10);
    return QCoreApplication::translate("WhatGoes", units.at(u)).arg(number);
}

QString MarkedFilesLine(qint64 fileCount, qint64 bytes, const QString& folder)
{
    return QCoreApplication::translate("WhatGoes", "%1, %2, in %3").arg(files(fileCount), SizeText(bytes), folder);
}

QString WholeFolderLine(const QString& folder, qint64 subfolders, qint64 fileCount)
{
    return QCoreApplication::translate("WhatGoes", "the folder %1 with %2 and %3")
        .arg(folder, folders(subfolders), files(fileCount));
}

} // namespace dravik
