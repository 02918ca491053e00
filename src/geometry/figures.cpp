#include "geometry/figures.hpp"

#include "core/numbers.hpp"
#include "geometry/figure_formulas.hpp"

#include <algorithm>

namespace quantera::geometry {
namespace {

using namespace formulas;
using patterns::FigureResult;

constexpr FigureBox Radius{"Radius (R)", "R"};
constexpr FigureBox Angle{"angle (deg.)", "angle"};
constexpr FigureBox SemiMajor{"Semi-major axis (a)", "a"};
constexpr FigureBox SemiMinor{"Semi-minor axis (b)", "b"};
constexpr FigureBox Height{"Height (H)", "H"};
constexpr FigureBox Base{"Base (B)", "B"};
constexpr FigureBox SegmentHeight{"Height (H) of Segment", "H"};
constexpr FigureBox SphereRadius{"Radius (R) of Sphere", "R"};

constexpr FigureOutput CircularArea{"Area", patterns::CircleArea};
constexpr FigureOutput Area{"Area", FigureResult};
constexpr FigureOutput Volume{"Volume", FigureResult};
constexpr FigureOutput CurvedSurface{"Curved Surface Area", FigureResult};
constexpr FigureOutput TotalSurface{"Total Surface Area", FigureResult};

std::vector<Figure> MakeFigures() {
    using enum FigureKind;
    return {
        {"ACIRCLE",
         Plane,
         "Circle",
         "Value of R",
         {Radius},
         {"R"},
         " A = PI * R^2",
         {CircularArea},
         {"Circle", "Circle"},
         CircleArea},
        {"ACIRCSEG",
         Plane,
         "Segment of a Circle",
         "Values of R and angle",
         {Radius, Angle},
         {"R", "angle"},
         " Theta = angle * PI/180 : A = 0.5 * R^2 * (Theta - Sin(Theta))",
         {CircularArea},
         {"Segment of Circle", "Segment of Circle"},
         CircleSegmentArea},
        {"ACIRSECT",
         Plane,
         "Sector of a Circle",
         "Values of R and angle",
         {Radius, Angle},
         {"R", "angle"},
         " A = PI * R^2 * angle/360",
         {CircularArea},
         {"Sector of Circle", "Sector of Circle"},
         CircleSectorArea},
        {"AELLIPSE",
         Plane,
         "Ellipse",
         "Values of a and b",
         {SemiMajor, SemiMinor},
         {"a", "b"},
         "A = PI * a * b",
         {Area},
         {"Ellipse", "Ellipse"},
         EllipseArea},
        {"APARABOL",
         Plane,
         "Parabola",
         "Values of H and B",
         {Height, Base},
         {"H", "B"},
         "A = 2/3 * B * H",
         {Area},
         {"Parabola", "Parabola"},
         ParabolaArea},
        {"ATRIANGL",
         Plane,
         "Triangle",
         "Values of H and B",
         {Height, Base},
         {"H", "B"},
         "A =  B * H/2",
         {Area},
         {"Triangle", "Triangle"},
         TriangleArea},
        {"APARALEL",
         Plane,
         "Parallelogram",
         "Values of H and B",
         {Height, Base},
         {"H", "B"},
         "A = B * H",
         {Area},
         {"Parallelo- gram", "Parallelogram"},
         ParallelogramArea},
        {"ATRAPZOD",
         Plane,
         "Trapezoid",
         "Values of H, T and B",
         {Height, {"Top (T)", "T"}, Base},
         {"H", "T", "B"},
         "A = H * (T + B)/2",
         {Area},
         {"Trapezoid", "Trapezoid"},
         TrapezoidArea},
        {"APOLYGON",
         Plane,
         "Polygon with N Sides",
         "Values of S and N",
         {{"Length of Side (S)", "S"}, {"Number of Sides (N)", "N"}},
         {"S"},
         "A = N/4 * S^2 * (1/Tan(PI/N))",
         {Area},
         {"Polygon (N Sides)", "Polygon (N Sides)"},
         RegularPolygonArea,
         CheckRegularPolygon},
        {"ASPHERE",
         Solid,
         "Sphere",
         "Value of R",
         {Radius},
         {"R"},
         "V = 4/3 * PI * R^3 : SA = 4 * PI * R^2",
         {Volume, {"Surface Area", FigureResult}},
         {"Sphere", "Sphere"},
         Sphere},
        {"ASPHSEG",
         Solid,
         "Segment of a Sphere",
         "Values of H and R",
         {SegmentHeight, SphereRadius},
         {"H", "R"},
         "V = PI * H^2 * (R - H/3) : SSA = 2 * PI * R * H",
         {Volume, {"Spherical Surface Area", FigureResult}},
         {"Segment of Sphere", "Segment of Sphere"},
         SphereSegment},
        {"ASPHSECT",
         Solid,
         "Sector of a Sphere",
         "Values of H and R",
         {SegmentHeight, SphereRadius},
         {"H", "R"},
         "V=2/3*PI*R^2*H : K=(4*(2*H*R - H^2))^0.5 : TSA=PI/2*R*(4*H + K)",
         {Volume, TotalSurface},
         {" Sector of Sphere", "Sector of Sphere"},
         SphereSector,
         CheckSphereSector},
        {"AELLSOID",
         Solid,
         "Ellipsoid (Prolate Spheroid)",
         "Values of a and b",
         {SemiMajor, SemiMinor},
         {"a", "b"},
         "V=4/3*PI*a*b^2 : E=(a^2-b^2)^0.5/a : TSA=2*PI*b^2 + 2*PI*a*b/E*ArcSin(E)",
         {Volume, TotalSurface},
         {"Ellipsoid", "Ellipsoid"},
         Ellipsoid,
         CheckEllipsoid},
        {"APARLOID",
         Solid,
         "Paraboloid",
         "Values of H and R",
         {Height, Radius},
         {"H", "R"},
         "V = PI*R^2*H/2 : CSA = 0.5236*R/H^2*((R^2 + 4*H^2)^1.5 - R^3)",
         {Volume, CurvedSurface},
         {"Paraboloid", "Paraboloid"},
         Paraboloid,
         CheckParaboloid},
        {"ACONE",
         Solid,
         "Cone",
         "Values of H and R",
         {Height, Radius},
         {"H", "R"},
         " V = PI * R^2 * H/3 : CSA = PI * R * (R^2 + H^2)^0.5",
         {Volume, CurvedSurface},
         {"Cone", "Cone"},
         Cone},
        {"ACYLINDR",
         Solid,
         "Cylinder",
         "Values of H and R",
         {Height, Radius},
         {"H", "R"},
         " V = PI * R^2 * H : CSA = 2 * PI * R * H",
         {Volume, CurvedSurface},
         {"Cylinder", "Cylinder"},
         Cylinder},
    };
}

} // namespace

std::span<const Figure> Figures() {
    static const std::vector<Figure> figures = MakeFigures();
    return figures;
}

const Figure* FindFigure(std::string_view name) {
    const auto figures = Figures();
    const auto found = std::ranges::find(figures, name, &Figure::name);
    return found == figures.end() ? nullptr : &*found;
}

Outcome<std::vector<double>> ComputeFigure(const Figure& figure, std::span<const double> values) {
    if (figure.check != nullptr) {
        if (auto refusal = figure.check(values)) {
            return *std::move(refusal);
        }
    }
    return figure.formula(values);
}

Outcome<std::vector<std::string>> FigureResultTexts(const Figure& figure,
                                                    std::span<const std::string> entries) {
    // A box the caller did not pass reads like an empty one.
    std::vector<double> values(figure.boxes.size(), 0.0);
    for (std::size_t i = 0; i < values.size() && i < entries.size(); ++i) {
        values[i] = EntryNumber(entries[i]);
    }
    auto outcome = ComputeFigure(figure, values);
    if (auto* refusal = std::get_if<Refusal>(&outcome)) {
        return *refusal;
    }
    const auto& results = std::get<std::vector<double>>(outcome);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < results.size(); ++i) {
        texts.push_back(PatternText(results[i], figure.outputs[i].pattern));
    }
    return texts;
}

} // namespace quantera::geometry
