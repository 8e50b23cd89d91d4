#include "browser/MainLayout.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace dravik {

namespace {

// The window's size as a whole number of twips.  Windows up to 32,767 twips (about 2,180 pixels
// at 96 dpi) get exactly the 16-bit arithmetic of the layout; larger ones use the same formulas
// in 32 bits instead of overflowing.
int wholeTwips(double v)
{
    const double r = std::nearbyint(v);
    if (r > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (r < 0)
        return 0;
    return static_cast<int>(r);
}

// A control refuses a negative width or height: the assignment is skipped.
void setSize(float& target, float value)
{
    if (value >= 0)
        target = value;
}

} // namespace

MainLayout designLayout()
{
    MainLayout l;
    l.Image4 = {0, 0, 8610, 6345};
    l.D = 2870;
    l.Drv_DriveListWidth = 2870;
    l.Dir1 = {DesignLeftColumn, DesignListTop, 2870, 4405 - VerdictLineSpace};
    l.LstDisplay = {3090, DesignListTop, 5320, 4405 - VerdictLineSpace};
    l.lblFilesLeft = 3090;
    l.lblAttrLegend = {3090, 5295 - VerdictLineSpace, 5320, 195};
    l.lblVolume = {3090, 5295 - VerdictLineSpace + VerdictLineBelowLegend, 5320, VerdictLineHeight};
    l.lblSortedByLeft = 3090;
    l.lblSortedByWidth = 5320;
    return l;
}

MainLayout computeMainLayout(double outerWidthTwips, double outerHeightTwips, const MainLayout& previous)
{
    MainLayout l = previous;
    const int H = wholeTwips(outerHeightTwips);
    const int W = wholeTwips(outerWidthTwips);
    // 1.
    l.Image4.left = 0;
    l.Image4.top = 0;
    setSize(l.Image4.height, static_cast<float>(H));
    setSize(l.Image4.width, static_cast<float>(W));
    // 2.
    l.D = static_cast<float>(W) / 3.0f;
    setSize(l.Drv_DriveListWidth, l.D);
    setSize(l.Dir1.width, l.D);
    // 3-5.
    l.LstDisplay.left = l.Dir1.left + l.Dir1.width + 100;
    l.lblFilesLeft = l.LstDisplay.left;
    setSize(l.LstDisplay.width, static_cast<float>(W) - l.LstDisplay.left - 200);
    // 6, 7.  The list leaves room below the legend for the volume's verdict line.
    setSize(l.LstDisplay.height, static_cast<float>(H) - l.LstDisplay.top - 1100 - VerdictLineSpace);
    l.lblAttrLegend.top = l.LstDisplay.top + l.LstDisplay.height + 50;
    l.lblVolume.top = l.lblAttrLegend.top + VerdictLineBelowLegend;
    l.lblVolume.left = l.LstDisplay.left;
    l.lblVolume.width = l.LstDisplay.width;
    l.lblVolume.height = VerdictLineHeight;
    // 8, 9.
    l.lblAttrLegend.left = l.LstDisplay.left;
    l.lblAttrLegend.width = l.LstDisplay.width;
    l.lblSortedByLeft = l.LstDisplay.left;
    l.lblSortedByWidth = l.LstDisplay.width;
    // 10.
    setSize(l.Dir1.height, l.LstDisplay.height);
    return l;
}

} // namespace dravik
