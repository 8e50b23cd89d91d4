#pragma once
#include <QString>
#include <QStringList>

namespace dravik {

// The command-line text: the arguments (without the program's own name) joined by single blanks.
QString commandLineText(const QStringList& arguments);

// StartFolder from the command-line text: trimmed; "FOLDER" (any case) as its first six
// characters takes the text after the first "=", leading blanks removed.
QString parseStartFolder(const QString& commandLine);

} // namespace dravik
