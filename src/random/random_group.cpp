/*
 * Both routes open the same window, but only the ribbon route sets the mode request first; opening
 * by name leaves that to the caller.
 */
#include "random/random_group.hpp"

#include "random/list_jobs.hpp"
#include "random/numeric_list_window.hpp"
#include "random/window_names.hpp"
#include "shell/app_context.hpp"

#include <array>

namespace quantera::random {

void openRandomGroup(AppContext& context) {
    context.state().modeRequest = ModeRequest::Random;
    NumericListWindow::open(context);
}

std::span<const NamedWindow> randomWindows() {
    // Static, so the returned span stays valid after the call.
    static constexpr std::array windows{
        NamedWindow{NumericListWindowName,
                    [](AppContext& c) -> QWidget* { return NumericListWindow::open(c); }},
    };
    return windows;
}

} // namespace quantera::random
