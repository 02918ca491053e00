/*
 * Checks how a table exported by a spreadsheet or copied from a clipboard becomes X,Y pairs. The
 * text is cut by tableLines, detectDialect works out its separator, decimal mark, header length
 * and columns, and importTable reads the pairs and lists the rows left out. From that result
 * boxTextOf writes the text for the box, which ReadXYPairs must be able to read back, and
 * importSummary tells the user what will happen. Smaller suites check the cell splitting, the
 * number conversion, the limit and the summary sentence apart from that path.
 */
#include "core/numbers.hpp"
#include "core/table_import.hpp"
#include "core/xy_pairs.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quantera {
namespace {

using named_rows::PrintTo;

using Pairs = std::vector<NumberPair>;
using Rows = std::vector<LeftOutRow>;

// The limit tests build 500 and 503 rows around this value and the expected summary spells it out,
// so another limit means changing those numbers too.
constexpr std::size_t Limit = 500;

constexpr auto Tab = ColumnSeparator::Tab;
constexpr auto Semicolon = ColumnSeparator::Semicolon;
constexpr auto Comma = ColumnSeparator::Comma;
constexpr auto Blanks = ColumnSeparator::Blanks;
constexpr auto Point = DecimalMark::Point;
// Needs a name of its own because Comma is already the column separator; a table of quoted decimal
// commas uses both in one dialect.
constexpr auto DecimalComma = DecimalMark::Comma;

// A file as a spreadsheet, a clipboard or an instrument gives it, what the detection makes of
// it and what the import then reads.
struct TableCase {
    std::string name;
    std::string text;
    // Written in the rows as separator, decimal mark, lines to skip, X column and Y column, with
    // columns counted from 0. {Semicolon, DecimalComma, 1, 1, 2} skips one header line and takes
    // the second and third cells.
    TableDialect dialect;
    // The numbers are kept as text, so 1.50 has to keep its last zero and -2.5E-3 its exponent.
    Pairs pairs;
    // Rows are numbered from 1 over the whole text, header included: below the header x;y, the
    // second data row is row 3.
    Rows leftOut = {};
    // The default fits two columns without a header; a row with a header or a third column gives
    // its own names.
    std::vector<std::string> columns = {"Column 1", "Column 2"};
};

// Each TableCase runs through all four tests below, so one new row checks detection, import,
// column names and box text together.
class TableShapesTest : public testing::TestWithParam<TableCase> {};

TEST_P(TableShapesTest, DetectsTheDialect) {
    EXPECT_EQ(detectDialect(tableLines(GetParam().text)), GetParam().dialect);
}

TEST_P(TableShapesTest, ReadsTheChosenColumnsAsWritten) {
    // The dialect comes from the row and not from detectDialect, so a failure here points to the
    // reading and not to the detection.
    const TableImport imported =
        importTable(tableLines(GetParam().text), GetParam().dialect, Limit);
    EXPECT_EQ(imported.pairs, GetParam().pairs);
    EXPECT_EQ(imported.leftOut, GetParam().leftOut);
    // These tables are far shorter than the limit, so the flag must stay false even where rows are
    // left out for other reasons.
    EXPECT_FALSE(imported.limitReached);
}

TEST_P(TableShapesTest, NamesTheColumnsByTheirHeaderOrNumber) {
    // The names need not come from the last skipped line: "time","height" above "(s)","(m)" has to
    // yield time and height.
    EXPECT_EQ(columnNames(tableLines(GetParam().text), GetParam().dialect), GetParam().columns);
}

// What the box receives reads as the same pairs as the table's numbers typed in its own form.
TEST_P(TableShapesTest, TheBoxReadsThePairsOfTheTable) {
    const TableImport imported =
        importTable(tableLines(GetParam().text), GetParam().dialect, Limit);
    // The box text puts a comma between X and Y, so decimal commas must have become points by now.
    // The pair 1,5 and 2,25 is written as 1.5,2.25; with its commas kept, the line would hold more
    // than two numbers.
    const auto read = ReadXYPairs(boxTextOf(imported));
    // Stops the test if the reader refused, since std::get on the next line would throw.
    ASSERT_TRUE(std::holds_alternative<XYPairs>(read));
    const std::vector<XYPair>& pairs = std::get<XYPairs>(read).pairs;
    // The loop uses one index for both lists, so unequal sizes have to end the test before it
    // reads past the shorter one.
    ASSERT_EQ(pairs.size(), GetParam().pairs.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        // Compares values, not characters: the expected text goes through EntryNumber, so 1.50
        // equals 1.5 here.
        EXPECT_EQ(pairs[k],
                  (XYPair{EntryNumber(GetParam().pairs[k].x), EntryNumber(GetParam().pairs[k].y)}));
    }
}

// With three number columns the first two become X and Y; with A and B in front, columns 1 and 2
// are taken instead. A row of separators alone, such as ;;, disappears without an entry in
// leftOut, while 3; is reported as NotTwoNumbers and n/a;3 as NotANumber. Thousands separators are
// never guessed at: 1.234,5 in a decimal comma table leaves its row out instead of being read as
// some other value.
INSTANTIATE_TEST_SUITE_P(
    RealShapes, TableShapesTest,
    testing::Values(
        TableCase{"SpreadsheetExportWithSemicolonsAndDecimalCommas",
                  "x;y\r\n1,5;2,25\r\n-2,5E-3;1,50\r\n3;4\r\n",
                  {Semicolon, DecimalComma, 1, 0, 1},
                  {{"1.5", "2.25"}, {"-2.5E-3", "1.50"}, {"3", "4"}},
                  {},
                  {"x", "y"}},
        TableCase{"TabSeparatedClipboardCopy",
                  "0,5\t1,25\n1\t2\n1,5\t3,75\n",
                  {Tab, DecimalComma, 0, 0, 1},
                  {{"0.5", "1.25"}, {"1", "2"}, {"1.5", "3.75"}}},
        TableCase{"TabSeparatedWithPoints",
                  "0.5\t1.25\r\n1\t2",
                  {Tab, Point, 0, 0, 1},
                  {{"0.5", "1.25"}, {"1", "2"}}},
        TableCase{"CommaCsvWithQuotedHeaderAndUnitRow",
                  "\"time\",\"height\"\r\n\"(s)\",\"(m)\"\r\n0,1.5\r\n0.5,2.75\r\n1,\"3.0\"\r\n",
                  {Comma, Point, 2, 0, 1},
                  {{"0", "1.5"}, {"0.5", "2.75"}, {"1", "3.0"}},
                  {},
                  {"time", "height"}},
        TableCase{"LoggerHeaderWithUnits",
                  "time (s);height (m)\n0;0\n0,25;1,2\n",
                  {Semicolon, DecimalComma, 1, 0, 1},
                  {{"0", "0"}, {"0.25", "1.2"}},
                  {},
                  {"time (s)", "height (m)"}},
        TableCase{"ThreeColumnsOfWhichTheFirstTwoNumbers",
                  "n;t;v\n1;0,0;5,5\n2;0,1;6,5\n",
                  {Semicolon, DecimalComma, 1, 0, 1},
                  {{"1", "0.0"}, {"2", "0.1"}},
                  {},
                  {"n", "t", "v"}},
        TableCase{"NamesBeforeTheNumbersAreNoColumnOfThem",
                  "probe;t;v\nA;0,0;5,5\nB;0,1;6,5\n",
                  {Semicolon, DecimalComma, 1, 1, 2},
                  {{"0.0", "5.5"}, {"0.1", "6.5"}},
                  {},
                  {"probe", "t", "v"}},
        TableCase{"EmptyCellsLeaveTheirRowsOut",
                  "1;2\n3;\n;4\n5;6\n",
                  {Semicolon, Point, 0, 0, 1},
                  {{"1", "2"}, {"5", "6"}},
                  {{2, LeftOutReason::NotTwoNumbers}, {3, LeftOutReason::NotTwoNumbers}}},
        TableCase{"TrailingSeparatorsAndRowsOfEmptyCells",
                  "1;2;\n3;4;\n;;\n",
                  {Semicolon, Point, 0, 0, 1},
                  {{"1", "2"}, {"3", "4"}},
                  {},
                  {"Column 1", "Column 2", "Column 3"}},
        TableCase{"ThousandsSeparatorsAreNotNumbers",
                  "x;y\n1;2,5\n1.234,5;3\n2;1 000,5\n3;4\n",
                  {Semicolon, DecimalComma, 1, 0, 1},
                  {{"1", "2.5"}, {"3", "4"}},
                  {{3, LeftOutReason::NotANumber}, {4, LeftOutReason::NotANumber}},
                  {"x", "y"}},
        TableCase{"ThousandsCommasInPointFileAreNotNumbers",
                  "1\t2.5\n1,234.5\t3\n3\t4\n",
                  {Tab, Point, 0, 0, 1},
                  {{"1", "2.5"}, {"3", "4"}},
                  {{2, LeftOutReason::NotANumber}}},
        TableCase{"CarriageReturnsAlone",
                  "1 2\r3 4\r",
                  {Blanks, Point, 0, 0, 1},
                  {{"1", "2"}, {"3", "4"}}},
        TableCase{"ByteOrderMarkBeforeTheHeader",
                  "\xEF\xBB\xBFx;y\r\n1,5;2\r\n",
                  {Semicolon, DecimalComma, 1, 0, 1},
                  {{"1.5", "2"}},
                  {},
                  {"x", "y"}},
        TableCase{
            "LastLineWithoutBreak", "1,2\n3,4", {Comma, Point, 0, 0, 1}, {{"1", "2"}, {"3", "4"}}},
        TableCase{"AlignedColumnsOfBlanksAndTabs",
                  "  t      v\n  0.0    1.5E+2\n  1.0 \t -2D-1\n",
                  {Blanks, Point, 1, 0, 1},
                  {{"0.0", "1.5E+2"}, {"1.0", "-2D-1"}},
                  {},
                  {"t", "v"}},
        TableCase{"QuotedDecimalCommasInACommaCsv",
                  "\"1,5\",\"2,5\"\n\"3\",\"4,75\"\n",
                  {Comma, DecimalComma, 0, 0, 1},
                  {{"1.5", "2.5"}, {"3", "4.75"}}},
        TableCase{"TextInAColumnLeavesTheRowOut",
                  "1;2\nn/a;3\n4;5\n",
                  {Semicolon, Point, 0, 0, 1},
                  {{"1", "2"}, {"4", "5"}},
                  {{2, LeftOutReason::NotANumber}}}),
    NameOf);

// One line with its separator given, so no detection takes part.
struct CellCase {
    std::string name;
    std::string line;
    ColumnSeparator separator;
    std::vector<std::string> cells;
};

class SplitCellsTest : public testing::TestWithParam<CellCase> {};

TEST_P(SplitCellsTest, SplitsAsTheSeparatorDivides) {
    EXPECT_EQ(splitCells(GetParam().line, GetParam().separator), GetParam().cells);
}

// A separator between quotes belongs to its cell, and a doubled quote inside quotes stands for
// one. Blanks treats empty places differently from the other separators: a run of blanks and tabs
// divides once and gives no cell at either end, so a line of blanks has no cells. With semicolons
// an empty line has one empty cell, and 1;;3; has four cells.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitCellsTest,
    testing::Values(
        CellCase{"EmptyCellsKeepTheirPlace", "1;;3;", Semicolon, {"1", "", "3", ""}},
        CellCase{"BlanksAroundCellsGo", " 1 ; 2 ", Semicolon, {"1", "2"}},
        CellCase{"QuotedSeparatorStaysInItsCell", "\"a,b\",c", Comma, {"a,b", "c"}},
        CellCase{"DoubledQuoteIsOneQuote", "\"say \"\"hi\"\"\";2", Semicolon, {"say \"hi\"", "2"}},
        CellCase{"RunsOfBlanksAreOneSeparator", "  1 \t  2   3 ", Blanks, {"1", "2", "3"}},
        CellCase{"QuotedBlanksInBlankSeparatedLine", "\"time (s)\" v", Blanks, {"time (s)", "v"}},
        CellCase{"TabKeepsBlanksInsideCells", "a b\tc", Tab, {"a b", "c"}},
        CellCase{"EmptyLineIsOneEmptyCell", "", Semicolon, {""}},
        CellCase{"EmptyLineHasNoBlankCells", "   ", Blanks, {}}),
    NameOf);

struct NumberCase {
    std::string name;
    std::string cell;
    DecimalMark mark;
    // Holds nullopt where the cell is no number under the given mark: 1.5 is refused in a decimal
    // comma table.
    std::optional<std::string> boxForm;
};

class BoxNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(BoxNumberTest, KeepsEveryCharacterButTheMark) {
    // Compared as text, so +4 must keep its sign and 1d3 its exponent letter.
    EXPECT_EQ(boxNumber(GetParam().cell, GetParam().mark), GetParam().boxForm);
}

// A cell is refused if it uses the wrong mark, repeats the mark as in 1,234,567, lacks digits as
// in 1E, or has a blank inside. The words nan and inf are refused as well, although strtod would
// accept them.
INSTANTIATE_TEST_SUITE_P(
    Cells, BoxNumberTest,
    testing::Values(NumberCase{"TrailingZeroKept", "1,50", DecimalComma, "1.50"},
                    NumberCase{"ExponentKept", "-2,5E-3", DecimalComma, "-2.5E-3"},
                    NumberCase{"PointUnchanged", "3.25", Point, "3.25"},
                    NumberCase{"NoDigitBeforeTheMark", ",5", DecimalComma, ".5"},
                    NumberCase{"MarkAtTheEnd", "7.", Point, "7."},
                    NumberCase{"PlusSignKept", "+4", Point, "+4"},
                    NumberCase{"ExponentLetterD", "1d3", Point, "1d3"},
                    NumberCase{"PointInACommaTable", "1.5", DecimalComma, std::nullopt},
                    NumberCase{"CommaInAPointTable", "1,5", Point, std::nullopt},
                    NumberCase{"ThousandsAndDecimal", "1.234,5", DecimalComma, std::nullopt},
                    NumberCase{"TwoMarks", "1,234,567", DecimalComma, std::nullopt},
                    NumberCase{"ExponentWithoutDigits", "1E", Point, std::nullopt},
                    NumberCase{"MarkAlone", ".", Point, std::nullopt},
                    NumberCase{"SignAlone", "-", Point, std::nullopt},
                    NumberCase{"Word", "nan", Point, std::nullopt},
                    NumberCase{"Infinity", "inf", Point, std::nullopt},
                    NumberCase{"Empty", "", Point, std::nullopt},
                    NumberCase{"InnerBlank", "1 000", Point, std::nullopt}),
    NameOf);

std::string numberedRows(int count) {
    std::string text = "x;y\n";
    for (int k = 1; k <= count; ++k) {
        text += std::to_string(k) + ";" + std::to_string(k * 2) + ",5\n";
    }
    return text;
}

TEST(TableImportColumns, XAndYComeFromTheChosenColumnsInEitherOrder) {
    // X is column 2 and Y is column 0, so 1;0,0;5,5 gives 5.5 and 1. The dialect decides which is
    // X, not the order in the line.
    const TableImport imported = importTable(tableLines("n;t;v\n1;0,0;5,5\n2;0,1;6,5\n"),
                                             {Semicolon, DecimalComma, 1, 2, 0}, Limit);
    EXPECT_EQ(imported.pairs, (Pairs{{"5.5", "1"}, {"6.5", "2"}}));
}

TEST(TableImportLimit, KeepsTheFirstPairsAndLeavesTheRestOut) {
    const TableImport imported =
        importTable(tableLines(numberedRows(503)), {Semicolon, DecimalComma, 1, 0, 1}, Limit);
    // Asserted because back() on an empty vector is undefined.
    ASSERT_EQ(imported.pairs.size(), Limit);
    EXPECT_EQ(imported.pairs.back(), (NumberPair{"500", "1000.5"}));
    EXPECT_TRUE(imported.limitReached);
    // The three rows beyond the limit are k = 501 to 503, one line further down because of the
    // header. They are listed and not dropped silently.
    EXPECT_EQ(imported.leftOut, (Rows{{502, LeftOutReason::BeyondLimit},
                                      {503, LeftOutReason::BeyondLimit},
                                      {504, LeftOutReason::BeyondLimit}}));
    EXPECT_EQ(importSummary(imported, Limit),
              "500 pairs will be read; 3 rows are left out (rows 502, 503, 504: beyond the "
              "first 500 pairs)");
}

TEST(TableImportLimit, ExactlyTheMaximumReachesNoLimit) {
    const TableImport imported =
        importTable(tableLines(numberedRows(500)), {Semicolon, DecimalComma, 1, 0, 1}, Limit);
    EXPECT_EQ(imported.pairs.size(), Limit);
    // Filling the limit exactly is not passing it; the flag needs a row beyond the 500th pair.
    EXPECT_FALSE(imported.limitReached);
}

struct SummaryCase {
    std::string name;
    std::size_t pairs;
    Rows leftOut;
    std::string summary;
};

class ImportSummaryTest : public testing::TestWithParam<SummaryCase> {};

TEST_P(ImportSummaryTest, SaysWhatWillHappen) {
    TableImport imported;
    // Only the number of pairs enters the sentence, so copies of one pair are enough.
    imported.pairs.assign(GetParam().pairs, NumberPair{"1", "2"});
    imported.leftOut = GetParam().leftOut;
    EXPECT_EQ(importSummary(imported, Limit), GetParam().summary);
}

// Rows are grouped by reason, in the order in which the reasons first appear: rows 2, 3 and 5
// become "rows 2, 5" and then "row 3". A group of six names five rows and ends in "...", while the
// count before it still says 6. Singular and plural are chosen separately for the pairs, the total
// of rows and each group, and 0 takes the plural.
INSTANTIATE_TEST_SUITE_P(
    Lines, ImportSummaryTest,
    testing::Values(
        SummaryCase{"ThreeRowsOfOneReason",
                    412,
                    {{1, LeftOutReason::NotTwoNumbers},
                     {57, LeftOutReason::NotTwoNumbers},
                     {90, LeftOutReason::NotTwoNumbers}},
                    "412 pairs will be read; 3 rows are left out (rows 1, 57, 90: not two "
                    "numbers)"},
        SummaryCase{"NothingLeftOut", 3, {}, "3 pairs will be read; no row is left out"},
        SummaryCase{"OneOfEach",
                    1,
                    {{4, LeftOutReason::NotANumber}},
                    "1 pair will be read; 1 row is left out (row 4: not a number)"},
        SummaryCase{"TwoReasonsInTheOrderTheyCome",
                    2,
                    {{2, LeftOutReason::NotANumber},
                     {3, LeftOutReason::NotTwoNumbers},
                     {5, LeftOutReason::NotANumber}},
                    "2 pairs will be read; 3 rows are left out (rows 2, 5: not a number; row 3: "
                    "not two numbers)"},
        SummaryCase{"ManyRowsNamedInPart",
                    0,
                    {{1, LeftOutReason::NotANumber},
                     {2, LeftOutReason::NotANumber},
                     {3, LeftOutReason::NotANumber},
                     {4, LeftOutReason::NotANumber},
                     {5, LeftOutReason::NotANumber},
                     {6, LeftOutReason::NotANumber}},
                    "0 pairs will be read; 6 rows are left out (rows 1, 2, 3, 4, 5, ...: not a "
                    "number)"}),
    NameOf);

TEST(TableImportBox, WritesOneXYLinePerPairWithCrLf) {
    TableImport imported;
    imported.pairs = {{"1.50", "-2.5E-3"}, {"3", "4"}};
    // The last pair gets its line break too, and the numbers are written exactly as they were
    // stored.
    EXPECT_EQ(boxTextOf(imported), "1.50,-2.5E-3\r\n3,4\r\n");
}

TEST(TableImportColumns, UnnamedColumnsAreNumberedAndThereAreTwoAtLeast) {
    // One column of text still gives two names, so that column 1, chosen for Y, has one as well.
    EXPECT_EQ(columnNames(tableLines("1\n2\n"), {Semicolon, Point, 0, 0, 1}),
              (std::vector<std::string>{"Column 1", "Column 2"}));
    // The title line is passed over for the names, and the empty header cell takes its number
    // counted from 1.
    EXPECT_EQ(columnNames(tableLines("Title\nt;;v\n1;2;3\n"), {Semicolon, Point, 2, 0, 1}),
              (std::vector<std::string>{"t", "Column 2", "v"}));
}

TEST(TableImportDetection, TextWithoutTwoNumbersOnALineSkipsNothing) {
    const TableDialect dialect = detectDialect(tableLines("a\nb\n7\n"));
    // No line offers two numbers to mark the start of the data, so nothing may be taken for a
    // header.
    EXPECT_EQ(dialect.linesToSkip, 0U);
    EXPECT_TRUE(importTable(tableLines("a\nb\n7\n"), dialect, Limit).pairs.empty());
}

} // namespace
} // namespace quantera
