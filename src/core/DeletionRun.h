#pragma once
// One deletion run: its counters and whether the user asked it to stop.  The engine starts a
// fresh run for every delete command; the progress window's Cancel, a No to the special-files
// warning and Cancel at the retry question end it through requestCancel().
#include "platform/NativePath.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <limits>

namespace dravik {

// 64-bit, so files and trees beyond 2 GiB are measured and counted in full.
struct DeletionCounters {
    qint64 TotalFiles = 0;
    qint64 TotalBytes = 0;
    qint64 TotalFolders = 0;
    qint64 BytesErased = 0;
    qint64 FilesErased = 0;
};

// Something the run did not overwrite although it was chosen, and why: told at the end.
struct LeftItem {
    NativePath path;
    QString reason;
};

// Names removed while other names still shared their file's data, by the file's device and
// inode.  When one of those other names is erased later in the same run (it was chosen too, and
// was by then the last), the data was overwritten after all and those names were not left.
class SharedDataLeft {
public:
    void add(const NativePath& path, quint64 device, quint64 inode)
    {
        if (device != 0 || inode != 0)
            m_names[{device, inode}].append(path);
    }
    // The names of that file removed earlier; they are forgotten here.
    QList<NativePath> takeOverwritten(quint64 device, quint64 inode)
    {
        if (m_names.isEmpty() || (device == 0 && inode == 0))
            return {};
        return m_names.take({device, inode});
    }

private:
    QHash<QPair<quint64, quint64>, QList<NativePath>> m_names;
};

class DeletionRun {
public:
    DeletionCounters counters;
    SharedDataLeft sharedData;
    bool leftShown = false; // the list of what was left has been shown for this run
    double rateSince = -1;  // when its first bytes were shown, on the eraser's pace clock

    bool cancelRequested() const { return m_cancel.load(); }
    // Also called from the window's thread (Cancel clicked, the window closed) while the run
    // goes on on its own.
    void requestCancel() { m_cancel = true; }
    // A new run: counters at zero, no cancel.
    void restart()
    {
        counters = {};
        sharedData = {};
        leftShown = false;
        rateSince = -1;
        m_cancel = false;
        ++m_number;
    }
    // Which run this is: one more at each restart.
    quint64 number() const { return m_number; }

private:
    std::atomic<bool> m_cancel{false};
    quint64 m_number = 0;
};

// Adds without ever passing the counter's limit (an addition that would is not made).
inline void addCapped(qint64& counter, qint64 amount)
{
    if (amount > 0 && counter > std::numeric_limits<qint64>::max() - amount)
        return;
    counter += amount;
}

} // namespace dravik
