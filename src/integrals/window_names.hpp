#pragma once
// The object names of the integral group's windows, the graph module's among them.

#include "core/window_name.hpp"

namespace quantera::integrals {

inline constexpr WindowName AlgebraicPageName{"INTEGRAL"};
inline constexpr WindowName TrigonometricPageName{"INTGRLP2"};
inline constexpr WindowName DataPointsWindowName{"INTGRAL3"};
inline constexpr WindowName GraphWindowName{"KNOPF3"};
inline constexpr WindowName LabelEditorName{"G_LABELS"};

} // namespace quantera::integrals
