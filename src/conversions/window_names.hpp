#pragma once
// The object names of the two conversion pages.

#include "core/window_name.hpp"

namespace quantera::conversions {

inline constexpr WindowName ConversionPageOneName{"Conversn"};
inline constexpr WindowName ConversionPageTwoName{"Convers2"};

} // namespace quantera::conversions
