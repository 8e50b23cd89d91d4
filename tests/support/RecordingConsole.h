#pragma once
// A console for command-line runs in a test: records what is printed and answers questions
// from a script.  Whether it plays a terminal is the test's choice.
#include "platform/Console.h"

#include <QQueue>
#include <QStringList>

namespace dravik::test {

class RecordingConsole {
public:
    explicit RecordingConsole(bool terminal = false)
    {
        console.inputIsTerminal = terminal;
        console.errorIsTerminal = terminal;
        console.out = [this](const QString& text) { out += text; };
        console.err = [this](const QString& text) { err += text; };
        console.status = [this](const QString& line) { statusLines.append(line); };
        console.readLine = [this]() -> std::optional<QString> {
            ++questions;
            if (answers.isEmpty())
                return std::nullopt;
            return answers.dequeue();
        };
    }

    Console console;
    QString out, err;
    QStringList statusLines;
    QQueue<QString> answers;
    int questions = 0;
};

} // namespace dravik::test
