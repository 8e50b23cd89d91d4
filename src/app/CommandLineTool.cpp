/*
 * Turns a parsed command request into console output and an exit status, building a one-shot
 * runner for an erase or a free-space wipe. The erase runner is handed volumeSummaryLine as a
 * callback, so the volume wording is made here and not in the runner.
 */
#include "app/CommandLineTool.h"

#include "platform/VolumeVerdict.h"
#include "platform/Volumes.h"
#include "terminal/ScriptErase.h"
#include "terminal/ScriptWipeFree.h"

#include <QCoreApplication>

namespace dravik {

QString volumeSummaryLine(const NativePath& folder)
{
    //: %1: the volume's folder, %2: what an erase reaches on it.
    return QCoreApplication::translate("CommandLineTool", "volume %1: %2")
        .arg(volumeRootOf(folder).displayText(), volumeVerdictOf(folder).line);
}

bool displayReachable()
{
    // Qt allows options after a colon, so "xcb:option" is compared as "xcb"; an unset variable
    // gives an empty name.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").split(':').value(0).trimmed();
    // An empty name counts as needing a display, and the prefix test also catches variants such as
    // "wayland-egl".
    const bool needsDisplay = platform.isEmpty() || platform == "xcb" || platform.startsWith("wayland");
    return !needsDisplay || !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::optional<int> runWithoutWindow(const CommandRequest& request, Console& console, std::function<bool()> interrupted,
                                    std::function<bool()> interruptedAgain)
{
    switch (request.kind) {
    case CommandKind::Help:
        console.out(usageText(request.help));
        return 0;
    case CommandKind::Version:
        console.out(versionText());
        return 0;
    case CommandKind::UsageError:
        console.err(QStringLiteral("dravik: ") + request.error + QLatin1Char('\n') + usageHint() + QLatin1Char('\n'));
        return 2;
    case CommandKind::Erase: {
        ScriptErase erase(request.erase, console);
        erase.interrupted = std::move(interrupted);
        erase.interruptedAgain = std::move(interruptedAgain);
        erase.volumeVerdict = volumeSummaryLine;
        return erase.run();
    }
    // The wipe also reads its options from request.erase, but takes only the first interrupt
    // callback; interruptedAgain is not passed on.
    case CommandKind::WipeFree: {
        ScriptWipeFree wipe(request.erase, console);
        wipe.interrupted = std::move(interrupted);
        return wipe.run();
    }
    case CommandKind::OpenWindow:
    case CommandKind::Mark:
        break;
    }
    // Empty rather than 0, so the caller can tell "nothing was run" from a successful run.
    return std::nullopt;
}

} // namespace dravik
