#pragma once

#include "algebra/window_names.hpp"
#include "shell/group.hpp"

namespace quantera::algebra {

// The "Advanced Algebra" ribbon: opens the algebra window.
void openAlgebraGroup(AppContext& context);

// The algebra windows other groups may open by name: "PERMUTE" and "SIMTAN".
std::span<const NamedWindow> algebraWindows();

} // namespace quantera::algebra
