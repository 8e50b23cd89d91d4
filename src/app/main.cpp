#include "app/Main.h"
#include "app/CommandLineTool.h"
#include "app/QtPrompts.h"
#include "app/QtSound.h"
#include "app/SingleInstance.h"
#include "forms/mainwindow/frmMain.h"
#include "platform/EndSignals.h"
#include "platform/Language.h"
#include "platform/Log.h"
#include "platform/LogFile.h"
#include "platform/Services.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

// A signal ends the window as closing it does: this copy stops answering later starts (its socket
// goes), the placement is saved and the process ends.  A deletion under way is cancelled first
// and its open question answered as Esc answers it; the window closes once the run has ended.
void endWindowOnSignal(dravik::SingleInstance& instance)
{
    instance.stopListening();
    dravik::frmMain* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<dravik::frmMain*>(w))
            window = main;
    if (!window) {
        // Still asking whether to start another copy: nothing of this copy is there to keep.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    if (window->deletionRunning()) {
        // Bounded: a box that refuses to close (one without an Esc answer) is left to the user.
        for (int i = 0; i < 8 && QApplication::activeModalWidget(); ++i)
            QApplication::activeModalWidget()->close();
    }
    window->close();
}

// As many descriptors as the system lets this user have: a file keeps its descriptor until its
// name goes, and a folder's names go together.
void raiseDescriptorLimit()
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

int main(int argc, char** argv)
{
    raiseDescriptorLimit();
    QList<QByteArray> raw;
    for (int i = 0; i < argc; ++i)
        raw.append(QByteArray(argv[i]));

    // Help, version and the script mode run without a display and without asking about a
    // running instance: only what the window needs comes after this.
    const dravik::CommandRequest request = dravik::parseCommand(raw);
    if (request.kind != dravik::CommandKind::OpenWindow && request.kind != dravik::CommandKind::Mark) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("dravik"));
        // Each failure gets its own line with the system's reason: the log's line goes to the log
        // file only (QT_LOGGING_RULES can still have the log on standard error).  Started first,
        // so that a program folder without translations does not add a line to --help.
        dravik::LogFileChoices log;
        log.warningsToFileOnly = true;
        dravik::startLogFile(log);
        dravik::installTranslations();
        // Read again now that the translation is in place: a usage error is said in its language.
        const dravik::CommandRequest translated = dravik::parseCommand(raw);
        // The first Ctrl+C (or SIGTERM) lets the files begun finish and begins nothing new; a
        // second one stops them at their next block.  Either way the run ends with its summary.
        const dravik::EndSignals interruptions{SIGINT, SIGTERM};
        dravik::Console console = dravik::standardConsole();
        return dravik::runWithoutWindow(
                   translated, console, [&] { return interruptions.count() > 0; },
                   [&] { return interruptions.count() > 1; })
            .value_or(2);
    }

    // Qt aborts when the window's platform has no display to connect to: say it in one line.
    if (!dravik::displayReachable()) {
        // An application object without a window, only for the translation of this one line; the
        // one line is all that goes to standard error.
        QCoreApplication app(argc, argv);
        dravik::LogFileChoices log;
        log.warningsToFileOnly = true;
        dravik::startLogFile(log);
        dravik::installTranslations();
        std::fputs(qUtf8Printable(QCoreApplication::translate(
                       "main", "dravik: the window needs a display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
                               "; to erase from a terminal use: dravik erase [--recursive] PATH...\n")),
                   stderr);
        return 1;
    }

    // What goes wrong in a window started from the menu is kept where the user can read it.
    dravik::startLogFile();

    // Before anything opens the sound system: without a sound server it would complain on
    // standard error at every start.
    dravik::keepSoundSystemMessagesInTheSoundLog();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dravik"));
    // No organisation name: the per-user settings folder is then ~/.config/dravik, not dravik/dravik.
    QApplication::setApplicationDisplayName(QString());
    dravik::installTranslations();

    // The services the program's logic asks of its surroundings, set once here.
    dravik::QtPrompts prompts;
    dravik::services().prompts = &prompts;
    dravik::services().sound = dravik::qtSoundPlayer();
    dravik::SingleInstance instance;
    // File > Exit ends the process at once; this copy's socket goes with it.
    dravik::frmMain::setEndProcess([&instance] {
        instance.stopListening();
        std::fflush(nullptr);
        std::_Exit(0);
    });
    // Ended from outside (kill, Ctrl+C in the terminal that started it, the terminal closed): the
    // window closes as File > Exit closes it, so no socket of this copy is left behind.
    dravik::EndSignals endSignals{SIGINT, SIGTERM, SIGHUP};
    QObject::connect(&endSignals, &dravik::EndSignals::arrived, &app, [&instance](int signalNumber) {
        qCInfo(dravik::lcWindow, "signal %d: the window closes", signalNumber);
        endWindowOnSignal(instance);
    });
    if (!dravik::Main(instance, raw))
        return 0;
    return app.exec();
}
