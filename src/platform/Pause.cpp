#include "platform/Pause.h"

#include "platform/Events.h"

#include <QTime>

#include <cmath>

namespace dravik {

double SecondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

namespace {
ClockFunction currentClock = SecondsSinceMidnight;
}

ClockFunction setPauseClock(ClockFunction clock)
{
    ClockFunction previous = currentClock;
    currentClock = clock ? std::move(clock) : ClockFunction(SecondsSinceMidnight);
    return previous;
}

void Pause(float seconds)
{
    double start = currentClock();
    for (;;) {
        double now = currentClock();
        if (!(start + seconds > now))
            break;
        if (now < start)
            start -= 86400.0; // midnight has passed
        // Instead of spinning three DoEvents per pass, sleep on the event queue until the next
        // event or the end of the wait.
        const double remaining = start + seconds - now;
        const int ms = static_cast<int>(std::ceil(std::max(0.0, std::min(remaining, 86400.0)) * 1000.0));
        WaitForEvents(std::max(1, ms));
    }
}

} // namespace dravik
