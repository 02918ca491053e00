/*
 * Words the paper warning for a long list, or returns nothing up to the threshold.
 */
#include "random/sheet_estimate.hpp"

#include "core/numbers.hpp"

#include <cmath>

namespace quantera::random {

std::optional<std::string> sheetQuestionText(double quantity) {
    if (quantity <= SheetEstimateThreshold) {
        return std::nullopt;
    }
    // Whole sheets only: 200 / 60 is 3.33, shown as 3.
    return "This print job will use over " + PlainNumberText(std::floor(quantity / LinesPerSheet)) +
           " sheets." + "\r\n\r\n" + "OK to proceed?";
}

} // namespace quantera::random
