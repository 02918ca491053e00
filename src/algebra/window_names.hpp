#pragma once
// The object names of the algebra group's windows.

#include "core/window_name.hpp"

namespace quantera::algebra {

inline constexpr WindowName AlgebraWindowName{"PERMUTE"};
inline constexpr WindowName LinearEquationsWindowName{"SIMTAN"};

} // namespace quantera::algebra
