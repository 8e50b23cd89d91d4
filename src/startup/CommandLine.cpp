#include "startup/CommandLine.h"

namespace dravik {

QString commandLineText(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

namespace {
QString trimBlanks(const QString& s, bool left, bool right)
{
    qsizetype a = 0, b = s.size();
    if (left)
        while (a < b && s.at(a) == QLatin1Char(' '))
            ++a;
    if (right)
        while (b > a && s.at(b - 1) == QLatin1Char(' '))
            --b;
    return s.mid(a, b - a);
}
} // namespace

QString parseStartFolder(const QString& commandLine)
{
    QString folder = trimBlanks(commandLine, true, true);
    if (folder.left(6).toUpper() == QLatin1String("FOLDER")) {
        const qsizetype eq = folder.indexOf(QLatin1Char('=')); // -1 when there is none: whole text kept
        folder = trimBlanks(folder.mid(eq + 1), true, false);
    }
    return folder;
}

} // namespace dravik
