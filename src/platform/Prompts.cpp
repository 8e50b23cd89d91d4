#include "platform/Prompts.h"

namespace dravik {

namespace {
// Until something is installed, every question is declined: nothing is destroyed by accident.
class DecliningPrompts final : public Prompts {
public:
    MsgAnswer message(const MessageRequest& request) override
    {
        switch (request.buttons) {
        case MsgButtons::Ok:
            return MsgAnswer::Ok;
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Cancel;
        }
        return MsgAnswer::No;
    }
    bool confirm(const ConfirmRequest&) override { return false; }
};

DecliningPrompts fallback;
Prompts* installed = &fallback;
} // namespace

Prompts& prompts()
{
    return *installed;
}

Prompts* setPrompts(Prompts* implementation)
{
    Prompts* previous = installed;
    installed = implementation ? implementation : &fallback;
    return previous;
}

MsgAnswer MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return prompts().message(MessageRequest{text, title, buttons, icon});
}

} // namespace dravik
