#pragma once
#include "platform/Prompts.h"

namespace dravik {

// Message boxes shown with QMessageBox; carriage returns become line breaks on screen.
// Confirmations run the program's own confirmation dialog.
class QtPrompts final : public Prompts {
public:
    MsgAnswer message(const MessageRequest& request) override;
    bool confirm(const ConfirmRequest& request) override;
    void showLeft(const LeftListRequest& request) override;
};

// The text as a message box shows it: each carriage return (alone or before a line feed) breaks a line.
QString displayText(const QString& text);

} // namespace dravik
