#include "integrals/table_text.hpp"

#include "core/numbers.hpp"
#include "integrals/checked_real.hpp"

#include <cstddef>

namespace quantera::integrals {
namespace {

constexpr std::string_view LineBreak = "\r\n";
constexpr std::size_t Indent = 10;
constexpr std::size_t ColumnWidth = 20;

std::string Blanks(std::size_t count) {
    return std::string(count, ' ');
}

// The blanks that fill a column after its text; a text wider than the column leaves none.
std::string ColumnFill(const std::string& text) {
    if (text.size() > ColumnWidth) {
        Fail();
    }
    return Blanks(ColumnWidth - text.size());
}

} // namespace

std::string TableHeader() {
    std::string header;
    header += LineBreak;
    header += LineBreak;
    header += Blanks(8) + "Independent" + Blanks(9) + "Function" + Blanks(12) + "Value of Definite";
    header += LineBreak;
    header += Blanks(10) + "Variable" + Blanks(10) + "Value,F(X)" + Blanks(10) + "Integral,F'(X)";
    header += LineBreak;
    header += LineBreak;
    return header;
}

void AppendTableRow(std::string& table, double x, double function, double integral) {
    const std::string xText = PatternText(x, patterns::TableColumn);
    const std::string functionText = PatternText(function, patterns::TableColumn);
    const std::string integralText = PatternText(integral, patterns::TableColumn);
    const std::string xFill = ColumnFill(xText);
    const std::string functionFill = ColumnFill(functionText);
    table += Blanks(Indent);
    table += xText;
    table += xFill;
    table += functionText;
    table += functionFill;
    table += integralText;
    table += LineBreak;
}

} // namespace quantera::integrals
