/*
 * Opens the two integral pages together and lists the integral window that can be opened by name.
 */
#include "integrals/integrals_group.hpp"

#include "integrals/data_integral_window.hpp"
#include "integrals/integral_page_window.hpp"
#include "integrals/integral_pages.hpp"
#include "integrals/window_names.hpp"

#include <array>

namespace quantera::integrals {

void openIntegralsGroup(AppContext& context) {
    // Opened first because the page opened last ends up in front.
    IntegralPageWindow::open(context, trigonometricPage());
    IntegralPageWindow::open(context, algebraicPage());
}

std::span<const NamedWindow> integralsWindows() {
    // Static, since the returned span only points at the array.
    static constexpr std::array windows{
        NamedWindow{DataPointsWindowName,
                    [](AppContext& c) -> QWidget* { return DataIntegralWindow::open(c); }},
    };
    return windows;
}

} // namespace quantera::integrals
