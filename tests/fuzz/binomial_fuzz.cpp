// The binomial expansion on any A, B and N: a refusal for N that is not a positive whole
// number, otherwise the heading and N + 1 lines of term number and value with no "nan" or
// "inf", or the refusal for values beyond the double range; for A, B >= 0 the terms add up to
// (A + B)^N.

#include "core/binomial.hpp"
#include "core/numbers.hpp"
#include "fuzz_checks.hpp"
#include "fuzz_input.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace quantera;
using quantera::fuzz::require;

// One selector in four draws any finite number, so zero, negative and fractional N reach the
// refusal. The others give whole N that are accepted as such: 1 to 8, or 1 to 200 (16 bits holding
// 399 give 1 + 199 = 200).
double exponent(quantera::fuzz::FuzzInput& input) {
    switch (input.byte() % 4) {
    case 0:
        return input.number();
    case 1:
        return 1 + input.byte() % 8;
    default:
        return 1 + input.bits<std::uint16_t>() % 200;
    }
}

void checkListText(const std::string& list, double n) {
    constexpr std::string_view Heading = "TERM   VALUE\r\n=====  ======\r\n\r\n";
    require(list.starts_with(Heading), "the list starts with its heading", list.substr(0, 40));
    std::string_view rest = std::string_view(list).substr(Heading.size());
    // k is the term number expected on the next line, so after the loop it is one more than the
    // count of lines read.
    double k = 1;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        require(end != std::string_view::npos, "every line ends with CR LF", rest);
        const std::string_view line = rest.substr(0, end);
        quantera::fuzz::requireNoNanOrInf(line, "term line");
        // The pad length is an unsigned difference, so the text of k must not exceed nine
        // characters. A line shorter than nine fails the comparison.
        require(line.substr(0, 9) ==
                    PlainNumberText(k) + std::string(9 - PlainNumberText(k).size(), ' '),
                "the term number fills nine characters", line);
        require(line.size() > 9 && (line[9] == ' ' || line[9] == '-'),
                "the value begins with its sign position in the tenth character", line);
        rest.remove_prefix(end + 2);
        ++k;
    }
    require(k - 1 == n + 1, "N + 1 terms", "N ", n, " lines ", k - 1);
}

void checkSum(const std::vector<double>& terms, double a, double b, double n) {
    // With a negative A or B the terms can cancel, and the rounding left in the sum may then be
    // large beside a small power.
    if (a < 0 || b < 0) {
        return;
    }
    const double whole = std::pow(a + b, n);
    // Finite terms may still add up to infinity, and near the bottom of the range terms lose
    // digits as subnormals. A = B = 0 also ends here, with a power of 0.
    if (!std::isfinite(whole) || whole < 1e-200) {
        return;
    }
    double sum = 0;
    for (const double term : terms) {
        sum += term;
    }
    // The allowance is relative and grows with the number of terms: for N = 200 it is 201e-12 of
    // the power.
    require(std::fabs(sum - whole) <= 1e-12 * (n + 1) * whole, "the terms add up to (A + B)^N",
            "A ", a, " B ", b, " N ", n, " sum ", sum, " power ", whole);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    const double a = input.number();
    const double b = input.number();
    const double n = exponent(input);
    const auto terms = binomialTerms(a, b, n);
    const auto text = binomialExpansionText(a, b, n);
    if (const auto* refusal = std::get_if<Refusal>(&terms)) {
        require(std::holds_alternative<Refusal>(text) && std::get<Refusal>(text) == *refusal,
                "the list is refused as its terms are", *refusal);
        // The first test catches zero and negatives, the second fractions such as 2.5, whose floor
        // is 2.
        const bool notWhole = n < 1 || n != std::floor(n);
        // Comparing the two truths checks both directions: a whole N may be refused only with
        // another text.
        require((refusal->text == "N must be a positive integer") == notWhole,
                "N is refused exactly when it is not a positive whole number", "N ", n);
        return 0;
    }
    const auto& values = std::get<std::vector<double>>(terms);
    for (const double value : values) {
        require(std::isfinite(value), "every term is within the double range", "A ", a, " B ", b,
                " N ", n, " term ", value);
    }
    checkListText(std::get<std::string>(text), n);
    checkSum(values, a, b, n);
    return 0;
}
