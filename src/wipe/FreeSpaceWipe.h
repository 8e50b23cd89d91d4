#pragma once
// A wipe of a volume's free space, for both front ends (the window and `dravik wipe-free`): the
// look at the volume and every refusal, the text of the question, the run (the fill, then the
// journal, then on flash the discard) and the lines that say what was reached and what was not.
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

enum class WipeStage { Fill, Journal, Discard };

// What the user chose beyond the defaults.
struct WipeChoices {
    // Root only, on ext4: lower the file system's metadata margin for the end of the fill, so that
    // the blocks it holds back are overwritten too (see Ext4Margin).  Off: the margin is kept.
    bool reachExt4Margin = false;
};

struct WipeProgress {
    WipeStage stage = WipeStage::Fill;
    qint64 done = 0;  // bytes written, or journal blocks logged
    qint64 total = 0; // the free space, or the journal's size at most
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
    QStringList questionLines() const;

    // Removes what earlier wipes that died left in the folder, then fills, rewrites the journal and,
    // on flash as root, discards; stop ends it at once.
    void run(const std::function<bool()>& stop, const std::function<void(const WipeProgress&)>& progress);

    // Lets another wipe of the volume go ahead: done at the end of run() and by the destructor.
    void releaseVolume();

    bool cancelled() const { return m_fill.cancelled || m_churn.cancelled; }
    // The fill or the journal failed: the step and the system's reason.
    QString failure() const;
    // Everything the wipe could reach was reached.
    bool complete() const;
    // After run: the summary and a line for each thing not reached.
    QStringList summaryLines(double seconds) const;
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
    QString journalSize(qint64 blocks) const;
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
};

} // namespace dravik
