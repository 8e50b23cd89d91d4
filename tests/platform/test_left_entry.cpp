// An item of the end list taken apart for its columns (name, folder) and the list as text.
#include "platform/Prompts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Runs paths through leftEntry and compares the resulting fields with a table, then joins two
// entries with leftListText and compares the whole text. Each row holds a path with the name and
// folder expected from it; the reason is the same fixed word for every row, as it only has to pass
// through unchanged.
struct EntryCase {
    const char* name;
    const char* path;
    const char* shownName;
    const char* folder;
};

std::ostream& operator<<(std::ostream& out, const EntryCase& c)
{
    return out << c.name;
}

class LeftEntryParts : public testing::TestWithParam<EntryCase> {};

TEST_P(LeftEntryParts, NameAfterTheLastSlashFolderBeforeIt)
{
    const EntryCase& c = GetParam();
    const dravik::LeftEntry e = dravik::leftEntry(QString::fromUtf8(c.path), QStringLiteral("why"));
    EXPECT_EQ(e.path.toStdString(), c.path);
    EXPECT_EQ(e.reason.toStdString(), "why");
    EXPECT_EQ(e.name.toStdString(), c.shownName);
    EXPECT_EQ(e.folder.toStdString(), c.folder);
}

// A slash at the end belongs to the name and is not the place of the split: "/data/tree/" gives
// "tree/" and "/data". An entry directly under the root has the folder "/", while the root itself
// and a bare name have an empty one.
INSTANTIATE_TEST_SUITE_P(Cases, LeftEntryParts,
                         testing::Values(EntryCase{"FileInAFolder", "/home/me/a.txt", "a.txt", "/home/me"},
                                         EntryCase{"FileInTheRoot", "/a.txt", "a.txt", "/"},
                                         EntryCase{"FolderKeepsItsSlash", "/data/tree/", "tree/", "/data"},
                                         EntryCase{"FolderInTheRoot", "/tree/", "tree/", "/"},
                                         EntryCase{"TheRootItself", "/", "/", ""},
                                         EntryCase{"NameWithBlanksAndNonAscii", "/home/me/Ärger mit/x y.txt", "x y.txt",
                                                   "/home/me/Ärger mit"},
                                         EntryCase{"NoFolderAtAll", "loose", "loose", ""}),
                         [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST(LeftListText, OneLinePerItemPathTabReason)
{
    const QList<dravik::LeftEntry> items{dravik::leftEntry(QStringLiteral("/a/b.txt"), QStringLiteral("Busy")),
                                         dravik::leftEntry(QStringLiteral("/a/c/"), QStringLiteral("Cancelled"))};
    // Every line ends in a newline, the last one too, and an empty list gives an empty text, not a
    // lone newline.
    EXPECT_EQ(dravik::leftListText(items).toStdString(), "/a/b.txt\tBusy\n/a/c/\tCancelled\n");
    EXPECT_TRUE(dravik::leftListText({}).isEmpty());
}

} // namespace
