#pragma once
// A program run as administrator through polkit's pkexec, as Linux desktops do it: the desktop's
// authentication agent asks for an administrator's password, then the program runs as root.
#include "platform/NativePath.h"

#include <QByteArray>
#include <QList>

namespace dravik {

struct AdministratorRun {
    bool started = false; // false: pkexec could not be started (not installed: ENOENT)
    int error = 0;        // why it could not be started
    int exitCode = -1;    // pkexec's own 126: authorisation refused or dismissed; 127: polkit failed
    QByteArray out;       // what the program wrote to its standard output
    QByteArray err;       // and to its standard error (pkexec's own complaints too)
};

// pkexec's exit statuses when the program did not run.
inline constexpr int PkexecNotAuthorized = 126;
inline constexpr int PkexecFailed = 127;

// Runs argv as administrator: pkexec, found on PATH, is handed argv as it is (argv[0] the
// program's absolute path), never through a shell; waits for it to end.
AdministratorRun runWithPkexec(const QList<QByteArray>& argv);

// The absolute path of the running executable (the installed program, not its launcher).
QByteArray runningExecutable();

// The command line of a wipe of the free space as administrator: PROGRAM wipe-free --yes FOLDER.
QList<QByteArray> administratorWipeCommand(const QByteArray& program, const NativePath& folder);

} // namespace dravik
