#pragma once
// Shared by the eraser's tests: a progress view that records what the eraser shows, and file
// operations whose steps a test can make fail or watch.
#include "FakeViews.h"
#include "platform/EraseOps.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <deque>
#include <functional>

namespace dravik::test {

// The real operations, with a hook per step: a hook returning false makes the step fail
// without doing it.  Every call is recorded by path.
class WatchedOps final : public EraseOps {
public:
    std::function<bool(const NativePath&)> onOpen;
    std::function<bool(qint64 offset, qint64 count)> onWrite;
    std::function<bool()> onFlush;
    std::function<bool(const NativePath& from, const NativePath& to)> onRename;
    std::function<bool(const NativePath&)> onUnlink;

    QList<NativePath> opened, unlinked, renamedTo;
    int flushes = 0, folderSyncs = 0, writes = 0;
    bool flushedBeforeRename = true;

    int openRegular(const NativePath& path, qint64* length) override
    {
        opened.append(path);
        if (onOpen && !onOpen(path))
            return -1;
        return EraseOps::openRegular(path, length);
    }
    bool writeAt(int fd, const char* data, qint64 count, qint64 offset) override
    {
        ++writes;
        if (onWrite && !onWrite(offset, count))
            return false;
        return EraseOps::writeAt(fd, data, count, offset);
    }
    bool flush(int fd) override
    {
        if (onFlush && !onFlush())
            return false;
        ++flushes;
        return EraseOps::flush(fd);
    }
    RenameResult renameNoReplace(const NativePath& from, const NativePath& to) override
    {
        if (flushes == 0)
            flushedBeforeRename = false;
        renamedTo.append(to);
        if (onRename && !onRename(from, to))
            return RenameResult::Failed;
        return EraseOps::renameNoReplace(from, to);
    }
    bool unlinkEntry(const NativePath& path) override
    {
        unlinked.append(path);
        if (onUnlink && !onUnlink(path))
            return false;
        return EraseOps::unlinkEntry(path);
    }
    bool syncFolder(const NativePath& folder) override
    {
        ++folderSyncs;
        return EraseOps::syncFolder(folder);
    }
};

// A random source that hands out the queued values in order, then 0.5.
inline std::function<double()> drawsFrom(std::deque<double>& draws)
{
    return [&draws] {
        if (draws.empty())
            return 0.5;
        const double u = draws.front();
        draws.pop_front();
        return u;
    };
}

} // namespace dravik::test
