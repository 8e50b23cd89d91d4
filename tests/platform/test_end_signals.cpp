// The signals that ask the program to end: each one caught is counted at once and arrives on the
// event loop as a Qt signal; an ignored SIGHUP (nohup) stays ignored; the actions before come
// back when the object goes.
#include "CoreApplication.h"
#include "platform/EndSignals.h"

#include <QElapsedTimer>
#include <QList>

#include <gtest/gtest.h>

#include <csignal>

using namespace dravik;

namespace {

// Raises real signals in the test's own process and checks two sides of EndSignals: the count,
// read straight after the raise, and the Qt signal, collected while events are processed. Each
// test saves the present action in an ActionScope, installs a known one with setHandler, and only
// then builds the EndSignals object, which so finds the known action as the one before it.
// Destruction runs the other way round, so the saved actions come back last. The tests share
// lastSeen, where zero means recordSignal has not run since the last reset.
int lastSeen = 0;
void recordSignal(int signalNumber)
{
    lastSeen = signalNumber;
}

// Puts back the action a test changed.
class ActionScope {
public:
    // With a null new action sigaction only reads the present one, so the scope must be built
    // before setHandler replaces it.
    explicit ActionScope(int signalNumber) : m_signal(signalNumber) { ::sigaction(signalNumber, nullptr, &m_before); }
    ~ActionScope() { ::sigaction(m_signal, &m_before, nullptr); }

private:
    int m_signal;
    struct sigaction m_before {};
};

void setHandler(int signalNumber, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
}

// Lets events run until `count` signals have arrived or two seconds have passed.
QList<int> arrivals(EndSignals& caught, int count)
{
    QList<int> seen;
    QObject::connect(&caught, &EndSignals::arrived, [&seen](int s) { seen.append(s); });
    QElapsedTimer timer;
    timer.start();
    while (seen.size() < count && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return seen;
}

struct SignalCase {
    const char* name;
    int signalNumber;
    bool ignoredBefore;
    bool caughtHere;
};

std::ostream& operator<<(std::ostream& os, const SignalCase& c)
{
    return os << c.name;
}

class EndSignalsTable : public ::testing::TestWithParam<SignalCase> {};

TEST_P(EndSignalsTable, CountsAndDeliversOnTheEventLoop)
{
    const SignalCase& c = GetParam();
    dravik::test::ensureCoreApplication();
    ActionScope scope(c.signalNumber);
    setHandler(c.signalNumber, c.ignoredBefore ? SIG_IGN : recordSignal);
    lastSeen = 0;
    {
        // The inner block ends the object's life before the action is read back below.
        EndSignals caught{c.signalNumber};
        EXPECT_EQ(caught.catches(c.signalNumber), c.caughtHere);
        EXPECT_EQ(caught.count(), 0);
        ASSERT_EQ(::raise(c.signalNumber), 0);
        ASSERT_EQ(::raise(c.signalNumber), 0);
        // raise returns only after a handler has run, so the count must already stand at 2 before
        // any event is processed.
        EXPECT_EQ(caught.count(), c.caughtHere ? 2 : 0);
        // Where the signal stays ignored, waiting for one arrival that must not come keeps the
        // loop going for its full two seconds; a count of 0 would return at once and prove
        // nothing.
        const QList<int> seen = arrivals(caught, c.caughtHere ? 2 : 1);
        EXPECT_EQ(seen, (c.caughtHere ? QList<int>{c.signalNumber, c.signalNumber} : QList<int>{}));
        EXPECT_EQ(lastSeen, 0) << "the action before ran while the object was there";
    }
    // The action before is back.
    struct sigaction now {};
    ASSERT_EQ(::sigaction(c.signalNumber, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, c.ignoredBefore ? SIG_IGN : recordSignal);
    if (!c.ignoredBefore) {
        ASSERT_EQ(::raise(c.signalNumber), 0);
        EXPECT_EQ(lastSeen, c.signalNumber);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EndSignalsTable,
    ::testing::Values(SignalCase{"Terminate", SIGTERM, false, true}, SignalCase{"Interrupt", SIGINT, false, true},
                      SignalCase{"InterruptIgnoredByTheShellIsCaughtAllTheSame", SIGINT, true, true},
                      SignalCase{"HangUp", SIGHUP, false, true},
                      SignalCase{"HangUpIgnoredByNohupStaysIgnored", SIGHUP, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EndSignals, SeveralSignalsArriveInTheOrderTheyCame)
{
    dravik::test::ensureCoreApplication();
    ActionScope term(SIGTERM), hup(SIGHUP), interrupt(SIGINT);
    setHandler(SIGTERM, recordSignal);
    setHandler(SIGHUP, recordSignal);
    setHandler(SIGINT, recordSignal);
    EndSignals caught{SIGINT, SIGTERM, SIGHUP};
    // The raising order differs from the constructor's list and from the numeric order, so
    // arrivals sorted either way would fail the comparison.
    ASSERT_EQ(::raise(SIGHUP), 0);
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_EQ(::raise(SIGINT), 0);
    EXPECT_EQ(caught.count(), 3);
    EXPECT_EQ(arrivals(caught, 3), (QList<int>{SIGHUP, SIGTERM, SIGINT}));
}

} // namespace
