/*
 * Turns the outcome of an erase into an ItemRecord, and a record into words for people or for the
 * JSON report. recordOf, untouched and treeLeft each fill a fresh record: from the eraser's
 * result, for an item left alone, and for a folder whose walk was stopped. stateText and
 * reportLine then only read the finished record, so whatever they show has to be settled when it
 * is built. The reason texts are translated when the record is made and stored in it as plain
 * strings.
 */
#include "core/RunRecord.h"

#include "core/Numbers.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace dravik {

namespace {

// The translation context of the texts below.
class RunRecordText {
    // Gives the free functions below a static tr(). Translations are looked up under this name, so
    // changing it would lose the existing ones.
    Q_DECLARE_TR_FUNCTIONS(RunRecord)
};

} // namespace

// These words are not translated, because reportLine writes them for programs to read. The switch
// has no default, which lets the compiler warn when a new state lacks a word; "?" is reached only
// by a value outside the enum.
const char* stateWord(ItemState state)
{
    switch (state) {
    case ItemState::Erased:
        return "erased";
    case ItemState::NameKept:
        return "name-kept";
    case ItemState::PartlyOverwritten:
        return "partly-overwritten";
    case ItemState::NotTouched:
        return "not-touched";
    case ItemState::Gone:
        return "gone";
    case ItemState::NameRemoved:
        return "name-removed";
    case ItemState::PartlyErased:
        return "partly-erased";
    case ItemState::ChangedUnderErase:
        return "changed-during-erase";
    }
    return "?";
}

QString stateText(const ItemRecord& r)
{
    // Both arguments go into one arg() call, which fills the places in a single pass: a "%1"
    // inside a reason, say from a file name, stays as it is.
    const auto withReason = [&](const QString& state) {
        //: An item's state and why it ended so: "Data overwritten, name kept: Permission denied".
        return r.reason.isEmpty() ? state : RunRecordText::tr("%1: %2").arg(state, r.reason);
    };
    switch (r.state) {
    case ItemState::Erased:
        return withReason(RunRecordText::tr("Erased"));
    case ItemState::NameKept:
        return withReason(RunRecordText::tr("Data overwritten, name kept"));
    case ItemState::PartlyOverwritten:
        // The plural form follows the file's length, not the bytes written: with 4096 of 10000
        // bytes overwritten, the form is the one for 10000.
        return withReason(
            RunRecordText::tr("Partly overwritten (%1 of %2 byte(s)), name kept", nullptr, countForm(r.length))
                .arg(GroupedNumber(r.bytesOverwritten), GroupedNumber(r.length)));
    case ItemState::NotTouched:
        return withReason(RunRecordText::tr("Not touched"));
    case ItemState::Gone:
        return withReason(RunRecordText::tr("Gone before it was reached"));
    case ItemState::NameRemoved:
        return withReason(RunRecordText::tr("Name removed"));
    case ItemState::PartlyErased:
        return withReason(RunRecordText::tr("Partly erased"));
    case ItemState::ChangedUnderErase:
        return withReason(RunRecordText::tr("Changed by another program during the erase, name kept"));
    }
    return r.reason;
}

QString nameRemovedReason()
{
    return RunRecordText::tr("Its data is kept by another name that was not chosen.");
}

QString cancelledReason()
{
    return RunRecordText::tr("Not erased: the run was cancelled before it was reached.");
}

// untouched compares against this text to recognise a changed file, so it serves as a key as well
// as a message.
QString changedReason()
{
    // Said alike by the eraser, which finds the change when it opens the file.
    return RunRecordText::tr("Changed since it was chosen (moved away or replaced): not touched.");
}

QString goneWhenReachedReason()
{
    return RunRecordText::tr("Nothing was under the name any more when the run reached it.");
}

ItemRecord untouched(const NativePath& path, const QString& reason, bool folder)
{
    ItemRecord r;
    // The flag is derived from the wording: it is set only when the caller passes exactly what
    // changedReason() returns in the current language. The same cause in other words leaves it
    // false.
    r.changed = reason == changedReason();
    r.path = path;
    r.state = ItemState::NotTouched;
    r.reason = reason;
    r.folder = folder;
    return r;
}

ItemRecord treeLeft(const NativePath& folder, qint64 filesErased, RunStop stop)
{
    ItemRecord r;
    r.path = folder.withSlash();
    r.folder = true;
    r.filesErased = filesErased;
    const bool cancelled = stop == RunStop::Cancelled;
    // With no file erased the folder counts as untouched rather than partly erased, whichever way
    // the run was stopped.
    if (filesErased == 0) {
        r.state = ItemState::NotTouched;
        r.reason = cancelled
                       ? RunRecordText::tr("The run was cancelled before anything in this folder was erased"
                                           "; it is as it was.")
                       : RunRecordText::tr("Interrupted before anything in this folder was erased; it is as it was.");
        return r;
    }
    r.state = ItemState::PartlyErased;
    // countForm only selects the plural form; the number itself is put in by the arg() that
    // follows both branches. With filesErased 3, the form for 3 is chosen and then %1 becomes 3.
    r.reason = (cancelled ? RunRecordText::tr("The run was cancelled before everything in this folder was erased: %1 "
                                              "of its files was erased; the others are still there.",
                                              nullptr, countForm(filesErased))
                          : RunRecordText::tr("Interrupted before everything in this folder was erased: %1 of its "
                                              "files was erased; the others are still there.",
                                              nullptr, countForm(filesErased)))
                   .arg(GroupedNumber(filesErased));
    return r;
}

// Kinds other than a regular file are settled inside the switch and return there. Only Regular
// leaves it, and the tests after it depend on their order.
ItemRecord recordOf(const NativePath& path, const EraseOutcome& out)
{
    ItemRecord r;
    r.path = path;
    // Identity and byte counts are copied before the switch, so the early returns carry them too.
    r.device = out.heldDevice;
    r.inode = out.heldInode;
    r.bytesOverwritten = out.bytesWritten;
    r.length = out.length;
    r.readBack = out.readBack;
    switch (out.kind) {
    case EntryKind::Missing:
        r.state = ItemState::Gone;
        r.reason = goneWhenReachedReason();
        return r;
    case EntryKind::Changed:
        r.changed = true;
        r.state = ItemState::NotTouched;
        // The eraser's own note is more exact, so the general sentence is used only when there is
        // none.
        r.reason = out.note.isEmpty() ? changedReason() : out.note;
        return r;
    case EntryKind::MountPoint:
    case EntryKind::Directory:
        r.state = ItemState::NotTouched;
        r.reason = out.reason();
        return r;
    case EntryKind::Special:
        // Set whether or not the entry went, so the report calls it a "name" in both cases.
        r.nameOnly = true;
        r.state = out.gone ? ItemState::Erased : ItemState::NotTouched;
        r.reason = out.gone ? QString() : out.reason();
        return r;
    case EntryKind::SharedData:
        // Only its name may go: the data belongs to names that were not chosen.
        r.shared = true;
        // Unlike a special entry, shared data counts as name-only just when the name was removed;
        // if it stayed, the report's kind is "file".
        r.nameOnly = out.gone;
        r.state = out.gone ? ItemState::NameRemoved : ItemState::NotTouched;
        r.reason = out.gone ? nameRemovedReason() : out.reason();
        return r;
    case EntryKind::Regular:
        break;
    }
    if (out.changedUnderErase && !out.gone) {
        // Whatever it holds now, some of it may not be what was overwritten and read back.
        r.state = ItemState::ChangedUnderErase;
        // This test has to come before those on overwritten, or a file that was changed after a
        // full overwrite would be recorded as NameKept.
        r.reason = out.note;
        return r;
    }
    if (out.gone && out.overwritten) {
        // The overwritten flag decides before the byte count is looked at. For a file still under
        // its name and not fully overwritten, bytesWritten 4096 gives PartlyOverwritten and 0
        // gives NotTouched.
        r.state = ItemState::Erased;
    } else if (out.overwritten) {
        r.state = ItemState::NameKept;
        r.reason = out.reason();
    } else if (out.bytesWritten > 0) {
        r.state = ItemState::PartlyOverwritten;
        r.reason = out.reason();
    } else if (out.gone) {
        // Removed by someone else while it was being opened: nothing of it is left to erase.
        r.state = ItemState::Gone;
        r.reason = goneWhenReachedReason();
    } else {
        r.state = ItemState::NotTouched;
        r.reason = out.reason();
    }
    return r;
}

QByteArray reportLine(const ItemRecord& r, const QString& volumeLine)
{
    QJsonObject o;
    const QByteArray raw = r.path.bytes();
    // Stateless makes a sequence cut off at the end of the name count as an error at once, instead
    // of being held back for a next call that never comes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding has to come before hasError() is asked. For the bytes 61 FF, "path" holds "a" and
    // U+FFFD, while "pathBase64" holds "Yf8=", from which the exact name can be restored.
    const QString text = utf8.decode(raw);
    o.insert(QStringLiteral("path"), text);
    // Bytes that are not UTF-8 would read as U+FFFD and two names alike: the raw bytes go beside.
    if (utf8.hasError())
        o.insert(QStringLiteral("pathBase64"), QString::fromLatin1(raw.toBase64()));
    // Folder is tested first, so a folder's record is never reported as a name.
    o.insert(QStringLiteral("kind"),
             r.folder ? QStringLiteral("folder") : (r.nameOnly ? QStringLiteral("name") : QStringLiteral("file")));
    o.insert(QStringLiteral("state"), QString::fromLatin1(stateWord(r.state)));
    o.insert(QStringLiteral("reason"), r.reason);
    o.insert(QStringLiteral("bytesOverwritten"), r.bytesOverwritten);
    o.insert(QStringLiteral("length"), r.length);
    o.insert(QStringLiteral("readBack"), r.readBack);
    o.insert(QStringLiteral("volume"), volumeLine);
    // Compact output has no line breaks, and one inside a string is escaped, so each record stays
    // on a single line.
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace dravik
