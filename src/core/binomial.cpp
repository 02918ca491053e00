/*
 * Calculates the terms of a binomial expansion and lays them out as a text list.
 * binomialExpansionText runs binomialTerms, passes a refusal on unchanged, and otherwise hands the
 * terms to binomialListText. Overflow travels upwards as an empty optional from inRange through
 * runningProduct, middleTerm and term, until binomialTerms turns it into a refusal.
 */
#include "core/binomial.hpp"

#include "core/numbers.hpp"

#include <cmath>
#include <optional>

namespace quantera {

namespace {

constexpr std::string_view Heading = "TERM   VALUE\r\n=====  ======\r\n\r\n";
// Must be at least as long as the text of the largest term number, because termLine subtracts that
// length from it in unsigned arithmetic.
constexpr std::size_t TermNumberWidth = 9;

Refusal notPositiveInteger() {
    return {"N must be a positive integer", "Sorry", MessageIcon::None};
}

Refusal tooLarge() {
    return {std::string("You must reduce the value of N to avoid generating ") +
                "numbers that are too large for this computer.",
            "Sorry", MessageIcon::Exclamation};
}

// Every power, product, quotient and term passes through here; an empty result means the
// double range was left.
std::optional<double> inRange(double value) {
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

// first x (first + 1) x ... over count factors, starting from 1.
std::optional<double> runningProduct(double first, double count) {
    double product = 1;
    for (double i = 0; i < count; ++i) {
        if (!inRange(product *= first + i)) {
            return std::nullopt;
        }
    }
    return product;
}

// For 1 < K < N + 1: P = M x ... x N, F = (K - 1)!, then P / F x A^(N - K + 1) x B^(K - 1)
// from left to right.
std::optional<double> middleTerm(double a, double b, double n, double k) {
    // For N = 5 and K = 3, P = 4 x 5 = 20 and F = 1 x 2 = 2, so the coefficient is 10. At K = N, P
    // is 2 x ... x N = N!, which leaves the double range from N = 171 on, so such an N is refused
    // whatever A and B are.
    const auto p = runningProduct(n - k + 2, k - 1);
    const auto f = runningProduct(1, k - 1);
    const auto powerOfA = inRange(std::pow(a, n - k + 1));
    const auto powerOfB = inRange(std::pow(b, k - 1));
    // The powers are checked before they are multiplied: zero times infinity is NaN, which
    // std::isinf would let through.
    if (!p || !f || !powerOfA || !powerOfB) {
        return std::nullopt;
    }
    const auto quotient = inRange(*p / *f);
    const auto timesA = quotient ? inRange(*quotient * *powerOfA) : std::nullopt;
    return timesA ? inRange(*timesA * *powerOfB) : std::nullopt;
}

// The two end terms have coefficient 1 and skip the products; for N = 1 they are the whole
// expansion. Comparing doubles with == is exact here because K and N are whole numbers.
std::optional<double> term(double a, double b, double n, double k) {
    if (k == 1) {
        return inRange(std::pow(a, n));
    }
    if (k == n + 1) {
        return inRange(std::pow(b, n));
    }
    return middleTerm(a, b, n, k);
}

std::string termLine(double k, double term) {
    std::string line = PlainNumberText(k);
    line.append(TermNumberWidth - line.size(), ' ');
    return line + PlainNumberText(term) + "\r\n";
}

} // namespace

Outcome<std::vector<double>> binomialTerms(double a, double b, double n) {
    // The first test turns away zero and negative values, the second fractions such as 2.5.
    if (n < 1 || n != std::floor(n)) {
        return notPositiveInteger();
    }
    std::vector<double> terms;
    for (double k = 1; k <= n + 1; ++k) {
        const auto value = term(a, b, n, k);
        if (!value) {
            // One term out of range discards those already collected, so a caller gets the full
            // list or none.
            return tooLarge();
        }
        terms.push_back(*value);
    }
    return terms;
}

std::string binomialListText(const std::vector<double>& terms) {
    std::string list(Heading);
    double k = 1;
    for (const double term : terms) {
        list += termLine(k++, term);
    }
    return list;
}

Outcome<std::string> binomialExpansionText(double a, double b, double n) {
    auto terms = binomialTerms(a, b, n);
    if (const auto* refusal = std::get_if<Refusal>(&terms)) {
        return *refusal;
    }
    return binomialListText(std::get<std::vector<double>>(terms));
}

} // namespace quantera
