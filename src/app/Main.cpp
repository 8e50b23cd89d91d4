#include "app/Main.h"

#include "app/SingleInstance.h"
#include "forms/mainwindow/frmMain.h"
#include "forms/secondary/QuickStartLauncher.h"
#include "platform/Prompts.h"
#include "startup/CommandLine.h"
#include "startup/MarkPlan.h"
#include "startup/Settings.h"
#include "startup/StartupValues.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace dravik {

bool Main(SingleInstance& instance, const QList<QByteArray>& rawArguments)
{
    // 1. Second instance.
    if (instance.anotherInstanceRunning()) {
        const MsgAnswer a =
            MsgBox(QCoreApplication::translate("Main", "Dravik is already running, launch another instance of it now?"),
                   MsgButtons::YesNo, MsgIcon::Question, QCoreApplication::translate("Main", "ALREADY RUNNING"));
        if (a != MsgAnswer::Yes) {
            // The running window opens what this start was asked to open.
            instance.askRunningInstanceToOpen(handOverPaths(parseCommand(rawArguments)));
            return false;
        }
    }
    // Every copy that goes on running counts as running, so that later starts ask, and answers
    // their requests to come forward.
    instance.listen();

    // 2. Command line: the arguments joined by single blanks, or the paths to mark.
    const CommandRequest command = markingAStartFile(parseCommand(rawArguments));
    const bool marking = command.kind == CommandKind::Mark;
    const MarkPlan marks = marking ? planMarks(command.paths) : MarkPlan{};
    StartFolder = marking ? marks.folder : command.startFolder;

    // 3, 4. Program folder and settings file.
    AppFolder = appFolderFrom(QCoreApplication::applicationDirPath());
    IniPath = chooseIniPath(AppFolder, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                            folderWritable(AppFolder));

    // 5. Start-up settings.
    LoadStartupSettings();

    // 6. Main window, shown without waiting.
    auto* main = new frmMain();
    main->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(&instance, &SingleInstance::activateRequested, main, &frmMain::restoreAndActivate);
    QObject::connect(&instance, &SingleInstance::openRequested, main, [main](const QList<QByteArray>& paths) {
        main->openAndMarkWhenIdle(planMarks(QList<NativePath>(paths.begin(), paths.end())));
    });
    main->Load();
    if (marking)
        main->openAndMark(marks);

    // 7. Quick start.
    if (ShowQuickStart)
        ShowQuickStartModal();
    return true;
}

} // namespace dravik
