#pragma once

#include "integrals/window_names.hpp"
#include "shell/group.hpp"

namespace quantera::integrals {

// The "Integral Calculus" ribbon: both integral pages, the algebraic page in front.
void openIntegralsGroup(AppContext& context);

// The integral windows others may open by name: "INTGRAL3".
std::span<const NamedWindow> integralsWindows();

} // namespace quantera::integrals
