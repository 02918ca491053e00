#pragma once

#include "shell/groups.hpp"

namespace quantera::integrals {

// The "Integral Calculus" ribbon: both integral pages, the algebraic page in front.
void openIntegralsGroup(AppContext& context);

// The integral windows others may open by name.
std::span<const NamedWindow> integralsWindows();

} // namespace quantera::integrals
