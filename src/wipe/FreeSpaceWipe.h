#pragma once
// A wipe of a volume's free space, for both front ends (the window and `dravik wipe-free`): the
// look at the volume and every refusal, the text of the question, the run (the fill, then the
// journal, then on flash the discard) and the lines that say what was reached and what was not.
#include "core/Numbers.h"
#include "platform/NativePath.h"
#include "platform/VolumeVerdict.h"
#include "wipe/FreeSpaceFill.h"
#include "wipe/JournalChurn.h"
#include "wipe/RunLeftovers.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace dravik {

// What a fill of a volume so judged reaches, in one plain sentence; refused where it reaches
// nothing worth the fill, the sentence then being the reason.
struct FillReach {
    bool refused = false;
    QString text;
};
FillReach fillReachOf(EraseReach reach);

// The phases of a run, in order: filling, handing the filled space back (the last flush and the
// files let go), the journal's turn, and on flash the discard.
enum class WipeStage { Fill, HandBack, Journal, Discard };

// How a front end shows a summary: its sizes, and the way it offers to reach what a user's wipe
// could not (the window asks to run the wipe as administrator; the terminal names sudo).
struct SummaryStyle {
    std::function<QString(qint64)> size = byteSize;
    bool offersAdministrator = false;
};

// A path as a shell reads it back as one word, whatever bytes it holds (bytes that cannot be
// printed as bash, zsh and ksh read them: $'\\033'), on one line.
QString shellWord(const NativePath& path);

// What the user chose beyond the defaults.
struct WipeChoices {
    // Root only, on ext4: lower the file system's metadata margin for the end of the fill, so that
    // the blocks it holds back are overwritten too (see Ext4Margin).  Off: the margin is kept.
    bool reachExt4Margin = false;
    // The wipe is asked for from the window, where a folder is opened rather than named: its
    // refusals say so in its words.
    bool fromWindow = false;
};

struct WipeProgress {
    WipeStage stage = WipeStage::Fill;
    qint64 done = 0;  // bytes written, journal blocks logged, or bytes of the volume discarded
    qint64 total = 0; // the free space, the journal's size at most, or the volume's size
};

class FreeSpaceWipe {
public:
    // Looks at the volume that holds the path (a folder, or a file's folder; relative paths are
    // taken from the working folder) and keeps its folder open for the run.  One wipe runs on a
    // volume at a time: the volume is locked from here to the end (a wipe already running there
    // makes this one a refusal).
    explicit FreeSpaceWipe(const NativePath& path, const WipeChoices& choices = {});
    ~FreeSpaceWipe();
    FreeSpaceWipe(const FreeSpaceWipe&) = delete;
    FreeSpaceWipe& operator=(const FreeSpaceWipe&) = delete;

    // Why nothing will be written, in one line; empty when the wipe can go ahead.
    const QString& refusal() const { return m_refusal; }
    // The question's lines, without the question itself: the volume, its free space and the time,
    // what the fill reaches, the journal, what is not reached, and the warning.
    QStringList questionLines(const SummaryStyle& style = {}) const;

    // Removes what earlier wipes that died left in the folder, then fills, rewrites the journal and,
    // on flash as root, discards; stop ends it at once, or at the end of the one system call in
    // flight (the last flush, ext4's zeroing of its journal, a part of the discard).
    void run(const std::function<bool()>& stop, const std::function<void(const WipeProgress&)>& progress);

    // Lets another wipe of the volume go ahead: done at the end of run() and by the destructor.
    void releaseVolume();

    bool cancelled() const { return m_fill.cancelled || m_churn.cancelled || m_stoppedBefore.has_value(); }
    // The phase a stop kept from starting, or from finishing, once the fill was done; none
    // when the fill itself or the journal's churn was stopped, or when nothing was.
    std::optional<WipeStage> stoppedBefore() const { return m_stoppedBefore; }
    // The fill or the journal failed: the step and the system's reason.
    QString failure() const;
    // Everything this run could reach was reached: nothing failed or stopped, the volume was full,
    // the journal rewritten; what only root or a lowered margin reaches may be left.
    bool reachedAllItCould() const;
    // And nothing was left: every block of the free space was reached.
    bool complete() const { return reachedAllItCould() && bytesNotReached() == 0; }
    // Free space this run could not write to: the blocks kept for root when not root, and ext4's
    // metadata margin when it was kept.
    qint64 bytesNotReached() const;
    // The blocks kept for root that a wipe as root would reach (0 as root).
    qint64 reservedForRootBytes() const { return m_reservedBytes; }
    // The folder the fill wrote to: a wipe as administrator is run on it.
    const NativePath& folder() const { return m_folderPath; }
    // After run: the summary and a line for each thing not reached.  The first line says what was
    // wiped of how much, and when anything was not reached how much, and the way to reach it.
    QStringList summaryLines(double seconds, const SummaryStyle& style = {}) const;
    // The JSON report of the wipe, in the state given ("wiped", "refused", ...).
    QByteArray reportJson(const QString& state, const QString& reason) const;

    const NativePath& volume() const { return m_volume; }
    const QString& verdictLine() const { return m_verdict.line; }
    qint64 freeBytes() const { return m_freeBytes; }
    const FillReport& fillReport() const { return m_fill; }
    const ChurnReport& churnReport() const { return m_churn; }
    // ext4's metadata margin as the wipe found it, in bytes; 0 where there is none (or not root).
    qint64 ext4MarginBytes() const { return m_marginBytes; }
    // What earlier wipes that died had left in the folder, and was removed.
    const LeftoverSweep& leftovers() const { return m_leftovers; }

private:
    void refuse(const QString& reason);
    QString journalSize(qint64 blocks, const std::function<QString(qint64)>& size = byteSize) const;
    bool lockVolume(const NativePath& folderPath);
    bool marginReached() const { return m_fill.marginLowered; }

    int m_folder = -1;
    int m_lock = -1; // the volume's root folder (or the folder), locked for this wipe
    NativePath m_folderPath;
    WipeChoices m_choices;
    QByteArray m_marginKnob; // ext4's, as root
    qint64 m_marginBytes = 0;
    LeftoverSweep m_leftovers;
    NativePath m_volume;
    VolumeVerdict m_verdict;
    QString m_refusal;
    bool m_root = false;
    qint64 m_blockSize = 4096;
    qint64 m_freeBytes = 0;
    qint64 m_reservedBytes = 0;  // kept for root, when not root
    qint64 m_journalBlocks = 0;  // 0: no journal the kernel tells about
    bool m_journalExact = false; // read from the device, not bounded
    FillReport m_fill;
    ChurnReport m_churn;
    std::optional<TrimResult> m_trim;
    std::optional<WipeStage> m_stoppedBefore;
};

} // namespace dravik
