#pragma once
#include <functional>

namespace dravik {

// Waits the given seconds while pending window events run.  A zero or negative time returns at
// once without letting events run.  The clock is seconds since midnight; passing midnight is
// handled by taking a day off the start.
void Pause(float seconds);

// Seam for tests: the clock (seconds since midnight, with fractions).
using ClockFunction = std::function<double()>;
ClockFunction setPauseClock(ClockFunction clock);
double SecondsSinceMidnight();

} // namespace dravik
