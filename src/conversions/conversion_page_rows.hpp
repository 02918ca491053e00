#pragma once
// What sets the two conversion pages apart: their names, captions, menus and help. One
// ConversionPage class builds either page from its row and the page's unit table.

#include "conversions/units.hpp"
#include "conversions/window_names.hpp"
#include "core/export.hpp"
#include "core/help_text.hpp"

namespace quantera::conversions {

struct ConversionPageRow {
    WindowName objectName;
    const char* title;
    const UnitTable& (*units)();
    // The label that names the selected unit inside the entry frame.
    const char* unitLabelName;
    const char* outputHeadingName;
    const char* printItem;
    bool separatorBeforeContents;
    HelpText help;
    // A Help menu with the help item and About; otherwise the help item stands on the menu bar.
    bool helpMenu;
    const char* otherPageItem;
    const ConversionPageRow& (*otherPage)();
};

QUANTERA_EXPORT const ConversionPageRow& pageOneRow();
const ConversionPageRow& pageTwoRow();

} // namespace quantera::conversions
