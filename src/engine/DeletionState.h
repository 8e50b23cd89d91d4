#pragma once
// The counters of the current deletion (members of the main window).  64-bit, so files and
// trees beyond 2 GiB are measured and counted in full.
#include <QtGlobal>

#include <limits>

namespace dravik {

struct DeletionCounters {
    qint64 TotalFiles = 0;
    qint64 TotalBytes = 0;
    qint64 TotalFolders = 0;
    qint64 BytesErased = 0;
    qint64 FilesErased = 0;

    void reset() { *this = DeletionCounters(); }
};

// Adds without ever passing the counter's limit (an addition that would is not made).
inline void addCapped(qint64& counter, qint64 amount)
{
    if (amount > 0 && counter > std::numeric_limits<qint64>::max() - amount)
        return;
    counter += amount;
}

} // namespace dravik
