/*
 * Holds the constant descriptions from which ConversionPage builds its two windows, along with
 * their help texts. Each row points to the function that returns its unit table and to the
 * function that returns the other row, which is how a page finds its counterpart for switching and
 * closing. The rows live as long as the program, so pages can keep references to them.
 */
#include "conversions/conversion_page_rows.hpp"

namespace quantera::conversions {
namespace {

// Word for word as users have always read it, doubled words included.
constexpr std::string_view ConversionsHelp =
    "Select a unit for conversion; units of length "
    "are in the top group, units of weight are in "
    "in the second group, units of area are in the "
    "third group, and units of volume are in the bottom group "
    "(units of Power, Work, and Speed are on Page 2). "
    "Then enter the the unit's quantity in the cyan box "
    "and select OK.\r\n"
    "The values for all of the other units in that group "
    "will then be displayed in the white output box. These values "
    "may then be optionally printed (select FILE then PRINT). "
    "You may also add or delete text in the output box "
    "before printing.\r\n\r\n"
    "For example: To convert 10 Kilometers to the other units of "
    "length, select Kilometers in the upper group, enter 10 in the "
    "cyan box labeled ENTER NUMBER OF KILOMETERS,  and then select OK.";

// Spells out the short forms found in the unit names of page 2, the only page that shows this
// text.
constexpr std::string_view AbbreviationsHelp = "BTU - British Thermal Unit\r\n"
                                               "Cal. - Calories\r\n"
                                               "Knots - Nautical Miles per Hour\r\n"
                                               "LBS - Pounds\r\n"
                                               "Min. - Minutes\r\n"
                                               "Sec. - Seconds\r\n";

// The initialisers must keep the order in which ConversionPageRow declares its fields. otherPage
// names a function instead of a row because the two rows refer to each other and pageTwo is not
// yet defined here.
constexpr ConversionPageRow pageOne{
    .objectName = ConversionPageOneName,
    .title = "U.S. and Metric Conversions",
    .units = &conversionPage1,
    .unitLabelName = "Label5",
    .outputHeadingName = "Label6",
    .printItem = "Calculated &Values",
    .separatorBeforeContents = true,
    .help = {"&Conversions", "Conversions", ConversionsHelp},
    .helpMenu = true,
    .otherPageItem = "&Display Page 2",
    .otherPage = &pageTwoRow,
};

// The label names are one lower than on page 1 because this page has three group headings, Label1
// to Label3, where page 1 has four.
constexpr ConversionPageRow pageTwo{
    .objectName = ConversionPageTwoName,
    .title = "U.S. and Metric Conversions - Page 2",
    .units = &conversionPage2,
    .unitLabelName = "Label4",
    .outputHeadingName = "Label5",
    .printItem = "&Calculated Values",
    .separatorBeforeContents = false,
    .help = {"&Help", "Abbreviations", AbbreviationsHelp},
    .helpMenu = false,
    .otherPageItem = "&Display Page 1",
    .otherPage = &pageOneRow,
};

} // namespace

const ConversionPageRow& pageOneRow() {
    return pageOne;
}

const ConversionPageRow& pageTwoRow() {
    return pageTwo;
}

} // namespace quantera::conversions
