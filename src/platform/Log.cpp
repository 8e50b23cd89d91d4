#include "platform/Log.h"

#include <cstring>

namespace dravik {

Q_LOGGING_CATEGORY(lcErase, "dravik.erase", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWalk, "dravik.walk", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "dravik.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcVolumes, "dravik.volumes", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWindow, "dravik.window", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSound, "dravik.sound", QtInfoMsg)

namespace {
thread_local QList<HeldLine>* heldLines = nullptr;

void write(const HeldLine& line)
{
    QMessageLogger logger(nullptr, 0, nullptr, line.category->categoryName());
    switch (line.type) {
    case QtDebugMsg:
        logger.debug().noquote() << line.text;
        break;
    case QtInfoMsg:
        logger.info().noquote() << line.text;
        break;
    case QtWarningMsg:
        logger.warning().noquote() << line.text;
        break;
    default:
        logger.critical().noquote() << line.text;
        break;
    }
}
} // namespace

void holdLogLines(QList<HeldLine>* into)
{
    heldLines = into;
}

void writeHeldLines(const QList<HeldLine>& lines)
{
    for (const HeldLine& line : lines)
        if (line.category->isEnabled(line.type))
            write(line);
}

LogLine::LogLine(QtMsgType type, const QLoggingCategory& category) : m_type(type), m_category(category)
{
    if (category.isEnabled(type))
        m_stream.emplace(&m_text).noquote();
}

LogLine::~LogLine()
{
    if (!m_stream)
        return;
    m_stream.reset(); // QDebug puts what it holds into the text as it ends
    // QDebug separates with spaces and ends with one; the line is written without the last.
    if (m_text.endsWith(QLatin1Char(' ')))
        m_text.chop(1);
    const HeldLine line{m_type, &m_category, m_text};
    if (heldLines)
        heldLines->append(line);
    else
        write(line);
}

QString systemReason(int error)
{
    // strerror_r: the eraser's workers ask for reasons too, and strerror's buffer is shared.
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

} // namespace dravik
