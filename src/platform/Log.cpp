#include "platform/Log.h"

#include <cstring>

namespace dravik {

Q_LOGGING_CATEGORY(lcErase, "dravik.erase", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWalk, "dravik.walk", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "dravik.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcVolumes, "dravik.volumes", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWindow, "dravik.window", QtInfoMsg)

QString systemReason(int error)
{
    // strerror_r: the eraser's workers ask for reasons too, and strerror's buffer is shared.
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

} // namespace dravik
