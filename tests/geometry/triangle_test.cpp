/*
 * Checks solveTriangle, which takes the texts of the six boxes and returns nothing, a refusal, or
 * the three missing parts with the area. Exact tables pin the displayed digits and the refusal
 * wording, while a second suite feeds in choices of three parts from one known triangle and
 * compares numbers within a tolerance. Small builders turn lists of parts and texts into the
 * inputs and expected results, so a row names just the boxes it fills.
 */
#include "core/numbers.hpp"
#include "geometry/triangle.hpp"
#include "named_rows.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace quantera::geometry {
namespace {

using named_rows::PrintTo;

using enum TrianglePart;

// Three refusals that differ only in wording and the final full stop, so they are not
// interchangeable. In the tables below, NoSolutionIs belongs to two sides with an angle opposite
// one of them, when the side facing the angle is too short. SineOfOne belongs to a sine of exactly
// 1, and NoSolution covers the other failures.
const Refusal NoSolution{"No solution possible", "Check Inputs"};
const Refusal NoSolutionIs{"No solution is possible", "Check Inputs"};
const Refusal SineOfOne{"No solution is possible.", "Check Inputs"};

// Places each text by its part, so the order of the list does not matter and a part listed twice
// keeps the later text. Parts left out stay as a new TriangleTexts holds them.
TriangleTexts entries(std::initializer_list<std::pair<TrianglePart, std::string>> filled) {
    TriangleTexts texts;
    for (const auto& [part, text] : filled) {
        texts[index(part)] = text;
    }
    return texts;
}

TriangleSolution solution(std::initializer_list<TriangleBoxText> boxes, std::string area) {
    return {boxes, std::move(area)};
}

struct SolveCase {
    std::string name;
    TriangleTexts entries;
    // Holds either a solution or a refusal, so one table can mix both kinds of row.
    Outcome<TriangleSolution> expected;
};

class TriangleSolving : public testing::TestWithParam<SolveCase> {};

TEST_P(TriangleSolving, WritesTheUnknownPartsAndTheAreaOrRefuses) {
    const auto& row = GetParam();
    const auto outcome = solveTriangle(row.entries);
    // No value means that too little was filled in to try at all, which differs from a refusal.
    // The check has to stop the test here because the next line dereferences the result.
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, row.expected);
}

// With angles 30 and 45 around a side of 10, the third angle is 105 and side 1 is 10 * sin 30 /
// sin 105 = 5.176. For sides 8 and 10 with angle 40, the third side could be 7.660 + 4.763 or
// 7.660 - 4.763, and the longer, 12.423, is expected. The degree factor 0.0174533 lies slightly
// above pi / 180, so 10 * sin 30 comes out just over 5 and a side of 5 no longer reaches. With all
// six boxes filled, angles 1 and 2 and side 3 decide and the rest is overwritten.
INSTANTIATE_TEST_SUITE_P(
    WorkedResults, TriangleSolving,
    testing::Values(
        SolveCase{"SideSideSide345", entries({{S1, "3"}, {S2, "4"}, {S3, "5"}}),
                  solution({{A1, "36.87"}, {A2, "53.13"}, {A3, "90."}}, "6.")},
        SolveCase{"AngleSideAngleEquilateral", entries({{A1, "60"}, {S3, "10"}, {A2, "60"}}),
                  solution({{A3, "60."}, {S1, "10."}, {S2, "10."}}, "43.301")},
        SolveCase{"AngleSideAngle", entries({{A1, "30"}, {S3, "10"}, {A2, "45"}}),
                  solution({{A3, "105."}, {S1, "5.176"}, {S2, "7.321"}}, "18.301")},
        SolveCase{"SideAngleSideRightAngle", entries({{S3, "3"}, {S2, "4"}, {A1, "90"}}),
                  solution({{S1, "5."}, {A2, "53.13"}, {A3, "36.87"}}, "6.")},
        SolveCase{"AngleAngleSide", entries({{A3, "30"}, {A2, "60"}, {S3, "5"}}),
                  solution({{A1, "90."}, {S1, "10."}, {S2, "8.66"}}, "21.651")},
        SolveCase{"SideSideAngleTakesLongerThirdSide", entries({{S1, "8"}, {S2, "10"}, {A1, "40"}}),
                  solution({{S3, "12.423"}, {A2, "53.464"}, {A3, "86.536"}}, "39.927")},
        SolveCase{"AllSixFilledSolvesTheFirstCase",
                  entries({{A1, "60"}, {A2, "60"}, {A3, "1"}, {S1, "1"}, {S2, "1"}, {S3, "10"}}),
                  solution({{A3, "60."}, {S1, "10."}, {S2, "10."}}, "43.301")},
        SolveCase{"SideTooShortForTheHeight", entries({{S1, "3"}, {S2, "10"}, {A1, "40"}}),
                  NoSolutionIs},
        SolveCase{"HeightJustAboveTheSideThroughTheDegreeFactor",
                  entries({{S1, "5"}, {S2, "10"}, {A1, "30"}}), NoSolutionIs},
        SolveCase{"SideAngleSideComputedSideZero", entries({{S3, "5"}, {S2, "5"}, {A1, "0"}}),
                  NoSolution},
        SolveCase{"AngleAngleSideOppositeAngleZero", entries({{A3, "0"}, {A2, "60"}, {S3, "5"}}),
                  NoSolution}),
    NameOf);

// Triangles the worked results leave out: a right or obtuse angle whose sine alone cannot
// tell it from its acute partner, and data that describe no triangle at all. Expected values
// come from the law of cosines by hand.
INSTANTIATE_TEST_SUITE_P(
    OwnCases, TriangleSolving,
    testing::Values(
        SolveCase{"SideSideSideRightAngleAtVertexTwo", entries({{S1, "3"}, {S2, "5"}, {S3, "4"}}),
                  solution({{A1, "36.87"}, {A2, "90."}, {A3, "53.13"}}, "6.")},
        SolveCase{"SideSideSideObtuseAtVertexTwo", entries({{S1, "2"}, {S2, "4"}, {S3, "3"}}),
                  solution({{A1, "28.955"}, {A2, "104.478"}, {A3, "46.567"}}, "2.905")},
        SolveCase{"SideAngleSideObtuseOppositeC", entries({{S3, "1"}, {S2, "3"}, {A1, "30"}}),
                  solution({{S1, "2.192"}, {A2, "136.813"}, {A3, "13.187"}}, ".75")},
        SolveCase{"SideSideAngleObtuseGivenAngle", entries({{S1, "10"}, {S2, "5"}, {A1, "120"}}),
                  solution({{S3, "6.514"}, {A2, "25.659"}, {A3, "34.341"}}, "14.103")},
        SolveCase{"SideSideAngleObtuseOppositeShorterSide",
                  entries({{S1, "5.5"}, {S2, "6"}, {A1, "120"}}), NoSolutionIs},
        SolveCase{"SidesTooShortToClose", entries({{S1, "1"}, {S2, "1"}, {S3, "3"}}), NoSolution},
        SolveCase{"SidesLyingFlat", entries({{S1, "1"}, {S2, "1"}, {S3, "2"}}), NoSolution},
        SolveCase{"SideOfZero", entries({{S1, "3"}, {S2, "4"}, {S3, "0"}}), NoSolution},
        SolveCase{"BlankBoxCountsAsFilledAndReadsZero",
                  entries({{A1, " "}, {S3, "10"}, {A2, "60"}}), NoSolution},
        SolveCase{"AnglesAboveHalfTurn", entries({{A1, "100"}, {S3, "5"}, {A2, "100"}}),
                  NoSolution},
        SolveCase{"AngleSideAngleStraightAngle", entries({{A1, "180"}, {S3, "5"}, {A2, "10"}}),
                  NoSolution},
        SolveCase{"AngleAngleSideStraightAngle", entries({{A3, "180"}, {A2, "10"}, {S3, "5"}}),
                  NoSolution},
        SolveCase{"SideAngleSideStraightAngle", entries({{S3, "3"}, {S2, "4"}, {A1, "180"}}),
                  NoSolution},
        SolveCase{"SideSideAngleStraightAngle", entries({{S1, "10"}, {S2, "8"}, {A1, "180"}}),
                  NoSolution},
        SolveCase{"NegativeSide", entries({{S3, "-3"}, {S2, "4"}, {A1, "90"}}), NoSolution}),
    NameOf);

// A sine of exactly 1 to be inverted. The 3-4-5 triangle's angle typed to five decimals makes
// the sine opposite the side 5 round to 1; a side typed to the last digit of the height over it
// (2 * sin(30 * 0.0174533), 2 * sin(150 * 0.0174533)) does the same for two sides and an angle,
// and that message comes before the obtuse angle's own check.
INSTANTIATE_TEST_SUITE_P(
    SineOfOne, TriangleSolving,
    testing::Values(
        SolveCase{"SideAngleSide", entries({{S3, "3"}, {S2, "5"}, {A1, "53.13008"}}), SineOfOne},
        SolveCase{"SideSideAngleSideEqualToHeight",
                  entries({{S1, "1.0000003886751225"}, {S2, "2"}, {A1, "30"}}), SineOfOne},
        SolveCase{"SideSideAngleObtuseSideEqualToHeight",
                  entries({{S1, "0.9999980566236322"}, {S2, "2"}, {A1, "150"}}), SineOfOne}),
    NameOf);

// These inputs give no value rather than a refusal. Three angles are enough in number but fix only
// the shape, not the size, so at least one side is needed.
TEST(TriangleSolving, DoesNothingWithoutThreePartsAndASide) {
    EXPECT_FALSE(solveTriangle(entries({})).has_value());
    EXPECT_FALSE(solveTriangle(entries({{S1, "3"}, {S2, "4"}})).has_value());
    EXPECT_FALSE(solveTriangle(entries({{A1, "60"}, {A2, "60"}, {A3, "60"}})).has_value());
}

// The sides still fit in a double, but the area, a product of two of them, is of the order of
// 1E601 and overflows. Only the area may be replaced by the out-of-range text.
TEST(TriangleSolving, ResultsBeyondTheDoubleRangeShowAsOutOfRange) {
    const auto outcome = solveTriangle(entries({{A3, "30"}, {A2, "60"}, {S3, "5E300"}}));
    ASSERT_TRUE(outcome.has_value());
    const auto* solution = std::get_if<TriangleSolution>(&*outcome);
    // get_if gives null when the outcome is a refusal, so this guards the accesses below.
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(solution->area, OutOfRangeText);
    EXPECT_EQ(solution->boxes.at(0).text, "90.");
    // Side 1 is 5E300 * sin 90 / sin 30, about 1E301. The degree factor makes sin 30 slightly more
    // than 0.5, which keeps the side just below 1E301, so it shows 301 digits and the trailing
    // point.
    EXPECT_EQ(solution->boxes.at(1).text.size(), 302u) << solution->boxes.at(1).text;
}

// Every choice of three known parts of the triangle with sides 4, 5 and 6 must give back the
// other three, each in its own box. Its angles are all acute, so no case meets an ambiguous
// sine; the typed angles carry three decimals, so the parts found agree to about 0.005.
struct KnownParts {
    std::string name;
    std::array<TrianglePart, 3> known;
};

// Each angle lies opposite the side of the same number. Angle 1, for example, has the cosine (25 +
// 36 - 16) / 60 = 0.75, which gives 41.4096 degrees.
const std::map<TrianglePart, double> FourFiveSix{{A1, 41.4096}, {A2, 55.7711}, {A3, 82.8192},
                                                 {S1, 4},       {S2, 5},       {S3, 6}};
// By Heron's formula with half perimeter 7.5: the square root of 7.5 * 3.5 * 2.5 * 1.5.
constexpr double FourFiveSixArea = 9.9216;

// Fills only the known boxes, leaving the rest for the solver. std::to_string writes six decimals,
// so side 4 is entered as "4.000000".
TriangleTexts typed(const std::array<TrianglePart, 3>& known) {
    TriangleTexts texts;
    for (TrianglePart part : known) {
        texts[index(part)] = std::to_string(FourFiveSix.at(part));
    }
    return texts;
}

class TriangleCases : public testing::TestWithParam<KnownParts> {};

TEST_P(TriangleCases, FillTheThreeOtherBoxes) {
    const auto& known = GetParam().known;
    const auto outcome = solveTriangle(typed(known));
    ASSERT_TRUE(outcome.has_value());
    const auto* solution = std::get_if<TriangleSolution>(&*outcome);
    // The refusal is read only when the assertion fails, and then the outcome does hold one.
    ASSERT_NE(solution, nullptr) << std::get<Refusal>(*outcome);
    std::set<TrianglePart> written;
    for (const auto& box : solution->boxes) {
        // A part that was given must not be written back, even with the right value.
        EXPECT_EQ(std::ranges::count(known, box.part), 0) << box.part;
        EXPECT_NEAR(std::stod(box.text), FourFiveSix.at(box.part), 0.01) << box.part;
        written.insert(box.part);
    }
    // A set drops repeats, so three entries mean three different parts. As none of them was given,
    // they are exactly the missing ones.
    EXPECT_EQ(written.size(), 3u);
    EXPECT_NEAR(std::stod(solution->area), FourFiveSixArea, 0.01);
}

// Six parts allow 20 choices of three, and leaving out the three angles gives these 19. Where an
// angle faces one of two given sides, the longer third side must be the right one. Case 16 is the
// closest: sides 4 and 6 with angle 1 fit a side 2 of 4 or 5, and 5 is the triangle's own.
INSTANTIATE_TEST_SUITE_P(
    EveryCase, TriangleCases,
    testing::Values(
        KnownParts{"Case01_A1S3A2", {A1, S3, A2}}, KnownParts{"Case02_A2S1A3", {A2, S1, A3}},
        KnownParts{"Case03_A3S2A1", {A3, S2, A1}}, KnownParts{"Case04_S3S2A1", {S3, S2, A1}},
        KnownParts{"Case05_S3S1A2", {S3, S1, A2}}, KnownParts{"Case06_S1S2A3", {S1, S2, A3}},
        KnownParts{"Case07_A3A2S3", {A3, A2, S3}}, KnownParts{"Case08_A2A1S2", {A2, A1, S2}},
        KnownParts{"Case09_A1A3S1", {A1, A3, S1}}, KnownParts{"Case10_A3A1S3", {A3, A1, S3}},
        KnownParts{"Case11_A2A3S2", {A2, A3, S2}}, KnownParts{"Case12_A1A2S1", {A1, A2, S1}},
        KnownParts{"Case13_S1S2A1", {S1, S2, A1}}, KnownParts{"Case14_S2S3A2", {S2, S3, A2}},
        KnownParts{"Case15_S3S1A3", {S3, S1, A3}}, KnownParts{"Case16_S1S3A1", {S1, S3, A1}},
        KnownParts{"Case17_S2S1A2", {S2, S1, A2}}, KnownParts{"Case18_S3S2A3", {S3, S2, A3}},
        KnownParts{"Case19_S1S2S3", {S1, S2, S3}}),
    NameOf);

// Samples both kinds of part, since angles and sides differ in the letter of the box name and in
// the word of the accessible name.
TEST(TriangleBoxes, NamedByWhatTheyHold) {
    EXPECT_EQ(boxName(A1), "LA1");
    EXPECT_EQ(boxName(S3), "LS3");
    EXPECT_EQ(accessibleName(A2), "Angle 2");
    EXPECT_EQ(accessibleName(S1), "Side 1");
    EXPECT_TRUE(isAngle(A3));
    EXPECT_FALSE(isAngle(S2));
}

} // namespace
} // namespace quantera::geometry
