#pragma once
// The deletion engine: the delete command, the special-files check, the folder deletion and
// its walks.  These are the main window's procedures; they live here so that they can run
// against any main window and progress window (the real ones, or a test's).
#include "core/DeletionRun.h"
#include "core/Plan.h"
#include "deletion/Administrator.h"
#include "deletion/Eraser.h"
#include "deletion/MainWindowPort.h"
#include "deletion/ProgressView.h"
#include "platform/FileSystem.h"

#include <QString>

#include <functional>

namespace dravik {

class FreeSpaceWipe;

class DeletionEngine {
public:
    DeletionEngine(MainWindowPort& main, ProgressView& progress);

    // The delete command and its two other ways in.
    void MenuFileDelete_Click();
    void MenuFileDeleteAll_Click();
    void LstDisplay_DblClick() { MenuFileDelete_Click(); }

    // Special-attribute check.
    void WarnSpecialFiles(const NativePath& file);
    void ScanFolderForSpecialFiles(const NativePath& folder);

    // Folder deletion.
    bool HasSubfolders(const NativePath& folder);
    void DeleteFolder(const NativePath& folder);
    void AnalyzeFolder(const NativePath& folder);
    void RemoveFolderTree(const NativePath& folder);

    // What was deleted before: the free space of the open folder's volume, and the user's trash.
    void WipeFreeSpace();
    void EraseTrash();
    // The trash folders EraseTrash empties; empty: the user's own.
    std::function<QList<NativePath>()> trashFolders;
    // Runs a command as administrator when a user's wipe offers to reach what it could not;
    // empty: through pkexec (runWithPkexec).
    std::function<AdministratorRun(const QList<QByteArray>& argv)> runAsAdministrator;
    // The program that wipe runs; empty: this very executable.
    QByteArray administratorProgram;

    // The confirmation sequence: the question and the warning (and the line saying what goes),
    // beep, modal dialog, repaint of the main window; true for Yes.
    bool Confirm(const QString& question, const QString& warning, const QString& whatGoes = {});

    // True while a deletion runs: nothing else may start meanwhile.
    bool isRunning() const { return m_running > 0; }

    // The current run (the last one once it has ended): its counters and its cancel state.
    DeletionRun run;
    Eraser eraser;

private:
    friend class RunningGuard;
    void emptyFolderRemoval(NativePath folder);
    void wipeAsAdministrator(const FreeSpaceWipe& wipe, const QString& title);
    void nothingMarked(const NativePath& folder);
    void abortedMessage(bool nothingDeleted);
    // Cancel pressed while events ran between two files: the message, then the end.
    void cancelSeenBetweenFiles();
    // The end of a cancelled run: the progress window closes and the main window is refreshed.
    void endAfterCancel();
    void showTotals();
    // Counts a plan's items and trees into the run's totals, showing them as each folder is done
    // when asked to.
    void analyze(Plan& plan, bool showAsCounted = true);
    // Erases the plan's items one after the other, files and trees, answering a cancel as the
    // window does (the message, the window closed); false when a cancel ended it.
    bool erasePlanned(const Plan& plan);
    // Erases one planned tree (RemoveFolderTree's walk), answering a cancel as the window does.
    void removeTree(const PlanItem& item);
    // Removes a planned folder through the folder it lies in, only while it is still that folder.
    bool removeFolderChecked(const PlanItem& item);
    // The warning for a special file; true when it was shown.
    bool warnSpecial(const EntryInfo& info);
    // What the folder was when it was listed: the main window's record for its open folder.
    FolderId listedIdentity(const NativePath& folder);
    void folderChangedMessage(const NativePath& folder);
    // Removes a folder through its parent, only while it is still the folder of that identity.
    bool removeFolderChecked(const NativePath& folder, FolderId expected);
    // What the run chose but left as it was, and why: one closable list at the end of the run
    // (once), and the same in the log.
    void reportLeft();

    // The line under a whole folder's question, from the special-files scan's counts of that
    // folder; empty when the last scan was of another folder.
    QString wholeFolderLine(const NativePath& folder) const;

    // What the last special-files scan walked, counted as the analysis counts it (subfolders and
    // files at every depth): the folder questions come before the analysis.
    struct ScannedTree {
        NativePath folder;
        qint64 subfolders = 0;
        qint64 files = 0;
    };
    ScannedTree m_scanned;

    MainWindowPort& m_main;
    ProgressView& m_progress;
    int m_running = 0;
    bool m_treeNotEntered = false; // the top of the last tree removal could not be entered
};

// Marks the engine as running for the lifetime of the guard; at its end the folders the run
// changed are synced.
class RunningGuard {
public:
    explicit RunningGuard(DeletionEngine& engine) : m_engine(engine) { ++m_engine.m_running; }
    ~RunningGuard()
    {
        if (--m_engine.m_running == 0) {
            m_engine.eraser.SyncFolders();
            m_engine.reportLeft();
        }
    }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;

private:
    DeletionEngine& m_engine;
};

} // namespace dravik
