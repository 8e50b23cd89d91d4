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
