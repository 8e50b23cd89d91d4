#include "platform/Services.h"

#include "platform/Prompts.h"
#include "platform/SysCalls.h"

#include <QRandomGenerator>
#include <QTime>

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
    const auto& random = services().random;
    return random ? random() : QRandomGenerator::global()->generateDouble();
}

SysCalls& sysCalls()
{
    SysCalls* s = services().sys;
    return s ? *s : realSysCalls();
}

} // namespace dravik
