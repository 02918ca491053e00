#pragma once
// The text of the value table that "&Tabular Display" shows: a header and one line per row,
// the F(X) column 30 and the integral column 50 characters into the line.

#include <string>

namespace quantera::integrals {

std::string tableHeader();

// Appends one row; fails (ArithmeticFailure) when the X or F(X) text is wider than its column.
void appendTableRow(std::string& table, double x, double function, double integral);

} // namespace quantera::integrals
