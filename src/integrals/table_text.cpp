/*
 * Builds the text of a value table piece by piece. tableHeader gives the start of the string, and
 * appendTableRow then adds one line per call to it.
 */
#include "integrals/table_text.hpp"

#include "core/numbers.hpp"
#include "integrals/checked_real.hpp"

#include <cstddef>

namespace quantera::integrals {
namespace {

constexpr std::string_view LineBreak = "\r\n";
constexpr std::size_t Indent = 10;
constexpr std::size_t ColumnWidth = 20;

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

// The blanks that fill a column after its text; a text wider than the column leaves none.
std::string columnFill(const std::string& text) {
    // Sizes are unsigned, so without this check a text of 21 characters would ask for a huge
    // number of blanks; one of exactly 20 gets none.
    if (text.size() > ColumnWidth) {
        fail();
    }
    return blanks(ColumnWidth - text.size());
}

} // namespace

std::string tableHeader() {
    std::string header;
    header += LineBreak;
    header += LineBreak;
    // 8 + 11 + 9 puts Function at offset 28, and 28 + 8 + 12 puts the last heading at 48, each two
    // before its column.
    header += blanks(8) + "Independent" + blanks(9) + "Function" + blanks(12) + "Value of Definite";
    header += LineBreak;
    header += blanks(10) + "Variable" + blanks(10) + "Value,F(X)" + blanks(10) + "Integral,F'(X)";
    header += LineBreak;
    header += LineBreak;
    return header;
}

void appendTableRow(std::string& table, double x, double function, double integral) {
    const std::string xText = PatternText(x, patterns::TableColumn);
    const std::string functionText = PatternText(function, patterns::TableColumn);
    const std::string integralText = PatternText(integral, patterns::TableColumn);
    // Both fills are worked out before table is touched, so a row that fails here leaves no part
    // of itself behind.
    const std::string xFill = columnFill(xText);
    const std::string functionFill = columnFill(functionText);
    table += blanks(Indent);
    table += xText;
    table += xFill;
    table += functionText;
    table += functionFill;
    table += integralText;
    table += LineBreak;
}

} // namespace quantera::integrals
