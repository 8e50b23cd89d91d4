#include "startup/MarkPlan.h"

#include "platform/FileSystem.h"

#include <QDir>

#include <sys/stat.h>

namespace dravik {

namespace {

// At most this many left-out paths are named in the message.
constexpr qsizetype NamedInMessage = 10;

NativePath absolute(const NativePath& path, const NativePath& workingFolder)
{
    if (path.isAbsolute())
        return path;
    const NativePath base =
        workingFolder.isEmpty() ? NativePath::fromDisplay(QDir::currentPath()).withSlash() : workingFolder.withSlash();
    return base / path;
}

} // namespace

MarkPlan planMarks(const QList<NativePath>& paths, const NativePath& workingFolder)
{
    MarkPlan plan;
    bool wholeFolder = false;
    for (const NativePath& given : paths) {
        const NativePath path = absolute(given, workingFolder).withoutSlash();
        const EntryInfo info = statEntry(path);
        if (!info.exists) {
            plan.leftOut.append(given);
            continue;
        }
        // A link is marked as the entry it is; only a real folder is opened.
        if (plan.folder.isEmpty()) {
            wholeFolder = info.isDirectory;
            plan.folder = resolveFolder(wholeFolder ? path : path.parent());
            if (!wholeFolder)
                plan.names.append(path.fileName());
            continue;
        }
        if (!wholeFolder && !info.isDirectory && resolveFolder(path.parent()) == plan.folder) {
            if (!plan.names.contains(path.fileName()))
                plan.names.append(path.fileName());
            continue;
        }
        plan.leftOut.append(given);
    }
    return plan;
}

CommandRequest markingAStartFile(CommandRequest request, const NativePath& workingFolder)
{
    if (request.kind != CommandKind::OpenWindow || request.startFolder.isEmpty())
        return request;
    const NativePath path = absolute(request.startFolder, workingFolder).withoutSlash();
    // A link to a folder opens as a folder, as the start folder always has.
    struct stat target {};
    if (!statEntry(path).exists || (::stat(path.constData(), &target) == 0 && S_ISDIR(target.st_mode)))
        return request;
    request.kind = CommandKind::Mark;
    request.paths = {absolute(request.startFolder, workingFolder)};
    request.startFolder = NativePath();
    return request;
}

QList<QByteArray> handOverPaths(const CommandRequest& request, const NativePath& workingFolder)
{
    QList<QByteArray> out;
    if (request.kind == CommandKind::Mark) {
        for (const NativePath& p : request.paths)
            out.append(absolute(p, workingFolder).bytes());
    } else if (request.kind == CommandKind::OpenWindow && !request.startFolder.isEmpty()) {
        out.append(absolute(request.startFolder, workingFolder).bytes());
    }
    return out;
}

QString leftOutMessage(const MarkPlan& plan)
{
    if (plan.leftOut.isEmpty())
        return QString();
    QString text = plan.folder.isEmpty()
                       ? QStringLiteral("None of these could be found, so nothing is marked:")
                       : QStringLiteral("Only files in ") + plan.folder.shownText() +
                             QStringLiteral(" can be marked at a time.  These were left out; erase them separately:");
    for (qsizetype i = 0; i < plan.leftOut.size() && i < NamedInMessage; ++i)
        text += QStringLiteral("\r") + plan.leftOut.at(i).shownText();
    if (plan.leftOut.size() > NamedInMessage)
        text += QStringLiteral("\r... and ") + QString::number(plan.leftOut.size() - NamedInMessage) +
                QStringLiteral(" more");
    return text;
}

} // namespace dravik
