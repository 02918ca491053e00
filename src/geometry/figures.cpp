/*
 * Holds the table of figures and carries a calculation from entry texts to result texts.
 * figureResultTexts turns the texts into numbers, computeFigure runs the figure's check and then
 * its formula, and each result is formatted with the pattern of the output at the same position.
 * The order of boxes and outputs in a row is therefore a contract with the formula, which sees
 * only positions. The table is built once and shared, and callers keep references into it.
 */
#include "geometry/figures.hpp"

#include "core/numbers.hpp"
#include "geometry/figure_formulas.hpp"

#include <algorithm>

namespace quantera::geometry {
namespace {

using namespace formulas;
using patterns::FigureResult;

// Boxes used by more than one figure are defined once. The label stands beside the entry box,
// while the symbol is the text that drawingLetters passes to the drawing.
constexpr FigureBox Radius{.label = "Radius (R)", .symbol = "R"};
// The symbol is a whole word, so the drawings of the circle's segment and sector write it out in
// full at their second place.
constexpr FigureBox Angle{.label = "angle (deg.)", .symbol = "angle"};
// Goes before the minor axis wherever both appear, because ellipseArea, ellipsoid and
// checkEllipsoid read a from the first position.
constexpr FigureBox SemiMajor{.label = "Semi-major axis (a)", .symbol = "a"};
constexpr FigureBox SemiMinor{.label = "Semi-minor axis (b)", .symbol = "b"};
constexpr FigureBox Height{.label = "Height (H)", .symbol = "H"};
constexpr FigureBox Base{.label = "Base (B)", .symbol = "B"};
// The same symbols as Height and Radius under fuller labels, since a segment or sector of a sphere
// has a height of its own beside the sphere's radius.
constexpr FigureBox SegmentHeight{.label = "Height (H) of Segment", .symbol = "H"};
constexpr FigureBox SphereRadius{.label = "Radius (R) of Sphere", .symbol = "R"};

// The circle, its segment and its sector use this pattern; the other outputs in the table use
// FigureResult.
constexpr FigureOutput CircularArea{.caption = "Area", .pattern = patterns::CircleArea};
constexpr FigureOutput Area{.caption = "Area", .pattern = FigureResult};
constexpr FigureOutput Volume{.caption = "Volume", .pattern = FigureResult};
// For the paraboloid, cone and cylinder, whose formulas leave out the flat ends.
constexpr FigureOutput CurvedSurface{.caption = "Curved Surface Area", .pattern = FigureResult};
// For the sphere's sector and the ellipsoid, whose formulas cover the whole outside; the sector's
// adds the cone's side to the cap.
constexpr FigureOutput TotalSurface{.caption = "Total Surface Area", .pattern = FigureResult};

// Each row joins what a figure shows with what it computes. A new row also needs a drawing for its
// shape, or its picture stays empty, and a place there for each letter to be shown.
std::vector<Figure> makeFigures() {
    using enum FigureKind;
    // Box order must follow the indexes in the formula and in the check: the trapezoid lists H, T,
    // B because trapezoidArea reads them as values 0, 1 and 2. Swapping two boxes would still
    // compile and would give wrong results for some figures. Rows that name no check go straight
    // to their formula.
    return {
        {.shape = FigureShape::Circle,
         .name = "ACIRCLE",
         .kind = Plane,
         .title = "Circle",
         .inputCaption = "Value of R",
         .boxes = {Radius},
         .formulaCaption = " A = PI * R^2",
         .outputs = {CircularArea},
         .icon = {.caption = "Circle", .accessibleName = "Circle"},
         .formula = circleArea},
        {.shape = FigureShape::CircleSegment,
         .name = "ACIRCSEG",
         .kind = Plane,
         .title = "Segment of a Circle",
         .inputCaption = "Values of R and angle",
         .boxes = {Radius, Angle},
         .formulaCaption = " Theta = angle * PI/180 : A = 0.5 * R^2 * (Theta - Sin(Theta))",
         .outputs = {CircularArea},
         .icon = {.caption = "Segment of Circle", .accessibleName = "Segment of Circle"},
         .formula = circleSegmentArea},
        {.shape = FigureShape::CircleSector,
         .name = "ACIRSECT",
         .kind = Plane,
         .title = "Sector of a Circle",
         .inputCaption = "Values of R and angle",
         .boxes = {Radius, Angle},
         .formulaCaption = " A = PI * R^2 * angle/360",
         .outputs = {CircularArea},
         .icon = {.caption = "Sector of Circle", .accessibleName = "Sector of Circle"},
         .formula = circleSectorArea},
        {.shape = FigureShape::Ellipse,
         .name = "AELLIPSE",
         .kind = Plane,
         .title = "Ellipse",
         .inputCaption = "Values of a and b",
         .boxes = {SemiMajor, SemiMinor},
         .formulaCaption = "A = PI * a * b",
         .outputs = {Area},
         .icon = {.caption = "Ellipse", .accessibleName = "Ellipse"},
         .formula = ellipseArea},
        {.shape = FigureShape::Parabola,
         .name = "APARABOL",
         .kind = Plane,
         .title = "Parabola",
         .inputCaption = "Values of H and B",
         .boxes = {Height, Base},
         .formulaCaption = "A = 2/3 * B * H",
         .outputs = {Area},
         .icon = {.caption = "Parabola", .accessibleName = "Parabola"},
         .formula = parabolaArea},
        {.shape = FigureShape::Triangle,
         .name = "ATRIANGL",
         .kind = Plane,
         .title = "Triangle",
         .inputCaption = "Values of H and B",
         .boxes = {Height, Base},
         .formulaCaption = "A =  B * H/2",
         .outputs = {Area},
         .icon = {.caption = "Triangle", .accessibleName = "Triangle"},
         .formula = triangleArea},
        {.shape = FigureShape::Parallelogram,
         .name = "APARALEL",
         .kind = Plane,
         .title = "Parallelogram",
         .inputCaption = "Values of H and B",
         .boxes = {Height, Base},
         .formulaCaption = "A = B * H",
         .outputs = {Area},
         .icon = {.caption = "Parallelo- gram", .accessibleName = "Parallelogram"},
         .formula = parallelogramArea},
        {.shape = FigureShape::Trapezoid,
         .name = "ATRAPZOD",
         .kind = Plane,
         .title = "Trapezoid",
         .inputCaption = "Values of H, T and B",
         .boxes = {Height, {.label = "Top (T)", .symbol = "T"}, Base},
         .formulaCaption = "A = H * (T + B)/2",
         .outputs = {Area},
         .icon = {.caption = "Trapezoid", .accessibleName = "Trapezoid"},
         .formula = trapezoidArea},
        {.shape = FigureShape::RegularPolygon,
         .name = "APOLYGON",
         .kind = Plane,
         .title = "Polygon with N Sides",
         .inputCaption = "Values of S and N",
         .boxes = {{.label = "Length of Side (S)", .symbol = "S"},
                   {.label = "Number of Sides (N)", .symbol = "N", .onDrawing = false}},
         .formulaCaption = "A = N/4 * S^2 * (1/Tan(PI/N))",
         .outputs = {Area},
         .icon = {.caption = "Polygon (N Sides)", .accessibleName = "Polygon (N Sides)"},
         .formula = regularPolygonArea,
         .check = checkRegularPolygon},
        {.shape = FigureShape::Sphere,
         .name = "ASPHERE",
         .kind = Solid,
         .title = "Sphere",
         .inputCaption = "Value of R",
         .boxes = {Radius},
         .formulaCaption = "V = 4/3 * PI * R^3 : SA = 4 * PI * R^2",
         .outputs = {Volume, {.caption = "Surface Area", .pattern = FigureResult}},
         .icon = {.caption = "Sphere", .accessibleName = "Sphere"},
         .formula = sphere},
        {.shape = FigureShape::SphereSegment,
         .name = "ASPHSEG",
         .kind = Solid,
         .title = "Segment of a Sphere",
         .inputCaption = "Values of H and R",
         .boxes = {SegmentHeight, SphereRadius},
         .formulaCaption = "V = PI * H^2 * (R - H/3) : SSA = 2 * PI * R * H",
         .outputs = {Volume, {.caption = "Spherical Surface Area", .pattern = FigureResult}},
         .icon = {.caption = "Segment of Sphere", .accessibleName = "Segment of Sphere"},
         .formula = sphereSegment},
        {.shape = FigureShape::SphereSector,
         .name = "ASPHSECT",
         .kind = Solid,
         .title = "Sector of a Sphere",
         .inputCaption = "Values of H and R",
         .boxes = {SegmentHeight, SphereRadius},
         .formulaCaption = "V=2/3*PI*R^2*H : K=(4*(2*H*R - H^2))^0.5 : TSA=PI/2*R*(4*H + K)",
         .outputs = {Volume, TotalSurface},
         .icon = {.caption = " Sector of Sphere", .accessibleName = "Sector of Sphere"},
         .formula = sphereSector,
         .check = checkSphereSector},
        {.shape = FigureShape::Ellipsoid,
         .name = "AELLSOID",
         .kind = Solid,
         .title = "Ellipsoid (Prolate Spheroid)",
         .inputCaption = "Values of a and b",
         .boxes = {SemiMajor, SemiMinor},
         .formulaCaption =
             "V=4/3*PI*a*b^2 : E=(a^2-b^2)^0.5/a : TSA=2*PI*b^2 + 2*PI*a*b/E*ArcSin(E)",
         .outputs = {Volume, TotalSurface},
         .icon = {.caption = "Ellipsoid", .accessibleName = "Ellipsoid"},
         .formula = ellipsoid,
         .check = checkEllipsoid},
        {.shape = FigureShape::Paraboloid,
         .name = "APARLOID",
         .kind = Solid,
         .title = "Paraboloid",
         .inputCaption = "Values of H and R",
         .boxes = {Height, Radius},
         .formulaCaption = "V = PI*R^2*H/2 : CSA = 0.5236*R/H^2*((R^2 + 4*H^2)^1.5 - R^3)",
         .outputs = {Volume, CurvedSurface},
         .icon = {.caption = "Paraboloid", .accessibleName = "Paraboloid"},
         .formula = paraboloid,
         .check = checkParaboloid},
        {.shape = FigureShape::Cone,
         .name = "ACONE",
         .kind = Solid,
         .title = "Cone",
         .inputCaption = "Values of H and R",
         .boxes = {Height, Radius},
         .formulaCaption = " V = PI * R^2 * H/3 : CSA = PI * R * (R^2 + H^2)^0.5",
         .outputs = {Volume, CurvedSurface},
         .icon = {.caption = "Cone", .accessibleName = "Cone"},
         .formula = cone},
        {.shape = FigureShape::Cylinder,
         .name = "ACYLINDR",
         .kind = Solid,
         .title = "Cylinder",
         .inputCaption = "Values of H and R",
         .boxes = {Height, Radius},
         .formulaCaption = " V = PI * R^2 * H : CSA = 2 * PI * R * H",
         .outputs = {Volume, CurvedSurface},
         .icon = {.caption = "Cylinder", .accessibleName = "Cylinder"},
         .formula = cylinder},
    };
}

} // namespace

std::span<const Figure> figures() {
    // Filled on the first call and never changed, so the figure references held by windows and
    // buttons, and the pointers from findFigure, stay valid while the program runs.
    static const std::vector<Figure> table = makeFigures();
    return table;
}

const Figure* findFigure(std::string_view name) {
    const auto all = figures();
    // The match is exact, including case: "ACONE" is found, "Cone" is not.
    const auto found = std::ranges::find(all, name, &Figure::name);
    // The address is that of the table's own row, not of a copy; an unknown name gives null, which
    // callers must test for.
    return found == all.end() ? nullptr : &*found;
}

// The views refer to the symbols in the figure and own no text, so they must not outlive it.
std::vector<std::string_view> drawingLetters(const Figure& figure) {
    std::vector<std::string_view> letters;
    for (const FigureBox& box : figure.boxes) {
        // Skipping a box closes the gap, so the letters after it move up one place. The polygon's
        // N is left out this way, which matches the single letter place of its drawing.
        if (box.onDrawing) {
            letters.push_back(box.symbol);
        }
    }
    return letters;
}

// The values must be as many as the figure's boxes and in their order, as neither the check nor
// the formula tests the count.
Outcome<std::vector<double>> computeFigure(const Figure& figure, std::span<const double> values) {
    if (figure.check != nullptr) {
        // A refusal ends the calculation before the formula runs, so a paraboloid with H = 0 never
        // reaches its division by H squared. An empty optional means that the inputs may be used.
        if (auto refusal = figure.check(values)) {
            return *std::move(refusal);
        }
    }
    // The returned list becomes the success side of the outcome.
    return figure.formula(values);
}

// For a trapezoid whose entries read as 2, 3 and 5, the values are H = 2, T = 3 and B = 5, and the
// one text returned is 8 in the pattern of its area.
Outcome<std::vector<std::string>> figureResultTexts(const Figure& figure,
                                                    std::span<const std::string> entries) {
    // A box the caller did not pass reads like an empty one.
    std::vector<double> values(figure.boxes.size(), 0.0);
    // Entries beyond the number of boxes are ignored. With only 2 and 3 passed, the trapezoid's B
    // stays 0 and the area is 0.5 * 2 * (3 + 0) = 3.
    for (std::size_t i = 0; i < values.size() && i < entries.size(); ++i) {
        values[i] = EntryNumber(entries[i]);
    }
    auto outcome = computeFigure(figure, values);
    // A refusal is handed on unchanged, so the caller sees the check's own wording and gets no
    // texts.
    if (auto* refusal = std::get_if<Refusal>(&outcome)) {
        return *refusal;
    }
    const auto& results = std::get<std::vector<double>>(outcome);
    std::vector<std::string> texts;
    // Runs over the results and indexes the outputs with the same counter, so a row must list at
    // least as many outputs as its formula returns.
    for (std::size_t i = 0; i < results.size(); ++i) {
        texts.push_back(PatternText(results[i], figure.outputs[i].pattern));
    }
    return texts;
}

} // namespace quantera::geometry
