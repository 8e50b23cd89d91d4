/*
 * Holds what the prompts need besides a dialog: the harmless answer for a set of buttons, the
 * splitting of a shown path, and a fallback that folds a list of leftovers into one message box
 * sent through the virtual message().
 */
#include "platform/Prompts.h"

namespace dravik {

MsgAnswer safeAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Cancel;
    }
    return MsgAnswer::No;
}

LeftEntry leftEntry(const QString& path, const QString& reason)
{
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == QLatin1Char('/'))
        --end;
    // The search starts left of the trailing slashes, so "/a/b/" gives the name "b/" in the folder
    // "/a", and "/x" gives "x" in "/".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'), end - 1);
    // The root, or a path without a slash, is its own name and has no folder.
    if (slash < 0 || end == 1)
        return {path, reason, path, QString()};
    return {path, reason, path.mid(slash + 1), slash == 0 ? QStringLiteral("/") : path.left(slash)};
}

QString leftListText(const QList<LeftEntry>& items)
{
    QString text;
    for (const LeftEntry& item : items)
        text += item.path + QLatin1Char('\t') + item.reason + QLatin1Char('\n');
    return text;
}

void Prompts::showLeft(const LeftListRequest& request)
{
    QString text = request.intro;
    for (const LeftEntry& item : request.items)
        text += QStringLiteral("\r\r") + item.path + QStringLiteral("\r") + item.reason;
    message(MessageRequest{text, request.title, MsgButtons::Ok, MsgIcon::Exclamation});
}

MsgAnswer MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return prompts().message(MessageRequest{text, title, buttons, icon});
}

} // namespace dravik
