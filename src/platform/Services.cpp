#include "platform/Services.h"

#include "platform/Prompts.h"
#include "platform/SysCalls.h"

#include <QRandomGenerator>
#include <QTime>

#include <mutex>

namespace dravik {

namespace {
// Until something is installed, every question is declined: nothing is destroyed by accident.
class DecliningPrompts final : public Prompts {
public:
    MsgAnswer message(const MessageRequest& request) override { return safeAnswer(request.buttons); }
    bool confirm(const ConfirmRequest&) override { return false; }
};
} // namespace

Services& services()
{
    static Services s;
    return s;
}

Prompts& prompts()
{
    static DecliningPrompts declining;
    Prompts* p = services().prompts;
    return p ? *p : declining;
}

const SoundPlayer& soundPlayer()
{
    return services().sound;
}

double clockSeconds()
{
    const auto& clock = services().clock;
    return clock ? clock() : QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

double uniformRandom()
{
    // The eraser's workers draw too: a test's source of queued draws is not made for that.
    static std::mutex drawing;
    const auto& random = services().random;
    if (!random)
        return QRandomGenerator::global()->generateDouble();
    std::lock_guard lock(drawing);
    return random();
}

SysCalls& sysCalls()
{
    SysCalls* s = services().sys;
    return s ? *s : realSysCalls();
}

} // namespace dravik
