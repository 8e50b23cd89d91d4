#pragma once
// `dravik erase`: the erase of files and folder trees named on the command line, without a
// window.  The same chain of steps erases each file (FileEraser) and the same walker goes
// through each tree (never through a link to a folder, never into another mounted file system);
// what a person would see in the window goes to the console instead: the question before the
// erase, the progress, one line for each thing left behind with the system's reason, a summary.
#include "engine/DeletionRun.h"
#include "engine/EraserPool.h"
#include "engine/FileEraser.h"
#include "platform/Console.h"
#include "startup/CommandLine.h"

#include <functional>

namespace dravik {

// The exit statuses of a command-line run.
enum ExitStatus : int {
    ExitAllErased = 0,     // everything named is gone
    ExitSomethingLeft = 1, // a file, a folder or a named path is still there
    ExitWrongUsage = 2,    // the command line was wrong, or no one was there to answer the question
};

// A byte count for a person: "0 B", "1023 B", "1.0 KiB", "12.3 MiB", "1.0 GiB".
QString byteSize(qint64 bytes);
// A duration as "0:07", "12:34" or "1:02:03".
QString clockTime(qint64 seconds);
// The progress line: "42%  1.2 GiB of 2.9 GiB, 120 of 5,000 files, 85.3 MiB/s, 0:21 left".  The
// rate and the time left appear once a tenth of a second has passed.
QString progressLine(qint64 bytesDone, qint64 bytesTotal, qint64 filesDone, qint64 filesTotal, double seconds);

class ScriptErase {
public:
    ScriptErase(const EraseOptions& options, Console& console);
    ~ScriptErase();

    // How many files are erased at once; 1: one after the other on the calling thread.
    void setFilesInFlight(int count) { m_width = std::max(1, count); }

    // True once the run is to end (Ctrl+C): the file being erased is finished, nothing else is begun.
    std::function<bool()> interrupted;
    // Seconds on a steady clock, for the rate and the time left.  Empty: the system's.
    std::function<double()> clock;
    // What the erase reaches on the volume of a folder, as one line naming the volume; the summary
    // gives it for each volume erased on.  Empty: no such lines.
    std::function<QString(const NativePath& folder)> volumeVerdict;

    // Inspects the paths, asks when it must, erases, and returns the exit status.
    int run();

private:
    enum class TargetKind { File, Folder };
    struct Target {
        NativePath path; // a folder's ends with "/"
        TargetKind kind;
    };
    struct Tally {
        qint64 files = 0;   // files and special entries
        qint64 bytes = 0;   // of the regular files
        qint64 folders = 0; // folders to be removed
    };

    void inspect();
    void count();
    bool ask();
    void erase();
    void eraseTree(const NativePath& folder);
    // folder: the open folder the walk found the file in, or null for a path named alone.
    void eraseFile(const NativePath& path, const FolderHandle* folder = nullptr);
    void settle(const NativePath& path, const EraseOutcome& outcome);
    // Takes back the files that have finished (waiting at most waitMs) and settles them.
    void pump(int waitMs);
    void finishFiles();
    void removeNameOnly(const NativePath& path, quint64 device, quint64 inode);
    // Its name went and its data stayed: other names share it.
    void nameOnlyRemoved(const NativePath& path, quint64 device, quint64 inode);
    // Its data was overwritten: names of the same file removed earlier were not left after all.
    void dataOverwritten(const NativePath& path, quint64 device, quint64 inode);
    void removeTreeFolder(const NativePath& folder);
    // A subfolder removed with its parent's names, or not (its errno).
    void folderRemoved(const NativePath& folder, int error);
    int finish();

    bool stopRequested() const;
    double now() const;
    // One line for a thing left: "dravik: PATH: reason".
    void reportLeft(const NativePath& path, const QString& reason);
    void say(const QString& text, bool toError);
    void showProgress(bool force);
    // A folder that holds something left behind cannot be removed; that needs no line of its own.
    void holdsSomethingLeft(const NativePath& path);

    EraseOptions m_options;
    Console& m_console;
    FileEraser m_eraser;
    QList<Target> m_targets;
    Tally m_planned;
    Tally m_erased;
    qint64 m_namesOnly = 0; // removed as names only: their data was not overwritten
    SharedDataLeft m_sharedData;
    qint64 m_filesLeft = 0;
    qint64 m_foldersLeft = 0;
    qint64 m_pathsRefused = 0; // named on the command line but not erased at all
    qint64 m_bytesDone = 0;    // for the progress only
    qint64 m_filesDone = 0;
    bool m_stopped = false;
    bool m_statusShown = false;
    double m_started = 0;
    double m_lastShown = -1;
    QSet<NativePath> m_holdingFolders;
    QSet<NativePath> m_changedFolders;
    std::shared_mutex m_flushGate; // see FileEraser::flushGate
    int m_width = DefaultFilesInFlight;
    std::unique_ptr<EraserPool> m_pool;
    QList<std::shared_ptr<EraseJob>> m_flying; // begun and not yet settled, in the order begun
    QSet<const EraseJob*> m_back;              // of those, the ones a worker has finished
    std::shared_ptr<const FolderHandle> m_lastFolder;
};

} // namespace dravik
