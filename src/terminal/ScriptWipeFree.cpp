/*
 * Wipes a volume's free space from the terminal. run() opens the report, has FreeSpaceWipe judge
 * the volume, asks, and then hands the wipe two callbacks, one to poll for an interruption and one
 * to redraw the progress line. Afterwards it reads the outcome from the wipe object, the earliest
 * stage first, and each outcome ends in a line for the console, a report if one is open, and an
 * exit status. The report can be written once, so no path through run() writes it twice.
 */
#include "terminal/ScriptWipeFree.h"

#include "platform/Log.h"
#include "terminal/ScriptErase.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace dravik {

namespace {

// Progress is redrawn at most this often (seconds).
constexpr double ProgressInterval = 0.2;

// The count that picks a counted text's singular or plural form.
int numerus(qint64 n)
{
    // A cast alone could turn a large count negative; here 3,000,000,000 becomes 2,147,483,647,
    // and anything below 0 becomes 0.
    return static_cast<int>(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max()));
}

} // namespace

ScriptWipeFree::ScriptWipeFree(const EraseOptions& options, Console& console) : m_options(options), m_console(console)
{}

ScriptWipeFree::~ScriptWipeFree() = default;

double ScriptWipeFree::now() const
{
    return clock ? clock() : steadySeconds();
}

void ScriptWipeFree::say(const QString& text, bool toError)
{
    m_lines.say(text, toError);
}

void ScriptWipeFree::showProgress(const WipeProgress& p)
{
    if (!m_lines.canShowStatus())
        return;
    const double t = now();
    // A new phase is shown at once, whenever the last line was drawn.
    if (m_lastShown >= 0 && t - m_lastShown < ProgressInterval && p.stage == m_shownStage)
        return;
    // Time and stage are kept together, since the test above needs both: within one stage a call
    // 0.1 s after the last line is dropped, in a new stage it is drawn.
    m_lastShown = t;
    m_shownStage = p.stage;
    switch (p.stage) {
    case WipeStage::Fill:
        m_lines.status(progressLine(p.done, p.total, 0, -1, t - m_started));
        break;
    case WipeStage::Journal:
        // A total of 0 is divided as 1, and a count that runs past its total stays at 100: 30 of
        // 40 shows 75%, 50 of 40 shows 100%.
        m_lines.status(QCoreApplication::translate("ScriptWipeFree", "journal: %1% of it rewritten")
                           .arg(std::min<qint64>(100, p.done * 100 / std::max<qint64>(1, p.total))));
        break;
    case WipeStage::HandBack:
        m_lines.status(QCoreApplication::translate("ScriptWipeFree", "handing the filled space back: the last flush"));
        break;
    case WipeStage::Discard:
        m_lines.status(QCoreApplication::translate("ScriptWipeFree",
                                                   "asking the device to discard the free space: %1% of the volume "
                                                   "gone through")
                           .arg(std::min<qint64>(100, p.done * 100 / std::max<qint64>(1, p.total))));
        break;
    }
}

bool ScriptWipeFree::writeReport(const QString& state, const QString& reason)
{
    // m_wipe is read only when a report is open, and run() makes it before its first call here.
    if (!m_report.isOpen())
        return true;
    const QString failed = m_report.writeOut(m_wipe->reportJson(state, reason));
    if (failed.isEmpty())
        return true;
    say(failed, true);
    return false;
}

bool ScriptWipeFree::ask()
{
    QString text =
        QCoreApplication::translate("ScriptWipeFree", "dravik: about to wipe the free space of this volume:\n");
    for (const QString& line : m_wipe->questionLines())
        text += QStringLiteral("  ") + line + QLatin1Char('\n');
    //: The answers read are y and yes, whatever the language: the [y/N] stays as it is.
    text += QCoreApplication::translate("ScriptWipeFree", "Wipe it? [y/N] ");
    return m_lines.askYesNo(text);
}

int ScriptWipeFree::run()
{
    // No plan is passed, so the checks against files being erased do not apply. This comes before
    // the wipe object is made: a refused report ends the run with the volume not yet looked at.
    if (!m_options.report.isEmpty() && !m_report.open(m_options.report)) {
        say(m_report.refusalLine(ReportFile::Refused::Wipe), true);
        return ExitWrongUsage;
    }
    WipeChoices choices;
    choices.reachExt4Margin = m_options.reachExt4Margin;
    // value(0) gives an empty path when none was named, where at(0) would be out of range.
    m_wipe = std::make_unique<FreeSpaceWipe>(m_options.paths.value(0), choices);
    // Another wipe of the volume may go ahead once this one has returned, whatever its answer.
    struct Release {
        // Declared once the wipe exists and before the next return, so each way out below runs it.
        // The wipe outlives it, being held by a member.
        FreeSpaceWipe& wipe;
        ~Release() { wipe.releaseVolume(); }
    } release{*m_wipe};
    if (!m_wipe->refusal().isEmpty()) {
        say(QStringLiteral("dravik: wipe-free: ") + m_wipe->refusal() + QLatin1Char('\n'), true);
        writeReport(QStringLiteral("refused"), m_wipe->refusal());
        return ExitSomethingLeft;
    }
    if (!m_options.yes) {
        if (!m_console.inputIsTerminal) {
            say(QCoreApplication::translate("ScriptWipeFree",
                                            "dravik: not wiping without --yes: standard input is not a terminal, so "
                                            "no one can answer the question\n"),
                true);
            return ExitWrongUsage;
        }
        if (!ask()) {
            say(QCoreApplication::translate("ScriptWipeFree", "Nothing was written.\n"), true);
            writeReport(QStringLiteral("declined"),
                        QCoreApplication::translate("ScriptWipeFree", "the question was answered No"));
            return ExitSomethingLeft;
        }
    }

    // Taken after the question, so waiting for an answer is not counted as wiping time.
    m_started = now();
    m_wipe->run([this] { return interrupted && interrupted(); }, [this](const WipeProgress& p) { showProgress(p); });
    const FillReport& fill = m_wipe->fillReport();
    // The earliest stage is tested first, so the message tells how far the wipe came before it was
    // stopped.
    if (fill.cancelled) {
        say(QCoreApplication::translate("ScriptWipeFree", "dravik: interrupted: the fill was let go at once"
                                                          "; %1 of %2 free had been overwritten\n")
                .arg(byteSize(fill.bytesWritten), byteSize(fill.bytesExpected)),
            true);
        //: The reason in the report of a wipe interrupted while it filled the free space.
        writeReport(QStringLiteral("interrupted"), QCoreApplication::translate("ScriptWipeFree", "interrupted"));
        return ExitInterrupted;
    }
    // Two cases end alike: stopped while the journal was being rewritten, and stopped before that
    // began.
    if (m_wipe->churnReport().cancelled || m_wipe->stoppedBefore() == WipeStage::Journal) {
        say(QCoreApplication::translate("ScriptWipeFree",
                                        "dravik: interrupted: the free space was wiped"
                                        "; the journal was not yet rewritten, so old copies of names may remain in "
                                        "it\n"),
            true);
        writeReport(QStringLiteral("interrupted"),
                    QCoreApplication::translate("ScriptWipeFree", "interrupted while the journal was rewritten"));
        return ExitInterrupted;
    }
    if (m_wipe->stoppedBefore() == WipeStage::Discard) {
        say(QCoreApplication::translate("ScriptWipeFree",
                                        "dravik: interrupted: the free space was wiped and the journal rewritten"
                                        "; the device was not asked to discard all of the free space\n"),
            true);
        writeReport(QStringLiteral("interrupted"),
                    QCoreApplication::translate("ScriptWipeFree", "interrupted while the free space was discarded"));
        return ExitInterrupted;
    }
    // Reached only without an interruption, so a run the user stopped ends with 130 and not with
    // the status 1 given here.
    if (!m_wipe->failure().isEmpty()) {
        say(QCoreApplication::translate("ScriptWipeFree", "dravik: wipe-free: volume %1: %2; the fill was let go\n")
                .arg(m_wipe->volume().quotedText(), m_wipe->failure()),
            true);
        writeReport(QStringLiteral("failed"), m_wipe->failure());
        return ExitSomethingLeft;
    }
    if (m_options.verbose) {
        say(QCoreApplication::translate("ScriptWipeFree", "filled %1, then %2 one-block files; flushed and let go\n",
                                        nullptr, numerus(fill.smallFiles))
                .arg(byteSize(fill.bytesWritten), QString::number(fill.smallFiles)),
            false);
        // The number of changes is told only where the wipe reports the journal as known.
        if (m_wipe->churnReport().journalKnown)
            say(QCoreApplication::translate("ScriptWipeFree", "journal: %1 changes committed\n", nullptr,
                                            numerus(m_wipe->churnReport().changes))
                    .arg(m_wipe->churnReport().changes),
                false);
    }
    // These lines are said without verbose too, and take the time since the question was answered.
    for (const QString& line : m_wipe->summaryLines(now() - m_started))
        say(line + QLatin1Char('\n'), false);
    // A report that could not be written makes the run end as one that left something.
    const bool reported = writeReport(QStringLiteral("wiped"), QString());
    // Both are needed for 0: a wipe that is not complete() gives 1, and so does a report that
    // failed. The report is already written by now, so it does not depend on complete().
    return m_wipe->complete() && reported ? ExitAllErased : ExitSomethingLeft;
}

} // namespace dravik
