/*
 * Plays the closing sequence on the progress window in one call: showPercent steps the bar and its
 * text up to 100, completionSound follows, then the barrel and the text blink together. Only after
 * the window is unloaded does the caller's refresh run.
 */
#include "deletion/Progress.h"

#include "platform/Pause.h"
#include "platform/Sound.h"
#include "startup/Settings.h"
#include "startup/StartupValues.h"

#include <QCoreApplication>

#include <cmath>

namespace dravik {

namespace {

void showPercent(ProgressView& view, double fraction, const QString& text)
{
    // Bar and text are set separately: at fraction 0.97 a 200-pixel track is filled to 194 pixels.
    view.setFilledWidth(static_cast<int>(std::lround(view.trackWidth() * fraction)));
    view.setText(ProgressLine::TotalComplete, text);
    view.repaint(ProgressLine::TotalComplete);
}

// Played as it is, not through PlaySound: only with an output device, and no events afterwards.
void completionSound()
{
    const SoundPlayer& player = soundPlayer();
    if (!player.outputCount || player.outputCount() < 1 || !ReadPlaySounds(IniPath))
        return;
    const QString path = findProgramFile(AppFolder, QStringLiteral("clickbg.wav"));
    if (!path.isEmpty() && player.play)
        player.play(path);
}

} // namespace

void FinishProgress(ProgressView& view, const std::function<void()>& MenuFileRefresh_Click)
{
    view.setVisible(ProgressLine::ErasingData, false);
    view.hideCancel();

    const QString complete = QCoreApplication::translate("Progress", "%1% Complete ");
    showPercent(view, 0.97, complete.arg(97));
    Pause(0.1f);
    showPercent(view, 0.98, complete.arg(98));
    view.setFlareVisible(true);
    Pause(0.1f);
    showPercent(view, 0.99, complete.arg(99));
    view.setFlareVisible(false);
    Pause(0.1f);
    showPercent(view, 1.0, complete.arg(100));
    view.setFlareVisible(true);

    completionSound();

    // Nine rounds of two 0.1-second pauses, 1.8 seconds in all; the barrel and the text end
    // hidden.
    for (int blink = 0; blink < 9; ++blink) {
        view.setFlareVisible(true);
        view.setVisible(ProgressLine::TotalComplete, true);
        Pause(0.1f);
        view.setFlareVisible(false);
        view.setVisible(ProgressLine::TotalComplete, false);
        Pause(0.1f);
    }

    // Nothing may use view after this, since any use would open a fresh window.
    view.unload();
    if (MenuFileRefresh_Click)
        MenuFileRefresh_Click();
}

} // namespace dravik
