#pragma once
// What a wipe has to name on a volume (the journal step's private folder; the fill's files where
// the file system makes no unnamed ones) carries the run's process id and the moment that process
// started, ".dravik-<kind>-<pid>-<start>-<random>".  A later wipe finds what a run that died left
// in the folder it writes to (no such process any more, or another process under the same id) and
// removes it before it starts.
#include "platform/NativePath.h"

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <sys/types.h>

namespace dravik {

// "<pid>-<start>" of this process: its id and the clock tick it started at, counted from boot
// (/proc/self/stat); the start is 0 where /proc cannot be read.
QByteArray runTag();

// The start of the process from the text of its /proc/<pid>/stat; none when it is no such text.
std::optional<qint64> parseProcessStart(const QByteArray& statText);
// The start of a live process; none when there is no such process (or /proc cannot tell).
std::optional<qint64> processStart(pid_t pid);

struct RunOfName {
    QByteArray kind; // "journal" or "fill"
    pid_t pid = 0;
    qint64 start = 0;
};
// The run that made an entry of that name; none for a name not of the wipe's pattern.
std::optional<RunOfName> runOfName(const QByteArray& name);
// True while the process that made it runs (same id, same start).
bool runIsAlive(const RunOfName& run);

struct LeftoverSweep {
    int removed = 0; // entries a dead run left, removed
    int kept = 0;    // entries of the pattern a dead run left that are not ours or not as made
    int failed = 0;  // removals the system refused (logged)
};

// Removes, directly in the open folder, what runs that died left: only entries of the pattern,
// looked at without following links and owned by this user; a file is unlinked, a folder emptied
// of the empty folders the journal step makes in it and removed.  Anything else is kept.
// `folderPath` names the folder in the log.
LeftoverSweep removeLeftovers(int folderFd, const NativePath& folderPath);

} // namespace dravik
