/*
 * Checks the threshold and the wording of the question put before a long print job: each case
 * passes a quantity to sheetQuestionText and compares the whole optional, so the text and its
 * absence are both tested.
 */
#include "named_rows.hpp"
#include "random/sheet_estimate.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace quantera::random {
namespace {

struct EstimateCase {
    const char* name;
    double quantity;
    // Empty where no question is due, as for 0 and 180.
    std::optional<std::string> question;
};

std::ostream& operator<<(std::ostream& out, const EstimateCase& c) {
    return out << c.name;
}

std::string question(const char* sheets) {
    return std::string("This print job will use over  ") + sheets +
           " sheets.\r\n\r\nOK to proceed?";
}

class SheetEstimateTest : public testing::TestWithParam<EstimateCase> {};

TEST_P(SheetEstimateTest, AsksOnlyAboveOneHundredEighty) {
    EXPECT_EQ(sheetQuestionText(GetParam().quantity), GetParam().question);
}

// The expected counts equal the quantity over 60, cut to a whole number: 181 / 60 = 3.02 gives 3
// and 500 / 60 = 8.33 gives 8.
INSTANTIATE_TEST_SUITE_P(Thresholds, SheetEstimateTest,
                         testing::Values(EstimateCase{"EmptyBox", 0, std::nullopt},
                                         EstimateCase{"Exactly180", 180, std::nullopt},
                                         EstimateCase{"Just181", 181, question("3")},
                                         EstimateCase{"FiveHundred", 500, question("8")},
                                         EstimateCase{"TwoThousand", 2000, question("33")},
                                         EstimateCase{"AboveTheListLimit", 6000, question("100")}),
                         NameOf);

TEST(SheetEstimate, QuestionTitle) {
    EXPECT_EQ(SheetQuestionTitle, "Save a tree?");
}

} // namespace
} // namespace quantera::random
