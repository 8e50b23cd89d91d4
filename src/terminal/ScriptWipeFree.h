#pragma once
// `dravik wipe-free PATH`: the terminal's front end of a free-space wipe (FreeSpaceWipe).  It
// prints a refusal, or asks with the wipe's own lines, shows the progress, and ends with the
// summary and on request the JSON report.
#include "platform/Console.h"
#include "startup/CommandLine.h"
#include "terminal/ReportFile.h"
#include "wipe/FreeSpaceWipe.h"

#include <functional>
#include <memory>

namespace dravik {

class ScriptWipeFree {
public:
    ScriptWipeFree(const EraseOptions& options, Console& console);
    ~ScriptWipeFree();

    // True once the wipe is to end (Ctrl+C): the fill is let go at once.
    std::function<bool()> interrupted;
    // Seconds on a steady clock; empty: the system's.
    std::function<double()> clock;

    // Looks, asks when it must, wipes, and returns the exit status.
    int run();
    // What the fill did, once run() has returned.
    FillReport report() const { return m_wipe ? m_wipe->fillReport() : FillReport{}; }

private:
    bool ask();
    void say(const QString& text, bool toError);
    void showProgress(const WipeProgress& progress);
    bool writeReport(const QString& state, const QString& reason);
    double now() const;

    EraseOptions m_options;
    Console& m_console;
    std::unique_ptr<FreeSpaceWipe> m_wipe;
    double m_started = 0;
    double m_lastShown = -1;
    WipeStage m_shownStage = WipeStage::Fill;
    ConsoleLines m_lines{m_console};
    ReportFile m_report; // open from before the question
};

} // namespace dravik
