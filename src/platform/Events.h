#pragma once
#include <QtGlobal>
// Letting pending window events run, and waiting without spinning the processor.

namespace dravik {

// Runs every pending event once (the classic DoEvents).
void DoEvents();

// Waits up to the given milliseconds for an event to arrive and runs what is pending.
// Returns at once when events were handled; never busy-waits.
void WaitForEvents(int maxMilliseconds);

// Lets pending events run at its first call and then only once the interval has passed since
// they last ran: input still gets through within a few milliseconds, while a loop over many
// small steps does not pay for an event pass (and a repaint) at every step.
class EventPacer {
public:
    explicit EventPacer(int intervalMs) : m_intervalMs(intervalMs) {}
    void operator()();

private:
    int m_intervalMs;
    qint64 m_lastRun = -1; // milliseconds on the monotonic clock; -1 before the first run
};

} // namespace dravik
