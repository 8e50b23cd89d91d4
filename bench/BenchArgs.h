#pragma once
// Reading a benchmark's command line strictly: a benchmark that guesses at what it was given
// measures something else and still prints its goals.  And the few helpers the benchmarks share.
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace bench {

// A whole number written in decimal digits only, within [low, high]; nothing else.
inline std::optional<long long> wholeNumber(const char* text, long long low, long long high)
{
    if (!text || *text < '0' || *text > '9')
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || v < low || v > high)
        return std::nullopt;
    return v;
}

inline bool isFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

// Says what was wrong and how the benchmark is called; the exit status for a refused command line.
inline int refuse(const char* usage, const char* format, const char* what)
{
    std::fprintf(stderr, format, what);
    std::fprintf(stderr, "\nusage: %s\n", usage);
    return 2;
}

// A count as the figures show it: 100,000.
inline QString grouped(long long n)
{
    QString s = QString::number(n);
    for (qsizetype i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, QLatin1Char(','));
    return s;
}

// The listing benchmarks' words without a dash, in order: a file count, then a writable parent
// folder.  0 when taken; otherwise refuse()'s status.
inline int takeCountOrFolder(const char* usage, const char* word, int& taken, int& count, QString& parent)
{
    if (taken == 0) {
        const auto n = wholeNumber(word, 1, 10000000);
        if (!n)
            return refuse(usage, "not a file count from 1 to 10000000: \"%s\"", word);
        count = static_cast<int>(*n);
    } else if (taken == 1) {
        parent = QString::fromLocal8Bit(word);
        if (!isFolder(parent))
            return refuse(usage, "not a writable folder: \"%s\"", word);
    } else {
        return refuse(usage, "too many arguments (%s ...)", word);
    }
    ++taken;
    return 0;
}

} // namespace bench
