#include "ui/Form.h"

#include "platform/Events.h"
#include "platform/Sound.h"
#include "startup/Settings.h"
#include "startup/StartupValues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace dravik {

namespace {

// Saved geometry in whole twips.  Not cut to 16 bits: a window beyond 32767 twips (a wide
// second screen) would otherwise wrap round and come back far off the screen.
std::int32_t saved(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<std::int32_t>(std::lround(std::clamp(value, -2.0e9, 2.0e9)));
}

// The frame loop: v starts at s and grows by d (single precision) while it has not passed e;
// each frame sets the property and lets events run.  Stops early once the window is gone.
void frameLoop(TwipsWindow& window, float s, float e, float d, const std::function<void(double)>& set)
{
    if (d == 0.0f)
        return;
    for (float v = s; d > 0 ? v <= e : v >= e; v += d) {
        if (!window.alive())
            return;
        set(v);
        DoEvents();
        if (v + d == v)
            return; // a step too small to move a value this large: the loop would never end
    }
}

} // namespace

void PlaySound(const QString& fileName)
{
    // Read at every sound, as the settings file is everywhere else: a change holds at once.
    if (!ReadPlaySounds(IniPath))
        return;
    const QString path = findProgramFile(AppFolder, fileName);
    if (path.isEmpty())
        return;
    const SoundPlayer& player = soundPlayer();
    if (player.play)
        player.play(path);
    DoEvents();
}

void UnrollForm(TwipsWindow& window, Direction direction)
{
    const std::int32_t W = saved(window.Width());
    const std::int32_t H = saved(window.Height());
    if (direction == Direction::Down) {
        frameLoop(window, 0.0f, H, H / 50.0f, [&](double v) { window.setHeight(v); });
        if (window.alive())
            window.setHeight(H);
    } else if (direction == Direction::Right) {
        frameLoop(window, 0.0f, W, W / 1000.0f, [&](double v) { window.setWidth(v); });
        if (window.alive())
            window.setWidth(W);
    }
    PlaySound(QStringLiteral("ClickBg.wav"));
}

void SlideFormIn(TwipsWindow& window, Direction direction)
{
    const std::int32_t L = saved(window.Left());
    const std::int32_t T = saved(window.Top());
    const float sh = static_cast<float>(window.screenHeight());
    const float sw = static_cast<float>(window.screenWidth());
    auto setTop = [&](double v) { window.setTop(v); };
    auto setLeft = [&](double v) { window.setLeft(v); };
    if (direction == Direction::Up) {
        window.setTop(sh);
        frameLoop(window, sh, T, -(sh / 50.0f), setTop);
        if (window.alive())
            window.setTop(T);
    } else if (direction == Direction::Down) {
        window.setTop(-window.Height());
        frameLoop(window, static_cast<float>(window.Top()), T, sh / 50.0f, setTop);
        if (window.alive())
            window.setTop(T);
    } else if (direction == Direction::Left) {
        frameLoop(window, sw, L, -(sw / 50.0f), setLeft);
        if (window.alive())
            window.setLeft(L);
    } else if (direction == Direction::Right) {
        frameLoop(window, static_cast<float>(-window.Width()), L, sw / 50.0f, setLeft);
        if (window.alive())
            window.setLeft(L);
    }
    PlaySound(QStringLiteral("ClickBg.wav"));
}

void SlideFormOut(TwipsWindow& window, Direction direction)
{
    PlaySound(QStringLiteral("message2.wav"));
    const std::int32_t T = saved(window.Top());
    const std::int32_t L = saved(window.Left());
    const float sh = static_cast<float>(window.screenHeight());
    const float sw = static_cast<float>(window.screenWidth());
    auto setTop = [&](double v) { window.setTop(v); };
    auto setLeft = [&](double v) { window.setLeft(v); };
    if (direction == Direction::Up)
        frameLoop(window, T, static_cast<float>(-window.Height()), -(sh / 25.0f), setTop);
    else if (direction == Direction::Down)
        frameLoop(window, static_cast<float>(window.Top()), sh + 300.0f, sh / 25.0f, setTop);
    else if (direction == Direction::Left)
        frameLoop(window, static_cast<float>(window.Left()), static_cast<float>(-window.Width()), -(sw / 25.0f),
                  setLeft);
    else if (direction == Direction::Right)
        frameLoop(window, static_cast<float>(window.Left()), sw, sw / 25.0f, setLeft);
    if (!window.alive())
        return;
    window.Hide();
    window.setLeft(L);
    window.setTop(T);
}

void CenterForm(TwipsWindow& window)
{
    window.setLeft(window.screenWidth() / 2 - window.Width() / 2);
    window.setTop(window.screenHeight() / 2 - window.Height() / 2);
}

} // namespace dravik
