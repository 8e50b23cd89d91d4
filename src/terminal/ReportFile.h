#pragma once
// The target of `--report FILE`: opened before the question, never through a link, only a new
// file or a regular one of this user's with a single name, made 0600 (it names what was erased).
// A failed write or close is returned, never lost.
#include "core/Plan.h"
#include "platform/NativePath.h"

#include <QByteArray>
#include <QString>

namespace dravik {

class ReportFile {
public:
    ReportFile() = default;
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // Opens (or creates) PATH and empties it.  The folders of PATH are found as for any other
    // path; its last component is never followed.  With a plan, a report that is one of the
    // plan's files or lies inside one of its folders is refused.  False, with refusal() set,
    // when it is not a report's place.
    bool open(const NativePath& path, const Plan* erasing = nullptr);
    bool isOpen() const { return m_fd >= 0; }
    QString refusal() const { return m_refusal; }
    // What a refused report stops before it begins.
    enum class Refused { Erase, Wipe };
    // The terminal's line for a refused report: "... cannot be written (why); nothing was erased".
    QString refusalLine(Refused what) const;
    // Writes DATA, flushes and closes.  Empty, or the terminal's line saying why it failed.
    QString writeOut(const QByteArray& data);

private:
    int m_fd = -1;
    NativePath m_path;
    QString m_refusal;
};

} // namespace dravik
