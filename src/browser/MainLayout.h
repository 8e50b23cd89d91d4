#pragma once
// The main window's layout on resizing, in twips.  Plain arithmetic, no widgets: the form
// converts the results to pixels only when it places its controls.
#include <optional>

namespace dravik {

// One control's rectangle in twips as the layout sets it (client coordinates).
struct TwipsRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// Fixed parts of the design that the resize never changes.
inline constexpr float DesignListTop = 840; // Dir1 and LstDisplay
inline constexpr float DesignLeftColumn = 120;
// The line under the file list that says what the erase reaches on the open folder's volume: the
// list gives up this much height to it, and it stands this far below the legend's top.
inline constexpr float VerdictLineSpace = 240;
inline constexpr float VerdictLineBelowLegend = 210;
inline constexpr float VerdictLineHeight = 210;

struct MainLayout {
    TwipsRect Image4;
    float D = 0; // a third of the window's width
    float Drv_DriveListWidth = 0;
    TwipsRect Dir1;
    TwipsRect LstDisplay;
    float lblFilesLeft = 0;
    TwipsRect lblAttrLegend; // height left as it is
    TwipsRect lblVolume;     // the volume's verdict, under the legend
    float lblSortedByLeft = 0;
    float lblSortedByWidth = 0;
};

// Form_Resize from the window's outer width and height in twips.  H and W are rounded to whole
// numbers; a size that comes out negative is refused by its control, so that one assignment
// keeps the previous value (taken from `previous`) and the later steps read that value.
MainLayout computeMainLayout(double outerWidthTwips, double outerHeightTwips, const MainLayout& previous);

// The design-time layout before any resize.
MainLayout designLayout();

} // namespace dravik
