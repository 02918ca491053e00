#pragma once
// What sets the two conversion pages apart: their names, captions, menus and help. One
// ConversionPage class builds either page from its row and the page's unit table.

#include "conversions/units.hpp"

namespace quantera {

struct HelpTopic {
    const char* title;
    const char* text;
};

struct ConversionPageRow {
    const char* objectName;
    const char* title;
    const UnitTable& (*units)();
    // The label that names the selected unit inside the entry frame.
    const char* unitLabelName;
    const char* outputHeadingName;
    const char* printItem;
    bool separatorBeforeContents;
    // nullptr: the "&Help" menu-bar item shows the topic itself, with no menu and no About.
    const char* helpItem;
    HelpTopic help;
    const char* otherPageItem;
    const ConversionPageRow& (*otherPage)();
};

const ConversionPageRow& pageOneRow();
const ConversionPageRow& pageTwoRow();

} // namespace quantera
