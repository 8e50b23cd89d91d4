#pragma once
// The log kept on the disk, so that a run started from the desktop's menu leaves a trace the
// user can read: the lines of the program's own categories (dravik.*) above debug level, also
// written to dravik.log in the user's state folder.  Only the log's lines go there (paths and the
// system's reasons, never what a file held), and never the debug lines that name each file
// erased.  The file is kept small: past its limit it becomes dravik.log.1, replacing the older.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace dravik {

// $XDG_STATE_HOME/dravik, or ~/.local/state/dravik when that is unset or not an absolute path.
QByteArray defaultLogFolder();

constexpr qint64 DefaultLogLimit = 1024 * 1024;

struct LogFileChoices {
    QByteArray folder = defaultLogFolder();
    qint64 limit = DefaultLogLimit; // bytes before the file is turned over
    // The script mode prints each failure as a line of its own: the log's warnings then go to the
    // file only, unless QT_LOGGING_RULES asks for the log on standard error.
    bool warningsToFileOnly = false;
};

// From now on the log's lines also go to the file (made at the first line, folder 0700, file
// 0600, never through a link nor into another user's file).  Messages still go on to the handler
// installed before.  Calling it again changes the file; stopLogFile puts the handler back.
void startLogFile(const LogFileChoices& choices = {});
void stopLogFile();

// The file the lines go to: FOLDER/dravik.log.
QByteArray logFilePath(const QByteArray& folder);

} // namespace dravik
