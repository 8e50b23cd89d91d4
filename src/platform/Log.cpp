#include "platform/Log.h"

#include <cstring>

namespace dravik {

Q_LOGGING_CATEGORY(lcErase, "dravik.erase", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWalk, "dravik.walk", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "dravik.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcVolumes, "dravik.volumes", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWindow, "dravik.window", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSound, "dravik.sound", QtInfoMsg)

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace dravik
