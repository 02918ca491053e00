/*
 * Opens the algebra windows for the rest of the program: the main one directly, and both through a
 * table of names and opening functions.
 */
#include "algebra/algebra_group.hpp"

#include "algebra/algebra_window.hpp"
#include "algebra/linear_equations_window.hpp"
#include "algebra/window_names.hpp"

#include <array>

namespace quantera::algebra {

void openAlgebraGroup(AppContext& context) {
    AlgebraWindow::open(context);
}

std::span<const NamedWindow> algebraWindows() {
    // Static, because the returned span only points at the array.
    static constexpr std::array windows{
        NamedWindow{AlgebraWindowName,
                    [](AppContext& c) -> QWidget* { return AlgebraWindow::open(c); }},
        NamedWindow{LinearEquationsWindowName,
                    [](AppContext& c) -> QWidget* { return LinearEquationsWindow::open(c); }},
    };
    return windows;
}

} // namespace quantera::algebra
