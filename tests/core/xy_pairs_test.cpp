/*
 * Checks that ReadXYPairs turns a text into number pairs or refuses it as a whole. Each row holds
 * a text, an optional maximum and the complete expected outcome, which read builds for pairs and
 * at builds for a refusal. One parameterized test compares the outcomes, and several suites feed
 * it with rows on number forms, separators, refusals, bytes that are not text, and the maximum.
 */
#include "core/xy_pairs.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quantera {
namespace {

using named_rows::PrintTo;

using Pairs = std::vector<XYPair>;

// Takes the list by value and moves it on, so a row that passes the shared Triangle works on a
// copy.
XYPairs read(Pairs pairs, bool limitReached = false) {
    return {std::move(pairs), limitReached};
}

Refusal at(Refusal refusal, std::size_t number, std::size_t begin, std::size_t end) {
    refusal.line = TextLine{number, begin, end};
    return refusal;
}

struct ReaderCase {
    std::string name;
    std::string text;
    Outcome<XYPairs> expected;
    // Stands last with a default so that rows without a limit can leave it out.
    std::optional<std::size_t> maximum = std::nullopt;
};

// Every suite below runs this one test, so a new rule of the reader needs a row and no new code.
class ReadXYPairsTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(ReadXYPairsTest, ReadsThePairsOrRefuses) {
    const ReaderCase& row = GetParam();
    const Outcome<XYPairs> read = ReadXYPairs(row.text, row.maximum);
    // Pairs are compared member by member, so a failure shows whether the list or the flag is
    // wrong.
    if (const auto* pairs = std::get_if<XYPairs>(&read)) {
        // Ends the test when a refusal was expected, since std::get below would throw; the added
        // words tell that the text was accepted.
        ASSERT_TRUE(std::holds_alternative<XYPairs>(row.expected)) << "read as pairs";
        EXPECT_EQ(pairs->pairs, std::get<XYPairs>(row.expected).pairs);
        EXPECT_EQ(pairs->limitReached, std::get<XYPairs>(row.expected).limitReached);
    } else {
        // Compares the refusal together with its line. It also fails where the row expected pairs,
        // because variants holding different alternatives are never equal.
        EXPECT_EQ(read, row.expected);
    }
}

// Shared by rows that write the same three pairs with different separators, breaks and blank
// lines, so only the spelling differs between them.
const Pairs Triangle = {{0, 0}, {4, 0}, {4, 3}};

// The exponent letter may be E or D in either case, so 1d2 is 100 and 2D+1 is 20, and a plus sign
// may stand before a number. A text without any number is not refused: blanks and breaks alone
// read as an empty list.
INSTANTIATE_TEST_SUITE_P(
    ValidText, ReadXYPairsTest,
    testing::Values(ReaderCase{"ThreeLinesWithBlanks", "0 0\r\n4 0\r\n4 3", read(Triangle)},
                    ReaderCase{"ThreeLinesWithCommas", "0,0\r\n4,0\r\n4,3", read(Triangle)},
                    ReaderCase{"BlankLinesBetween", "\r\n0 0\r\n\r\n4 0\r\n     \r\n4 3\r\n\r\n",
                               read(Triangle)},
                    ReaderCase{"LineFeedsAlone", "0 0\n4 0\n\n4 3\n", read(Triangle)},
                    ReaderCase{"CarriageReturnsAlone", "0 0\r4 0\r4 3", read(Triangle)},
                    ReaderCase{"FinalBreakAddsNothing", "0 0\r\n4 0\r\n4 3\r\n", read(Triangle)},
                    ReaderCase{"FormsOfTheHelpText",
                               "21.4 10.8\r\n21.4,10.8\r\n            30.5 22.3",
                               read({{21.4, 10.8}, {21.4, 10.8}, {30.5, 22.3}})},
                    ReaderCase{"BlanksAtBothEndsRemoved", "   1 2   ", read({{1, 2}})},
                    ReaderCase{"ExponentLettersAndSigns", "2.5E3 1d2\r\n-1.5,+2\r\n1e-1 2D+1",
                               read({{2500, 100}, {-1.5, 2}, {0.1, 20}})},
                    ReaderCase{"NothingButBreaksReadsNoPair", "\r\n   \r\n\r\n", read({})},
                    ReaderCase{"SingleBlankReadsNoPair", " ", read({})},
                    ReaderCase{"EmptyTextReadsNoPair", "", read({})}),
    NameOf);

// Between X and Y any run of separators; after Y separators only, since a further number would
// merge into Y.
INSTANTIATE_TEST_SUITE_P(
    SeparatorRules, ReadXYPairsTest,
    testing::Values(
        ReaderCase{"TwoCommas", "1,,2", read({{1, 2}})},
        ReaderCase{"CommaAndBlank", "1, 2", read({{1, 2}})},
        ReaderCase{"BlankAndComma", "1 ,2", read({{1, 2}})},
        ReaderCase{"ManyBlanks", "1      2", read({{1, 2}})},
        ReaderCase{"TrailingComma", "1,2,", read({{1, 2}})},
        ReaderCase{"TrailingSeparatorsOfEachKind", "1 2 , ,", read({{1, 2}})},
        ReaderCase{"LeadingCommaIsXZero", ",5", read({{0, 5}})},
        ReaderCase{"LeadingCommasAreXZero", ",,5", read({{0, 5}})},
        ReaderCase{"TrailingCommaIsYZero", "5,", read({{5, 0}})},
        ReaderCase{"TrailingCommasAreYZero", "5,,", read({{5, 0}})},
        ReaderCase{"MinusInsideAValueEndsIt", "1-2 3", read({{1, 3}})},
        ReaderCase{"TwoPointsEndTheValue", "1.2.3 4", read({{1.2, 4}})},
        ReaderCase{"ThreeNumbersAreRefused", "1 2 3", at(badDataPoints(), 1, 0, 5)},
        ReaderCase{"EuropeanDecimalsAreRefused", "1,5 2,5", at(badDataPoints(), 1, 0, 7)},
        ReaderCase{"CommaIsNoDecimalSeparator", "3,75 1", at(badDataPoints(), 1, 0, 6)},
        ReaderCase{"ThirdNumberAfterTrailingSeparators", "1 2 , 3", at(badDataPoints(), 1, 0, 7)},
        ReaderCase{"LeadingCommaThenTwoNumbers", ",1 2", at(badDataPoints(), 1, 0, 4)},
        ReaderCase{"ThreeNumbersOnALaterLine", "0 0\r\n4 0\r\n4 4 4\r\n",
                   at(badDataPoints(), 3, 10, 15)}),
    NameOf);

// The refusal names the first line it could not take: its number among all lines, empty ones
// included, and its bytes with the blanks around it and without its break.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ReadXYPairsTest,
    testing::Values(
        ReaderCase{"LoneNumberRefusesTheWholeList", "0 0\r\n7\r\n4 0\r\n4 3",
                   at(notAnXYDataFile(), 2, 5, 6)},
        ReaderCase{"LoneNumberAtTheEnd", "0 0\r\n4 0\r\n7", at(notAnXYDataFile(), 3, 10, 11)},
        ReaderCase{"TrailingBlankIsTrimmedAway", "5 ", at(notAnXYDataFile(), 1, 0, 2)},
        ReaderCase{"TabAloneIsNoSeparator", "1\t2", at(notAnXYDataFile(), 1, 0, 3)},
        ReaderCase{"TabBesideABlank", "1 \t2", at(badDataPoints(), 1, 0, 4)},
        ReaderCase{"TabAtTheEndIsNotTrimmed", "1 2\t", at(badDataPoints(), 1, 0, 4)},
        ReaderCase{"SemicolonBesideABlank", "1; 2", at(badDataPoints(), 1, 0, 4)},
        ReaderCase{"SemicolonAlone", "1;2", at(notAnXYDataFile(), 1, 0, 3)},
        ReaderCase{"LetterOtherThanAnExponent", "1 2x", at(badDataPoints(), 1, 0, 4)},
        ReaderCase{"HexadecimalIsNoDataCharacter", "&H1F 2", at(badDataPoints(), 1, 0, 6)},
        ReaderCase{"BadLineAfterGoodLines", "0 0\r\n4 0\r\n4 a", at(badDataPoints(), 3, 10, 13)},
        ReaderCase{"FirstRefusalWins", "7\r\n1 x", at(notAnXYDataFile(), 1, 0, 1)},
        ReaderCase{"TheLineKeepsItsBlanks", "0 0\r\n  x 1  \r\n", at(badDataPoints(), 2, 5, 12)},
        ReaderCase{"EmptyLinesCount", "\r\n  \r\n7", at(notAnXYDataFile(), 3, 6, 7)},
        ReaderCase{"EveryKindOfBreakCounts", "0 0\n\r1 2 3\r\n", at(badDataPoints(), 3, 5, 10)}),
    NameOf);

// Bytes that are not text end in a refusal, never in harm.
INSTANTIATE_TEST_SUITE_P(
    InvalidText, ReadXYPairsTest,
    testing::Values(
        ReaderCase{"NulCharacter", std::string("1 2\0", 4), at(badDataPoints(), 1, 0, 4)},
        ReaderCase{"InvalidUtf8", "1 \xff\xfe", at(badDataPoints(), 1, 0, 4)},
        ReaderCase{"ReplacementCharacter", "1 \xef\xbf\xbd", at(badDataPoints(), 1, 0, 5)},
        ReaderCase{"ControlBytesWithoutSeparator", "\x01\x02\x7f", at(notAnXYDataFile(), 1, 0, 3)},
        ReaderCase{"NulAsSeparatorIsNone",
                   std::string("1\0"
                               "2",
                               3),
                   at(notAnXYDataFile(), 1, 0, 3)}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    Maximum, ReadXYPairsTest,
    testing::Values(ReaderCase{"ExactlyTheMaximum", "0 0\r\n4 0", read({{0, 0}, {4, 0}}), 2},
                    ReaderCase{"OneMoreIsDroppedAndNoted", "0 0\r\n4 0\r\n4 3",
                               read({{0, 0}, {4, 0}}, true), 2},
                    ReaderCase{"LinesAfterTheLimitAreNotLookedAt", "0 0\r\n4 0\r\n4 3\r\nbad",
                               read({{0, 0}, {4, 0}}, true), 2},
                    ReaderCase{"TheLineBeyondTheLimitIsStillChecked", "0 0\r\n4 0\r\n4 x",
                               at(badDataPoints(), 3, 10, 13), 2},
                    ReaderCase{"BlankLinesDoNotCount", "0 0\r\n\r\n\r\n4 0", read({{0, 0}, {4, 0}}),
                               2}),
    NameOf);

// The rows above call these two functions for their expected refusals, so a changed wording could
// pass there unnoticed. The literal texts here are what hold the message, the title and the icon
// in place. No line is given, since at adds it for the rows.
TEST(ReadXYPairsRefusals, HaveTheirExactTextsTitlesAndIcons) {
    EXPECT_EQ(notAnXYDataFile(),
              (Refusal{"This is not a valid X,Y data file. Please edit this file or get another "
                       "file.",
                       "File Error", MessageIcon::Exclamation}));
    EXPECT_EQ(badDataPoints(),
              (Refusal{"At least one of your data points contains a non-numeric character which "
                       "cannot be properly processed. Please review your file.",
                       "Bad Data Point(s)", MessageIcon::Exclamation}));
}

} // namespace
} // namespace quantera
