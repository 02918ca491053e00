/*
 * Describes each job of the list window as a constant row of texts, flags and function pointers,
 * so the window can serve either without code of its own for one of them. The small functions at
 * the top fit the calculations to the signatures the rows need. The window gets its row from
 * listJobFor, then calls check, list and printQuestion through it, skipping a check or
 * printQuestion that is null.
 */
#include "random/list_jobs.hpp"

#include "core/binomial.hpp"
#include "random/sheet_estimate.hpp"

#include <array>

namespace quantera::random {

namespace {

// Looks at the quantity alone; the bounds are left to randomListText.
std::optional<Refusal> checkQuantity(const ListBoxes& boxes) {
    return quantityRefusal(boxes.quantity);
}

Outcome<std::string> randomList(const ListBoxes& boxes, const UniformSource& draw) {
    return randomListText(boxes, draw);
}

// The boxes hold A, B and N in that order. The source goes unused and must stay so: for a job that
// draws no random numbers the window passes a default-constructed one.
Outcome<std::string> binomialList(const ListBoxes& boxes, const UniformSource&) {
    return binomialExpansionText(boxes.upper, boxes.lower, boxes.quantity);
}

constexpr ListJob RandomJob{
    .mode = ModeRequest::Random,
    .windowTitle = "Random Numbers",
    .selectCaption = "Select:",
    .showsValueOptions = true,
    .upperLabel = "Upper Bound",
    .lowerLabel = "Lower Bound",
    .quantityLabel = "Quantity of Numbers to be generated",
    .help = {"&Options", "Creating Random Numbers",
             "1. Select either the ouput option INTEGER VALUES or the option INCLUDE DECIMAL "
             "FRACTIONS. "
             "For example 37 is an integer, 37.5432101 includes the "
             "decimal fraction.\r\n\r\n"
             "2. Enter the UPPER and LOWER BOUNDS for the numbers to be "
             "generated. For example, to generate numbers between zero "
             "and 200, enter 200 for the upper bound and 0 for the lower bound.\r\n\r\n"
             "3. Select the total QUANTITY OF NUMBERS TO BE GENERATED.\r\n\r\n"
             "4. Select OK.\r\n\r\n"
             "You may print the list of generated numbers displayed in the output "
             "box by selecting FILE and then selecting PRINT."},
    .drawsRandomNumbers = true,
    .check = &checkQuantity,
    .list = &randomList,
    .printQuestion = &sheetQuestionText,
};

// With no check, a refusal can come only from list, as the other alternative of its Outcome. With
// no printQuestion, printing starts at once.
constexpr ListJob BinomialJob{
    .mode = ModeRequest::Binomial,
    .windowTitle = "Binomial Expansion",
    .selectCaption = "Binomial Expression: (A + B)^N",
    .showsValueOptions = false,
    .upperLabel = "Value of A",
    .lowerLabel = "Value of B",
    .quantityLabel = "The exponent, N",
    .help = {"&Options", "Displaying Terms",
             "The Binomial Expression is assumed to be of the form  (A+B)^N "
             "or (A+B) to the Nth power. N must be a positive integer. "
             "Enter the values of A, B and N; then select OK. Two columns "
             "of data will appear in the output box; the term number and the term's value. "
             "You may print the numbers displayed in the output "
             "box by selecting FILE and then selecting PRINT."},
    .drawsRandomNumbers = false,
    .check = nullptr,
    .list = &binomialList,
    .printQuestion = nullptr,
};

// listJobFor picks rows by position, so Random has to stay first and Binomial second.
constexpr std::array Jobs{RandomJob, BinomialJob};

} // namespace

// The span points into a constant with static storage, so it stays valid for the whole run.
std::span<const ListJob> listJobs() {
    return Jobs;
}

// Every mode other than Binomial gets the random-number row, so the reference returned is valid
// for any mode.
const ListJob& listJobFor(ModeRequest mode) {
    return mode == ModeRequest::Binomial ? Jobs[1] : Jobs[0];
}

} // namespace quantera::random
