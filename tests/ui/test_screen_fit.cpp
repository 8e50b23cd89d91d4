// Where a window goes on a screen too small for it: the arithmetic of fitting, case by case.
#include "ui/ScreenFit.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace dravik;

namespace {

// Checks, with plain rectangles and no real window, how an outer window rectangle is fitted into a
// screen's free area and whether its title bar can still be grabbed. Each table row holds an input
// and its expected result, and one parameterized test per table passes the row to fittedOuterRect
// or titleBarReachable. Rows share the 640 x 400 area, and many sit exactly on a limit or one
// pixel past it.
struct FitCase {
    const char* name;
    QRect outer;
    QSize minimum, maximum;
    QRect expected;
};

std::ostream& operator<<(std::ostream& os, const FitCase& c)
{
    return os << c.name;
}

// A 640 x 400 free area: a 1280 x 800 screen at scale 2.
const QRect Available(0, 0, 640, 400);
// A minimum so small that it never stops a window from shrinking in these tests.
const QSize Any(1, 1);
const QSize Unbounded(100000, 100000);

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, PlacesAndSizesTheOuterRectangle)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(fittedOuterRect(c.outer, Available, c.minimum, c.maximum), c.expected);
}

// A window that fits is only shifted: 640 - 300 = 340 for the right edge. One too large in either
// direction goes to the corner and shrinks only there, so 576 x 450 becomes 576 x 400. The minimum
// wins over the screen: 660 x 420 stays larger than 640 x 400.
INSTANTIATE_TEST_SUITE_P(
    Table, Fit,
    ::testing::Values(
        FitCase{"AWindowOnTheScreenStaysAsItIs", {10, 20, 300, 200}, Any, Unbounded, {10, 20, 300, 200}},
        FitCase{"AWindowThatFillsTheScreenExactlyStays", {0, 0, 640, 400}, Any, Unbounded, {0, 0, 640, 400}},
        FitCase{"ATitleBarAboveTheScreenComesDown", {100, -30, 300, 200}, Any, Unbounded, {100, 0, 300, 200}},
        FitCase{"AWindowBeyondTheRightEdgeComesIn", {500, 50, 300, 200}, Any, Unbounded, {340, 50, 300, 200}},
        FitCase{"ATallResizableWindowGoesToTheCornerAndShrinks",
                {33, -12, 576, 450},
                {200, 150},
                Unbounded,
                {0, 0, 576, 400}},
        FitCase{"AWideAndTallWindowShrinksBothWays", {-5, -5, 800, 600}, {200, 150}, Unbounded, {0, 0, 640, 400}},
        FitCase{
            "AFixedSizeWindowGoesToTheCornerAtItsSize", {50, 50, 547, 430}, {547, 430}, {547, 430}, {0, 0, 547, 430}},
        FitCase{"AWindowShrinksNoFurtherThanItsMinimum", {0, 0, 700, 500}, {660, 420}, Unbounded, {0, 0, 660, 420}},
        FitCase{
            "AFixedSizeDialogThatFitsKeepsItsSize", {600, 10, 312, 314}, {312, 314}, {312, 314}, {328, 10, 312, 314}}));

TEST(Fit, AFreeAreaBelowAPanelIsRespected)
{
    // An area that does not begin at 0 shows that its own top edge counts: both windows land at y
    // 32, and the 900 high one is cut to 768.
    const QRect belowPanel(0, 32, 1280, 768);
    EXPECT_EQ(fittedOuterRect({100, 0, 400, 300}, belowPanel, Any, Unbounded), QRect(100, 32, 400, 300));
    EXPECT_EQ(fittedOuterRect({100, 0, 400, 900}, belowPanel, Any, Unbounded), QRect(0, 32, 400, 768));
}

struct ReachCase {
    const char* name;
    QRect outer;
    bool reachable;
};

std::ostream& operator<<(std::ostream& os, const ReachCase& c)
{
    return os << c.name;
}

class Reach : public ::testing::TestWithParam<ReachCase> {};

// A grip of 100 pixels and a title bar 20 high on the 640 x 400 free area.
TEST_P(Reach, TheTitleBarCanBeGrabbed)
{
    const ReachCase& c = GetParam();
    EXPECT_EQ(titleBarReachable(c.outer, Available, 100, 20), c.reachable);
}

// The sideways limit is the 100 pixel grip: at -200 a 300 wide window shows 100, at -201 only 99.
// A window narrower than the grip passes when all of it is visible. Vertically two title bar rows
// are needed: at -18 rows 0 and 1 show, at 399 only one does.
INSTANTIATE_TEST_SUITE_P(Table, Reach,
                         ::testing::Values(ReachCase{"AWindowOnTheScreen", {10, 20, 300, 200}, true},
                                           ReachCase{"ThreePixelsOffTheLeftEdge", {-3, 60, 574, 423}, true},
                                           ReachCase{"AGripLeftOnTheLeft", {-200, 60, 300, 200}, true},
                                           ReachCase{"LessThanAGripLeftOnTheLeft", {-201, 60, 300, 200}, false},
                                           ReachCase{"AGripLeftOnTheRight", {540, 60, 300, 200}, true},
                                           ReachCase{"LessThanAGripLeftOnTheRight", {541, 60, 300, 200}, false},
                                           ReachCase{"ANarrowWindowWhollyOnTheScreen", {600, 60, 40, 40}, true},
                                           ReachCase{"TwoRowsOfTheTitleBarOnTheTop", {100, -18, 300, 200}, true},
                                           ReachCase{"OneRowOfTheTitleBarOnTheTop", {100, -19, 300, 200}, false},
                                           ReachCase{"ATitleBarAboveTheScreen", {100, -20, 300, 200}, false},
                                           ReachCase{"ATitleBarBelowTheScreen", {100, 400, 300, 200}, false},
                                           ReachCase{"OneRowOfTheTitleBarOnTheBottom", {100, 399, 300, 200}, false},
                                           ReachCase{"TwoRowsOfTheTitleBarOnTheBottom", {100, 398, 300, 200}, true}));

} // namespace
