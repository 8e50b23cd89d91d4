#pragma once
// What became of one chosen item: every item of a run ends in exactly one of these states, and
// the window's end list, the terminal's lines and summary and the JSON report are all read off
// the same records.
#include "core/FileEraser.h"
#include "platform/NativePath.h"

#include <QString>

namespace dravik {

enum class ItemState {
    Erased,            // overwritten, flushed, read back (or not asked to be) and its name gone
    NameKept,          // every byte overwritten, but the name is still there
    PartlyOverwritten, // some bytes overwritten, the name kept
    NotTouched,        // nothing written: refused, answered No, cancelled, shared data, changed
    Gone,              // nothing was under the name any more when the run reached it
    NameRemoved,       // only the name went: its data is kept by another name that was not chosen
    PartlyErased,      // a folder some of whose files were erased before the run stopped
    ChangedUnderErase, // another program wrote to, cut or grew it while it was erased: name kept
};

struct ItemRecord {
    NativePath path; // a folder's ends with "/"
    ItemState state = ItemState::NotTouched;
    QString reason; // why it did not end erased; what it was, for a name removed alone
    bool folder = false;
    bool nameOnly = false;   // a link or special entry: removed as a name, never opened
    bool shared = false;     // its data is shared with names that were not chosen
    bool changed = false;    // no longer the file that was chosen
    bool refused = false;    // refused before the erase (not a thing to erase, or not found)
    bool notReached = false; // a stop came before the run reached it
    qint64 bytesOverwritten = 0;
    qint64 length = 0;     // the file's length when it was opened
    bool readBack = false; // every byte read back from the disk as written
    // The file it was (0 0: not known): names of one file are counted as one file.
    quint64 device = 0;
    quint64 inode = 0;
    qint64 filesErased = 0; // a folder's: how many of its files were erased
};

// "erased", "name-kept", "partly-overwritten", "not-touched", "gone", "name-removed",
// "partly-erased", "changed-during-erase": the report's words.
const char* stateWord(ItemState state);
// The state as a person reads it, with the reason: "Data overwritten, name kept: Permission
// denied", "Partly overwritten (4,096 of 10,000 bytes), name kept: ...".
QString stateText(const ItemRecord& record);

// The record of one file from the eraser's final outcome.
ItemRecord recordOf(const NativePath& path, const EraseOutcome& outcome);
// An item the run did not touch, with the reason.
ItemRecord untouched(const NativePath& path, const QString& reason, bool folder = false);

// How a run was stopped: cancelled in the window, interrupted (Ctrl+C) on the terminal.
enum class RunStop { Cancelled, Interrupted };

// A tree whose walk a stop ended: what of it was erased, in one translated sentence.
ItemRecord treeLeft(const NativePath& folder, qint64 filesErased, RunStop stop);

// Reasons shared by the front ends, in the language of the texts.
QString cancelledReason();
QString nameRemovedReason();
QString changedReason();
// Nothing was under the name any more when the run reached it.
QString goneWhenReachedReason();

// One line of the JSON Lines report: {"path":..,"state":..,"reason":..,"bytes":..,"length":..,
// "readBack":..,"volume":..}.  A path that is not valid UTF-8 is written with each byte that is
// not part of a valid sequence as \u00XX after a "pathBytes" flag, so no two paths read alike.
QByteArray reportLine(const ItemRecord& record, const QString& volumeLine);

} // namespace dravik
