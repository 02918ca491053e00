/*
 * Pins the table of list jobs that one window serves in two modes: its titles, captions, help
 * texts and print question. The tests look a job up by its mode and compare the wording exactly,
 * then check that the lookup and the table agree. The window's own tests take the expected help
 * from this table, so the wording of the help is held here.
 */
#include "random/list_jobs.hpp"

#include <gtest/gtest.h>

namespace quantera::random {
namespace {

TEST(ListJobs, BinomialModeRelabelsTheWindow) {
    const ListJob& job = listJobFor(ModeRequest::Binomial);
    EXPECT_EQ(job.windowTitle, "Binomial Expansion");
    EXPECT_EQ(job.selectCaption, "Binomial Expression: (A + B)^N");
    // Without value options the window shows the select caption as a label of its own instead of
    // the two radio buttons.
    EXPECT_FALSE(job.showsValueOptions);
    EXPECT_EQ(job.upperLabel, "Value of A");
    EXPECT_EQ(job.lowerLabel, "Value of B");
    EXPECT_EQ(job.quantityLabel, "The exponent, N");
    EXPECT_EQ(job.help.menuCaption, "&Options");
    EXPECT_EQ(job.help.title, "Displaying Terms");
    EXPECT_EQ(job.help.text,
              "The Binomial Expression is assumed to be of the form  (A+B)^N "
              "or (A+B) to the Nth power. N must be a positive integer. "
              "Enter the values of A, B and N; then select OK. Two columns "
              "of data will appear in the output box; the term number and the term's value. "
              "You may print the numbers displayed in the output "
              "box by selecting FILE and then selecting PRINT.");
}

TEST(ListJobs, RandomModeKeepsTheRandomDesign) {
    const ListJob& job = listJobFor(ModeRequest::Random);
    EXPECT_EQ(job.windowTitle, "Random Numbers");
    EXPECT_EQ(job.selectCaption, "Select:");
    EXPECT_TRUE(job.showsValueOptions);
    EXPECT_EQ(job.upperLabel, "Upper Bound");
    EXPECT_EQ(job.lowerLabel, "Lower Bound");
    EXPECT_EQ(job.quantityLabel, "Quantity of Numbers to be generated");
    EXPECT_EQ(job.help.menuCaption, "&Options");
    // The long help text has a test of its own below.
    EXPECT_EQ(job.help.title, "Creating Random Numbers");
}

// The comparison is exact, down to the carriage return and line feed pairs that put a blank line
// between the numbered steps.
TEST(ListJobs, RandomHelpText) {
    EXPECT_EQ(listJobFor(ModeRequest::Random).help.text,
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
    // A job without a print question is printed without asking, whatever its quantity; the window
    // test for binomial printing shows the effect.
    EXPECT_NE(listJobFor(ModeRequest::Random).printQuestion, nullptr);
    EXPECT_EQ(listJobFor(ModeRequest::Binomial).printQuestion, nullptr);
}

TEST(ListJobs, EachModeHasItsRow) {
    for (const ListJob& job : listJobs()) {
        // Addresses are compared, not contents: the lookup must return the table's own row and not
        // a copy. Two rows with the same mode would fail as well, since the lookup can return only
        // one of them.
        EXPECT_EQ(&listJobFor(job.mode), &job);
    }
    EXPECT_EQ(listJobs().size(), 2U);
}

} // namespace
} // namespace quantera::random
