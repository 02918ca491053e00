/*
 * Pins down what the geometry catalogue computes and what it says. Tables of entries and expected
 * texts run through one parameterised test, which finds the figure by name and compares the whole
 * outcome, be it results or a refusal; a second table does the same for the captions, labels and
 * letters. Plain tests then look at the catalogue as a whole: its size and order, a result for
 * every output, and entry lists that are too short. Results are compared as texts, so rounding,
 * dropped zeros and the kept point are tested along with the arithmetic.
 */
#include "core/numbers.hpp"
#include "geometry/figures.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace quantera::geometry {
namespace {

using named_rows::PrintTo;

// The refusals expected in these tables differ only in their message; the second text is the same
// for all of them, so it is set here once.
Refusal checkInputs(std::string text) {
    return {std::move(text), "Check Inputs"};
}

using Texts = std::vector<std::string>;

// One calculation: the texts typed into a figure's boxes and the outcome they must give.
struct FigureCase {
    // Becomes part of the test's name through NameOf. Googletest takes only letters, digits and
    // underscores there, and no name twice within one instantiation.
    std::string name;
    std::string_view figure;
    // One text per box, in the order of the figure's boxes: for ATRAPZOD {"2", "3", "5"} is H = 2,
    // T = 3 and B = 5, which gives 2 * (3 + 5) / 2 = 8.
    Texts entries;
    // Holds either one text per output or a refusal, so a row can be given a Texts or a
    // checkInputs directly.
    Outcome<Texts> expected;
};

class FigureResults : public testing::TestWithParam<FigureCase> {};

TEST_P(FigureResults, ShowEveryOutputThroughItsPattern) {
    const auto& row = GetParam();
    const Figure* figure = findFigure(row.figure);
    // Stops the test here on an unknown name, since the next line dereferences the pointer.
    ASSERT_NE(figure, nullptr) << row.figure;
    // Compares the two outcomes as wholes: a refusal where results are expected fails, and so does
    // the right refusal with another message.
    EXPECT_EQ(figureResultTexts(*figure, row.entries), row.expected);
}

// Results have at most three decimals, lose trailing zeros and a leading zero, but keep the point:
// 18.850 shows as 18.85, 0.433 as .433, 8 as 8. and zero as a lone point. The segment of radius 10
// and 60 degrees is 0.5 * 100 * (1.047198 - 0.866025) = 9.059. A negative radius is squared away,
// while a negative base keeps its sign. For the polygon 2.9 sides are refused, 3 are accepted, and
// 4.5 go into the formula unrounded: 4.5 / 4 / Tan(40 degrees) = 1.341.
INSTANTIATE_TEST_SUITE_P(
    PlaneFigures, FigureResults,
    testing::Values(
        FigureCase{"CircleRadiusOne", "ACIRCLE", {"1"}, Texts{"3.142"}},
        FigureCase{"CircleRadiusTwoAndAHalf", "ACIRCLE", {"2.5"}, Texts{"19.635"}},
        FigureCase{"CircleEmptyIsZero", "ACIRCLE", {""}, Texts{"."}},
        FigureCase{"CircleNegativeRadius", "ACIRCLE", {"-1"}, Texts{"3.142"}},
        FigureCase{"SegmentHalfCircle", "ACIRCSEG", {"1", "180"}, Texts{"1.571"}},
        FigureCase{"SegmentSixtyDegrees", "ACIRCSEG", {"10", "60"}, Texts{"9.059"}},
        FigureCase{"SectorQuarter", "ACIRSECT", {"2", "90"}, Texts{"3.142"}},
        FigureCase{"Ellipse", "AELLIPSE", {"3", "2"}, Texts{"18.85"}},
        FigureCase{"ParabolaWholeKeepsPoint", "APARABOL", {"3", "4"}, Texts{"8."}},
        FigureCase{"Triangle", "ATRIANGL", {"3", "4"}, Texts{"6."}},
        FigureCase{"TriangleNegativeBase", "ATRIANGL", {"3", "-4"}, Texts{"-6."}},
        FigureCase{"Parallelogram", "APARALEL", {"3", "4"}, Texts{"12."}},
        FigureCase{"Trapezoid", "ATRAPZOD", {"2", "3", "5"}, Texts{"8."}},
        FigureCase{"SquareThroughShortPi", "APOLYGON", {"2", "4"}, Texts{"4."}},
        FigureCase{"Hexagon", "APOLYGON", {"1", "6"}, Texts{"2.598"}},
        FigureCase{"TriangleAsPolygon", "APOLYGON", {"1", "3"}, Texts{".433"}},
        FigureCase{"FractionalSidesUsedUnchanged", "APOLYGON", {"1", "4.5"}, Texts{"1.341"}},
        FigureCase{
            "PolygonTwoSides", "APOLYGON", {"1", "2"}, checkInputs("N must be greater than 2")},
        FigureCase{
            "PolygonNoSides", "APOLYGON", {"1", ""}, checkInputs("N must be greater than 2")},
        FigureCase{"PolygonJustBelowThree",
                   "APOLYGON",
                   {"1", "2.9"},
                   checkInputs("N must be greater than 2")}),
    NameOf);

// The refusals sit where a formula breaks down. The sphere sector takes the root of 2*H*R - H^2,
// and its refused rows give zero or less: H = 4 and R = 2 give 16 - 16 = 0. The paraboloid divides
// by H^2, so H = 0 is refused while -2 only turns the volume's sign. The ellipsoid divides by E,
// which is zero for a = b = 1, yet that row must give the sphere's 12.566. The cone of H = 4 and R
// = 3 has the slant 5, hence PI * 3 * 5 = 47.124.
INSTANTIATE_TEST_SUITE_P(
    Solids, FigureResults,
    testing::Values(
        FigureCase{"Sphere", "ASPHERE", {"1"}, Texts{"4.189", "12.566"}},
        FigureCase{"SphereSegment", "ASPHSEG", {"1", "2"}, Texts{"5.236", "12.566"}},
        FigureCase{"SphereSector", "ASPHSECT", {"1", "2"}, Texts{"8.378", "23.449"}},
        FigureCase{"SphereSectorHeightIsDiameter",
                   "ASPHSECT",
                   {"4", "2"},
                   checkInputs("No solution is possible")},
        FigureCase{
            "SphereSectorEmpty", "ASPHSECT", {"", ""}, checkInputs("No solution is possible")},
        FigureCase{
            "SphereSectorTooHigh", "ASPHSECT", {"5", "2"}, checkInputs("No solution is possible")},
        FigureCase{"SphereSectorNegativeRadius",
                   "ASPHSECT",
                   {"1", "-2"},
                   checkInputs("No solution is possible")},
        FigureCase{"Ellipsoid", "AELLSOID", {"2", "1"}, Texts{"8.378", "21.478"}},
        FigureCase{"EllipsoidRoundIsSphere", "AELLSOID", {"1", "1"}, Texts{"4.189", "12.566"}},
        FigureCase{"EllipsoidMinorAboveMajor",
                   "AELLSOID",
                   {"1", "2"},
                   checkInputs("No solution possible")},
        FigureCase{
            "EllipsoidEmptyMajor", "AELLSOID", {"", "1"}, checkInputs("No solution possible")},
        FigureCase{
            "EllipsoidEmptyMinor", "AELLSOID", {"2", ""}, checkInputs("No solution possible")},
        FigureCase{"EllipsoidNegativeMinorBeyondMajor",
                   "AELLSOID",
                   {"2", "-3"},
                   checkInputs("No solution possible")},
        FigureCase{"EllipsoidNegativeMinorEqualToMajor",
                   "AELLSOID",
                   {"2", "-2"},
                   checkInputs("No solution possible")},
        FigureCase{"Paraboloid", "APARLOID", {"2", "1"}, Texts{"3.142", "9.044"}},
        FigureCase{"ParaboloidNegativeHeight", "APARLOID", {"-2", "1"}, Texts{"-3.142", "9.044"}},
        FigureCase{
            "ParaboloidFlat", "APARLOID", {"0", "1"}, checkInputs("H must be greater than zero")},
        FigureCase{"Cone", "ACONE", {"4", "3"}, Texts{"37.699", "47.124"}},
        FigureCase{"Cylinder", "ACYLINDR", {"2", "1"}, Texts{"6.283", "12.566"}},
        FigureCase{"CylinderEmpty", "ACYLINDR", {"", ""}, Texts{".", "."}}),
    NameOf);

// Each row would read differently if the constants or the order of the products were
// changed: a literal 0.5236 against PI/6, the ten-digit PI against the full one, and
// quotients formed first (or last) where an intermediate product would overflow.
std::string digitsThenPoint(std::string lead, std::size_t zeros) {
    // Spells out a large whole result as the pattern shows it: "75" with 306 zeros is 7.5E307, and
    // the point ends the text even though no decimals follow.
    return lead + std::string(zeros, '0') + ".";
}

// The double range ends near 1.798E308. The parabola must form 2/3 first, as 2 * 1E308 is already
// beyond it; so is 1E308 * (1 + 1) for the trapezoid. The other way round, the sector must
// overflow: PI * 1E306 * 360 is about 1.13E309, though angle/360 formed first would give 3.14E306.
// The cone's PI * 1E306 * 100 overflows before the division by 3, while its surface still fits.
// With PI/6 the paraboloid's 53304.26 would be about 53304.135, and with the full PI the circle
// would end in .359.
INSTANTIATE_TEST_SUITE_P(
    OrderOfOperations, FigureResults,
    testing::Values(
        FigureCase{"ParaboloidLiteralFactor",
                   "APARLOID",
                   {"100", "100"},
                   Texts{"1570796.327", "53304.26"}},
        FigureCase{"CircleTenDigitPi", "ACIRCLE", {"10000"}, Texts{"314159265.4"}},
        FigureCase{"ParabolaQuotientFirst",
                   "APARABOL",
                   {"1.5", "1E308"},
                   Texts{digitsThenPoint("1", 308)}},
        FigureCase{
            "TriangleHalfFirst", "ATRIANGL", {"1.5", "1E308"}, Texts{digitsThenPoint("75", 306)}},
        FigureCase{"TrapezoidHalfFirst",
                   "ATRAPZOD",
                   {"1E308", "1", "1"},
                   Texts{digitsThenPoint("1", 308)}},
        FigureCase{"SectorAngleTimesAreaBeforeDivision",
                   "ACIRSECT",
                   {"1E153", "360"},
                   Texts{std::string(OutOfRangeText)}},
        FigureCase{"ConeHeightBeforeThird",
                   "ACONE",
                   {"100", "1E153"},
                   Texts{std::string(OutOfRangeText), digitsThenPoint("3141592654", 297)}},
        FigureCase{
            "CircleBeyondDoubleRange", "ACIRCLE", {"1E200"}, Texts{std::string(OutOfRangeText)}}),
    NameOf);

// Every text a figure's window and its panel icon show, exactly as the windows must show it.
struct CatalogueRow {
    // The key given to findFigure. The views in a row point at string literals, so they stay valid
    // for the whole run.
    std::string_view name;
    std::string_view title;
    std::string_view inputCaption;
    // The captions of the input boxes, in the order in which the entries are read.
    std::vector<std::string_view> labels;
    // The letters on the drawing, which need not match the boxes one for one: the polygon has
    // boxes for S and N but shows only S.
    std::vector<std::string_view> letters;
    // Compared character by character, blanks included; some of these captions begin with a space
    // and some do not.
    std::string_view formulaCaption;
    // One caption per result, in the order of the result texts.
    std::vector<std::string_view> outputs;
    // May differ from the title: the window says "Sector of a Circle", the icon "Sector of
    // Circle".
    std::string_view iconCaption;
};

class FigureTexts : public testing::TestWithParam<CatalogueRow> {};

// Finds the figure once and compares every text with EXPECT, so a single run reports all the texts
// of a figure that differ. Only the lookup is an ASSERT, because everything after it needs the
// pointer.
TEST_P(FigureTexts, AreTheWindowsOwn) {
    const auto& row = GetParam();
    const Figure* figure = findFigure(row.name);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->title, row.title);
    EXPECT_EQ(figure->inputCaption, row.inputCaption);
    // The labels are gathered into a list so that one comparison covers their number, their order
    // and their wording; the outputs below are handled alike.
    std::vector<std::string_view> labels;
    for (const FigureBox& box : figure->boxes) {
        labels.push_back(box.label);
    }
    EXPECT_EQ(labels, row.labels);
    EXPECT_EQ(drawingLetters(*figure), row.letters);
    EXPECT_EQ(figure->formulaCaption, row.formulaCaption);
    std::vector<std::string_view> outputs;
    for (const FigureOutput& output : figure->outputs) {
        outputs.push_back(output.caption);
    }
    EXPECT_EQ(outputs, row.outputs);
    EXPECT_EQ(figure->icon.caption, row.iconCaption);
}

// Sixteen rows, one per figure. The odd spacing is part of what is tested: two blanks after the
// equals sign in the triangle's formula, the blank inside "Parallelo- gram", the blank before
// "Sector of Sphere". Tidying a row makes it fail. Nothing ties this table to figures(), so a new
// figure needs its row added by hand, and the counts in the catalogue test changed as well.
INSTANTIATE_TEST_SUITE_P(
    EveryFigure, FigureTexts,
    testing::Values(CatalogueRow{"ACIRCLE",
                                 "Circle",
                                 "Value of R",
                                 {"Radius (R)"},
                                 {"R"},
                                 " A = PI * R^2",
                                 {"Area"},
                                 "Circle"},
                    CatalogueRow{"ACIRCSEG",
                                 "Segment of a Circle",
                                 "Values of R and angle",
                                 {"Radius (R)", "angle (deg.)"},
                                 {"R", "angle"},
                                 " Theta = angle * PI/180 : A = 0.5 * R^2 * (Theta - Sin(Theta))",
                                 {"Area"},
                                 "Segment of Circle"},
                    CatalogueRow{"ACIRSECT",
                                 "Sector of a Circle",
                                 "Values of R and angle",
                                 {"Radius (R)", "angle (deg.)"},
                                 {"R", "angle"},
                                 " A = PI * R^2 * angle/360",
                                 {"Area"},
                                 "Sector of Circle"},
                    CatalogueRow{"AELLIPSE",
                                 "Ellipse",
                                 "Values of a and b",
                                 {"Semi-major axis (a)", "Semi-minor axis (b)"},
                                 {"a", "b"},
                                 "A = PI * a * b",
                                 {"Area"},
                                 "Ellipse"},
                    CatalogueRow{"APARABOL",
                                 "Parabola",
                                 "Values of H and B",
                                 {"Height (H)", "Base (B)"},
                                 {"H", "B"},
                                 "A = 2/3 * B * H",
                                 {"Area"},
                                 "Parabola"},
                    CatalogueRow{"ATRIANGL",
                                 "Triangle",
                                 "Values of H and B",
                                 {"Height (H)", "Base (B)"},
                                 {"H", "B"},
                                 "A =  B * H/2",
                                 {"Area"},
                                 "Triangle"},
                    CatalogueRow{"APARALEL",
                                 "Parallelogram",
                                 "Values of H and B",
                                 {"Height (H)", "Base (B)"},
                                 {"H", "B"},
                                 "A = B * H",
                                 {"Area"},
                                 "Parallelo- gram"},
                    CatalogueRow{"ATRAPZOD",
                                 "Trapezoid",
                                 "Values of H, T and B",
                                 {"Height (H)", "Top (T)", "Base (B)"},
                                 {"H", "T", "B"},
                                 "A = H * (T + B)/2",
                                 {"Area"},
                                 "Trapezoid"},
                    CatalogueRow{"APOLYGON",
                                 "Polygon with N Sides",
                                 "Values of S and N",
                                 {"Length of Side (S)", "Number of Sides (N)"},
                                 {"S"},
                                 "A = N/4 * S^2 * (1/Tan(PI/N))",
                                 {"Area"},
                                 "Polygon (N Sides)"},
                    CatalogueRow{"ASPHERE",
                                 "Sphere",
                                 "Value of R",
                                 {"Radius (R)"},
                                 {"R"},
                                 "V = 4/3 * PI * R^3 : SA = 4 * PI * R^2",
                                 {"Volume", "Surface Area"},
                                 "Sphere"},
                    CatalogueRow{"ASPHSEG",
                                 "Segment of a Sphere",
                                 "Values of H and R",
                                 {"Height (H) of Segment", "Radius (R) of Sphere"},
                                 {"H", "R"},
                                 "V = PI * H^2 * (R - H/3) : SSA = 2 * PI * R * H",
                                 {"Volume", "Spherical Surface Area"},
                                 "Segment of Sphere"},
                    CatalogueRow{"ASPHSECT",
                                 "Sector of a Sphere",
                                 "Values of H and R",
                                 {"Height (H) of Segment", "Radius (R) of Sphere"},
                                 {"H", "R"},
                                 "V=2/3*PI*R^2*H : K=(4*(2*H*R - H^2))^0.5 : TSA=PI/2*R*(4*H + K)",
                                 {"Volume", "Total Surface Area"},
                                 " Sector of Sphere"},
                    CatalogueRow{
                        "AELLSOID",
                        "Ellipsoid (Prolate Spheroid)",
                        "Values of a and b",
                        {"Semi-major axis (a)", "Semi-minor axis (b)"},
                        {"a", "b"},
                        "V=4/3*PI*a*b^2 : E=(a^2-b^2)^0.5/a : TSA=2*PI*b^2 + 2*PI*a*b/E*ArcSin(E)",
                        {"Volume", "Total Surface Area"},
                        "Ellipsoid"},
                    CatalogueRow{"APARLOID",
                                 "Paraboloid",
                                 "Values of H and R",
                                 {"Height (H)", "Radius (R)"},
                                 {"H", "R"},
                                 "V = PI*R^2*H/2 : CSA = 0.5236*R/H^2*((R^2 + 4*H^2)^1.5 - R^3)",
                                 {"Volume", "Curved Surface Area"},
                                 "Paraboloid"},
                    CatalogueRow{"ACONE",
                                 "Cone",
                                 "Values of H and R",
                                 {"Height (H)", "Radius (R)"},
                                 {"H", "R"},
                                 " V = PI * R^2 * H/3 : CSA = PI * R * (R^2 + H^2)^0.5",
                                 {"Volume", "Curved Surface Area"},
                                 "Cone"},
                    CatalogueRow{"ACYLINDR",
                                 "Cylinder",
                                 "Values of H and R",
                                 {"Height (H)", "Radius (R)"},
                                 {"H", "R"},
                                 " V = PI * R^2 * H : CSA = 2 * PI * R * H",
                                 {"Volume", "Curved Surface Area"},
                                 "Cylinder"}),
    NameOf);

TEST(FigureCatalogue, HoldsTheNinePlaneAndSevenSolidFiguresOnce) {
    // Sets drop repeats, so a name or a shape shared by two of the sixteen figures would leave its
    // set at 15.
    std::set<std::string_view> names;
    std::set<FigureShape> shapes;
    int plane = 0;
    for (const Figure& figure : figures()) {
        names.insert(figure.name);
        shapes.insert(figure.shape);
        // Only the plane figures are counted; with sixteen names in all, the other seven are the
        // solids.
        plane += figure.kind == FigureKind::Plane ? 1 : 0;
    }
    EXPECT_EQ(names.size(), 16u);
    EXPECT_EQ(shapes.size(), 16u);
    EXPECT_EQ(plane, 9);
    // The first and last names pin the ends of the catalogue's order, from the plane figures to
    // the solids.
    EXPECT_EQ(figures().front().name, "ACIRCLE");
    EXPECT_EQ(figures().back().name, "ACYLINDR");
    // A name outside the catalogue gives a null pointer, which is what the ASSERT_NE checks in the
    // tests above rely on.
    EXPECT_EQ(findFigure("IRRPOLY"), nullptr);
}

// Runs each figure's formula once and counts the texts, so a figure whose formula fills fewer or
// more results than it has captions is caught without a row of its own.
TEST(FigureCatalogue, EveryFormulaFillsEveryOutput) {
    for (const Figure& figure : figures()) {
        // 3 is a value that no figure refuses in all its boxes at once: the polygon needs more
        // than 2 sides, the sphere sector has 2*3*3 - 3^2 = 9 under its root, the paraboloid's
        // height is not zero, and the ellipsoid falls on its round case a = b.
        const std::vector<std::string> entries(figure.boxes.size(), "3");
        const auto outcome = figureResultTexts(figure, entries);
        // An ASSERT, because std::get on the next line would throw if the outcome held a refusal.
        ASSERT_TRUE(std::holds_alternative<Texts>(outcome)) << figure.name;
        EXPECT_EQ(std::get<Texts>(outcome).size(), figure.outputs.size()) << figure.name;
        // Plane figures give an area alone; solids give a volume and a surface.
        EXPECT_EQ(figure.outputs.size(), figure.kind == FigureKind::Plane ? 1u : 2u) << figure.name;
    }
}

TEST(FigureCatalogue, CaptionsAsTheWindowsShowThem) {
    // Dereferenced without a check, as are the lookups below, so these names have to stay in the
    // catalogue.
    const Figure& segment = *findFigure("ACIRCSEG");
    EXPECT_EQ(segment.title, "Segment of a Circle");
    EXPECT_EQ(segment.inputCaption, "Values of R and angle");
    // Has to come before boxes[1] is read, which needs a second box to exist.
    ASSERT_EQ(segment.boxes.size(), 2u);
    EXPECT_EQ(segment.boxes[1].label, "angle (deg.)");
    EXPECT_EQ(findFigure("ATRIANGL")->formulaCaption, "A =  B * H/2");
    EXPECT_EQ(findFigure("ACONE")->formulaCaption.front(), ' ');
    // The accessible name is the whole word, while the caption painted on the same icon carries a
    // break in it: "Parallelo- gram".
    EXPECT_EQ(findFigure("APARALEL")->icon.accessibleName, "Parallelogram");
    EXPECT_EQ(findFigure("ASPHSECT")->icon.caption, " Sector of Sphere");
    EXPECT_EQ(findFigure("ASPHSEG")->outputs[1].caption, "Spherical Surface Area");
}

// An entry list shorter than the figure's boxes is allowed. The trapezoid gets H = 2 and T = 3 but
// no B, which counts as zero like an empty box: 2 * (3 + 0) / 2 = 3, shown as "3." with its point.
TEST(FigureCatalogue, MissingEntriesReadAsEmptyBoxes) {
    EXPECT_EQ(figureResultTexts(*findFigure("ATRAPZOD"), Texts{"2", "3"}),
              Outcome<Texts>{Texts{"3."}});
}

} // namespace
} // namespace quantera::geometry
