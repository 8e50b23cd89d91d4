#pragma once

namespace dravik {

// Waits the given seconds while pending window events run.  A zero or negative time returns at
// once without letting events run.  The clock is the services object's (seconds since
// midnight); passing midnight is handled by taking a day off the start.
void Pause(float seconds);

} // namespace dravik
