#pragma once
// The help messages of the algebra window and the linear-equations window.

#include <array>
#include <string_view>

namespace quantera::algebra {

struct HelpEntry {
    std::string_view menuCaption;
    std::string_view title;
    std::string_view text;
};

// The Help menu of the algebra window, in menu order.
extern const std::array<HelpEntry, 5> AlgebraHelp;

extern const HelpEntry DataEntryHelp;

} // namespace quantera::algebra
