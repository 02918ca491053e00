#pragma once
// The object names of the shell's windows, and the one window a group opens in another group:
// it is named here, below the groups, so that neither group includes the other.

#include "core/window_name.hpp"

#include <QString>

namespace quantera {

inline constexpr WindowName CoverName{"Cover"};
// The contents panel, which the navigator opens by name among the shell's named windows.
inline constexpr WindowName ContentsPanelName{"Form3"};
inline constexpr WindowName TextOutputWindowName{"Blank"};

// The numeric list window of the random group, which the algebra window opens in its
// binomial job.
inline constexpr WindowName NumericListHandOverName{"RANDUM"};

inline QString toQt(WindowName name) {
    return QString::fromUtf8(name.text().data(), qsizetype(name.text().size()));
}

} // namespace quantera
