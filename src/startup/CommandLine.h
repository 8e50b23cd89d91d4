#pragma once
// The command line: what the program is asked to do (open its window on a folder, mark files,
// print its help or version, erase from a script), and the start folder's forms.
#include "platform/NativePath.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace dravik {

// The command-line text: the arguments (without the program's own name) joined by single blanks.
QString commandLineText(const QStringList& arguments);

// StartFolder from the command-line text: trimmed; "FOLDER" (any case) as its first six
// characters takes the text after the first "=", leading blanks removed.
QString parseStartFolder(const QString& commandLine);
// The same on the bytes of the command line, which it keeps as they are.
NativePath parseStartFolder(const QByteArray& commandLine);

// What `dravik erase` was asked to do.
struct EraseOptions {
    bool recursive = false; // folders are erased with everything in them
    bool yes = false;       // no question before the erase
    bool verbose = false;   // one line for each file erased
    bool verify = true;     // each file read back from the disk before it is deleted
    bool trash = false;     // the paths are everything in the user's trash
    NativePath report;      // where every item's state goes as JSON Lines; empty: nowhere
    // wipe-free, root only: ext4's metadata margin is lowered for the end of the fill, and put back
    bool reachExt4Margin = false;
    QList<NativePath> paths;
};

enum class CommandKind {
    OpenWindow, // the window on the start folder
    Mark,       // the window on the folder of the first path, with the paths marked
    Help,
    Version,
    Erase,
    WipeFree, // the free space of the volume of erase.paths' one path, with erase's yes, verbose and report
    UsageError,
};

// Whose usage --help prints: the program's, or one command's (`dravik erase --help`).
enum class HelpTopic { Program, Erase, WipeFree };

struct CommandRequest {
    CommandKind kind = CommandKind::OpenWindow;
    NativePath startFolder;              // OpenWindow
    QList<NativePath> paths;             // Mark
    EraseOptions erase;                  // Erase, WipeFree
    QString error;                       // UsageError: one line, without the program's name
    HelpTopic help = HelpTopic::Program; // Help
};

// Reads the arguments as the program got them (the program's name first).  Only the first
// argument can be an option or the word "erase": the words of a start folder are joined by
// blanks, so a later "-" is part of a folder's name.  "--" first ends the options.
CommandRequest parseCommand(const QList<QByteArray>& arguments);

QString usageText(HelpTopic topic = HelpTopic::Program);
QString versionText();
// The line under a usage error.
QString usageHint();

} // namespace dravik
