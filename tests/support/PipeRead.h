#pragma once
// What a child process wrote into a pipe, read to its end; the descriptor is closed.
#include <QByteArray>

#include <unistd.h>

namespace dravik::test {

inline QByteArray readToEnd(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

} // namespace dravik::test
