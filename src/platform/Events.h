#pragma once
// Letting pending window events run, and waiting without spinning the processor.

namespace dravik {

// Runs every pending event once (the classic DoEvents).
void DoEvents();

// Waits up to the given milliseconds for an event to arrive and runs what is pending.
// Returns at once when events were handled; never busy-waits.
void WaitForEvents(int maxMilliseconds);

} // namespace dravik
