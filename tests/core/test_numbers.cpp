/*
 * Checks the text made from 64-bit integers against a table of value and expected string, one test
 * per row.
 */
#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct GroupedCase {
    qint64 value;
    const char* text;
};

class GroupedNumberTest : public testing::TestWithParam<GroupedCase> {};

TEST_P(GroupedNumberTest, GroupsThousandsWithCommas)
{
    // The std::string on the left makes this compare characters, not pointers.
    EXPECT_EQ(dravik::GroupedNumber(GetParam().value).toStdString(), GetParam().text);
}

// -100000 would show a comma wrongly put after the sign; 4294967297 cut to 32 bits would print 1;
// the minimum has no positive qint64 counterpart, so plain negation overflows.
INSTANTIATE_TEST_SUITE_P(
    Values, GroupedNumberTest,
    testing::Values(GroupedCase{0, "0"}, GroupedCase{7, "7"}, GroupedCase{999, "999"}, GroupedCase{1000, "1,000"},
                    GroupedCase{204800, "204,800"}, GroupedCase{1234567, "1,234,567"},
                    GroupedCase{2147483647, "2,147,483,647"}, GroupedCase{4294967297LL, "4,294,967,297"},
                    GroupedCase{-1, "-1"}, GroupedCase{-1234, "-1,234"}, GroupedCase{-100000, "-100,000"},
                    GroupedCase{std::numeric_limits<qint64>::max(), "9,223,372,036,854,775,807"},
                    GroupedCase{std::numeric_limits<qint64>::min(), "-9,223,372,036,854,775,808"}));

} // namespace
