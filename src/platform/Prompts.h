#pragma once
// The one seam every message box and every confirmation passes through.  The program puts the
// Qt implementation into the services object; tests put a scripted one that answers and records
// what was asked.
#include <QList>
#include <QString>

namespace dravik {

enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgIcon { None, Question, Stop, Exclamation, Information };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
    QString text; // as the program builds it: a carriage return (13) breaks a line
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
};

struct ConfirmRequest {
    QString label1;   // the question
    QString label2;   // the warning
    QString whatGoes; // one line under them: what a Yes takes away; empty where not known
};

// What a run left and why, shown at its end.
struct LeftEntry {
    QString path; // the whole path as shown; a folder's ends with "/"
    QString reason;
    QString name; // its last part (a folder's with its "/"), and the folder it lies in
    QString folder;
};
// The entry of a path as shown, its name and folder taken apart at the last "/".
LeftEntry leftEntry(const QString& path, const QString& reason);
struct LeftListRequest {
    QString title;
    QString intro;
    QList<LeftEntry> items;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual MsgAnswer message(const MessageRequest& request) = 0;
    // The program's own confirmation dialog; true means Yes.
    virtual bool confirm(const ConfirmRequest& request) = 0;
    // A closable list of what was left; it does not wait for an answer.  Where no list can be
    // shown, one message box with the items stands in for it.
    virtual void showLeft(const LeftListRequest& request);
};

// The list as plain text, one item a line: its path, a tab and the reason.
QString leftListText(const QList<LeftEntry>& items);

// The prompts of the services object (declining ones until the program installs its own).
Prompts& prompts();

// The answer that changes nothing, given when nobody answers: OK, No, Cancel.
MsgAnswer safeAnswer(MsgButtons buttons);

// Convenience in the shape of the classic message box call.
MsgAnswer MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title);

} // namespace dravik
