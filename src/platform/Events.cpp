/*
 * Runs pending Qt events on demand: DoEvents makes one pass, WaitForEvents sleeps until an event
 * comes or its time limit ends, and EventPacer holds calls to DoEvents apart by its interval.
 */
#include "platform/Events.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

namespace dravik {

void DoEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitForEvents(int maxMilliseconds)
{
    if (maxMilliseconds <= 0) {
        DoEvents();
        return;
    }
    QAbstractEventDispatcher* dispatcher = QThread::currentThread()->eventDispatcher();
    if (!QCoreApplication::instance() || !dispatcher) {
        QThread::msleep(static_cast<unsigned long>(maxMilliseconds));
        return;
    }
    // The dispatcher sleeps until an event arrives; the timer bounds the sleep.  No busy loop.
    QTimer bound;
    bound.setSingleShot(true);
    bound.start(maxMilliseconds);
    dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void EventPacer::operator()()
{
    const qint64 now = QDeadlineTimer::current().deadline();
    if (m_lastRun >= 0 && now - m_lastRun < m_intervalMs)
        return;
    DoEvents();
    // Read again after the pass, so the pass itself does not count: with an interval of 50, one
    // lasting from 1000 to 1030 lets the next run at 1080.
    m_lastRun = QDeadlineTimer::current().deadline();
}

} // namespace dravik
