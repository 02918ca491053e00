#pragma once

#include "core/export.hpp"
#include "shell/group.hpp"

namespace quantera {

// The five groups of calculators in the order of the contents panel: their ribbons, their
// openers and the windows they let other groups open by name.
QUANTERA_EXPORT std::span<const Group> applicationGroups();

// The shell's windows that the navigator opens by name: the contents panel.
QUANTERA_EXPORT std::span<const NamedWindow> shellWindows();

} // namespace quantera
