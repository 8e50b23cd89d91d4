#pragma once
// Reading a benchmark's command line strictly: a benchmark that guesses at what it was given
// measures something else and still prints its goals.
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

} // namespace bench
