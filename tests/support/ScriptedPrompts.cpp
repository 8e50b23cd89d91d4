/*
 * Takes the place of the installed prompts for its lifetime, recording each request and then
 * answering from a queue, or with a refusal or safe answer when that is empty.
 */
#include "ScriptedPrompts.h"

#include "platform/Services.h"

#include <utility>

namespace dravik::test {

ScriptedPrompts::ScriptedPrompts()
{
    m_previous = std::exchange(services().prompts, this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    // Nested objects must go in reverse order, or a destroyed one could be reinstalled.
    services().prompts = m_previous;
}

void ScriptedPrompts::answerMessages(std::initializer_list<MsgAnswer> answers)
{
    for (MsgAnswer a : answers)
        m_messageAnswers.enqueue(a);
}

void ScriptedPrompts::answerConfirms(std::initializer_list<bool> answers)
{
    for (bool a : answers)
        m_confirmAnswers.enqueue(a);
}

MsgAnswer ScriptedPrompts::message(const MessageRequest& request)
{
    messages.append(request);
    // The queue is read afterwards, so this callback can still add the answer to its own question.
    if (onMessage)
        onMessage(request);
    if (!m_messageAnswers.isEmpty())
        return m_messageAnswers.dequeue();
    return safeAnswer(request.buttons);
}

bool ScriptedPrompts::confirm(const ConfirmRequest& request)
{
    confirms.append(request);
    if (onConfirm)
        onConfirm(request);
    return !m_confirmAnswers.isEmpty() && m_confirmAnswers.dequeue();
}

void ScriptedPrompts::showLeft(const LeftListRequest& request)
{
    leftLists.append(request);
    messagesBeforeLeft.append(static_cast<int>(messages.size()));
}

} // namespace dravik::test
