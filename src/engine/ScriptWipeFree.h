#pragma once
// `dravik wipe-free PATH`: the terminal's front end of the free-space fill.  It finds the volume
// that holds PATH, refuses where a fill reaches nothing (memory, another machine, a file system
// stacked on another, read-only, full), says what the fill will reach and how long it may take,
// asks, fills with a progress line, rewrites the journal, and ends with a summary and on request a
// JSON report.
#include "engine/FreeSpaceFill.h"
#include "engine/JournalChurn.h"
#include "platform/Console.h"
#include "platform/VolumeVerdict.h"
#include "startup/CommandLine.h"

#include <functional>

namespace dravik {

// What a fill of a volume so judged reaches, in one plain sentence; empty where it reaches
// nothing worth the fill, with the reason in refusal.
struct FillReach {
    bool refused = false;
    QString text;
};
FillReach fillReachOf(EraseReach reach);

class ScriptWipeFree {
public:
    ScriptWipeFree(const EraseOptions& options, Console& console);

    // True once the wipe is to end (Ctrl+C): the fill is let go at once.
    std::function<bool()> interrupted;
    // Seconds on a steady clock; empty: the system's.
    std::function<double()> clock;

    // Looks, asks when it must, fills, and returns the exit status.
    int run();
    const FillReport& report() const { return m_report; }

private:
    int refuse(const QString& reason);
    bool ask(qint64 freeBytes, qint64 reservedBytes, const QString& reach);
    void say(const QString& text, bool toError);
    void showProgress(const FillProgress& progress);
    void writeReport(const QString& state, const QString& reason);
    double now() const;

    EraseOptions m_options;
    Console& m_console;
    NativePath m_volume;  // the volume's root, for the lines
    QString m_verdict;    // the volume line
    FillReport m_report;
    ChurnReport m_churn;
    double m_started = 0;
    double m_lastShown = -1;
    bool m_statusShown = false;
};

} // namespace dravik
