/*
 * Turns paths handed to the program into one folder to open and the names to mark in it, and words
 * a message for what was left out. A start request naming a file can first be rewritten as a mark
 * request, whose paths then suit planMarks; the finished plan goes to leftOutMessage. For a second
 * start, handOverPaths makes the request's paths absolute instead of planning them. Relative paths
 * are resolved the same way throughout, and no state is kept between calls.
 */
#include "startup/MarkPlan.h"

#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <sys/stat.h>

namespace dravik {

namespace {

// At most this many left-out paths are named in the message.
constexpr qsizetype NamedInMessage = 10;

// An absolute path is returned untouched, so applying this twice changes nothing. With "/home/u"
// as working folder, "notes/a.txt" becomes "/home/u/notes/a.txt".
NativePath absolute(const NativePath& path, const NativePath& workingFolder)
{
    if (path.isAbsolute())
        return path;
    const NativePath base =
        workingFolder.isEmpty() ? NativePath::fromDisplay(QDir::currentPath()).withSlash() : workingFolder.withSlash();
    return base / path;
}

// The heading, then each path on a line of its own (the first few).
QString namedPaths(const QString& heading, const QList<NativePath>& paths)
{
    QString text = heading;
    // With 13 paths, ten are named and the last line reads "... and 3 more".
    for (qsizetype i = 0; i < paths.size() && i < NamedInMessage; ++i)
        text += QStringLiteral("\r") + paths.at(i).shownText();
    if (paths.size() > NamedInMessage)
        text += QLatin1Char('\r') +
                QCoreApplication::translate("MarkPlan", "... and %1 more").arg(paths.size() - NamedInMessage);
    return text;
}

} // namespace

MarkPlan planMarks(const QList<NativePath>& paths, const NativePath& workingFolder)
{
    MarkPlan plan;
    // Both lists grow together here, because leftOutMessage pairs a path with its reason by index.
    const auto leaveOut = [&plan](const NativePath& given, LeftOutWhy why) {
        plan.leftOut.append(given);
        plan.why.append(why);
    };
    for (const NativePath& given : paths) {
        const NativePath path = absolute(given, workingFolder).withoutSlash();
        const EntryInfo info = statEntry(path);
        // Tested before the folder rules, so a missing path is reported as NotFound even after a
        // whole folder, and a missing first path leaves the choice of folder to the next one.
        if (!info.exists) {
            leaveOut(given, LeftOutWhy::NotFound);
            continue;
        }
        // A link is marked as the entry it is; only a real folder is opened.
        if (plan.folder.isEmpty()) {
            // Set before the folder, since the next line uses it to pick the path itself or its
            // parent.
            plan.wholeFolder = info.isDirectory;
            plan.folder = resolveFolder(plan.wholeFolder ? path : path.parent());
            if (!plan.wholeFolder)
                plan.names.append(path.fileName());
            continue;
        }
        if (plan.wholeFolder) {
            leaveOut(given, LeftOutWhy::AfterFolder);
        } else if (info.isDirectory) {
            // Reached only when a file chose the folder, so a subfolder of that folder is left out
            // too.
            leaveOut(given, LeftOutWhy::Folder);
        } else if (resolveFolder(path.parent()) == plan.folder) {
            // A file given twice is marked once, and the repeat is not reported as left out.
            if (!plan.names.contains(path.fileName()))
                plan.names.append(path.fileName());
        } else {
            leaveOut(given, LeftOutWhy::OtherFolder);
        }
    }
    return plan;
}

// Only an OpenWindow request with a start folder can change. A path that does not exist stays a
// start folder.
CommandRequest markingAStartFile(CommandRequest request, const NativePath& workingFolder)
{
    if (request.kind != CommandKind::OpenWindow || request.startFolder.isEmpty())
        return request;
    const NativePath path = absolute(request.startFolder, workingFolder).withoutSlash();
    // A link to a folder opens as a folder, as the start folder always has.
    struct stat target {};
    // stat follows links where the entry's own information does not, so both are asked: the first
    // whether anything is there, the second whether it leads to a folder.
    if (!statEntry(path).exists || (::stat(path.constData(), &target) == 0 && S_ISDIR(target.st_mode)))
        return request;
    request.kind = CommandKind::Mark;
    request.paths = {absolute(request.startFolder, workingFolder)};
    request.startFolder = NativePath();
    return request;
}

// The running window may have another working folder, so relative paths must be resolved here,
// before they are handed over. Requests of other kinds give an empty list.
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
    // No folder means that no path decided one, so the headings below, two of which name the
    // folder, would not fit.
    if (plan.folder.isEmpty())
        return namedPaths(
            QCoreApplication::translate("MarkPlan", "None of these could be found, so nothing is marked:"),
            plan.leftOut);
    // One paragraph for each reason, in the order the reasons are listed.
    const auto pathsFor = [&plan](LeftOutWhy why) {
        QList<NativePath> out;
        for (qsizetype i = 0; i < plan.leftOut.size(); ++i)
            if (plan.why.value(i, LeftOutWhy::OtherFolder) == why)
                out.append(plan.leftOut.at(i));
        return out;
    };
    // A reason without paths adds no paragraph. AfterFolder never appears beside Folder or
    // OtherFolder, because wholeFolder no longer changes once a folder is chosen.
    QStringList parts;
    const auto add = [&](LeftOutWhy why, const QString& heading) {
        const QList<NativePath> paths = pathsFor(why);
        if (!paths.isEmpty())
            parts.append(namedPaths(heading, paths));
    };
    add(LeftOutWhy::AfterFolder,
        QCoreApplication::translate("MarkPlan", "The folder %1 was opened to be erased whole"
                                                "; nothing else is marked with it.  These were left out; erase them "
                                                "separately:")
            .arg(plan.folder.shownText()));
    //: "Delete" is the File menu's command.
    add(LeftOutWhy::Folder,
        QCoreApplication::translate("MarkPlan", "A folder is not marked with files: it is erased whole, "
                                                "opened on its own (Delete with nothing marked).  These "
                                                "folders were left out:"));
    add(LeftOutWhy::OtherFolder,
        QCoreApplication::translate("MarkPlan", "Only files in %1 can be marked at a time.  These were left out"
                                                "; erase them separately:")
            .arg(plan.folder.shownText()));
    add(LeftOutWhy::NotFound, QCoreApplication::translate("MarkPlan", "These could not be found:"));
    return parts.join(QStringLiteral("\r\r"));
}

} // namespace dravik
