/*
 * Turns the text of a table into pairs of number texts for an entry box, with a summary of the
 * rows that did not fit. The text is cut into lines, a dialect is guessed from the first of them
 * (separator, decimal mark, lines to skip, X and Y columns), and the import then reads the lines
 * by that dialect. Detection and import share splitCells and boxNumber, so a cell that counted as
 * a number in the guess is also accepted in the import. No state is kept between calls; the
 * dialect and the import result carry everything from step to step.
 */
#include "core/table_import.hpp"

#include "core/text_lines.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <utility>

namespace quantera {
namespace {

// Left in place, these bytes would join the first cell, and boxNumber would refuse a number there.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t RowsNamedPerReason = 5;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The early return matters: for a text of blanks alone both searches give npos, which is no
// position to cut at.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view dividers(ColumnSeparator separator) {
    switch (separator) {
    case ColumnSeparator::Tab:
        return "\t";
    case ColumnSeparator::Semicolon:
        return ";";
    case ColumnSeparator::Comma:
        return ",";
    case ColumnSeparator::Blanks:
        return " \t";
    }
    return {};
}

bool divides(char c, ColumnSeparator separator) {
    return dividers(separator).find(c) != std::string_view::npos;
}

// Reads one cell from `at`, which ends on the separator after it or at the end of the line.
std::string readCell(std::string_view line, std::size_t& at, ColumnSeparator separator) {
    // Skips blanks before a possible quote, but stops at one that is itself the separator: with
    // Tab, a tab here ends an empty cell.
    while (at < line.size() && isBlank(line[at]) && !divides(line[at], separator)) {
        ++at;
    }
    std::string cell;
    if (at < line.size() && line[at] == '"') {
        // Separators inside quotes are plain text, and a doubled quote stands for one: "a;""b"""
        // gives a;"b". A quote that is never closed runs to the end of the line.
        for (++at; at < line.size(); ++at) {
            if (line[at] == '"') {
                if (at + 1 < line.size() && line[at + 1] == '"') {
                    ++at;
                } else {
                    ++at;
                    break;
                }
            }
            cell.push_back(line[at]);
        }
    }
    // Without a further separator the search gives npos, which min turns into the line's end. Text
    // between a closing quote and the separator is kept as part of the cell.
    const std::size_t end = std::min(line.size(), line.find_first_of(dividers(separator), at));
    cell.append(line.substr(at, end - at));
    at = end;
    return std::string(trimmed(cell));
}

// The cells as the detection counts them: numbers, and other text that is not empty.
struct CellCount {
    int numbers = 0;
    int others = 0;
};

// Empty cells count on neither side, so a trailing separator or a gap does not spoil a clean row.
CellCount countCells(const std::vector<std::string>& cells, DecimalMark mark) {
    CellCount count;
    for (const std::string& cell : cells) {
        if (boxNumber(cell, mark)) {
            ++count.numbers;
        } else if (!cell.empty()) {
            ++count.others;
        }
    }
    return count;
}

// How well a dialect reads the lines: rows of two numbers or more and nothing else first,
// then numbers less other cells over all rows.
struct Fit {
    int cleanRows = 0;
    int balance = 0;

    // Pairs compare by cleanRows first and by balance only when those are equal.
    bool betterThan(const Fit& other) const {
        return std::pair(cleanRows, balance) > std::pair(other.cleanRows, other.balance);
    }
};

std::vector<std::string_view> firstLines(const std::vector<std::string_view>& lines) {
    return {lines.begin(),
            lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), PreviewRows))};
}

// For the line "1,5;2,5", Semicolon with Comma finds two numbers, a clean row with balance 2.
// Comma as separator gives the cells "1", "5;2" and "5": not clean, balance 1.
Fit fitOf(const std::vector<std::string_view>& lines, ColumnSeparator separator, DecimalMark mark) {
    Fit fit;
    for (const std::string_view line : lines) {
        const CellCount count = countCells(splitCells(line, separator), mark);
        fit.cleanRows += count.numbers >= 2 && count.others == 0 ? 1 : 0;
        fit.balance += count.numbers - count.others;
    }
    return fit;
}

bool allEmpty(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

// The first line with two numbers, and the first two of its columns that hold them.
void findFirstRow(const std::vector<std::string_view>& lines, TableDialect& dialect) {
    // When no line holds two numbers, linesToSkip and both columns keep the values they came with.
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::vector<std::string> cells = splitCells(lines[index], dialect.separator);
        std::vector<std::size_t> numbers;
        for (std::size_t column = 0; column < cells.size() && numbers.size() < 2; ++column) {
            if (boxNumber(cells[column], dialect.decimalMark)) {
                numbers.push_back(column);
            }
        }
        if (numbers.size() == 2) {
            // The index counts from 0, so it equals the number of lines before this row: data on
            // the third line gives 2.
            dialect.linesToSkip = index;
            dialect.xColumn = numbers[0];
            dialect.yColumn = numbers[1];
            return;
        }
    }
}

// The BeyondLimit text ends in a blank because rowsText puts the number of pairs after it.
std::string_view reasonText(LeftOutReason reason) {
    switch (reason) {
    case LeftOutReason::NotTwoNumbers:
        return "not two numbers";
    case LeftOutReason::NotANumber:
        return "not a number";
    case LeftOutReason::BeyondLimit:
        return "beyond the first ";
    }
    return {};
}

std::string counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// "rows 1, 57, 90: not two numbers", the first few rows of one reason.
std::string rowsText(const std::vector<std::size_t>& rows, LeftOutReason reason,
                     std::size_t maximum) {
    std::string text = rows.size() == 1 ? "row " : "rows ";
    for (std::size_t k = 0; k < std::min(rows.size(), RowsNamedPerReason); ++k) {
        text += (k == 0 ? "" : ", ") + std::to_string(rows[k]);
    }
    if (rows.size() > RowsNamedPerReason) {
        text += ", ...";
    }
    text += ": ";
    text += reasonText(reason);
    if (reason == LeftOutReason::BeyondLimit) {
        text += std::to_string(maximum) + " pairs";
    }
    return text;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const TableDialect& dialect) {
    // Indexed by the separator's value, so the names must stand in the enum's order; at() throws
    // for a value past the last name.
    constexpr std::array separators{"tab", "semicolon", "comma", "blanks"};
    return out << "{" << separators.at(static_cast<std::size_t>(dialect.separator)) << ", "
               << (dialect.decimalMark == DecimalMark::Point ? "point" : "comma") << ", skip "
               << dialect.linesToSkip << ", X " << dialect.xColumn << ", Y " << dialect.yColumn
               << "}";
}

std::ostream& operator<<(std::ostream& out, const LeftOutRow& row) {
    return out << "{line " << row.line << ": " << reasonText(row.reason) << "}";
}

std::ostream& operator<<(std::ostream& out, const NumberPair& pair) {
    return out << "(\"" << pair.x << "\", \"" << pair.y << "\")";
}

std::vector<std::string_view> tableLines(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    return splitLines(text);
}

// With Blanks, a run of blanks is one separator and a blank line has no cells. With the others
// each separator counts: "1;" gives "1" and an empty cell, and an empty line gives one empty cell.
std::vector<std::string> splitCells(std::string_view line, ColumnSeparator separator) {
    std::vector<std::string> cells;
    if (separator == ColumnSeparator::Blanks) {
        // A leading blank would otherwise produce an empty first cell and shift the columns of an
        // indented row.
        line = trimmed(line);
        if (line.empty()) {
            return cells;
        }
    }
    std::size_t at = 0;
    for (;;) {
        cells.push_back(readCell(line, at, separator));
        if (at >= line.size()) {
            return cells;
        }
        // readCell stopped on the separator; stepping over it is what moves the loop forward.
        ++at;
        if (separator == ColumnSeparator::Blanks) {
            while (at < line.size() && isBlank(line[at])) {
                ++at;
            }
        }
    }
}

// The whole cell must be a number, unlike in EntryNumber, which reads a leading one: "5 kg" and
// "2E" are refused here. With Comma, "1,5" becomes "1.5", while "1.234" is refused because its
// point is not the decimal mark.
std::optional<std::string> boxNumber(std::string_view cell, DecimalMark mark) {
    const char decimal = mark == DecimalMark::Point ? '.' : ',';
    std::string text(cell);
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t digits = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        ++digits;
    }
    if (at < text.size() && text[at] == decimal) {
        // Writing a point for either mark keeps commas out of the result, where boxTextOf needs
        // the comma to part X from Y.
        text[at++] = '.';
        for (; at < text.size() && isDigit(text[at]); ++at) {
            ++digits;
        }
    }
    // Digits on both sides of the mark count together, so ".5" and "5." pass but a lone sign or
    // mark does not.
    if (digits == 0) {
        return std::nullopt;
    }
    if (at < text.size() && std::string_view("EeDd").find(text[at]) != std::string_view::npos) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        const std::size_t exponentStart = at;
        for (; at < text.size() && isDigit(text[at]); ++at) {
        }
        if (at == exponentStart) {
            return std::nullopt;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return text;
}

TableDialect detectDialect(const std::vector<std::string_view>& lines) {
    const std::vector<std::string_view> sample = firstLines(lines);
    TableDialect best;
    // Lower than any real fit, so the first try is taken even when there are no lines, which
    // leaves Tab and Point.
    Fit bestFit{-1, std::numeric_limits<int>::min()};
    for (const ColumnSeparator separator : {ColumnSeparator::Tab, ColumnSeparator::Semicolon,
                                            ColumnSeparator::Comma, ColumnSeparator::Blanks}) {
        for (const DecimalMark mark : {DecimalMark::Point, DecimalMark::Comma}) {
            const Fit fit = fitOf(sample, separator, mark);
            // Ties keep the earlier try, so the order of both loops is a ranking: "1;2" reads
            // equally well with either mark and gets Point.
            if (fit.betterThan(bestFit)) {
                bestFit = fit;
                best.separator = separator;
                best.decimalMark = mark;
            }
        }
    }
    // Must follow the loops, since it splits and reads the lines with the separator and mark
    // chosen there.
    findFirstRow(sample, best);
    return best;
}

std::vector<std::string> columnNames(const std::vector<std::string_view>& lines,
                                     const TableDialect& dialect) {
    const std::vector<std::string_view> sample = firstLines(lines);
    // At least two names come back, even for an empty text, so that X and Y each have one.
    std::size_t columns = 2;
    for (const std::string_view line : sample) {
        columns = std::max(columns, splitCells(line, dialect.separator).size());
    }
    std::vector<std::string> header;
    for (std::size_t k = 0; k < std::min(dialect.linesToSkip, sample.size()); ++k) {
        std::vector<std::string> cells = splitCells(sample[k], dialect.separator);
        const auto filled = [](const std::vector<std::string>& row) {
            return std::count_if(row.begin(), row.end(),
                                 [](const std::string& c) { return !c.empty(); });
        };
        // The fullest skipped line becomes the header, the earliest on a tie, so a title in a
        // single cell gives way to the column headings below it.
        if (filled(cells) > filled(header)) {
            header = std::move(cells);
        }
    }
    std::vector<std::string> names;
    for (std::size_t column = 0; column < columns; ++column) {
        names.push_back(column < header.size() && !header[column].empty()
                            ? header[column]
                            : "Column " + std::to_string(column + 1));
    }
    return names;
}

// Each line from linesToSkip on becomes a pair or a leftOut entry, except lines whose cells are
// all empty, which are passed over without a report.
TableImport importTable(const std::vector<std::string_view>& lines, const TableDialect& dialect,
                        std::size_t maximum) {
    TableImport imported;
    for (std::size_t index = dialect.linesToSkip; index < lines.size(); ++index) {
        const std::vector<std::string> cells = splitCells(lines[index], dialect.separator);
        if (allEmpty(cells)) {
            continue;
        }
        // Counted from 1 over the whole text, skipped and empty lines included, so it matches the
        // line's place in the source.
        const std::size_t line = index + 1;
        const auto cellAt = [&](std::size_t column) {
            // A row too short for the column reads as an empty cell there. The view points into
            // `cells` and holds for this pass only.
            return column < cells.size() ? std::string_view(cells[column]) : std::string_view();
        };
        const std::string_view xCell = cellAt(dialect.xColumn);
        const std::string_view yCell = cellAt(dialect.yColumn);
        if (xCell.empty() || yCell.empty()) {
            imported.leftOut.push_back({line, LeftOutReason::NotTwoNumbers});
            continue;
        }
        std::optional<std::string> x = boxNumber(xCell, dialect.decimalMark);
        std::optional<std::string> y = boxNumber(yCell, dialect.decimalMark);
        if (!x || !y) {
            imported.leftOut.push_back({line, LeftOutReason::NotANumber});
        } else if (imported.pairs.size() == maximum) {
            // Reached only by a further valid pair: with a maximum of 2, two good rows leave the
            // flag unset and a third sets it. The loop goes on, so that later rows are still
            // reported, unreadable ones under their own reason.
            imported.limitReached = true;
            imported.leftOut.push_back({line, LeftOutReason::BeyondLimit});
        } else {
            // The pair keeps the digits as written, not a double, so nothing is rounded here.
            imported.pairs.push_back({std::move(*x), std::move(*y)});
        }
    }
    return imported;
}

std::string boxTextOf(const TableImport& imported) {
    std::string text;
    for (const NumberPair& pair : imported.pairs) {
        text.append(pair.x).append(",").append(pair.y).append("\r\n");
    }
    return text;
}

// Two pairs and a bad third line give "2 pairs will be read; 1 row is left out (row 3: not a
// number)". The maximum should be the one given to importTable, as the text quotes it.
std::string importSummary(const TableImport& imported, std::size_t maximum) {
    std::string text = counted(imported.pairs.size(), "pair will", "pairs will") + " be read; ";
    if (imported.leftOut.empty()) {
        return text + "no row is left out";
    }
    text += counted(imported.leftOut.size(), "row is", "rows are") + " left out (";
    // Keeps the reasons in the order they first occur; the map alone would sort them by enum
    // value.
    std::vector<LeftOutReason> order;
    std::map<LeftOutReason, std::vector<std::size_t>> rows;
    for (const LeftOutRow& row : imported.leftOut) {
        if (!rows.contains(row.reason)) {
            order.push_back(row.reason);
        }
        rows[row.reason].push_back(row.line);
    }
    for (std::size_t k = 0; k < order.size(); ++k) {
        text += (k == 0 ? "" : "; ") + rowsText(rows[order[k]], order[k], maximum);
    }
    return text + ")";
}

} // namespace quantera
