#pragma once
// `dravik erase`: the terminal's front end of the one run (EraseRun).  It looks at the paths
// named, pins each by identity, asks, and hands them to the run; what a person would see in
// the window goes to the console instead: the question before the erase, the progress, one
// line for each thing left behind with its state and reason, a summary, and on request the
// JSON Lines report of every item.
#include "core/DeletionRun.h"
#include "core/EraseRun.h"
#include "core/Numbers.h"
#include "platform/Console.h"
#include "startup/CommandLine.h"
#include "terminal/ReportFile.h"

#include <functional>

namespace dravik {

// The exit statuses of a command-line run.
enum ExitStatus : int {
    ExitAllErased = 0,     // everything named is gone
    ExitSomethingLeft = 1, // a file, a folder or a named path is still there
    ExitWrongUsage = 2,    // the command line was wrong, or no one was there to answer the question
    ExitInterrupted = 130, // Ctrl+C or SIGTERM ended the run early, as shells count SIGINT
};

class ScriptErase {
public:
    ScriptErase(const EraseOptions& options, Console& console);
    ~ScriptErase();

    // How many files are erased at once; 1: one after the other on the calling thread.
    void setFilesInFlight(int count) { m_run.setFilesInFlight(count); }

    // True once the run is to end (Ctrl+C): the files begun are finished, nothing else is begun.
    std::function<bool()> interrupted;
    // True once it is to end at once (a second Ctrl+C): the files begun stop at their next block.
    std::function<bool()> interruptedAgain;
    // Seconds on a steady clock, for the rate and the time left.  Empty: the system's.
    std::function<double()> clock;
    // What the erase reaches on the volume of a folder, as one line naming the volume; the summary
    // gives it for each volume erased on.  Empty: no such lines.
    std::function<QString(const NativePath& folder)> volumeVerdict;
    // The trash folders emptied by --trash.  Empty: the user's own.
    std::function<QList<NativePath>()> trashFolders;

    // Inspects the paths, asks when it must, erases, and returns the exit status.
    int run();
    // What became of every item, once run() has returned.
    const QList<ItemRecord>& records() const { return m_run.records(); }

private:
    // What the summary and the report say, read off the records: distinct files counted once.
    struct Tally {
        qint64 files = 0, bytes = 0, folders = 0;
        qint64 filesLeft = 0, foldersLeft = 0, foldersPartly = 0, shared = 0, namesRemoved = 0, gone = 0, changed = 0,
               changedUnderErase = 0, refused = 0, notReached = 0;
    };
    Tally tally() const;

    // Opens the report before anything is erased: a report that cannot be written stops the run
    // before it begins.  True when there is none to write.
    bool openReport();
    bool writeReport(int status);
    bool ask();
    void erase();
    void settled(const ItemRecord& record);
    int finish();

    bool stopRequested();
    double now() const;
    // One line for a thing left: "dravik: PATH: reason".
    void reportLeft(const NativePath& path, const QString& reason);
    void say(const QString& text, bool toError);
    void showProgress(bool force);
    QString volumeLineOf(const NativePath& path);

    EraseOptions m_options;
    Console& m_console;
    DeletionCounters m_counters;
    EraseRun m_run;
    Plan m_plan;
    ReportFile m_report; // open from before the question
    qint64 m_filesDone = 0;
    bool m_stopped = false;
    bool m_stoppedAgain = false;
    ConsoleLines m_lines{m_console};
    double m_started = 0;
    double m_lastShown = -1;
    QHash<NativePath, QString> m_volumeLines; // by folder
};

} // namespace dravik
