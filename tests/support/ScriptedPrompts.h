#pragma once
// Answers the program's questions from a script and records every question asked.
#include "platform/Prompts.h"

#include <QList>
#include <QQueue>

#include <functional>

namespace dravik::test {

class ScriptedPrompts final : public Prompts {
public:
    ScriptedPrompts();           // puts itself into the services object
    ~ScriptedPrompts() override; // puts back what was installed before

    // Answers in order; with none left a message box gets its "safe" answer (Ok / No / Cancel)
    // and a confirmation gets No.
    void answerMessages(std::initializer_list<MsgAnswer> answers);
    void answerConfirms(std::initializer_list<bool> answers);
    // Runs when a question arrives, before it is answered (to act in the middle of a flow).
    std::function<void(const MessageRequest&)> onMessage;
    std::function<void(const ConfirmRequest&)> onConfirm;

    MsgAnswer message(const MessageRequest& request) override;
    bool confirm(const ConfirmRequest& request) override;
    void showLeft(const LeftListRequest& request) override;

    QList<MessageRequest> messages;
    QList<ConfirmRequest> confirms;
    QList<LeftListRequest> leftLists;
    QList<int> messagesBeforeLeft; // how many messages had been asked when each list came

private:
    QQueue<MsgAnswer> m_messageAnswers;
    QQueue<bool> m_confirmAnswers;
    Prompts* m_previous = nullptr;
};

} // namespace dravik::test
