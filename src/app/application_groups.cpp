/*
 * Supplies the two fixed tables from which the program state is built at start: the groups with
 * their captions, icons, opening functions and windows, and the windows that belong to the shell
 * itself. Both functions return views of static arrays.
 */
#include "app/application_groups.hpp"

#include "algebra/algebra_group.hpp"
#include "conversions/conversions_group.hpp"
#include "geometry/geometry_group.hpp"
#include "integrals/integrals_group.hpp"
#include "random/random_group.hpp"
#include "shell/contents_panel.hpp"
#include "shell/window_names.hpp"

#include <array>

namespace quantera {

// The array is static because the span only points into it; a local one would be gone on return.
// It is filled once, on the first call, which is also when the groups' window lists are fetched.
std::span<const Group> applicationGroups() {
    static const std::array groups{
        Group{" Integral Calculus", "GroupPush3D1", ":/shell/ribbon_integrals.svg",
              &integrals::openIntegralsGroup, integrals::integralsWindows()},
        Group{" Advanced Algebra", "GroupPush3D4", ":/shell/ribbon_algebra.svg",
              &algebra::openAlgebraGroup, algebra::algebraWindows()},
        Group{" Geometry/Trigonometry", "GroupPush3D5", ":/shell/ribbon_geometry.svg",
              &geometry::openGeometryGroup, geometry::geometryWindows()},
        Group{" Random Numbers", "GroupPush3D6", ":/shell/ribbon_random.svg",
              &random::openRandomGroup, random::randomWindows()},
        Group{" U.S. and Metric Conversions", "GroupPush3D2", ":/shell/ribbon_conversions.svg",
              &conversions::openConversionsGroup, conversions::conversionsWindows()},
    };
    return groups;
}

std::span<const NamedWindow> shellWindows() {
    // The stated return type makes the lambda yield a plain QWidget*, whatever pointer type the
    // panel's open returns.
    static constexpr std::array windows{
        NamedWindow{ContentsPanelName,
                    [](AppContext& c) -> QWidget* { return ContentsPanel::open(c); }},
    };
    return windows;
}

} // namespace quantera
