#include "platform/EndSignals.h"

#include "platform/Log.h"

#include <QList>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace dravik {

namespace {

// What the handler may touch: lock-free atomics and a descriptor.
std::atomic<int> arrivedCount{0};
std::atomic<int> pipeWriteEnd{-1};

void onEndSignal(int signalNumber)
{
    const int savedErrno = errno;
    arrivedCount.fetch_add(1);
    const int fd = pipeWriteEnd.load();
    if (fd >= 0) {
        // A full pipe drops the byte: the count still has it.
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

struct EndSignals::Caught {
    struct Previous {
        int signalNumber;
        struct sigaction action;
    };
    QList<Previous> previous;
    int pipe[2] = {-1, -1};
};

EndSignals::EndSignals(std::initializer_list<int> signalNumbers, QObject* parent)
    : QObject(parent), m_caught(std::make_unique<Caught>())
{
    arrivedCount.store(0);
    if (::pipe2(m_caught->pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcWindow, "end signals: pipe failed: %s", qPrintable(systemReason(errno)));
    } else {
        pipeWriteEnd.store(m_caught->pipe[1]);
        m_notifier = new QSocketNotifier(m_caught->pipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readPipe);
    }
    for (const int signalNumber : signalNumbers) {
        struct sigaction before {};
        if (::sigaction(signalNumber, nullptr, &before) != 0) {
            qCWarning(lcWindow, "end signals: cannot look at signal %d: %s", signalNumber,
                      qPrintable(systemReason(errno)));
            continue;
        }
        // `nohup` ignores SIGHUP so that the program outlives its terminal: that stays so.  SIGINT
        // is caught even where the shell ignores it for a job started in the background.
        if (signalNumber == SIGHUP && before.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        // A read of the terminal or a wait goes on after the handler instead of failing.
        action.sa_flags = SA_RESTART;
        if (::sigaction(signalNumber, &action, nullptr) != 0) {
            qCWarning(lcWindow, "end signals: cannot catch signal %d: %s", signalNumber,
                      qPrintable(systemReason(errno)));
            continue;
        }
        m_caught->previous.append({signalNumber, before});
    }
}

EndSignals::~EndSignals()
{
    for (const Caught::Previous& p : m_caught->previous)
        ::sigaction(p.signalNumber, &p.action, nullptr);
    pipeWriteEnd.store(-1);
    delete m_notifier;
    for (const int fd : m_caught->pipe)
        if (fd >= 0)
            ::close(fd);
}

int EndSignals::count() const
{
    return arrivedCount.load();
}

bool EndSignals::catches(int signalNumber) const
{
    for (const Caught::Previous& p : m_caught->previous)
        if (p.signalNumber == signalNumber)
            return true;
    return false;
}

void EndSignals::readPipe()
{
    unsigned char bytes[64];
    ssize_t n;
    while ((n = ::read(m_caught->pipe[0], bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < n; ++i)
            emit arrived(bytes[i]);
}

} // namespace dravik
