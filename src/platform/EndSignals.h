#pragma once
// The signals that ask the program to end (Ctrl+C's SIGINT, SIGTERM, a closed terminal's
// SIGHUP) turned into something the program can act on at a safe moment: a count that a run
// looks at between its steps, and a Qt signal delivered by the event loop of the thread that
// made the object.  The handler itself only counts and writes one byte into a pipe.
#include <QObject>

#include <initializer_list>
#include <memory>

class QSocketNotifier;

namespace dravik {

class EndSignals : public QObject {
    Q_OBJECT
public:
    // Catches each of the signals until the object goes, when the actions before are put back.
    // SIGHUP stays ignored when it was (a program started with `nohup` must not end when its
    // terminal closes).  One object at a time.
    explicit EndSignals(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // How many of the signals have come since the object was made.
    int count() const;
    // Whether the signal is caught here (false for an ignored SIGHUP or one that could not be caught).
    bool catches(int signalNumber) const;

signals:
    // Once for each signal that came, in the order they came.
    void arrived(int signalNumber);

private:
    void readPipe();
    struct Caught;
    std::unique_ptr<Caught> m_caught;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace dravik
