#pragma once
// The lines of the visible file list: date-time text, size text, attribute tags, the date-order
// sort key and the whole build of one folder's list.  Plain functions, no widgets.
#include "platform/FileSystem.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace dravik {

// The order of the visible file list: by name (as the folder's name list holds the names) or
// by modification date, oldest first.
enum class SortOrder { ByName, ByDate };

// Applies the two rules that finish a date-time text: " 12:00:00 AM" is appended when the text,
// trimmed, is shorter than 15 characters; blanks are appended up to 25 characters.
QString finishDateTimeText(QString text);

// "mm/dd/yyyy  hh:mm AM" finished to 25 characters.  A time that cannot be read (invalid)
// gives the finishing rules applied to an empty text: " 12:00:00 AM" and blanks.
QString dateTimeText(const QDateTime& modified);

// The date part of the sort key, "yyyymmddhhnnss", at the minute the date-time text shows
// (seconds always 00).  An unknown time gives fourteen zeros, so such a file sorts first.
QString dateSortText(const QDateTime& modified);

// Decimal units: above 9999999 whole megabytes "MB", above 999999 whole kilobytes "K",
// otherwise the byte count.  64-bit, so lengths of 2 GiB and more are shown in full.
QString sizeText(qint64 length);

// "    [R, H, S]" (name order) and "  [ReadOnly, Hidden, System]" (date order), only the
// attributes present, in that order; empty when none of the three is present.
QString attributeTagLetters(int attributes);
QString attributeTagWords(int attributes);

// date-time text, tab, size text, tab, name, tag.
QString displayLine(const QString& dateText, const QString& size, const QString& name, const QString& tag);

// date part, character 6, size text, character 6, name.
QString sortKey(const QString& datePart, const QString& size, const QString& name);
// Date order compares the keys as text without regard to case.
bool sortKeyLess(const QString& a, const QString& b);

// What the list shows of one file that could not be read (it went away after the folder was
// listed): size 0, the unknown time, and all three attributes, as the special-file check
// treats it.
inline constexpr int UnreadableAttributes = AttrReadOnly | AttrHidden | AttrSystem;

// One line of the visible list: what it shows and the file's real name (native bytes), by
// which the file is found again; the text is never parsed back.
struct ListEntry {
    QString text;
    NativePath name;
};

struct FileListResult {
    QList<ListEntry> entries;
    bool legend = false;  // a tag with letters was shown: the legend is made visible
    bool complete = true; // false when the build was abandoned half-way
};

// Called once per file before it is read; returning false abandons the build.
using FileListStep = std::function<bool()>;

// The entries of one folder in the given order: names as the folder's name list holds them
// (already ordered by name), one status read per file for length, time and attributes.
FileListResult buildFileList(const NativePath& folder, const QList<NativePath>& names, SortOrder sortOrder,
                             const FileListStep& step = {});

} // namespace dravik
