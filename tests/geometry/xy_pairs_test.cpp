/*
 * Feeds text to ReadXYPairs and compares the outcome, which is either a list of pairs with a limit
 * flag or a refusal, with the outcome its table row expects. A single parameterized body serves
 * all the suites, and each suite adds the rows for one subject, from line breaks to the maximum
 * count. The rows name refusals through the functions that build them, so a changed wording would
 * pass there unnoticed. The last test therefore spells out the wording, title and icon of both
 * refusals.
 */
#include "geometry/xy_pairs.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quantera::geometry {
namespace {

using Pairs = std::vector<XYPair>;

// Builds the expected value of a successful read. The flag defaults to false, so only rows whose
// text goes beyond the maximum have to set it.
XYPairs Read(Pairs pairs, bool limitReached = false) {
    return {std::move(pairs), limitReached};
}

// The name becomes part of the GoogleTest test name, so it may hold only letters, digits and
// underscores, and must be unique within its suite.
struct ReaderCase {
    std::string name;
    std::string text;
    // Takes either Read(...) or one of the refusals, and the test body decides by the alternative
    // that is held.
    Outcome<XYPairs> expected;
    std::optional<std::size_t> maximum = std::nullopt;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReaderCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ReaderCase& row, std::ostream* out) {
    *out << row.name;
}

class ReadXYPairsTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(ReadXYPairsTest, ReadsThePairsOrRefuses) {
    const ReaderCase& row = GetParam();
    const Outcome<XYPairs> read = ReadXYPairs(row.text, row.maximum);
    if (const auto* pairs = std::get_if<XYPairs>(&read)) {
        // ASSERT leaves the test here, because std::get below would throw on a row that expects a
        // refusal.
        ASSERT_TRUE(std::holds_alternative<XYPairs>(row.expected)) << "read as pairs";
        EXPECT_EQ(pairs->pairs, std::get<XYPairs>(row.expected).pairs);
        EXPECT_EQ(pairs->limitReached, std::get<XYPairs>(row.expected).limitReached);
    } else {
        // Also fails when the row expects pairs, since outcomes that hold different alternatives
        // are unequal.
        EXPECT_EQ(read, row.expected);
    }
}

// Gives each case its row name; by default GoogleTest would number them.
const auto NameOf = [](const auto& info) { return info.param.name; };

const Pairs Triangle = {{0, 0}, {4, 0}, {4, 3}};

// CR LF, LF and CR each end a line, and lines of blanks yield no pair. D works as an exponent
// letter like E, in either case: "2D+1" reads as 20. Text without a pair is a success with an
// empty list, not a refusal, so the caller has to check the count.
INSTANTIATE_TEST_SUITE_P(
    ValidText, ReadXYPairsTest,
    testing::Values(ReaderCase{"ThreeLinesWithBlanks", "0 0\r\n4 0\r\n4 3", Read(Triangle)},
                    ReaderCase{"ThreeLinesWithCommas", "0,0\r\n4,0\r\n4,3", Read(Triangle)},
                    ReaderCase{"BlankLinesBetween", "\r\n0 0\r\n\r\n4 0\r\n     \r\n4 3\r\n\r\n",
                               Read(Triangle)},
                    ReaderCase{"LineFeedsAlone", "0 0\n4 0\n\n4 3\n", Read(Triangle)},
                    ReaderCase{"CarriageReturnsAlone", "0 0\r4 0\r4 3", Read(Triangle)},
                    ReaderCase{"FinalBreakAddsNothing", "0 0\r\n4 0\r\n4 3\r\n", Read(Triangle)},
                    ReaderCase{"FormsOfTheHelpText",
                               "21.4 10.8\r\n21.4,10.8\r\n            30.5 22.3",
                               Read({{21.4, 10.8}, {21.4, 10.8}, {30.5, 22.3}})},
                    ReaderCase{"BlanksAtBothEndsRemoved", "   1 2   ", Read({{1, 2}})},
                    ReaderCase{"ExponentLettersAndSigns", "2.5E3 1d2\r\n-1.5,+2\r\n1e-1 2D+1",
                               Read({{2500, 100}, {-1.5, 2}, {0.1, 20}})},
                    ReaderCase{"NothingButBreaksReadsNoPair", "\r\n   \r\n\r\n", Read({})},
                    ReaderCase{"SingleBlankReadsNoPair", " ", Read({})},
                    ReaderCase{"EmptyTextReadsNoPair", "", Read({})}),
    NameOf);

// After the first separator of a line every further separator is left out, while the number
// characters after it keep going into Y.
INSTANTIATE_TEST_SUITE_P(
    SeparatorRules, ReadXYPairsTest,
    testing::Values(ReaderCase{"ThreeNumbersJoinTheLastTwo", "1 2 3", Read({{1, 23}})},
                    ReaderCase{"TwoCommas", "1,,2", Read({{1, 2}})},
                    ReaderCase{"CommaAndBlank", "1, 2", Read({{1, 2}})},
                    ReaderCase{"BlankAndComma", "1 ,2", Read({{1, 2}})},
                    ReaderCase{"ManyBlanks", "1      2", Read({{1, 2}})},
                    ReaderCase{"LeadingCommaIsXZero", ",5", Read({{0, 5}})},
                    ReaderCase{"TrailingCommaIsYZero", "5,", Read({{5, 0}})},
                    ReaderCase{"MinusInsideAValueEndsIt", "1-2 3", Read({{1, 3}})},
                    ReaderCase{"TwoPointsEndTheValue", "1.2.3 4", Read({{1.2, 4}})},
                    ReaderCase{"CommaIsNoDecimalSeparator", "3,75 1", Read({{3, 751}})}),
    NameOf);

// The kind of refusal depends on whether the line has a blank or comma as separator. "1\t2" has
// none and is no X,Y line, while "1 \t2" has one and fails on the tab as a bad character. Trimming
// comes first and removes blanks only, so "5 " becomes a lone number but "1 2\t" keeps its tab.
// One bad line discards the good ones, and the earliest bad line decides.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ReadXYPairsTest,
    testing::Values(ReaderCase{"LoneNumberRefusesTheWholeList", "0 0\r\n7\r\n4 0\r\n4 3",
                               NotAnXYDataFile()},
                    ReaderCase{"LoneNumberAtTheEnd", "0 0\r\n4 0\r\n7", NotAnXYDataFile()},
                    ReaderCase{"TrailingBlankIsTrimmedAway", "5 ", NotAnXYDataFile()},
                    ReaderCase{"TabAloneIsNoSeparator", "1\t2", NotAnXYDataFile()},
                    ReaderCase{"TabBesideABlank", "1 \t2", BadDataPoints()},
                    ReaderCase{"TabAtTheEndIsNotTrimmed", "1 2\t", BadDataPoints()},
                    ReaderCase{"SemicolonBesideABlank", "1; 2", BadDataPoints()},
                    ReaderCase{"SemicolonAlone", "1;2", NotAnXYDataFile()},
                    ReaderCase{"LetterOtherThanAnExponent", "1 2x", BadDataPoints()},
                    ReaderCase{"HexadecimalIsNoDataCharacter", "&H1F 2", BadDataPoints()},
                    ReaderCase{"BadLineAfterGoodLines", "0 0\r\n4 0\r\n4 a", BadDataPoints()},
                    ReaderCase{"FirstRefusalWins", "7\r\n1 x", NotAnXYDataFile()}),
    NameOf);

// Bytes that are not text end in a refusal, never in harm.
INSTANTIATE_TEST_SUITE_P(
    InvalidText, ReadXYPairsTest,
    testing::Values(ReaderCase{"NulCharacter", std::string("1 2\0", 4), BadDataPoints()},
                    ReaderCase{"InvalidUtf8", "1 \xff\xfe", BadDataPoints()},
                    ReaderCase{"ReplacementCharacter", "1 \xef\xbf\xbd", BadDataPoints()},
                    ReaderCase{"ControlBytesWithoutSeparator", "\x01\x02\x7f", NotAnXYDataFile()},
                    ReaderCase{"NulAsSeparatorIsNone",
                               std::string("1\0"
                                           "2",
                                           3),
                               NotAnXYDataFile()}),
    NameOf);

// With a maximum of 2, two pairs leave the flag false. A third is parsed before it is dropped, so
// "4 x" there still refuses the text, while the line "bad" after a valid third pair is never
// reached.
INSTANTIATE_TEST_SUITE_P(
    Maximum, ReadXYPairsTest,
    testing::Values(
        ReaderCase{"ExactlyTheMaximum", "0 0\r\n4 0", Read({{0, 0}, {4, 0}}), 2},
        ReaderCase{"OneMoreIsDroppedAndNoted", "0 0\r\n4 0\r\n4 3", Read({{0, 0}, {4, 0}}, true),
                   2},
        ReaderCase{"LinesAfterTheLimitAreNotLookedAt", "0 0\r\n4 0\r\n4 3\r\nbad",
                   Read({{0, 0}, {4, 0}}, true), 2},
        ReaderCase{"TheLineBeyondTheLimitIsStillChecked", "0 0\r\n4 0\r\n4 x", BadDataPoints(), 2},
        ReaderCase{"BlankLinesDoNotCount", "0 0\r\n\r\n\r\n4 0", Read({{0, 0}, {4, 0}}), 2}),
    NameOf);

TEST(ReadXYPairsRefusals, HaveTheirExactTextsTitlesAndIcons) {
    EXPECT_EQ(NotAnXYDataFile(),
              (Refusal{"This is not a valid X,Y data file. Please edit this file or get another "
                       "file.",
                       "File Error", MessageIcon::Exclamation}));
    EXPECT_EQ(BadDataPoints(),
              (Refusal{"At least one of your data points contains a non-numeric character which "
                       "cannot be properly processed. Please review your file.",
                       "Bad Data Point(s)", MessageIcon::Exclamation}));
}

} // namespace
} // namespace quantera::geometry
