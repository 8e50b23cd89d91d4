// The window's File menu additions for what was deleted before: the free space of the open
// folder's volume, and the user's trash.  Both run on the deletion's thread with the progress
// window and its Cancel, as the delete commands do.
#include "deletion/DeletionEngine.h"

#include "core/FolderWalker.h"
#include "core/Numbers.h"
#include "core/Plan.h"
#include "deletion/Progress.h"
#include "deletion/WhatGoes.h"
#include "platform/Console.h"
#include "platform/Prompts.h"
#include "wipe/FreeSpaceWipe.h"
#include "wipe/Trash.h"

#include <cmath>
#include <unistd.h>

namespace dravik {

void DeletionEngine::WipeFreeSpace()
{
    RunningGuard guard(*this);
    run.restart();
    const QString title = QStringLiteral("Wipe Free Space");
    FreeSpaceWipe wipe(m_main.FolderPath());
    if (!wipe.refusal().isEmpty()) {
        MsgBox(QStringLiteral("The free space cannot be wiped: ") + wipe.refusal() + QLatin1Char('.'), MsgButtons::Ok,
               MsgIcon::Exclamation, title);
        return;
    }
    if (MsgBox(wipe.questionLines().join(QLatin1Char('\r')) +
                   QStringLiteral("\r\rWipe the free space of this volume now?"),
               MsgButtons::YesNo, MsgIcon::Question, title) != MsgAnswer::Yes)
        return;

    m_progress.setCaption(QStringLiteral("Wiping Free Space ..."));
    m_progress.setVisible(ProgressLine::lblFilesErased, false);
    m_progress.setText(ProgressLine::TotalEntries, QStringLiteral("Volume: ") + wipe.volume().shownText());
    m_progress.setText(ProgressLine::lblTotalBytes,
                       QStringLiteral("Free Space to Fill: ") + GroupedNumber(wipe.freeBytes()));
    const double started = steadySeconds();
    double shown = -1;
    double paceShown = -1;
    wipe.run([this] { return run.cancelRequested(); },
             [&](const WipeProgress& p) {
                 const double now = steadySeconds();
                 if (shown >= 0 && now - shown < 0.2)
                     return;
                 shown = now;
                 const double fraction =
                     p.total > 0 ? std::min(1.0, static_cast<double>(p.done) / static_cast<double>(p.total)) : 0;
                 if (p.stage == WipeStage::Fill) {
                     m_progress.setText(ProgressLine::ErasingData,
                                        QStringLiteral("Filling the free space of: ") + wipe.volume().shownText());
                     m_progress.setText(ProgressLine::lblBytesProcessed,
                                        QStringLiteral("Bytes Written: ") + GroupedNumber(p.done));
                     if (now - started >= PaceAfterSeconds && now - paceShown >= 1) {
                         paceShown = now;
                         m_progress.setText(ProgressLine::Rate, rateText(p.done, p.total, now - started));
                     }
                 } else {
                     m_progress.setText(ProgressLine::ErasingData,
                                        p.stage == WipeStage::Journal
                                            ? QStringLiteral("Rewriting the journal of: ") + wipe.volume().shownText()
                                            : QStringLiteral("Discarding the free space of: ") +
                                                  wipe.volume().shownText());
                 }
                 m_progress.setFilledWidth(static_cast<int>(std::lround(m_progress.trackWidth() * fraction)));
                 m_progress.setText(ProgressLine::TotalComplete,
                                    QString::number(std::lround(fraction * 100)) + QStringLiteral("% Complete "));
                 m_progress.repaint(ProgressLine::TotalComplete);
             });

    if (wipe.cancelled()) {
        m_progress.unload();
        const FillReport& fill = wipe.fillReport();
        MsgBox(fill.cancelled ? QStringLiteral("Wipe cancelled: the fill was let go at once.  ") +
                                    byteSize(fill.bytesWritten) + QStringLiteral(" of ") +
                                    byteSize(fill.bytesExpected) + QStringLiteral(" free had been overwritten.")
                              : QStringLiteral("Wipe cancelled: the free space was wiped, but the journal was not yet "
                                               "rewritten, so old copies of names may remain in it."),
               MsgButtons::Ok, MsgIcon::Exclamation, title);
        return;
    }
    if (!wipe.failure().isEmpty()) {
        m_progress.unload();
        MsgBox(QStringLiteral("The free space could not be wiped (") + wipe.failure() +
                   QStringLiteral("); the fill was let go."),
               MsgButtons::Ok, MsgIcon::Stop, title);
        return;
    }
    FinishProgress(m_progress, {});
    MsgBox(wipe.summaryLines(steadySeconds() - started).join(QLatin1Char('\r')), MsgButtons::Ok,
           wipe.complete() ? MsgIcon::Information : MsgIcon::Exclamation, title);
}

void DeletionEngine::EraseTrash()
{
    RunningGuard guard(*this);
    run.restart();
    const QString title = QStringLiteral("Erase the Trash");
    const QList<NativePath> folders = trashFolders ? trashFolders() : userTrashFolders();
    // Each trash folder is opened without following a link, and everything in it is pinned and
    // counted before the question: every name of a file chosen here is known to the run, so a
    // file whose names all lie in the trash has its data overwritten.
    Plan plan = planTrash(folders, ::getuid());
    if (plan.isEmpty()) {
        MsgBox(QStringLiteral("The trash is empty."), MsgButtons::Ok, MsgIcon::Information, title);
        return;
    }
    analyze(plan, false);
    // What the question names: the items deleted into the trash and the bytes of every file.
    qint64 items = 0;
    for (const PlanItem& item : std::as_const(plan.items))
        if (item.parent && item.parent->path().withoutSlash().fileName().bytes() == "files")
            ++items;
    const qsizetype trashCount = folders.size();
    const QString whatGoes = QString::number(items) +
                             (items == 1 ? QStringLiteral(" item, ") : QStringLiteral(" items, ")) +
                             SizeText(plan.counts.bytes) + QStringLiteral(", in ") + QString::number(trashCount) +
                             (trashCount == 1 ? QStringLiteral(" trash folder") : QStringLiteral(" trash folders"));
    if (!Confirm(QStringLiteral("Erase everything in the trash now?"),
                 QStringLiteral("Answering \"Yes\" will PERMANENTLY erase every file and folder in the trash, and the "
                                "records of where they came from.  They cannot be got back."),
                 whatGoes))
        return;

    showTotals();
    m_progress.setCaption(QStringLiteral("Erasing Files ..."));
    if (!erasePlanned(plan))
        return;
    eraser.FinishNames();
    FinishProgress(m_progress, {});
    reportLeft();
    m_main.MenuFileRefresh_Click();
}

} // namespace dravik
