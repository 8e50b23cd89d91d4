#include "deletion/Progress.h"

#include "platform/Pause.h"
#include "platform/Sound.h"
#include "startup/Settings.h"
#include "startup/StartupValues.h"

#include <cmath>

namespace dravik {

namespace {

void showPercent(ProgressView& view, double fraction, const QString& text)
{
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

    showPercent(view, 0.97, QStringLiteral("97% Complete "));
    Pause(0.1f);
    showPercent(view, 0.98, QStringLiteral("98% Complete "));
    view.setFlareVisible(true);
    Pause(0.1f);
    showPercent(view, 0.99, QStringLiteral("99% Complete "));
    view.setFlareVisible(false);
    Pause(0.1f);
    showPercent(view, 1.0, QStringLiteral("100% Complete "));
    view.setFlareVisible(true);

    completionSound();

    for (int blink = 0; blink < 9; ++blink) {
        view.setFlareVisible(true);
        view.setVisible(ProgressLine::TotalComplete, true);
        Pause(0.1f);
        view.setFlareVisible(false);
        view.setVisible(ProgressLine::TotalComplete, false);
        Pause(0.1f);
    }

    view.unload();
    if (MenuFileRefresh_Click)
        MenuFileRefresh_Click();
}

} // namespace dravik
