/*
 * Binds a Console's callbacks to the process's stdin, stdout and stderr, and keeps printed lines
 * apart from the progress line. ConsoleLines clears a shown progress line before it prints or
 * asks, and m_shown records whether there is one to clear. Text goes out in the local 8-bit
 * encoding and is flushed at once.
 */
#include "platform/Console.h"

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace dravik {

namespace {

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

Console standardConsole()
{
    Console c;
    c.inputIsTerminal = ::isatty(STDIN_FILENO) == 1;
    c.errorIsTerminal = ::isatty(STDERR_FILENO) == 1;
    c.out = [](const QString& text) { write(stdout, text); };
    c.err = [](const QString& text) { write(stderr, text); };
    // The closure remembers the last line's length: after "abcde", "abc" goes out as \r, abc, two
    // blanks, \r, abc, which leaves the cursor right behind the new text.
    c.status = [shown = qsizetype(0)](const QString& line) mutable {
        // Back to the line's start, the new text, and blanks over what is left of a longer one.
        QString text = QStringLiteral("\r") + line;
        if (line.size() < shown)
            text += QString(shown - line.size(), QLatin1Char(' ')) + QStringLiteral("\r") + line;
        shown = line.size();
        write(stderr, text);
    };
    c.readLine = []() -> std::optional<QString> {
        QByteArray line;
        for (int ch; (ch = std::fgetc(stdin)) != EOF;) {
            if (ch == '\n')
                return QString::fromLocal8Bit(line);
            line += static_cast<char>(ch);
        }
        // Input that ends without a newline still counts as a line; only an end with nothing read
        // gives nullopt.
        if (line.isEmpty())
            return std::nullopt;
        return QString::fromLocal8Bit(line);
    };
    return c;
}

void ConsoleLines::say(const QString& text, bool toError)
{
    clearStatus();
    (toError ? m_console.err : m_console.out)(text);
}

bool ConsoleLines::askYesNo(const QString& question)
{
    say(question, true);
    const std::optional<QString> answer = m_console.readLine();
    // At the end of the input no newline was typed, so the question's line is ended here; the
    // missing answer counts as no.
    if (!answer)
        say(QStringLiteral("\n"), true);
    const QString a = answer.value_or(QString()).trimmed().toLower();
    return a == QLatin1String("y") || a == QLatin1String("yes");
}

void ConsoleLines::status(const QString& line)
{
    if (!canShowStatus())
        return;
    m_console.status(line);
    m_shown = true;
}

void ConsoleLines::clearStatus()
{
    if (!m_shown)
        return;
    m_console.status(QString());
    m_shown = false;
}

double steadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace dravik
