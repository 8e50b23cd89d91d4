#pragma once
// The one run behind every front end.  It owns the eraser, the files in flight, the flush gate,
// the held names, the tree walk and the bookkeeping of names that share one file, and it ends
// every chosen item in exactly one state (ItemRecord).  The window and `dravik erase` only build
// what is chosen, answer the run's questions and show its progress and records.
#include "core/DeletionRun.h"
#include "core/EraserPool.h"
#include "core/FileEraser.h"
#include "core/FolderWalker.h"
#include "core/Plan.h"
#include "core/RunRecord.h"

#include <QHash>
#include <QPair>

#include <atomic>
#include <functional>
#include <memory>
#include <shared_mutex>

namespace dravik {

// What the front end hears from the run, all on the thread that drives it.
struct RunHooks {
    // True once no new file is to be begun (Cancel, Ctrl+C): files in flight are finished.
    std::function<bool()> stopRequested;
    // A file was handed to the eraser.
    std::function<void(const NativePath& path)> begun;
    // The run's byte counter (files false) or file counter (files true) changed.
    std::function<void(bool files)> counted;
    // A file still there after an attempt: true to try again.  Not asked for what cannot be
    // helped by trying again (changed, mounted over, gone).
    std::function<bool(const ItemRecord& record)> retry;
    // The final state of one item; files in the order they were begun.
    std::function<void(const ItemRecord& record)> settled;
    // Each turn of a wait for files in flight.
    std::function<void()> waiting;
};

// What the tree walk tells the front end besides the records.
struct TreeHooks {
    // Before each file of the tree: false ends the walk (the file and the rest are not begun).
    std::function<bool(const NativePath& file)> beforeFile;
    // A folder's files and subfolders are done and it is on its way out.
    std::function<void(const NativePath& folder)> folderLeft;
    // A folder that was not walked (see FolderVisitor::notEntered); it is recorded as well.
    std::function<void(const NativePath& folder, int error)> notEntered;
};

class EraseRun {
public:
    explicit EraseRun(DeletionCounters& counters, int filesInFlight = DefaultFilesInFlight);
    ~EraseRun();
    EraseRun(const EraseRun&) = delete;
    EraseRun& operator=(const EraseRun&) = delete;

    RunHooks hooks;

    // How many files may be erased at once; 1: one after the other on the calling thread.
    void setFilesInFlight(int count);
    int filesInFlight() const { return m_width; }
    // At most this many bytes begun and not yet written, besides one file larger than that alone:
    // a Cancel then waits for little more than the file being written.
    void setBytesInFlight(qint64 bytes) { m_byteBudget = std::max<qint64>(1, bytes); }
    void setVerify(bool on) { m_eraser.verify = on; }
    // While on, files keep their names after their data reached the disk until their folder's
    // names are finished together (see FileEraser::namesFinished).
    void setHoldNames(bool on);
    // Runs after the rename, just before the delete, with the file's random path.
    void setBeforeDelete(std::function<void(const NativePath& randomPath)> hook)
    {
        m_eraser.beforeDelete = std::move(hook);
    }
    // Runs before each block of a file erased on the calling thread (tests watch the blocks there).
    void setBeforeBlock(std::function<void()> hook) { m_beforeBlock = std::move(hook); }

    // The names chosen, each told once before the erase (from the listing, or the look before the
    // question): names of one file are grouped, and a file whose every name is chosen is one item.
    void noteChosen(const EntryInfo& entry);
    // Forgets the names chosen before: each plan counts its own.  A window keeps one run for every
    // deletion, and a choice answered No must not add to the next one's names of a file.
    void forgetChosen() { m_groups.clear(); }
    // The pin of a chosen entry: its identity and, for a file whose every name was chosen, how
    // many names it has.
    Pin pinOf(const EntryInfo& entry) const;

    // Begins the erase of the entry name of an open folder and returns once it is in flight (at
    // once, when erased on this thread).  Nothing is begun once a stop is requested: false then.
    bool startFile(const FolderHandle& folder, const QByteArray& name, const Pin& pin = {});
    // Erases one file on the calling thread, through its questions, once the files in flight are
    // settled; folder null: the path's folder is opened here.
    void eraseNow(const FolderHandle* folder, const NativePath& path, const Pin& pin = {});
    // Waits until every file in flight is settled and the steps queued behind them have run.
    void finishFiles();
    // Runs the step once every file begun before it is settled: at once when none is in flight.
    void afterFiles(std::function<void()> step);
    // Renames and deletes the held files (of one folder, or all).
    void finishNames();
    void finishNames(const FolderId& folder);
    // Removes an emptied subfolder together with its parent's held names.
    void removeFolderLater(const FolderHandle& parent, const QByteArray& name);
    // Removes a name that is not overwritten with its folder's held names (see
    // FileEraser::removeNameLater); REMOVED runs on this thread once it is done.
    void removeNameLater(const FolderHandle& folder, const QByteArray& name, quint64 device, quint64 inode,
                         std::function<void(int error)> removed);
    // A link, special entry or name of shared data that the eraser handed back: it goes with its
    // folder's names, and its record is made then.
    void holdNameOnly(const std::shared_ptr<const FolderHandle>& dir, const NativePath& path,
                      const EraseOutcome& outcome, const Pin& pin);
    void namesRemoved();
    // Erases a whole tree, files before their folder, each folder removed once empty, the top one
    // too.  The top is entered from its open parent (null: a volume's root, by its path) only as
    // the folder expected.  False when the walk was ended (a stop, or beforeFile).
    bool eraseTree(const FolderHandle* parent, const NativePath& folder, FolderId expected, const TreeHooks& tree);

    // Acts on one item of a plan through its pin: a file in the folder held since the look, a
    // tree entered from there only as the folder it was.  False when a stop came first (nothing
    // of a file begun) or a tree's walk was ended.
    bool startItem(const PlanItem& item, const TreeHooks& tree = {});
    // The plan's refusals and the items gone at the look, each recorded once.
    void recordEnded(const Plan& plan);
    // The items from `from` on were not reached: a stop came first.
    void recordUnreached(const Plan& plan, qsizetype from);
    // Files under the folder recorded erased since the record at index `from`.
    qint64 filesErasedUnder(const NativePath& folder, qsizetype from) const;
    // Finishes everything and makes the changed folders' entries durable (one fsync each).
    void syncFolders();

    // Stops the files in flight at their next block (a second Ctrl+C): they are left partly
    // overwritten under their own names.  Nothing new is begun.
    void stopFilesNow() { m_abort = true; }
    // Files begun and not yet settled.
    qsizetype filesBegun() const { return m_flying.size(); }

    // Adds a record the front end settled itself (refused before the erase, not reached ...).
    void record(const ItemRecord& record);
    const QList<ItemRecord>& records() const { return m_records; }
    // The records of items that did not end erased.
    QList<ItemRecord> notErased() const;

private:
    void launch(const std::shared_ptr<EraseJob>& job);
    void pump(int waitMs);
    void settle(const std::shared_ptr<EraseJob>& job);
    bool countWritten(EraseJob& job);
    qint64 unwrittenInFlight() const;
    std::shared_ptr<const FolderHandle> sharedFolder(const FolderHandle& folder);
    void eraseHere(const FolderHandle& folder, const NativePath& path, const Pin& pin);
    // The outcome is final: recorded, or asked about (true: tried again, nothing recorded yet).
    bool finalOutcome(const NativePath& path, const EraseOutcome& outcome, qint64 counted, bool wasCounted,
                      bool canRetry = true);
    enum class Admitted { Go, Settled, Stopped };
    // Looks at the file and opens it for writing, in the order of the plan.  A regular file that
    // cannot be opened is asked about at once (with settleEarlier, once the files begun before it
    // are settled): Settled when it ended there, Stopped when a stop came first.
    Admitted admitFile(const FolderHandle& folder, const NativePath& path, const Pin& pin, Admission& admission,
                       bool settleEarlier);
    void namesFinished(const NativePath& path, const EraseOutcome& outcome);
    void folderRemoved(const NativePath& folder, int error);
    // Another name of a file whose data is overwritten through its first chosen name.
    bool laterName(const FolderHandle& folder, const QByteArray& name, const Pin& pin);
    void noteSharedData(const NativePath& path, const EraseOutcome& outcome);
    void changed(bool files)
    {
        if (hooks.counted)
            hooks.counted(files);
    }
    bool stopped() const;

    DeletionCounters& m_counters;
    FileEraser m_eraser;
    std::shared_mutex m_flushGate; // see FileEraser::flushGate
    std::atomic<bool> m_abort{false};
    int m_width = 1;
    qint64 m_byteBudget;
    std::unique_ptr<EraserPool> m_pool;
    QList<std::shared_ptr<EraseJob>> m_flying; // begun and not yet settled, in the order begun
    QSet<const EraseJob*> m_back;              // of those, the ones a worker has finished
    std::shared_ptr<const FolderHandle> m_lastFolder;
    QSet<NativePath> m_unsyncedFolders;
    bool m_holdNames = false;
    std::function<void()> m_beforeBlock;
    QList<std::pair<NativePath, EraseOutcome>> m_finished;          // names finished, not yet looked at
    QList<std::pair<std::function<void(int)>, int>> m_namesRemoved; // likewise, for names removed alone
    QSet<NativePath> m_holdingFolders;                              // folders that keep something left behind
    QList<ItemRecord> m_records;
    // Names of files with more than one name, chosen: how many of each file, and whether its data
    // is already being overwritten through one of them (the path of that name).
    struct LinkGroup {
        quint64 links = 0;
        quint64 chosen = 0;
        NativePath dataName;
        bool overwritten = false;
        bool failed = false;
    };
    QHash<QPair<quint64, quint64>, LinkGroup> m_groups;
    SharedDataLeft m_sharedData;
};

} // namespace dravik
