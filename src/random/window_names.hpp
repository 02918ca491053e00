#pragma once
// The object name of the random group's window. The algebra window opens it too, by the
// name the shell holds for that hand-over.

#include "shell/window_names.hpp"

namespace quantera::random {

inline constexpr WindowName NumericListWindowName = NumericListHandOverName;

} // namespace quantera::random
