#pragma once
#include <QByteArray>
#include <QList>

namespace dravik {

class SingleInstance;

// The start-up sequence: the second-instance question, the command line, the program folder,
// the settings file, the main window and the quick start.  Returns false when this process
// must end at once (the user declined a second instance).
bool Main(SingleInstance& instance, const QList<QByteArray>& rawArguments);

} // namespace dravik
