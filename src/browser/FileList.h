#pragma once
// The lines of the visible file list: date-time text, size text, attribute tags, the date-order
// sort key and the whole build of one folder's list.  Plain functions, no widgets.
#include "platform/FileSystem.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace dravik {

// The order of the visible file list: by name (as the folder's name list holds the names) or
// by modification date, oldest first.
enum class SortOrder { ByName, ByDate };

// The local wall-clock minute a file was last changed, as its line shows it.  month 0: unknown.
struct LocalMinute {
    qint32 year = 0;
    quint8 month = 0;
    quint8 day = 0;
    quint8 hour = 0;
    quint8 minute = 0;
    bool known() const { return month != 0; }
    // Ascending with the wall-clock minute; an unknown time gives 0, below every real date.
    qint64 order() const
    {
        return (qint64(year) << 32) | (quint32(month) << 24) | (quint32(day) << 16) | (quint32(hour) << 8) | minute;
    }
    friend bool operator==(const LocalMinute&, const LocalMinute&) = default;
};

// The local minute of a time in seconds since the epoch, as QDateTime shows it in local time.
// The offset from UTC is looked up once per day and kept, so a folder of many files does not
// pay a time zone conversion per file.  Not shared between threads: one per build.
class LocalMinuteClock {
public:
    LocalMinuteClock();
    LocalMinute operator()(qint64 secondsSinceEpoch);

private:
    QHash<qint64, int> m_dayOffsets; // day number -> seconds east of UTC, or Mixed
};
LocalMinute localMinuteOf(const QDateTime& modified);

// Applies the two rules that finish a date-time text: " 12:00:00 AM" is appended when the text,
// trimmed, is shorter than 15 characters; blanks are appended up to 25 characters.
QString finishDateTimeText(QString text);

// "mm/dd/yyyy  hh:mm AM" finished to 25 characters.  A time that cannot be read (invalid)
// gives the finishing rules applied to an empty text: " 12:00:00 AM" and blanks.
QString dateTimeText(const QDateTime& modified);
QString dateTimeText(const LocalMinute& modified);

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

// One folder's file list as read once: every file's name, length, local minute and attribute
// bits, in the order of the list.  The lines are made from it only when they are asked for (a
// list shows a screenful), so a folder of a million files costs its reading and its one sort,
// not a million texts.  Never changed once built, so it can be handed between threads.
class FileListing {
public:
    const NativePath& folder() const { return m_folder; }
    SortOrder order() const { return m_order; }
    int size() const { return static_cast<int>(m_rows.size()); }
    bool readable() const { return m_readable; }       // the folder could be read
    bool complete() const { return m_complete; }       // false: abandoned half-way, rows dropped
    bool legend() const { return m_legend; }           // a tag with letters shows (name order only)
    qint64 largestLength() const { return m_largest; } // of the files listed, 0 when none

    // The file's real name (native bytes), by which it is found again.
    NativePath name(int row) const;
    const char* nameData(int row) const { return m_names.data() + m_rows[size_t(row)].nameAt; }
    // The line as the list shows it: date-time text, tab, size text, tab, name, tag.
    QString text(int row) const;
    // Appends the line to out (no allocation once out is large enough).
    void appendText(int row, QString& out) const;
    // What a screen reader says of the row: "name, size, date" and ", read-only", ", hidden",
    // ", special" as they apply.
    QString accessibleText(int row) const;

    // Reads the folder (one pass over its entries, one statx per file) and sorts once.
    static std::shared_ptr<const FileListing> read(const NativePath& folder, SortOrder order,
                                                   const std::atomic<bool>* cancel = nullptr);
    // The names of an earlier listing, each read again (length, time, attributes), in the order
    // given.  A name that went away stays, shown with an unknown time and all three attributes.
    static std::shared_ptr<const FileListing> reread(const FileListing& names, SortOrder order,
                                                     const std::atomic<bool>* cancel = nullptr);
    // The given names of a folder, in the given order; step is called before each file is read
    // and stops the build when it returns false.
    static std::shared_ptr<const FileListing> fromNames(const NativePath& folder, const QList<NativePath>& names,
                                                        SortOrder order, const FileListStep& step = {});

    // The inode of the file as listed (0: not known), by which a marked file is known again.
    quint64 inode(int row) const { return row >= 0 && row < size() ? m_rows[size_t(row)].inode : 0; }

    struct Row {
        qint64 length = 0;
        quint64 inode = 0;
        quint32 nameAt = 0; // offset of the name (NUL-ended) in the names
        quint16 nameSize = 0;
        quint8 attributes = 0; // AttrReadOnly | AttrHidden | AttrSystem
        bool ascii = true;     // the name is ASCII: compared and shown without decoding
        LocalMinute modified;
    };

private:
    friend class FileListingBuilder;
    QString shownName(int row) const;

    NativePath m_folder;
    SortOrder m_order = SortOrder::ByName;
    bool m_readable = true;
    bool m_complete = true;
    bool m_legend = false;
    qint64 m_largest = 0;
    std::vector<Row> m_rows;
    std::vector<char> m_names;
};

// Where a line's size and name begin, in pixels from its start: the two tabs of a line go to
// these stops (further tabs, as in a name holding one, to the evenly spaced ones).
struct ListColumns {
    qreal size = 0;
    qreal name = 0;
};

// The widths a font gives the characters of a line, for estimating the widest line without
// laying each one out: the 256 Latin-1 characters, a guess for any other, the tab stop, and
// the stops of the listing's two columns.
struct LineAdvances {
    qreal latin1[256] = {};
    qreal other = 0;
    qreal tabStop = 64;
    ListColumns columns;
};

// The columns for a listing whose largest file has the given length.  The size column begins
// at the first tab stop after the widest date-time text and is as wide as the widest size text
// of any length up to the largest, and never narrower than for the lengths below 10 GB, so the
// columns stay put from one folder to the next; the name column begins two blanks after it.
ListColumns listColumns(const LineAdvances& advances, qint64 largestLength);

// Where a tab at x goes: the first column stop after x, else the next evenly spaced stop.
qreal nextTabStop(const LineAdvances& advances, qreal x);
// The rows whose lines are widest by estimate (at most count of them, widest first) and the
// estimate of the widest row left out (0 when none is).
struct WidestRows {
    std::vector<int> rows;
    qreal nextEstimate = 0;
};
WidestRows widestRows(const FileListing& listing, const LineAdvances& advances, size_t count);

} // namespace dravik
