#pragma once
// The services the program's logic asks of its surroundings, held in one object: the prompts
// that ask the user, the sound player, the clock that waits are measured on, the random source
// and the system calls.  The program fills it once at start-up; a test replaces what it fakes
// through a ServicesOverride, which puts everything back at its end.
#include <QString>

#include <functional>

namespace dravik {

class Prompts;
class SysCalls;

struct SoundPlayer {
    // Plays the file and returns when it has ended; the window stays responsive meanwhile.
    std::function<void(const QString& path)> play;
    // Number of audio outputs (the wave output devices).
    std::function<int()> outputCount;
};

struct Services {
    Prompts* prompts = nullptr;     // null: every question is declined, nothing is destroyed by accident
    SoundPlayer sound;              // empty: silent
    std::function<double()> clock;  // seconds since midnight, with fractions; empty: the real clock
    std::function<double()> random; // uniform in [0, 1); empty: the system's generator
    SysCalls* sys = nullptr;        // null: the real calls
};

// The one services object of the process.
Services& services();

// Each of these reads the services object and falls back on the real implementation.
Prompts& prompts();
const SoundPlayer& soundPlayer();
double clockSeconds();
double uniformRandom();
SysCalls& sysCalls();

// Replaces services for the life of a scope (a test, a fixture) and restores them at its end.
class ServicesOverride {
public:
    ServicesOverride() : m_saved(services()) {}
    ~ServicesOverride() { services() = m_saved; }
    ServicesOverride(const ServicesOverride&) = delete;
    ServicesOverride& operator=(const ServicesOverride&) = delete;
    Services* operator->() { return &services(); }

private:
    Services m_saved;
};

} // namespace dravik
