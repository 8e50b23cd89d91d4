#pragma once
// Where the program writes what went wrong: one line per failed system step, with the path and
// the system's reason.  Successes are logged at debug level, which is off unless asked for
// (QT_LOGGING_RULES="dravik.*.debug=true").
#include <QLoggingCategory>
#include <QString>

namespace dravik {

Q_DECLARE_LOGGING_CATEGORY(lcErase)
Q_DECLARE_LOGGING_CATEGORY(lcWalk)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcVolumes)
Q_DECLARE_LOGGING_CATEGORY(lcWindow)
// The sound player and what the sound system says about itself (no server, no device); quiet
// unless asked for ("dravik.sound.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcSound)

// The system's text for an errno value ("Permission denied").
QString systemReason(int error);

} // namespace dravik
