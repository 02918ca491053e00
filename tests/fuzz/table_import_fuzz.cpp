// The table import. A table of numbers written in any dialect (separator, decimal mark,
// quoting, header lines, line ends, a byte-order mark): read with that dialect it gives back
// every number of the chosen columns as the writer wrote it, its mark made a point, and the
// data box reads each as strtod reads the writer's text; the detection finds a dialect that
// reads the same first two columns. Any text: every pair the import gives is read by the
// data box's reader as written, and no row is both a pair and left out.

#include "core/numbers.hpp"
#include "core/table_import.hpp"
#include "core/xy_pairs.hpp"
#include "fuzz_checks.hpp"
#include "fuzz_input.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace quantera;
using quantera::fuzz::require;

// Well above the 29 rows writeTable can make, so a written table stays below it and checkColumns
// can demand that no row is lost to the limit.
constexpr std::size_t Limit = 500;

// Writes one number in one of four printf forms. The last two round (1234.56 in the last is
// 1.235e+03), which is why the checks compare with the written text and not with the double it
// came from.
std::string numberText(double value, std::uint8_t style) {
    char text[400];
    switch (style % 4) {
    case 0:
        std::snprintf(text, sizeof text, "%.17g", value);
        break;
    case 1:
        std::snprintf(text, sizeof text, "%.17E", value);
        break;
    case 2:
        // %f writes out every digit before the point, so a value of 1E15 or more is written as
        // zero; a NaN fails the comparison and becomes zero as well.
        std::snprintf(text, sizeof text, "%.6f", std::fabs(value) < 1e15 ? value : 0.0);
        break;
    default:
        std::snprintf(text, sizeof text, "%.3e", value);
        break;
    }
    return text;
}

std::string withMark(std::string text, DecimalMark mark) {
    if (mark == DecimalMark::Comma) {
        std::replace(text.begin(), text.end(), '.', ',');
    }
    return text;
}

struct WrittenTable {
    std::string text;
    TableDialect dialect;
    // Each row's cells as the writer made them, with a point for a mark.
    std::vector<std::vector<std::string>> rows;
};

std::string separatorText(ColumnSeparator separator, quantera::fuzz::FuzzInput& input) {
    switch (separator) {
    case ColumnSeparator::Tab:
        return "\t";
    case ColumnSeparator::Semicolon:
        return ";";
    case ColumnSeparator::Comma:
        return ",";
    // Blanks draws from the input at every call, so the gap may change between one and three
    // spaces within a single row.
    case ColumnSeparator::Blanks:
        return std::string(1 + input.byte() % 3, ' ');
    }
    return {};
}

// Draws the dialect first and then the cells, from the one input. The order of the draws decides
// what a kept corpus input means: moving or adding one turns the stored inputs into other tables.
WrittenTable writeTable(quantera::fuzz::FuzzInput& input) {
    WrittenTable table;
    TableDialect& dialect = table.dialect;
    dialect.separator = static_cast<ColumnSeparator>(input.byte() % 4);
    dialect.decimalMark = static_cast<DecimalMark>(input.byte() % 2);
    // A decimal comma in a comma-separated table only stands within quotes.
    const bool quoted = input.byte() % 2 == 0 || (dialect.separator == ColumnSeparator::Comma &&
                                                  dialect.decimalMark == DecimalMark::Comma);
    const std::string lineEnd = std::vector<std::string>{"\r\n", "\n", "\r"}[input.byte() % 3];
    const std::size_t columns = 2 + input.byte() % 3;
    dialect.linesToSkip = input.byte() % 3;
    dialect.xColumn = input.byte() % columns;
    // The offset runs from 1 to columns - 1, so y never falls on the x column: with 3 columns, x
    // at 2 and an offset of 2, y is (2 + 2) % 3 = 1. Having at least two columns keeps the inner
    // modulus above zero.
    dialect.yColumn = (dialect.xColumn + 1 + input.byte() % (columns - 1)) % columns;
    if (input.byte() % 4 == 0) {
        table.text = "\xEF\xBB\xBF";
    }
    const auto cell = [&](const std::string& text) { return quoted ? "\"" + text + "\"" : text; };
    for (std::size_t line = 0; line < dialect.linesToSkip; ++line) {
        for (std::size_t column = 0; column < columns; ++column) {
            table.text += (column == 0 ? "" : separatorText(dialect.separator, input)) +
                          cell("name" + std::to_string(column + 1));
        }
        table.text += lineEnd;
    }
    const int rows = input.byte() % 30;
    for (int row = 0; row < rows; ++row) {
        std::vector<std::string> written;
        for (std::size_t column = 0; column < columns; ++column) {
            const std::string text = numberText(input.number(), input.byte());
            // Kept before withMark and the quotes are applied, since the import must give the
            // number back with a point and without quotes.
            written.push_back(text);
            table.text += (column == 0 ? "" : separatorText(dialect.separator, input)) +
                          cell(withMark(text, dialect.decimalMark));
        }
        table.rows.push_back(written);
        // Only the last row draws this byte; half the time the text then stops without a line end,
        // and that row must still be read.
        if (row + 1 < rows || input.byte() % 2 == 0) {
            table.text += lineEnd;
        }
    }
    return table;
}

// Compares the box's number with strtod's for the same text. Rounding in the writer can push a
// text out of range: the largest double with three decimals is 1.798e+308, which strtod reads as
// infinity and the box must read as the largest double. The fabs admits negative overflow too.
void requireSameNumber(const std::string& writerText, double boxValue) {
    const double written = std::strtod(writerText.c_str(), nullptr);
    if (std::isfinite(written)) {
        require(boxValue == written, "the box reads the number strtod reads", writerText, " as ",
                boxValue);
    } else {
        require(std::fabs(boxValue) == std::numeric_limits<double>::max(),
                "a number beyond the double range reads as the largest", writerText);
    }
}

// Follows a table through the whole path of lines, import, box text and box reader, checking the
// row count at both ends before an index is used. It runs for the writer's dialect and again for
// the detected one; x and y name the columns of table.rows that must come back.
void checkColumns(const WrittenTable& table, const TableDialect& dialect, std::size_t x,
                  std::size_t y, std::string_view what) {
    const TableImport imported = importTable(tableLines(table.text), dialect, Limit);
    require(imported.leftOut.empty() && !imported.limitReached, "no written row is left out", what,
            " ", dialect, " in ", table.text);
    require(imported.pairs.size() == table.rows.size(), "one pair per written row", what, " ",
            dialect, " in ", table.text);
    const auto read = ReadXYPairs(boxTextOf(imported), Limit);
    require(std::holds_alternative<XYPairs>(read), "the box never refuses an import", table.text);
    const std::vector<XYPair>& pairs = std::get<XYPairs>(read).pairs;
    require(pairs.size() == table.rows.size(), "the box holds every pair", table.text);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const std::vector<std::string>& row = table.rows[k];
        require(imported.pairs[k] == NumberPair{row[x], row[y]},
                "each number's text comes back as written", what, " ", imported.pairs[k], " for ",
                row[x], ", ", row[y]);
        requireSameNumber(row[x], pairs[k].x);
        requireSameNumber(row[y], pairs[k].y);
    }
}

void checkWrittenTable(quantera::fuzz::FuzzInput& input) {
    const WrittenTable table = writeTable(input);
    checkColumns(table, table.dialect, table.dialect.xColumn, table.dialect.yColumn, "written");
    if (table.rows.empty()) {
        return;
    }
    const TableDialect detected = detectDialect(tableLines(table.text));
    // Separator and mark are not compared here, because a table of whole numbers reads the same
    // with either mark; the second checkColumns judges them by what they read.
    require(detected.linesToSkip == table.dialect.linesToSkip && detected.xColumn == 0 &&
                detected.yColumn == 1,
            "the detection skips the header and takes the first two columns", detected, " for ",
            table.dialect, " in ", table.text);
    checkColumns(table, detected, 0, 1, "detected");
}

// No answer is known for this text, so only rules that hold for whatever text are checked. Half
// the time the detected columns and skip are overwritten; x and y may then coincide or lie beyond
// a row's last cell.
void checkAnyText(const std::string& text, quantera::fuzz::FuzzInput& input) {
    const std::vector<std::string_view> lines = tableLines(text);
    TableDialect dialect = detectDialect(lines);
    if (input.byte() % 2 == 0) {
        dialect.xColumn = input.byte() % 4;
        dialect.yColumn = input.byte() % 4;
        dialect.linesToSkip = input.byte() % 4;
    }
    const std::size_t maximum = input.byte() % 8;
    const TableImport imported = importTable(lines, dialect, maximum);
    require(imported.pairs.size() <= maximum, "never more pairs than the maximum", dialect);
    require(imported.pairs.size() + imported.leftOut.size() <= lines.size(),
            "a row is a pair or left out, never both", dialect);
    require(
        std::is_sorted(imported.leftOut.begin(), imported.leftOut.end(),
                       [](const LeftOutRow& a, const LeftOutRow& b) { return a.line < b.line; }),
        "rows are left out in their order", dialect);
    const auto read = ReadXYPairs(boxTextOf(imported));
    require(std::holds_alternative<XYPairs>(read), "the box never refuses an import", text);
    const std::vector<XYPair>& pairs = std::get<XYPairs>(read).pairs;
    require(pairs.size() == imported.pairs.size(), "the box holds every pair", text);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        require(pairs[k] ==
                    XYPair{EntryNumber(imported.pairs[k].x), EntryNumber(imported.pairs[k].y)},
                "the box reads each number as its text", imported.pairs[k]);
    }
    quantera::fuzz::requireNoNanOrInf(importSummary(imported, maximum), "summary");
    // The result is dropped: the call only has to come through with this text and dialect.
    columnNames(lines, dialect);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    if (input.byte() % 2 == 0) {
        checkWrittenTable(input);
    } else {
        const std::string text = input.text(255);
        checkAnyText(text, input);
    }
    return 0;
}
