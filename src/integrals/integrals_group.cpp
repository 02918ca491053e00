#include "integrals/integrals_group.hpp"

#include "integrals/integral_page_window.hpp"
#include "integrals/integral_pages.hpp"

namespace quantera::integrals {

void openIntegralsGroup(AppContext& context) {
    IntegralPageWindow::open(context, TrigonometricPage());
    IntegralPageWindow::open(context, AlgebraicPage());
}

std::span<const NamedWindow> integralsWindows() {
    return {};
}

} // namespace quantera::integrals
