// The window's File menu additions for what was deleted before: the free space of the open
// folder's volume, and the user's trash.  Both run on the deletion's thread with the progress
// window and its Cancel, as the delete commands do.
#include "deletion/DeletionEngine.h"

#include "core/FolderWalker.h"
#include "core/Numbers.h"
#include "core/Plan.h"
#include "deletion/Administrator.h"
#include "deletion/Progress.h"
#include "deletion/WhatGoes.h"
#include "platform/Console.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "wipe/FreeSpaceWipe.h"
#include "wipe/Trash.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <unistd.h>

namespace dravik {

namespace {

// The count that picks a counted text's singular or plural form.
int numerus(qint64 n)
{
    // A plain cast could turn a large count negative; clamped, 3,000,000,000 becomes 2,147,483,647
    // and a negative count becomes 0.
    return static_cast<int>(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max()));
}

} // namespace

// Asks first, then runs the wipe with its progress shown, then reports one of three endings:
// cancelled, failed or finished. Only the finished ending plays FinishProgress and can lead on to
// wipeAsAdministrator; the other two unload the window and return.
void DeletionEngine::WipeFreeSpace()
{
    RunningGuard guard(*this);
    // The run object is shared by the engine's commands, and its cancelRequested() is what the
    // wipe polls below, so it is restarted before anything is asked or written.
    run.restart();
    const QString title = QCoreApplication::translate("WindowWipes", "Wipe Free Space");
    WipeChoices choices;
    choices.fromWindow = true;
    FreeSpaceWipe wipe(m_main.FolderPath(), choices);
    // A refusal is known as soon as the wipe is constructed, so it is reported before the question
    // and before the progress window opens.
    if (!wipe.refusal().isEmpty()) {
        MsgBox(QCoreApplication::translate("WindowWipes", "The free space cannot be wiped: %1.").arg(wipe.refusal()),
               MsgButtons::Ok, MsgIcon::Exclamation, title);
        return;
    }
    // The window's own units, and its own way to the blocks kept for the administrator.
    SummaryStyle style;
    // The same style goes to questionLines and later to summaryLines, so the question and the
    // summary write their sizes alike.
    style.size = SizeText;
    style.offersAdministrator = wipe.reservedForRootBytes() > 0;
    // Any answer other than Yes leaves here, before the progress window is opened and before
    // wipe.run.
    if (MsgBox(wipe.questionLines(style).join(QLatin1Char('\r')) + QStringLiteral("\r\r") +
                   QCoreApplication::translate("WindowWipes", "Wipe the free space of this volume now?"),
               MsgButtons::YesNo, MsgIcon::Question, title) != MsgAnswer::Yes)
        return;

    m_progress.setCaption(QCoreApplication::translate("WindowWipes", "Wiping Free Space ..."));
    // This wipe counts bytes and not files, so the line for erased files is hidden.
    m_progress.setVisible(ProgressLine::lblFilesErased, false);
    m_progress.setText(ProgressLine::TotalEntries,
                       QCoreApplication::translate("WindowWipes", "Volume: %1").arg(wipe.volume().shownText()));
    m_progress.setText(
        ProgressLine::lblTotalBytes,
        QCoreApplication::translate("WindowWipes", "Free Space to Fill: %1").arg(GroupedNumber(wipe.freeBytes())));
    const double started = steadySeconds();
    const QString volume = wipe.volume().shownText();
    // Negative means nothing shown yet. The first report has to get past the 0.2-second limit even
    // when its stage is Fill, which is also the starting value of stage and so does not count as a
    // beginning.
    double shown = -1;
    double paceShown = -1;
    // Kept apart from started: the pace is measured from the start of the current phase, the
    // summary from the start of the whole wipe.
    double stageStarted = started;
    WipeStage stage = WipeStage::Fill;
    // The first function is asked whether to stop, the second is told the progress. Both work on
    // this method's locals and members while run is under way; the outcome is read from wipe
    // afterwards.
    wipe.run(
        [this] { return run.cancelRequested(); },
        [&](const WipeProgress& p) {
            const double now = steadySeconds();
            // Each phase is shown as it begins; within one the lines change five times a second.
            const bool begins = p.stage != stage;
            if (begins) {
                stage = p.stage;
                stageStarted = now;
                paceShown = -1;
                // The pace of the phase before would otherwise stay on show until the new phase
                // has run for PaceAfterSeconds.
                m_progress.setText(ProgressLine::Rate, QString());
            } else if (shown >= 0 && now - shown < 0.2) {
                // With the last update at 10.00 seconds, a report at 10.15 is dropped and one at
                // 10.25 is shown. A report that begins a phase is not dropped.
                return;
            }
            shown = now;
            // A total of 0 gives 0 and avoids the division; a done count that has passed the total
            // is held at 1.0, so the bar cannot outgrow its track. The casts keep the division
            // from being cut to a whole number.
            const double fraction =
                p.total > 0 ? std::min(1.0, static_cast<double>(p.done) / static_cast<double>(p.total)) : 0;
            switch (p.stage) {
            case WipeStage::Fill:
                m_progress.setText(
                    ProgressLine::ErasingData,
                    QCoreApplication::translate("WindowWipes", "Filling the free space of: %1").arg(volume));
                m_progress.setText(
                    ProgressLine::lblBytesProcessed,
                    QCoreApplication::translate("WindowWipes", "Bytes Written: %1").arg(GroupedNumber(p.done)));
                break;
            // No byte count is set for this phase, so the line keeps the last one written during
            // the fill.
            case WipeStage::HandBack:
                m_progress.setText(
                    ProgressLine::ErasingData,
                    QCoreApplication::translate("WindowWipes", "Handing the filled space back on: %1").arg(volume));
                break;
            case WipeStage::Journal:
                m_progress.setText(
                    ProgressLine::ErasingData,
                    QCoreApplication::translate("WindowWipes", "Rewriting the journal of: %1").arg(volume));
                m_progress.setText(ProgressLine::lblBytesProcessed,
                                   QCoreApplication::translate("WindowWipes", "Journal Bytes Rewritten: %1")
                                       .arg(GroupedNumber(p.done)));
                break;
            case WipeStage::Discard:
                m_progress.setText(
                    ProgressLine::ErasingData,
                    QCoreApplication::translate("WindowWipes", "Discarding the free space of: %1").arg(volume));
                m_progress.setText(ProgressLine::lblBytesProcessed,
                                   QCoreApplication::translate("WindowWipes", "Volume Bytes Gone Through: %1")
                                       .arg(GroupedNumber(p.done)));
                break;
            }
            // The last flush has no pace of its own: it is over in a moment.
            if (p.stage != WipeStage::HandBack && p.total > 0 && now - stageStarted >= PaceAfterSeconds &&
                now - paceShown >= 1) {
                // Noted so that the pace changes at most once a second, while the bar may move
                // five times in that time.
                paceShown = now;
                m_progress.setText(ProgressLine::Rate, rateText(p.done, p.total, now - stageStarted));
            }
            // On a 300-pixel track a fraction of 0.426 fills 128 pixels, and the text below says
            // 43%. Both are rounded, not cut off.
            m_progress.setFilledWidth(static_cast<int>(std::lround(m_progress.trackWidth() * fraction)));
            m_progress.setText(
                ProgressLine::TotalComplete,
                QCoreApplication::translate("WindowWipes", "%1% Complete ").arg(std::lround(fraction * 100)));
            m_progress.repaint(ProgressLine::TotalComplete);
        });

    // Asked before failure(), so a wipe that was cancelled is reported as cancelled and not as
    // failed. The window is unloaded before the message is shown.
    if (wipe.cancelled()) {
        m_progress.unload();
        const FillReport& fill = wipe.fillReport();
        QString text;
        // The text depends on how far the wipe came. A cancel during the fill gives the share
        // overwritten; a stop before Discard means the journal was already rewritten; what remains
        // is a stop after the fill with the journal still to do.
        if (fill.cancelled)
            text = QCoreApplication::translate("WindowWipes", "Wipe cancelled: the fill was let go at once.  %1 of %2 "
                                                              "free had been overwritten.")
                       .arg(SizeText(fill.bytesWritten), SizeText(fill.bytesExpected));
        else if (wipe.stoppedBefore() == WipeStage::Discard)
            text = QCoreApplication::translate("WindowWipes",
                                               "Wipe cancelled: the free space was wiped and the journal rewritten, "
                                               "but the device was not asked to discard all of the free space.");
        else
            text = QCoreApplication::translate("WindowWipes",
                                               "Wipe cancelled: the free space was wiped, but the journal was not yet "
                                               "rewritten, so old copies of names may remain in it.");
        MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, title);
        return;
    }
    // A failure skips FinishProgress, which would play the bar out to 100 per cent and sound the
    // completion.
    if (!wipe.failure().isEmpty()) {
        m_progress.unload();
        MsgBox(
            QCoreApplication::translate("WindowWipes", "The free space could not be wiped (%1); the fill was let go.")
                .arg(wipe.failure()),
            MsgButtons::Ok, MsgIcon::Stop, title);
        return;
    }
    // With an empty function FinishProgress leaves out the refresh of the main window.
    FinishProgress(m_progress, {});
    // A wipe that ran to its end but is not complete() still gets its summary, with a warning icon
    // in place of the information icon.
    MsgBox(wipe.summaryLines(steadySeconds() - started, style).join(QLatin1Char('\r')), MsgButtons::Ok,
           wipe.complete() ? MsgIcon::Information : MsgIcon::Exclamation, title);
    // Reached only when the user's own wipe was neither cancelled nor failed. The value was
    // settled before the question, from the bytes reserved for root at that time.
    if (style.offersAdministrator)
        wipeAsAdministrator(wipe, title);
}

// The blocks kept for root are reached by the same wipe run as root: polkit asks for an
// administrator's password and runs the installed program, the user's own wipe standing whatever
// becomes of it.
void DeletionEngine::wipeAsAdministrator(const FreeSpaceWipe& wipe, const QString& title)
{
    const QString volume = wipe.volume().shownText();
    if (MsgBox(QCoreApplication::translate("WindowWipes",
                                           "%1 of the free space of volume %2 are kept for the administrator and "
                                           "were not reached: files removed recently may be there.")
                       .arg(SizeText(wipe.reservedForRootBytes()), volume) +
                   QStringLiteral("\r\r") +
                   QCoreApplication::translate("WindowWipes",
                                               "Wipe the free space again as administrator to reach them?  You will "
                                               "be asked for an administrator's password"
                                               "; once begun, that wipe cannot be cancelled from here."),
               MsgButtons::YesNo, MsgIcon::Question, title) != MsgAnswer::Yes)
        return;
    // A program set in administratorProgram takes precedence; otherwise the executable now running
    // is started again as root.
    const QByteArray program = administratorProgram.isEmpty() ? runningExecutable() : administratorProgram;
    const QList<QByteArray> command = administratorWipeCommand(program, wipe.folder());
    // It runs as root, out of this process's reach: the window shows it without a Cancel.
    m_progress.setCaption(QCoreApplication::translate("WindowWipes", "Wiping Free Space ..."));
    m_progress.setVisible(ProgressLine::lblFilesErased, false);
    // A click on Cancel could not reach the other process, so the button is taken away before the
    // run starts.
    m_progress.hideCancel();
    m_progress.setText(ProgressLine::TotalEntries,
                       QCoreApplication::translate("WindowWipes", "Volume: %1").arg(volume));
    m_progress.setText(
        ProgressLine::ErasingData,
        QCoreApplication::translate("WindowWipes", "Wiping as administrator the free space of: %1").arg(volume));
    // The call below comes back only with the command's result, so the line is painted now and not
    // left to a later event.
    m_progress.repaint(ProgressLine::ErasingData);
    // runAsAdministrator, when set, stands in for pkexec; both take the same command and give the
    // same kind of result.
    const AdministratorRun ran = runAsAdministrator ? runAsAdministrator(command) : runWithPkexec(command);
    m_progress.unload();

    // Used only in the refusal message below. The folder passes through shellWord because it is
    // shown as part of a command for a terminal.
    const QString own =
        QCoreApplication::translate("WindowWipes", "Your own wipe of volume %1 stands"
                                                   "; sudo dravik wipe-free %2 in a terminal reaches the rest.")
            .arg(volume, shellWord(wipe.folder().withoutSlash()));
    // Stays empty when the wipe itself was started as root, whatever exit code it then gave. It is
    // filled in only when pkexec did not start, authorisation was not given, or pkexec reported a
    // failure of its own.
    QString refused;
    if (!ran.started)
        refused = ran.error == ENOENT
                      ? QCoreApplication::translate("WindowWipes",
                                                    "pkexec, which asks for an administrator's password, is not "
                                                    "installed.")
                      : QCoreApplication::translate("WindowWipes", "pkexec could not be started: %1.")
                            .arg(systemReason(ran.error));
    else if (ran.exitCode == PkexecNotAuthorized)
        refused =
            QCoreApplication::translate("WindowWipes", "the administrator's authorisation was refused or dismissed.");
    else if (ran.exitCode == PkexecFailed)
        refused = ran.err.trimmed().isEmpty()
                      ? QCoreApplication::translate("WindowWipes",
                                                    "polkit could not ask for an administrator's authorisation.")
                      : QCoreApplication::translate("WindowWipes",
                                                    "polkit could not ask for an administrator's authorisation (%1).")
                            .arg(QString::fromUtf8(ran.err.trimmed()).section(QLatin1Char('\n'), 0, 0));
    // Here the root wipe did not run, so the message ends by saying that the user's own wipe
    // stands and how to reach the rest.
    if (!refused.isEmpty()) {
        MsgBox(QCoreApplication::translate("WindowWipes", "The free space kept for the administrator was not wiped: %1")
                       .arg(refused) +
                   QStringLiteral("  ") + own,
               MsgButtons::Ok, MsgIcon::Exclamation, title);
        return;
    }
    // The wipe as root says what it did in its own summary (or why it refused, on standard error).
    const QByteArray said = ran.out.trimmed().isEmpty() ? ran.err.trimmed() : ran.out.trimmed();
    // Message texts here break lines with a carriage return, so the program's newlines are
    // converted. Only exit code 0 gets the information icon.
    MsgBox(QCoreApplication::translate("WindowWipes", "As administrator:") + QLatin1Char('\r') +
               QString::fromUtf8(said).replace(QLatin1Char('\n'), QLatin1Char('\r')),
           MsgButtons::Ok, ran.exitCode == 0 ? MsgIcon::Information : MsgIcon::Exclamation, title);
}

// Plans the contents of the trash folders, asks once with the totals, then erases by that plan.
// The plan is made before the question, so what the user agrees to is what erasePlanned is given.
void DeletionEngine::EraseTrash()
{
    RunningGuard guard(*this);
    run.restart();
    const QString title = QCoreApplication::translate("WindowWipes", "Erase the Trash");
    // A trashFolders function, when set, replaces the search for the user's own trash folders.
    const QList<NativePath> folders = trashFolders ? trashFolders() : userTrashFolders();
    // Each trash folder is opened without following a link, and everything in it is pinned and
    // counted before the question: every name of a file chosen here is known to the run, so a
    // file whose names all lie in the trash has its data overwritten.
    Plan plan = planTrash(folders, ::getuid());
    // Tested before analyze and the question, so an empty trash gets a plain notice and no
    // progress window.
    if (plan.isEmpty()) {
        MsgBox(QCoreApplication::translate("WindowWipes", "The trash is empty."), MsgButtons::Ok, MsgIcon::Information,
               title);
        return;
    }
    // Has to come before the question, which quotes plan.counts.bytes.
    analyze(plan, false);
    // What the question names: the items deleted into the trash and the bytes of every file.
    qint64 items = 0;
    // In a trash folder, "files" holds the deleted items and "info" a record for each.
    // Trash/files/a.txt with Trash/info/a.txt.trashinfo therefore counts as one item, though both
    // are erased.
    for (const PlanItem& item : std::as_const(plan.items))
        if (item.parent && item.parent->path().withoutSlash().fileName().bytes() == "files")
            ++items;
    const qsizetype trashCount = folders.size();
    //: %1: the size of the items, %2: the trash folders they lie in ("2 trash folders").
    const QString whatGoes =
        QCoreApplication::translate("WindowWipes", "%n item(s), %1, in %2", nullptr, numerus(items))
            .arg(SizeText(plan.counts.bytes),
                 QCoreApplication::translate("WindowWipes", "%n trash folder(s)", nullptr, numerus(trashCount)));
    // Without a Yes the method ends here, before erasePlanned has been given anything.
    if (!Confirm(QCoreApplication::translate("WindowWipes", "Erase everything in the trash now?"),
                 QCoreApplication::translate("WindowWipes",
                                             "Answering \"Yes\" will PERMANENTLY erase every file and folder in the "
                                             "trash, and the records of where they came from.  They cannot be got "
                                             "back."),
                 whatGoes))
        return;

    showTotals();
    m_progress.setCaption(QCoreApplication::translate("WindowWipes", "Erasing Files ..."));
    // On false the closing steps are skipped: no playing out to 100 per cent, no completion sound
    // and no refresh from here.
    if (!erasePlanned(plan))
        return;
    eraser.FinishNames();
    // The refresh is withheld here because reportLeft has to come first; it follows as the last
    // step.
    FinishProgress(m_progress, {});
    reportLeft();
    m_main.MenuFileRefresh_Click();
}

} // namespace dravik
