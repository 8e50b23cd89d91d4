/*
 * Runs an erase from the terminal: run() makes a plan, opens the report, asks, hands the items one
 * by one to EraseRun and turns its records into lines, a report and an exit status. EraseRun calls
 * back through the hooks set in the constructor, which is how an interruption is polled and a
 * settled item gets its line. The records are the source for the end of the run: tally() counts
 * them, and both writeReport() and finish() read that tally. The plan must stand before the report
 * is opened, and the report must be open before the question.
 */
#include "terminal/ScriptErase.h"

#include "core/FolderWalker.h"
#include "core/Numbers.h"
#include "core/Plan.h"
#include "core/RunRecord.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"
#include "wipe/Trash.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

namespace {

// The progress line is redrawn at most this often.
constexpr double ProgressInterval = 0.25;
// The question lists at most this many of the paths named.
constexpr qsizetype ListedPaths = 10;

QString files(qint64 n)
{
    return QCoreApplication::translate("ScriptErase", "%1 file(s)", nullptr, countForm(n)).arg(GroupedNumber(n));
}

QString folders(qint64 n)
{
    return QCoreApplication::translate("ScriptErase", "%1 folder(s)", nullptr, countForm(n)).arg(GroupedNumber(n));
}

} // namespace

ScriptErase::ScriptErase(const EraseOptions& options, Console& console)
    : m_options(options), m_console(console), m_run(m_counters)
{
    m_run.setVerify(options.verify);
    // A folder's names go together once its files' data is on the disk (see
    // FileEraser::namesFinished); each file is settled when its name has gone.
    m_run.setHoldNames(true);
    RunHooks& h = m_run.hooks;
    h.stopRequested = [this] { return stopRequested(); };
    h.settled = [this](const ItemRecord& record) { settled(record); };
    h.counted = [this](bool) { showProgress(false); };
    // A wait is a time to look for an interruption too; the answer can be dropped here, since
    // stopRequested() keeps it in m_stopped.
    h.waiting = [this] {
        stopRequested();
        showProgress(false);
    };
}

ScriptErase::~ScriptErase() = default;

bool ScriptErase::stopRequested()
{
    // m_stopped latches: once set it stays set and interrupted() is asked no more, so the message
    // comes once.
    if (!m_stopped && interrupted && interrupted()) {
        m_stopped = true;
        // Said at once, so that no one takes the wait for the files begun for a hang.
        const qsizetype begun = m_run.filesBegun();
        say(QCoreApplication::translate("ScriptErase",
                                        "dravik: interrupted: finishing %1 file(s) already begun (interrupt again to "
                                        "stop them at once)\n",
                                        nullptr, countForm(begun))
                .arg(GroupedNumber(begun)),
            true);
    }
    // A second interruption counts only after the first is noted, though both can be taken in one
    // call. m_stoppedAgain keeps stopFilesNow() and its message to a single time.
    if (m_stopped && !m_stoppedAgain && interruptedAgain && interruptedAgain()) {
        m_stoppedAgain = true;
        m_run.stopFilesNow();
        say(QCoreApplication::translate("ScriptErase",
                                        "dravik: interrupted again: stopping the files begun at their next block\n"),
            true);
    }
    return m_stopped;
}

double ScriptErase::now() const
{
    return clock ? clock() : steadySeconds();
}

void ScriptErase::say(const QString& text, bool toError)
{
    m_lines.say(text, toError);
}

void ScriptErase::reportLeft(const NativePath& path, const QString& reason)
{
    qCWarning(lcErase).noquote() << "left:" << path.quotedText() << "-" << reason;
    say(QStringLiteral("dravik: ") + path.quotedText() + QStringLiteral(": ") + reason + QLatin1Char('\n'), true);
}

void ScriptErase::showProgress(bool force)
{
    if (!m_lines.canShowStatus())
        return;
    const double t = now();
    // m_lastShown starts at -1, so the first line is drawn at once. After one at 10.00 s, a call
    // at 10.20 s is dropped and one at 10.25 s draws. FORCE passes the interval by, but not the
    // test above.
    if (!force && m_lastShown >= 0 && t - m_lastShown < ProgressInterval)
        return;
    m_lastShown = t;
    m_lines.status(
        progressLine(m_counters.BytesErased, m_plan.counts.bytes, m_filesDone, m_plan.counts.files, t - m_started));
}

int ScriptErase::run()
{
    if (m_options.trash) {
        // Each entry of the trash is erased whole, its record with it; the folders stay.
        m_plan = planTrash(trashFolders ? trashFolders() : userTrashFolders(), ::getuid());
        // Entries in the plan's ended list alone are enough to go on, so that recordEnded() gets
        // them and finish() can count them.
        if (m_plan.isEmpty() && m_plan.ended.isEmpty()) {
            say(QCoreApplication::translate("ScriptErase", "The trash is empty.\n"), false);
            return ExitAllErased;
        }
    } else {
        m_plan = planPaths(m_options.paths, m_options.recursive);
    }
    // Comes after the plan, which open() needs to refuse a report among the things erased, and
    // before the question, so that no one answers for a run that cannot start.
    if (!openReport())
        return ExitWrongUsage;
    m_run.recordEnded(m_plan);
    if (m_plan.isEmpty())
        return finish();
    countPlan(m_plan, m_run);
    if (!m_options.yes) {
        if (!m_console.inputIsTerminal) {
            say(QCoreApplication::translate("ScriptErase",
                                            "dravik: not erasing without --yes: standard input is not a terminal, "
                                            "so no one can answer the question\n"),
                true);
            return ExitWrongUsage;
        }
        if (!ask()) {
            say(QCoreApplication::translate("ScriptErase", "Nothing was erased.\n"), true);
            // Counted from index 0, so the whole plan is recorded as not reached and the report
            // can list it.
            m_run.recordUnreached(m_plan, 0);
            writeReport(ExitSomethingLeft);
            return ExitSomethingLeft;
        }
    }
    erase();
    return finish();
}

bool ScriptErase::ask()
{
    const PlanCounts& c = m_plan.counts;
    // Folders named and folders below them are counted apart in the plan but removed alike: 2
    // trees with 3 subfolders make a question about 5 folders.
    const qint64 folderCount = c.trees + c.subfolders;
    QString text = folderCount > 0
                       ? QCoreApplication::translate("ScriptErase", "dravik: about to erase %1 (%2) and remove %3:\n")
                             .arg(files(c.files), byteSize(c.bytes), folders(folderCount))
                       : QCoreApplication::translate("ScriptErase", "dravik: about to erase %1 (%2):\n")
                             .arg(files(c.files), byteSize(c.bytes));
    const QList<PlanItem>& items = m_plan.items;
    // With 12 items the loop lists 10, and the line after it says "and 2 more".
    for (qsizetype i = 0; i < items.size() && i < ListedPaths; ++i) {
        const QString path = items.at(i).path.quotedText();
        text += QStringLiteral("  ") +
                (items.at(i).tree ? QCoreApplication::translate("ScriptErase", "%1 (with everything in it)").arg(path)
                                  : path) +
                QLatin1Char('\n');
    }
    if (items.size() > ListedPaths)
        text += QStringLiteral("  ") +
                QCoreApplication::translate("ScriptErase", "and %1 more").arg(items.size() - ListedPaths) +
                QLatin1Char('\n');
    //: The answers read are y and yes, whatever the language: the [y/N] stays as it is.
    text += QCoreApplication::translate("ScriptErase", "They cannot be got back.  Erase them? [y/N] ");
    return m_lines.askYesNo(text);
}

// Starts the items in plan order and leaves in NEXT the index from which recordUnreached() has to
// go on. Several files may be in flight at once, but a tree is started only when the files before
// it have finished.
void ScriptErase::erase()
{
    // The time spent on the question stays out of the rate. volumeLineOf() below is called for
    // what it stores in m_volumeLines, which finish() reads when the folders may be gone.
    m_started = now();
    // The volumes are judged while the folders are still there.
    if (volumeVerdict)
        for (const PlanItem& item : std::as_const(m_plan.items))
            volumeLineOf(item.path);
    qsizetype next = 0;
    for (; next < m_plan.items.size(); ++next) {
        const PlanItem& item = m_plan.items.at(next);
        if (!item.tree) {
            // NEXT stays on this file, so it counts as unreached itself: stopping at index 2 of 5
            // items records 2, 3 and 4.
            if (!m_run.startItem(item))
                break;
            continue;
        }
        // The named files before it say their lines first: their names go before the tree's.
        m_run.finishFiles();
        m_run.finishNames();
        // Marks where the tree's own records begin, so that files named earlier from inside the
        // same folder are not counted as its work.
        const qsizetype firstRecord = m_run.records().size();
        if (!m_run.startItem(item)) {
            if (stopRequested()) {
                // Its files in flight are settled, and their names gone, before it is told.
                m_run.finishFiles();
                m_run.finishNames();
                ItemRecord r =
                    treeLeft(item.path, m_run.filesErasedUnder(item.path, firstRecord), RunStop::Interrupted);
                // A tree with no file erased is counted by tally() as not reached; with 3 files
                // erased it is counted by its state.
                r.notReached = r.filesErased == 0;
                m_run.record(r);
            }
            // A tree that was begun is not unreached, so NEXT moves past it: stopping at index 2
            // of 5 items records only 3 and 4.
            ++next;
            break;
        }
    }
    // Both calls follow a break out of the loop as well as its normal end, so a stopped run also
    // syncs its folders and accounts for the items it did not begin.
    m_run.syncFolders();
    m_run.recordUnreached(m_plan, next);
    if (m_lines.statusShown()) {
        showProgress(true);
        m_lines.clearStatus();
    }
}

void ScriptErase::settled(const ItemRecord& record)
{
    // Counts a file whatever became of it, so a file left behind still moves the progress on.
    if (!record.folder)
        ++m_filesDone;
    switch (record.state) {
    case ItemState::Erased:
        if (!m_options.verbose)
            break;
        // A file erased with a reason to tell goes to the error output. This test comes first, so
        // such a file gets no "erased" line as well.
        if (!record.reason.isEmpty() && !record.folder)
            say(QStringLiteral("dravik: ") + record.path.quotedText() + QStringLiteral(": ") + record.reason +
                    QLatin1Char('\n'),
                true);
        else if (record.folder)
            say(QCoreApplication::translate("ScriptErase", "removed folder %1\n").arg(record.path.quotedText()), false);
        else if (record.nameOnly)
            say(QCoreApplication::translate("ScriptErase",
                                            "removed %1 (a link or special file: removed as a name, not opened)\n")
                    .arg(record.path.quotedText()),
                false);
        else
            say(QCoreApplication::translate("ScriptErase", "erased %1\n").arg(record.path.quotedText()), false);
        break;
    case ItemState::NameKept:
    case ItemState::NameRemoved:
    case ItemState::ChangedUnderErase:
        reportLeft(record.path, stateText(record));
        break;
    case ItemState::PartlyOverwritten:
    case ItemState::NotTouched:
    case ItemState::Gone:
    case ItemState::PartlyErased:
        // A folder kept by what it holds needs no line: what it holds has had its own.  What an
        // interruption left unreached is summed up in the summary, not named one by one.
        if (!(record.folder && record.reason.isEmpty()) && !record.notReached)
            reportLeft(record.path, record.reason);
        break;
    }
    showProgress(false);
}

QString ScriptErase::volumeLineOf(const NativePath& path)
{
    if (!volumeVerdict)
        return QString();
    // A path ending in "/" is judged as the folder itself, another by the folder that holds it:
    // /a/b is looked up under /a. An empty path stays empty.
    const NativePath folder = path.isEmpty() || path.bytes().endsWith('/') ? path : path.withoutSlash().parent();
    const auto it = m_volumeLines.constFind(folder);
    if (it != m_volumeLines.constEnd())
        return *it;
    // Each folder is judged once: 5,000 files named in one folder are one volume to look at.
    const QString line = volumeVerdict(folder);
    m_volumeLines.insert(folder, line);
    return line;
}

ScriptErase::Tally ScriptErase::tally() const
{
    // A record falls in one branch only, and the order decides: refused and notReached win over
    // the state, and a folder left behind is taken out before the last tests, which are for files.
    Tally t;
    // Names of one file are one file: each file is counted once, by its identity where known.
    QSet<QPair<quint64, quint64>> erased, shared;
    const auto once = [](QSet<QPair<quint64, quint64>>& seen, const ItemRecord& r) {
        // Device and inode both 0 stand for an unknown identity; such records cannot be matched
        // with one another, so each one counts.
        if (r.device == 0 && r.inode == 0)
            return true;
        const QPair<quint64, quint64> id{r.device, r.inode};
        // A file erased under two names gives two records with one identity: the first counts, the
        // second does not.
        if (seen.contains(id))
            return false;
        seen.insert(id);
        return true;
    };
    for (const ItemRecord& r : m_run.records()) {
        if (r.refused) {
            ++t.refused;
        } else if (r.notReached) {
            ++t.notReached;
        } else if (r.state == ItemState::Erased) {
            if (r.folder)
                ++t.folders;
            else if (once(erased, r))
                ++t.files;
            // Stands outside the count-once test: bytes are added from each erased record, a
            // folder's or a further name's included.
            t.bytes += r.bytesOverwritten;
        } else if (r.state == ItemState::Gone) {
            ++t.gone;
        } else if (r.state == ItemState::ChangedUnderErase) {
            ++t.changedUnderErase;
        } else if (r.state == ItemState::PartlyErased) {
            ++t.foldersPartly;
        } else if (r.folder) {
            ++t.foldersLeft;
        } else if (r.state == ItemState::NameRemoved) {
            // The set is the same as for shared files below, so a file met both ways is counted
            // once, under whichever record comes first.
            if (once(shared, r))
                ++t.namesRemoved;
        } else if (r.shared) {
            if (once(shared, r))
                ++t.shared;
        } else if (r.changed) {
            ++t.changed;
        } else {
            ++t.filesLeft;
        }
    }
    // A file whose data was overwritten through another of its names is not left by this one.
    return t;
}

bool ScriptErase::openReport()
{
    if (m_options.report.isEmpty() || m_report.open(m_options.report, &m_plan))
        return true;
    say(m_report.refusalLine(ReportFile::Refused::Erase), true);
    return false;
}

// Writes the records in their order, then the summary. STATUS is what the run came to before the
// report was written; a failure here is returned for the caller to weigh and cannot appear in the
// report.
bool ScriptErase::writeReport(int status)
{
    if (!m_report.isOpen())
        return true;
    QByteArray data;
    for (const ItemRecord& r : m_run.records())
        data += reportLine(r, volumeLineOf(r.path));
    const Tally t = tally();
    QJsonObject summary{{QStringLiteral("filesErased"), t.files},
                        {QStringLiteral("bytesOverwritten"), t.bytes},
                        {QStringLiteral("foldersRemoved"), t.folders},
                        {QStringLiteral("filesLeft"), t.filesLeft},
                        {QStringLiteral("foldersLeft"), t.foldersLeft},
                        {QStringLiteral("foldersPartlyErased"), t.foldersPartly},
                        {QStringLiteral("filesSharedNotOverwritten"), t.shared},
                        {QStringLiteral("namesRemovedDataKept"), t.namesRemoved},
                        {QStringLiteral("changed"), t.changed},
                        {QStringLiteral("changedDuringErase"), t.changedUnderErase},
                        {QStringLiteral("gone"), t.gone},
                        {QStringLiteral("refused"), t.refused},
                        {QStringLiteral("notReached"), t.notReached},
                        {QStringLiteral("interrupted"), m_stopped},
                        {QStringLiteral("exitStatus"), status}};
    data += QJsonDocument(QJsonObject{{QStringLiteral("summary"), summary}}).toJson(QJsonDocument::Compact) + '\n';
    const QString failed = m_report.writeOut(data);
    if (failed.isEmpty())
        return true;
    say(failed, true);
    return false;
}

int ScriptErase::finish()
{
    const Tally t = tally();
    const bool clean = t.filesLeft == 0 && t.foldersLeft == 0 && t.foldersPartly == 0 && t.shared == 0 &&
                       t.namesRemoved == 0 && t.gone == 0 && t.changed == 0 && t.changedUnderErase == 0 &&
                       t.refused == 0 && !m_stopped;
    // An interruption outranks things left: 130 and not 1. The report failure handled next can
    // only turn 0 into 1; 130 and 1 stay as they are. writeReport() stands first in that test, so
    // it is called whatever the status.
    const int status = clean ? ExitAllErased : (m_stopped ? ExitInterrupted : ExitSomethingLeft);
    // A report that could not be written makes the run end as one that left something.
    const int reported = writeReport(status) || status != ExitAllErased ? status : ExitSomethingLeft;
    // What was done, as the summary begins: "erased 4 files (7 B), removed 1 folder".
    QString done = QCoreApplication::translate("ScriptErase", "erased %1 file(s) (%2)", nullptr, countForm(t.files))
                       .arg(GroupedNumber(t.files), byteSize(t.bytes));
    if (t.folders > 0)
        done = QCoreApplication::translate("ScriptErase", "%1, removed %2 folder(s)", nullptr, countForm(t.folders))
                   .arg(done, GroupedNumber(t.folders));
    QStringList verdicts;
    if (volumeVerdict) {
        for (const PlanItem& item : std::as_const(m_plan.items)) {
            const QString line = volumeLineOf(item.path);
            if (!line.isEmpty() && !verdicts.contains(line))
                verdicts.append(line);
        }
    }
    const auto sayVerdicts = [&](bool toError) {
        for (const QString& line : std::as_const(verdicts))
            say(QStringLiteral("dravik: ") + line + QLatin1Char('\n'), toError);
    };
    // With nothing left behind the run is silent unless verbose was asked for, and its summary is
    // no error. Below, the summary is said in any case, on the error output.
    if (clean) {
        if (m_options.verbose) {
            say(done.left(1).toUpper() + done.mid(1) + QStringLiteral(".\n"), false);
            sayVerdicts(false);
        }
        return reported;
    }
    // Each part of what is left is counted in a phrase of its own: "2 files changed since they were named".
    QStringList left;
    // Each condition tested for CLEAN has its phrase here, so LEFT is not empty when it is joined.
    // A new count needs both.
    if (t.filesLeft > 0)
        left << files(t.filesLeft);
    if (t.foldersLeft > 0)
        left << folders(t.foldersLeft);
    if (t.foldersPartly > 0)
        left << QCoreApplication::translate("ScriptErase", "%1 folder(s) partly erased", nullptr,
                                            countForm(t.foldersPartly))
                    .arg(GroupedNumber(t.foldersPartly));
    if (t.refused > 0)
        left << QCoreApplication::translate("ScriptErase", "%1 path(s) named that could not be erased", nullptr,
                                            countForm(t.refused))
                    .arg(GroupedNumber(t.refused));
    if (t.changed > 0)
        left << QCoreApplication::translate("ScriptErase", "%1 file(s) changed since they were named", nullptr,
                                            countForm(t.changed))
                    .arg(GroupedNumber(t.changed));
    if (t.changedUnderErase > 0)
        left << QCoreApplication::translate("ScriptErase", "%1 file(s) changed by another program during the erase",
                                            nullptr, countForm(t.changedUnderErase))
                    .arg(GroupedNumber(t.changedUnderErase));
    if (t.gone > 0)
        left << QCoreApplication::translate("ScriptErase", "%1 file(s) gone before they were reached", nullptr,
                                            countForm(t.gone))
                    .arg(GroupedNumber(t.gone));
    if (t.shared > 0)
        left << QCoreApplication::translate("ScriptErase", "the data of %1 file(s) with other hard links", nullptr,
                                            countForm(t.shared))
                    .arg(GroupedNumber(t.shared));
    if (t.namesRemoved > 0)
        left << QCoreApplication::translate("ScriptErase", "the data of %1 file(s) kept by names that were not chosen",
                                            nullptr, countForm(t.namesRemoved))
                    .arg(GroupedNumber(t.namesRemoved));
    // The number of items not reached stands in the report only; the summary has this phrase
    // instead.
    if (m_stopped)
        left << QCoreApplication::translate("ScriptErase", "everything not reached before the interruption");
    say(QCoreApplication::translate("ScriptErase", "dravik: %1; left: %2\n").arg(done, left.join(QStringLiteral(", "))),
        true);
    sayVerdicts(true);
    return reported;
}

} // namespace dravik
