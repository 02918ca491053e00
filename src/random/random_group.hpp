#pragma once

#include "core/export.hpp"
#include "random/window_names.hpp"
#include "shell/group.hpp"

namespace quantera::random {

// The "Random Numbers" ribbon: the numeric list window in its random-number job.
QUANTERA_EXPORT void openRandomGroup(AppContext& context);

// The random windows other groups may open by name: "RANDUM", in the job the mode request
// names (set it first).
std::span<const NamedWindow> randomWindows();

} // namespace quantera::random
