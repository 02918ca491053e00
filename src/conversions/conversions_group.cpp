/*
 * Opens the two conversion pages together for the ribbon, and lists them singly with their openers
 * for other groups.
 */
#include "conversions/conversions_group.hpp"

#include "conversions/conversion_page.hpp"
#include "conversions/conversion_page_rows.hpp"
#include "conversions/window_names.hpp"

#include <array>

namespace quantera::conversions {

// The page opened last ends up in front, so page 1 must come second.
void openConversionsGroup(AppContext& context) {
    ConversionPage::open(context, pageTwoRow());
    ConversionPage::open(context, pageOneRow());
}

std::span<const NamedWindow> conversionsWindows() {
    // Static, because the returned span only points at this array.
    static constexpr std::array windows{
        NamedWindow{
            ConversionPageOneName,
            [](AppContext& c) -> QWidget* { return ConversionPage::open(c, pageOneRow()); }},
        NamedWindow{
            ConversionPageTwoName,
            [](AppContext& c) -> QWidget* { return ConversionPage::open(c, pageTwoRow()); }},
    };
    return windows;
}

} // namespace quantera::conversions
