#pragma once
// What every main-window test sets up: a program folder of its own (AppFolder and IniPath, no
// settings file yet) and a folder for the window to show, both made afresh for each test function,
// and the window loaded on a start folder.
#include "TempFolder.h"
#include "forms/mainwindow/frmMain.h"
#include "startup/StartupValues.h"

#include <memory>
#include <unistd.h>

namespace dravik::test {

class MainWindowFolders {
protected:
    std::unique_ptr<TempFolder> settings; // IniPath and AppFolder
    std::unique_ptr<TempFolder> files;    // the folder the window shows

    // For init(): false when a folder could not be made.
    bool makeFolders()
    {
        settings = std::make_unique<TempFolder>();
        files = std::make_unique<TempFolder>();
        if (!settings->ok() || !files->ok())
            return false;
        AppFolder = settings->path().displayText();
        IniPath = AppFolder + QStringLiteral("DRAVIK.INI");
        return true;
    }
    // For cleanup(): a test that changed the working folder leaves none of its folders behind.
    void removeFolders()
    {
        files.reset();
        settings.reset();
        ::chdir("/");
    }
    static std::unique_ptr<frmMain> loadOn(const NativePath& start)
    {
        StartFolder = start;
        auto w = std::make_unique<frmMain>();
        w->Load();
        return w;
    }
};

} // namespace dravik::test
