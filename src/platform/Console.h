#pragma once
// The standard streams of a command-line run behind one seam: what is printed, the progress line
// that is rewritten in place, the answer typed at a question, and whether a person is there to
// see and answer (a terminal).  Tests use one that records and answers.
#include <QString>

#include <functional>
#include <optional>

namespace dravik {

struct Console {
    std::function<void(const QString& text)> out; // standard output
    std::function<void(const QString& text)> err; // standard error
    // The progress line on standard error, rewritten in place; empty text clears it.
    std::function<void(const QString& line)> status;
    // One line typed on standard input, without its end; nothing at the end of the input.
    std::function<std::optional<QString>()> readLine;
    bool inputIsTerminal = false;
    bool errorIsTerminal = false;
};

// The process's own standard streams.
Console standardConsole();

// A console's lines and its progress line together: a line printed clears the progress line
// first, so the two never mix; the progress line is drawn only on a terminal.
class ConsoleLines {
public:
    explicit ConsoleLines(Console& console) : m_console(console) {}
    void say(const QString& text, bool toError);
    // Puts the question on standard error and reads the answer: true for "y" or "yes".
    bool askYesNo(const QString& question);
    bool canShowStatus() const { return m_console.errorIsTerminal && m_console.status; }
    void status(const QString& line);
    void clearStatus();
    bool statusShown() const { return m_shown; }

private:
    Console& m_console;
    bool m_shown = false;
};

// Seconds on a steady clock, for rates and times left.
double steadySeconds();

} // namespace dravik
