#pragma once

#include "conversions/window_names.hpp"
#include "shell/group.hpp"

namespace quantera::conversions {

// The "U.S. and Metric Conversions" ribbon: both pages, page 1 in front.
void openConversionsGroup(AppContext& context);

// The conversion pages other groups may open by name: "Conversn" and "Convers2".
std::span<const NamedWindow> conversionsWindows();

} // namespace quantera::conversions
