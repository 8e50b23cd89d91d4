#include "platform/Prompts.h"

namespace dravik {

MsgAnswer MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return prompts().message(MessageRequest{text, title, buttons, icon});
}

} // namespace dravik
