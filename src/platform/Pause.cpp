#include "platform/Pause.h"

#include "platform/Events.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>

namespace dravik {

void Pause(float seconds)
{
    double start = clockSeconds();
    for (;;) {
        double now = clockSeconds();
        if (!(start + seconds > now))
            break;
        if (now < start)
            start -= 86400.0; // midnight has passed
        // Sleep on the event queue until the next event or the end of the wait, never spinning.
        const double remaining = start + seconds - now;
        const int ms = static_cast<int>(std::ceil(std::max(0.0, std::min(remaining, 86400.0)) * 1000.0));
        WaitForEvents(std::max(1, ms));
    }
}

} // namespace dravik
