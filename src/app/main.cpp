#include "app/Main.h"
#include "app/CommandLineTool.h"
#include "app/QtPrompts.h"
#include "app/QtSound.h"
#include "app/SingleInstance.h"
#include "platform/Services.h"

#include <QApplication>
#include <QLoggingCategory>

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> interruptRequested{false};

// The first Ctrl+C lets the file being erased finish; a second one ends the process at once.
void onInterrupt(int signal)
{
    interruptRequested = true;
    std::signal(signal, SIG_DFL);
}

} // namespace

int main(int argc, char** argv)
{
    QList<QByteArray> raw;
    for (int i = 0; i < argc; ++i)
        raw.append(QByteArray(argv[i]));

    // Help, version and the script mode run without a display and without asking about a
    // running instance: only what the window needs comes after this.
    const dravik::CommandRequest request = dravik::parseCommand(raw);
    if (request.kind != dravik::CommandKind::OpenWindow && request.kind != dravik::CommandKind::Mark) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("dravik"));
        // Each failure gets its own line with the system's reason; the log would say it twice
        // (QT_LOGGING_RULES can still turn it on).
        QLoggingCategory::setFilterRules(QStringLiteral("dravik.*.warning=false"));
        std::signal(SIGINT, onInterrupt);
        std::signal(SIGTERM, onInterrupt);
        dravik::Console console = dravik::standardConsole();
        return dravik::runWithoutWindow(request, console, [] { return interruptRequested.load(); }).value_or(2);
    }

    // Before anything opens the sound system: without a sound server it would complain on
    // standard error at every start.
    dravik::keepSoundSystemMessagesInTheSoundLog();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dravik"));
    // No organisation name: the per-user settings folder is then ~/.config/dravik, not dravik/dravik.
    QApplication::setApplicationDisplayName(QString());

    // The services the program's logic asks of its surroundings, set once here.
    dravik::QtPrompts prompts;
    dravik::services().prompts = &prompts;
    dravik::services().sound = dravik::qtSoundPlayer();
    dravik::SingleInstance instance;
    if (!dravik::Main(instance, raw))
        return 0;
    return app.exec();
}
