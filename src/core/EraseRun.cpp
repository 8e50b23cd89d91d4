#include "core/EraseRun.h"

#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace dravik {

namespace {

// The translation context of the texts below.
class EraseRunText {
    Q_DECLARE_TR_FUNCTIONS(EraseRun)
};

// While files are in flight the waiting thread looks up at least this often.
constexpr int FlightWaitMs = 10;
// Bytes begun and not yet written: a Cancel waits for about this much besides the file at hand.
constexpr qint64 DefaultBytesInFlight = 64LL * 1024 * 1024;

NativePath folderOf(const NativePath& path)
{
    const NativePath parent = path.withoutSlash().parent();
    return parent.isEmpty() ? NativePath("./") : parent;
}

QPair<quint64, quint64> identity(quint64 device, quint64 inode)
{
    return {device, inode};
}

} // namespace

EraseRun::EraseRun(DeletionCounters& counters, int filesInFlight)
    : m_counters(counters), m_width(std::max(1, filesInFlight)), m_byteBudget(DefaultBytesInFlight)
{
    m_eraser.flushGate = &m_flushGate;
    m_eraser.abort = &m_abort;
    m_eraser.folderRemoved = [this](const NativePath& folder, int error) { folderRemoved(folder, error); };
}

// The pool lets each worker finish the file it holds; a name a worker left is finished with
// the other held names rather than left behind.
EraseRun::~EraseRun()
{
    m_pool.reset();
    m_eraser.namesFinished = {};
    m_eraser.folderRemoved = {};
    for (const std::shared_ptr<EraseJob>& job : std::as_const(m_flying)) {
        if (!job->outcome.namePending || !job->folder)
            continue;
        if (job->outcome.kind == EntryKind::Regular)
            m_eraser.holdName(*job->folder, job->path.fileName().bytes(), job->outcome);
        else
            m_eraser.removeNameLater(*job->folder, job->path.fileName().bytes(), job->outcome.heldDevice,
                                     job->outcome.heldInode, {});
    }
    m_eraser.finishNames();
    m_eraser.flushGate = nullptr; // no flush is left, and the gate goes before m_eraser
}

void EraseRun::setFilesInFlight(int count)
{
    finishFiles();
    m_pool.reset();
    m_width = std::max(1, count);
}

void EraseRun::setHoldNames(bool on)
{
    finishFiles();
    m_holdNames = on;
    if (on) {
        m_eraser.namesFinished = [this](const NativePath& path, const EraseOutcome& outcome) {
            m_finished.append({path, outcome});
        };
    } else {
        finishNames();
        m_eraser.namesFinished = {};
    }
}

bool EraseRun::stopped() const
{
    return m_abort || (hooks.stopRequested && hooks.stopRequested());
}

void EraseRun::noteChosen(const EntryInfo& entry)
{
    if (!entry.exists || !entry.isRegular || entry.links <= 1 || entry.mountRoot)
        return;
    LinkGroup& group = m_groups[identity(entry.device, entry.inode)];
    group.links = entry.links;
    ++group.chosen;
}

Pin EraseRun::pinOf(const EntryInfo& entry) const
{
    if (!entry.exists)
        return {};
    Pin pin{entry.device, entry.inode, 1};
    const auto it = m_groups.constFind(identity(entry.device, entry.inode));
    if (it != m_groups.constEnd() && it->chosen >= it->links)
        pin.names = it->links; // every name is chosen: the data goes once, through one of them
    return pin;
}

std::shared_ptr<const FolderHandle> EraseRun::sharedFolder(const FolderHandle& folder)
{
    // The files of one folder share one descriptor of it; it closes when the last of them is back.
    if (!m_lastFolder || !m_lastFolder->isOpen() || !(m_lastFolder->id() == folder.id()) ||
        m_lastFolder->path() != folder.path())
        m_lastFolder = shareFolder(folder);
    return m_lastFolder;
}

qint64 EraseRun::unwrittenInFlight() const
{
    qint64 n = 0;
    for (const std::shared_ptr<EraseJob>& job : m_flying)
        if (!m_back.contains(job.get()))
            n += std::max<qint64>(0, job->length - job->written.load(std::memory_order_relaxed));
    return n;
}

bool EraseRun::laterName(const FolderHandle& folder, const QByteArray& name, const Pin& pin)
{
    // A file whose every name was chosen: its data goes once, through the first name reached;
    // the others only lose their names once that is done.  No two workers decide about it.
    if (pin.names <= 1)
        return false;
    LinkGroup& group = m_groups[identity(pin.device, pin.inode)];
    const NativePath path = folder.path() / name;
    if (group.dataName.isEmpty()) {
        group.dataName = path;
        return false;
    }
    auto dir = sharedFolder(folder);
    afterFiles([this, dir, name, path, pin] {
        const LinkGroup& g = m_groups[identity(pin.device, pin.inode)];
        SysCalls& sys = sysCalls();
        struct stat st {};
        if (sys.fstatat(dir->fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            record(recordOf(path, [] {
                EraseOutcome o;
                o.kind = EntryKind::Missing;
                return o;
            }()));
            return;
        }
        if (static_cast<quint64>(st.st_dev) != pin.device || static_cast<quint64>(st.st_ino) != pin.inode) {
            record(untouched(path, changedReason()));
            return;
        }
        if (!g.overwritten) {
            record(untouched(path, EraseRunText::tr("Its data could not be overwritten through its other name %1: "
                                                    "this name was kept.")
                                       .arg(g.dataName.shownText())));
            m_holdingFolders.insert(dir->path());
            return;
        }
        const NativePath dataName = g.dataName;
        removeNameLater(*dir, name, pin.device, pin.inode, [this, dir, path, pin, dataName](int error) {
            if (error == ENOENT) {
                EraseOutcome o;
                o.kind = EntryKind::Missing;
                record(recordOf(path, o));
                return;
            }
            if (error == ESTALE) {
                record(untouched(path, changedReason()));
                return;
            }
            if (error != 0) {
                ItemRecord r = untouched(path, systemReason(error));
                r.state = ItemState::NameKept;
                m_holdingFolders.insert(dir->path());
                record(r);
                return;
            }
            ItemRecord r;
            r.path = path;
            r.state = ItemState::Erased;
            r.reason =
                EraseRunText::tr("Its data was overwritten through its other name %1.").arg(dataName.shownText());
            // The same file as its other name: counted once.
            r.device = pin.device;
            r.inode = pin.inode;
            addCapped(m_counters.FilesErased, 1);
            changed(true);
            record(r);
        });
    });
    return true;
}

EraseRun::Admitted EraseRun::admitFile(const FolderHandle& folder, const NativePath& path, const Pin& pin,
                                       Admission& admission, bool settleEarlier)
{
    const QByteArray name = path.fileName().bytes();
    for (;;) {
        Admission a = m_eraser.admit(folder, name, pin);
        if (!a.refused()) {
            admission = std::move(a);
            return Admitted::Go;
        }
        // Nothing of it was written.  The files begun before it are settled first, so the question
        // comes in the order chosen and before any later file is touched.
        if (settleEarlier) {
            a.close();
            finishFiles();
            if (stopped())
                return Admitted::Stopped;
        }
        if (hooks.begun)
            hooks.begun(path);
        const EraseOutcome outcome = m_eraser.eraseAdmitted(folder, name, std::move(a));
        if (!finalOutcome(path, outcome, 0, false))
            return Admitted::Settled;
        // Yes: the same file, in the folder held since the look, from the start.
    }
}

bool EraseRun::startFile(const FolderHandle& folder, const QByteArray& name, const Pin& pin)
{
    if (stopped())
        return false;
    if (laterName(folder, name, pin))
        return true;
    const NativePath path = folder.path() / name;
    if (m_width <= 1) {
        eraseHere(folder, path, pin);
        return true;
    }
    if (!m_pool)
        m_pool = std::make_unique<EraserPool>(m_width);
    struct stat st {};
    const qint64 length =
        sysCalls().fstatat(folder.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            ? static_cast<qint64>(st.st_size)
            : 0;
    // Room for one more file, and for its bytes: a file larger than the budget goes alone.  The
    // file is opened only once it can be begun at once.
    while (!m_pool->hasRoom() || (!m_flying.isEmpty() && unwrittenInFlight() + length > m_byteBudget)) {
        pump(FlightWaitMs);
        if (stopped())
            return false;
    }
    Admission admission;
    switch (admitFile(folder, path, pin, admission, true)) {
    case Admitted::Stopped:
        return false;
    case Admitted::Settled:
        return true;
    case Admitted::Go:
        break;
    }
    auto job = std::make_shared<EraseJob>();
    job->folder = sharedFolder(folder);
    job->path = path;
    job->pin = pin;
    job->length = admission.isOpen() ? static_cast<qint64>(admission.entry.st_size) : 0;
    job->admission = std::move(admission);
    job->verify = m_eraser.verify;
    job->holdName = m_holdNames;
    job->flushGate = &m_flushGate;
    job->abort = &m_abort;
    job->beforeDelete = m_eraser.beforeDelete;
    m_flying.append(job);
    launch(job);
    return true;
}

void EraseRun::eraseNow(const FolderHandle* folder, const NativePath& path, const Pin& pin)
{
    finishFiles();
    if (folder) {
        eraseHere(*folder, path, pin);
        return;
    }
    // Named by its path alone: its folder is opened once, and every attempt acts in it.
    const NativePath up = path.parent().isEmpty() ? NativePath("./") : path.parent();
    const FolderHandle dir = openFolderNoFollow(up);
    if (dir.isOpen()) {
        eraseHere(dir, path, pin);
        return;
    }
    if (hooks.begun)
        hooks.begun(path);
    // Nothing was done without its folder; trying again cannot find another.
    const EraseOutcome outcome = m_eraser.erase(path, pin);
    finalOutcome(path, outcome, 0, false, false);
}

void EraseRun::launch(const std::shared_ptr<EraseJob>& job)
{
    m_pool->start(job);
    if (hooks.begun)
        hooks.begun(job->path);
}

void EraseRun::finishFiles()
{
    while (m_pool && (!m_flying.isEmpty() || m_pool->hasSteps()))
        pump(FlightWaitMs);
    // No folder stays open once nothing is in flight: a volume erased on can be unmounted.
    m_lastFolder.reset();
}

void EraseRun::afterFiles(std::function<void()> step)
{
    if (!m_pool || (m_flying.isEmpty() && !m_pool->hasSteps())) {
        step();
        return;
    }
    m_pool->after(std::move(step));
}

bool EraseRun::countWritten(EraseJob& job)
{
    const qint64 written = job.written.load(std::memory_order_relaxed);
    if (written == job.seen)
        return false;
    const qint64 before = m_counters.BytesErased;
    addCapped(m_counters.BytesErased, written - job.seen);
    job.counted += m_counters.BytesErased - before;
    job.seen = written;
    return true;
}

void EraseRun::pump(int waitMs)
{
    const QList<std::shared_ptr<EraseJob>> back = m_pool->takeFinished(waitMs);
    bool counted = false;
    for (const std::shared_ptr<EraseJob>& job : std::as_const(m_flying))
        counted |= countWritten(*job);
    for (const std::shared_ptr<EraseJob>& job : back)
        m_back.insert(job.get());
    if (counted)
        changed(false);
    // Settled in the order they were begun: lines and questions come in the order chosen,
    // however the files overtake each other on the disk.
    while (!m_flying.isEmpty() && m_back.contains(m_flying.constFirst().get()))
        settle(m_flying.constFirst());
    m_pool->runReadySteps();
    if (hooks.waiting)
        hooks.waiting();
}

void EraseRun::settle(const std::shared_ptr<EraseJob>& job)
{
    const EraseOutcome& outcome = job->outcome;
    countWritten(*job);
    writeHeldLines(job->log);
    m_unsyncedFolders.unite(job->changedFolders);
    m_back.remove(job.get());
    const auto done = [&] {
        m_flying.removeOne(job);
        m_pool->settled(*job);
    };
    if (outcome.namePending && outcome.kind != EntryKind::Regular) {
        holdNameOnly(job->folder, job->path, outcome, job->pin);
        done();
        return;
    }
    if (outcome.namePending) {
        // The data is gone; the name joins its folder's held names.
        noteSharedData(job->path, outcome);
        if (job->pin.names > 1)
            m_groups[identity(job->pin.device, job->pin.inode)].overwritten = true;
        addCapped(m_counters.FilesErased, 1);
        changed(true);
        m_eraser.holdName(*job->folder, job->path.fileName().bytes(), outcome);
        m_unsyncedFolders.unite(m_eraser.takeChangedFolders());
        done();
        return;
    }
    const qint64 counted = std::exchange(job->counted, 0);
    if (finalOutcome(job->path, outcome, counted, false)) {
        // Another attempt of the same file, behind the files already in flight; what waits for it
        // still does.
        m_back.remove(job.get());
        Admission admission;
        if (admitFile(*job->folder, job->path, job->pin, admission, false) == Admitted::Go) {
            job->length = admission.isOpen() ? static_cast<qint64>(admission.entry.st_size) : 0;
            job->admission = std::move(admission);
            launch(job);
            return;
        }
    }
    done();
}

void EraseRun::noteSharedData(const NativePath& path, const EraseOutcome& outcome)
{
    if (outcome.gone && outcome.kind == EntryKind::SharedData) {
        m_sharedData.add(path, outcome.heldDevice, outcome.heldInode);
        return;
    }
    if (outcome.kind != EntryKind::Regular || !outcome.overwritten)
        return;
    // Names removed earlier while their data was shared: it was overwritten after all.
    for (const NativePath& earlier : m_sharedData.takeOverwritten(outcome.heldDevice, outcome.heldInode)) {
        for (ItemRecord& r : m_records) {
            if (r.path == earlier && (r.state == ItemState::NameRemoved || r.state == ItemState::NotTouched)) {
                r.state = ItemState::Erased;
                r.reason = EraseRunText::tr("Its data was overwritten after all, through %1.").arg(path.shownText());
                if (hooks.settled)
                    hooks.settled(r);
            }
        }
        qCDebug(lcErase).noquote() << "erase: the data of" << earlier.quotedText()
                                   << "was overwritten after all, through" << path.quotedText();
    }
}

bool EraseRun::finalOutcome(const NativePath& path, const EraseOutcome& outcome, qint64 counted, bool wasCounted,
                            bool canRetry)
{
    ItemRecord r = recordOf(path, outcome);
    noteSharedData(path, outcome);
    if (r.state == ItemState::Erased) {
        if (!wasCounted) {
            addCapped(m_counters.FilesErased, 1);
            changed(true);
        }
        record(r);
        return false;
    }
    // Only bytes of files that are gone count.
    m_counters.BytesErased -= counted;
    changed(false);
    if (wasCounted) {
        m_counters.FilesErased -= 1;
        changed(true);
    }
    if (r.state == ItemState::NameKept || r.state == ItemState::PartlyOverwritten || r.state == ItemState::NotTouched)
        qCWarning(lcErase).noquote() << "erase:" << path.quotedText() << "is still there:" << r.reason;
    // Trying again cannot help what changed, what is mounted over, or what is gone.
    const bool helps = r.state != ItemState::Gone && outcome.kind != EntryKind::Changed &&
                       outcome.kind != EntryKind::MountPoint && outcome.kind != EntryKind::SharedData && !m_abort &&
                       canRetry;
    if (helps && hooks.retry && hooks.retry(r))
        return true;
    if (r.state != ItemState::Gone && r.state != ItemState::NameRemoved)
        m_holdingFolders.insert(folderOf(path));
    record(r);
    return false;
}

void EraseRun::eraseHere(const FolderHandle& folder, const NativePath& path, const Pin& pin)
{
    for (;;) {
        if (hooks.begun)
            hooks.begun(path);
        qint64 added = 0;
        m_eraser.beforeBlock = m_beforeBlock;
        m_eraser.afterBlock = [&](qint64 length) {
            const qint64 before = m_counters.BytesErased;
            addCapped(m_counters.BytesErased, length);
            added += m_counters.BytesErased - before;
            changed(false);
        };
        const EraseOutcome outcome = m_eraser.eraseIn(folder, path.fileName().bytes(), pin);
        m_eraser.beforeBlock = {};
        m_eraser.afterBlock = {};
        m_unsyncedFolders.unite(m_eraser.takeChangedFolders());
        if (outcome.namePending && outcome.kind != EntryKind::Regular) {
            holdNameOnly(sharedFolder(folder), path, outcome, pin);
            return;
        }
        if (outcome.namePending) {
            noteSharedData(path, outcome);
            if (pin.names > 1)
                m_groups[identity(pin.device, pin.inode)].overwritten = true;
            addCapped(m_counters.FilesErased, 1);
            changed(true);
            return;
        }
        if (!finalOutcome(path, outcome, added, false))
            return;
        // Tried again from the start: the same file, through the folder held since the look.
    }
}

void EraseRun::namesFinished(const NativePath& path, const EraseOutcome& outcome)
{
    // Counted as erased when its data was overwritten; taken back should its name stay.
    if (!finalOutcome(path, outcome, outcome.gone ? 0 : outcome.bytesWritten, true, outcome.retryFolder != nullptr))
        return;
    // Tried again at once, name and all: the file it was, in the folder it was held in.
    auto hold = std::exchange(m_eraser.namesFinished, {});
    eraseHere(*outcome.retryFolder, path, outcome.retryPin);
    m_eraser.namesFinished = std::move(hold);
}

void EraseRun::holdNameOnly(const std::shared_ptr<const FolderHandle>& dir, const NativePath& path,
                            const EraseOutcome& outcome, const Pin& pin)
{
    removeNameLater(*dir, path.fileName().bytes(), outcome.heldDevice, outcome.heldInode,
                    [this, dir, path, outcome, pin](int error) {
                        EraseOutcome out = outcome;
                        out.namePending = false;
                        if (out.kind == EntryKind::Special) {
                            // Never opened: it has no data of its own to count.
                            out.heldDevice = 0;
                            out.heldInode = 0;
                        }
                        settleNameRemoval(out, error);
                        if (!finalOutcome(path, out, 0, false))
                            return;
                        // Tried again at once, in the folder it was held in.
                        auto hold = std::exchange(m_eraser.namesFinished, {});
                        eraseHere(*dir, path, pin);
                        m_eraser.namesFinished = std::move(hold);
                    });
}

void EraseRun::removeNameLater(const FolderHandle& folder, const QByteArray& name, quint64 device, quint64 inode,
                               std::function<void(int error)> removed)
{
    // Told once the folder's names are finished, away from the flush gate they are finished under.
    m_eraser.removeNameLater(folder, name, device, inode, [this, removed = std::move(removed)](int error) {
        m_namesRemoved.append({removed, error});
    });
    if (!m_holdNames)
        namesRemoved();
}

void EraseRun::namesRemoved()
{
    m_unsyncedFolders.unite(m_eraser.takeChangedFolders());
    for (const auto& [removed, error] : std::exchange(m_namesRemoved, {}))
        removed(error);
}

void EraseRun::finishNames()
{
    m_eraser.finishNames();
    m_unsyncedFolders.unite(m_eraser.takeChangedFolders());
    for (const auto& [path, outcome] : std::exchange(m_finished, {}))
        namesFinished(path, outcome);
    namesRemoved();
}

void EraseRun::finishNames(const FolderId& folder)
{
    m_eraser.finishNames(folder);
    m_unsyncedFolders.unite(m_eraser.takeChangedFolders());
    for (const auto& [path, outcome] : std::exchange(m_finished, {}))
        namesFinished(path, outcome);
    namesRemoved();
}

void EraseRun::removeFolderLater(const FolderHandle& parent, const QByteArray& name)
{
    m_eraser.removeFolderLater(parent, name);
    m_unsyncedFolders.unite(m_eraser.takeChangedFolders());
}

void EraseRun::folderRemoved(const NativePath& path, int error)
{
    const NativePath folder = path.withSlash();
    if (error == 0) {
        ItemRecord r;
        r.path = folder;
        r.folder = true;
        r.state = ItemState::Erased;
        record(r);
        return;
    }
    m_holdingFolders.insert(folderOf(path));
    // What it still holds has its own record already: the folder's needs no reason of its own.
    const bool holds = error == ENOTEMPTY && m_holdingFolders.contains(folder);
    record(untouched(folder, holds ? QString() : systemReason(error), true));
}

bool EraseRun::startItem(const PlanItem& item, const TreeHooks& tree)
{
    if (item.tree)
        return eraseTree(item.parent.get(), item.path, item.folderId(), tree);
    if (!item.parent) {
        // A file is always planned in the folder it lies in; without one nothing is acted on.
        record(untouched(item.path, changedReason()));
        return true;
    }
    return startFile(*item.parent, item.name, pinOf(item.info));
}

void EraseRun::recordEnded(const Plan& plan)
{
    for (const ItemRecord& r : plan.ended)
        record(r);
}

void EraseRun::recordUnreached(const Plan& plan, qsizetype from)
{
    for (qsizetype i = std::max<qsizetype>(0, from); i < plan.items.size(); ++i) {
        const PlanItem& item = plan.items.at(i);
        ItemRecord r = untouched(item.path, cancelledReason(), item.tree);
        r.notReached = true;
        r.device = item.info.device;
        r.inode = item.info.inode;
        record(r);
    }
}

qint64 EraseRun::filesErasedUnder(const NativePath& folder, qsizetype from) const
{
    const QByteArray prefix = folder.withSlash().bytes();
    qint64 n = 0;
    for (qsizetype i = std::max<qsizetype>(0, from); i < m_records.size(); ++i) {
        const ItemRecord& r = m_records.at(i);
        if (!r.folder && r.state == ItemState::Erased && r.path.bytes().startsWith(prefix))
            ++n;
    }
    return n;
}

bool EraseRun::eraseTree(const FolderHandle* parent, const NativePath& folder, FolderId expected, const TreeHooks& tree)
{
    FolderVisitor removing;
    removing.stopped = [this] { return stopped(); };
    removing.file = [this, &tree](const FolderHandle& dir, const NativePath& file) {
        if (tree.beforeFile && !tree.beforeFile(file))
            return false;
        const QByteArray name = file.fileName().bytes();
        // Pinned as the walk found it: a retry, or the names finished later, act on that file.
        return startFile(dir, name, pinOf(statEntryAt(dir.fd(), name)));
    };
    removing.notEntered = [this, &tree](const NativePath& path, int error) {
        if (tree.notEntered)
            tree.notEntered(path, error);
        if (error == ENOENT) {
            ItemRecord gone = untouched(path.withSlash(), goneWhenReachedReason(), true);
            gone.state = ItemState::Gone;
            record(gone);
            return;
        }
        m_holdingFolders.insert(folderOf(path));
        record(untouched(path.withSlash(),
                         error == EXDEV ? EraseRunText::tr("It is another mounted file system: nothing on it was "
                                                           "erased, and the folders above it stay.")
                                        : EraseRunText::tr("It changed after it was listed (it was moved or replaced "
                                                           "by a link) and was not entered."),
                         true));
    };
    // A folder's files may still be in flight when the walk leaves it: its names, and then its
    // removal together with its parent's names, wait for them.
    removing.leave = [this, &tree](const FolderHandle* parent, const FolderHandle& dir) {
        std::shared_ptr<const FolderHandle> up;
        if (parent && parent->isOpen() && !isVolumeRoot(dir.path()))
            up = shareFolder(*parent);
        afterFiles([this, up, id = dir.id(), path = dir.path(), &tree] {
            finishNames(id);
            if (up)
                removeFolderLater(*up, path.withoutSlash().fileName().bytes());
            if (tree.folderLeft)
                tree.folderLeft(path);
        });
    };
    return walkFolderIn(parent, folder, WalkOrder::SubfoldersFirst, removing, expected);
}

void EraseRun::syncFolders()
{
    // The contents were flushed file by file; the folders' entries (renames, removals) are made
    // durable once per folder at the end of a run rather than once per file.
    finishFiles();
    finishNames();
    dravik::syncFolders(m_unsyncedFolders);
    m_unsyncedFolders.clear();
}

void EraseRun::record(const ItemRecord& r)
{
    m_records.append(r);
    if (hooks.settled)
        hooks.settled(r);
}

QList<ItemRecord> EraseRun::notErased() const
{
    QList<ItemRecord> out;
    for (const ItemRecord& r : m_records)
        if (r.state != ItemState::Erased)
            out.append(r);
    return out;
}

} // namespace dravik
