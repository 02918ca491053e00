#pragma once
// The help messages of the algebra window and the linear-equations window.

#include "core/help_text.hpp"

#include <array>

namespace quantera::algebra {

// The Help menu of the algebra window, in menu order.
extern const std::array<HelpText, 5> AlgebraHelp;

extern const HelpText DataEntryHelp;

} // namespace quantera::algebra
