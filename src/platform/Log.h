#pragma once
// Where the program writes what went wrong: one line per failed system step, with the path and
// the system's reason.  Successes are logged at debug level, which is off unless asked for
// (QT_LOGGING_RULES="dravik.*.debug=true").
#include <QDebug>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <optional>

namespace dravik {

Q_DECLARE_LOGGING_CATEGORY(lcErase)
Q_DECLARE_LOGGING_CATEGORY(lcWalk)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcVolumes)
Q_DECLARE_LOGGING_CATEGORY(lcWindow)
// The sound player and what the sound system says about itself (no server, no device); quiet
// unless asked for ("dravik.sound.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcSound)

// The system's text for an errno value ("Permission denied").
QString systemReason(int error);

// A line for the log that a worker thread may have to hold back: the eraser's workers write
// nothing themselves; the thread that runs the deletion writes their lines when it takes each
// file back.  Used like qCWarning: LogLine(QtWarningMsg, lcErase()) << "erase:" << path;
struct HeldLine {
    QtMsgType type;
    const QLoggingCategory* category;
    QString text;
};
// Where this thread's lines go until it is called again with null: held in the list.
void holdLogLines(QList<HeldLine>* into);
// Writes held lines through their categories, in order.
void writeHeldLines(const QList<HeldLine>& lines);

class LogLine {
public:
    LogLine(QtMsgType type, const QLoggingCategory& category);
    ~LogLine();
    LogLine(const LogLine&) = delete;
    LogLine& operator=(const LogLine&) = delete;
    template <typename T> LogLine& operator<<(const T& value)
    {
        if (m_stream)
            *m_stream << value;
        return *this;
    }

private:
    QtMsgType m_type;
    const QLoggingCategory& m_category;
    QString m_text;
    std::optional<QDebug> m_stream; // only while the category is on; writes into m_text
};

} // namespace dravik
