#pragma once
// The import of tables as spreadsheets and instruments write them: a CSV export with
// semicolons and decimal commas, a tab-separated copy of two columns, a logger's file with
// header lines and more columns than two. The dialect (separator, decimal mark, lines to skip,
// X and Y column) is detected from the text and may be changed; the import turns the chosen
// columns into the data box's own "X,Y" lines, each number as the table wrote it with its
// decimal mark made a point, and reports every row it leaves out and why.
//
// Flow: table text (UTF-8) -> tableLines -> detectDialect -> importTable -> boxTextOf and
// importSummary. The data windows' import dialog and its preview show the same steps.

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quantera {

// Blanks are runs of spaces and tabs between cells; each other separator divides at every
// one of its characters, so that an empty cell keeps its place.
enum class ColumnSeparator { Tab, Semicolon, Comma, Blanks };
enum class DecimalMark { Point, Comma };

struct TableDialect {
    ColumnSeparator separator = ColumnSeparator::Comma;
    DecimalMark decimalMark = DecimalMark::Point;
    std::size_t linesToSkip = 0;
    std::size_t xColumn = 0;
    std::size_t yColumn = 1;

    friend bool operator==(const TableDialect&, const TableDialect&) = default;
};
std::ostream& operator<<(std::ostream& out, const TableDialect& dialect);

// The rows the detection and the preview look at.
inline constexpr std::size_t PreviewRows = 200;

// The lines of a table's text, a UTF-8 byte-order mark at its start left out; lines end at
// CR LF, LF or CR, and a break at the very end starts no further line.
std::vector<std::string_view> tableLines(std::string_view text);

// The cells of one line, blanks around each removed. A cell that begins with a double quote
// runs to the matching quote, separators and all; two quotes inside it stand for one.
std::vector<std::string> splitCells(std::string_view line, ColumnSeparator separator);

// A cell that is one number in the given mark ("-2,5E-3" with a comma), in the data box's form
// ("-2.5E-3"): every character kept, the decimal mark made a point. Nothing for any other
// text, a number with a thousands separator ("1.234,5", "1,234.5") included.
std::optional<std::string> boxNumber(std::string_view cell, DecimalMark mark);

// The dialect under which the most of the first PreviewRows lines are numbers alone, the lines
// before the first with two numbers skipped, and the first two columns that hold numbers there
// as X and Y.
TableDialect detectDialect(const std::vector<std::string_view>& lines);

// One name per column of the widest of the first PreviewRows lines (two at least): the cell
// of the header, the first skipped line with the most cells, or "Column 3" where it has none.
std::vector<std::string> columnNames(const std::vector<std::string_view>& lines,
                                     const TableDialect& dialect);

enum class LeftOutReason { NotTwoNumbers, NotANumber, BeyondLimit };

struct LeftOutRow {
    // Counted from 1, as the preview numbers the rows.
    std::size_t line = 0;
    LeftOutReason reason = LeftOutReason::NotTwoNumbers;

    friend bool operator==(const LeftOutRow&, const LeftOutRow&) = default;
};
std::ostream& operator<<(std::ostream& out, const LeftOutRow& row);

struct NumberPair {
    std::string x;
    std::string y;

    friend bool operator==(const NumberPair&, const NumberPair&) = default;
};
std::ostream& operator<<(std::ostream& out, const NumberPair& pair);

struct TableImport {
    std::vector<NumberPair> pairs;
    // In the order of their lines. Skipped lines, empty lines and lines of empty cells are not
    // rows and are never left out.
    std::vector<LeftOutRow> leftOut;
    // More rows held pairs than the maximum; those after it are left out.
    bool limitReached = false;
};

// The pairs of the dialect's X and Y columns, at most `maximum`. A row whose X or Y cell is
// missing or empty holds "not two numbers"; one whose cell holds anything else, "not a number".
TableImport importTable(const std::vector<std::string_view>& lines, const TableDialect& dialect,
                        std::size_t maximum);

// The data box's text of the pairs: "X,Y" and CR LF each.
std::string boxTextOf(const TableImport& imported);

// What the import will do, in one line: "412 pairs will be read; 3 rows are left out
// (rows 1, 57, 90: not two numbers)".
std::string importSummary(const TableImport& imported, std::size_t maximum);

} // namespace quantera
