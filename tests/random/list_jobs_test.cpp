#include "random/list_jobs.hpp"

#include <gtest/gtest.h>

namespace quantera {
namespace {

TEST(ListJobs, BinomialModeRelabelsTheWindow) {
    const ListJob& job = ListJobFor("BINOMIAL");
    EXPECT_EQ(job.windowTitle, "Binomial Expansion");
    EXPECT_EQ(job.selectCaption, "Binomial Expression: (A + B)^N");
    EXPECT_FALSE(job.showsValueOptions);
    EXPECT_EQ(job.upperLabel, "Value of A");
    EXPECT_EQ(job.lowerLabel, "Value of B");
    EXPECT_EQ(job.quantityLabel, "The exponent, N");
    EXPECT_EQ(job.helpTitle, "Displaying Terms");
    EXPECT_EQ(job.helpText,
              "The Binomial Expression is assumed to be of the form  (A+B)^N "
              "or (A+B) to the Nth power. N must be a positive integer. "
              "Enter the values of A, B and N; then select OK. Two columns "
              "of data will appear in the output box; the term number and the term's value. "
              "You may print the numbers displayed in the output "
              "box by selecting FILE and then selecting PRINT.");
}

TEST(ListJobs, EveryOtherModeKeepsTheRandomDesign) {
    for (const char* mode : {"RANDOM", "", "binomial"}) {
        const ListJob& job = ListJobFor(mode);
        EXPECT_EQ(job.windowTitle, "Random Numbers") << mode;
        EXPECT_EQ(job.selectCaption, "Select:") << mode;
        EXPECT_TRUE(job.showsValueOptions) << mode;
        EXPECT_EQ(job.upperLabel, "Upper Bound") << mode;
        EXPECT_EQ(job.lowerLabel, "Lower Bound") << mode;
        EXPECT_EQ(job.quantityLabel, "Quantity of Numbers to be generated") << mode;
        EXPECT_EQ(job.helpTitle, "Creating Random Numbers") << mode;
    }
}

TEST(ListJobs, RandomHelpText) {
    EXPECT_EQ(ListJobFor("RANDOM").helpText,
              "1. Select either the ouput option INTEGER VALUES or the option INCLUDE DECIMAL "
              "FRACTIONS. For example 37 is an integer, 37.5432101 includes the decimal "
              "fraction.\r\n\r\n"
              "2. Enter the UPPER and LOWER BOUNDS for the numbers to be generated. For example, "
              "to generate numbers between zero and 200, enter 200 for the upper bound and 0 for "
              "the lower bound.\r\n\r\n"
              "3. Select the total QUANTITY OF NUMBERS TO BE GENERATED.\r\n\r\n"
              "4. Select OK.\r\n\r\n"
              "You may print the list of generated numbers displayed in the output box by "
              "selecting FILE and then selecting PRINT.");
}

TEST(ListJobs, OnlyTheRandomModeEstimatesSheets) {
    EXPECT_TRUE(AsksSheetEstimate("RANDOM"));
    EXPECT_FALSE(AsksSheetEstimate("BINOMIAL"));
    EXPECT_FALSE(AsksSheetEstimate(""));
}

} // namespace
} // namespace quantera
