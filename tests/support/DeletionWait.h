#pragma once
// A delete command returns to the event loop while its run goes on in a thread of its own: a
// test waits here, with events running, until the run has ended.  The loop sleeps on the event
// queue, so the run's calls to the window are answered at once (QTRY_VERIFY would sleep 10 ms
// between passes, and a run of many files would crawl).
#include "forms/mainwindow/frmMain.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace dravik::test {

// True once the window's run has ended; false when it still runs after the timeout.
inline bool waitForDeletionEnd(const frmMain& window, int timeoutMs = 120000)
{
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (!window.deletionRunning() || deadline.hasExpired())
            loop.quit();
    });
    look.start(5);
    if (window.deletionRunning())
        loop.exec();
    return !window.deletionRunning();
}

} // namespace dravik::test

// In a Qt Test function: fails the test when the run does not end in time.
#define DRAVIK_WAIT_FOR_DELETION(window)                                                                               \
    QVERIFY2(::dravik::test::waitForDeletionEnd(window), "the deletion's run did not end in time")
