#include "core/binomial.hpp"

#include "core/numbers.hpp"

#include <cmath>
#include <optional>

namespace quantera {

namespace {

constexpr std::string_view Heading = "TERM   VALUE\r\n=====  ======\r\n\r\n";
constexpr std::size_t TermNumberWidth = 9;

Refusal NotPositiveInteger() {
    return {"N must be a positive integer", "Sorry", MessageIcon::None};
}

Refusal TooLarge() {
    return {std::string("You must reduce the value of N to avoid generating ") +
                "numbers that are too large for this computer.",
            "Sorry", MessageIcon::Exclamation};
}

// Every power, product, quotient and term passes through here; an empty result means the
// double range was left.
std::optional<double> InRange(double value) {
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

// first x (first + 1) x ... over count factors, starting from 1.
std::optional<double> RunningProduct(double first, double count) {
    double product = 1;
    for (double i = 0; i < count; ++i) {
        if (!InRange(product *= first + i)) {
            return std::nullopt;
        }
    }
    return product;
}

// For 1 < K < N + 1: P = M x ... x N, F = (K - 1)!, then P / F x A^(N - K + 1) x B^(K - 1)
// from left to right.
std::optional<double> MiddleTerm(double a, double b, double n, double k) {
    const auto p = RunningProduct(n - k + 2, k - 1);
    const auto f = RunningProduct(1, k - 1);
    const auto powerOfA = InRange(std::pow(a, n - k + 1));
    const auto powerOfB = InRange(std::pow(b, k - 1));
    if (!p || !f || !powerOfA || !powerOfB) {
        return std::nullopt;
    }
    const auto quotient = InRange(*p / *f);
    const auto timesA = quotient ? InRange(*quotient * *powerOfA) : std::nullopt;
    return timesA ? InRange(*timesA * *powerOfB) : std::nullopt;
}

std::optional<double> Term(double a, double b, double n, double k) {
    if (k == 1) {
        return InRange(std::pow(a, n));
    }
    if (k == n + 1) {
        return InRange(std::pow(b, n));
    }
    return MiddleTerm(a, b, n, k);
}

std::string TermLine(double k, double term) {
    std::string line = PlainNumberText(k);
    line.append(TermNumberWidth - line.size(), ' ');
    return line + PlainNumberText(term) + "\r\n";
}

} // namespace

Outcome<std::vector<double>> BinomialTerms(double a, double b, double n) {
    if (n < 1 || n != std::floor(n)) {
        return NotPositiveInteger();
    }
    std::vector<double> terms;
    for (double k = 1; k <= n + 1; ++k) {
        const auto term = Term(a, b, n, k);
        if (!term) {
            return TooLarge();
        }
        terms.push_back(*term);
    }
    return terms;
}

std::string BinomialListText(const std::vector<double>& terms) {
    std::string list(Heading);
    double k = 1;
    for (const double term : terms) {
        list += TermLine(k++, term);
    }
    return list;
}

Outcome<std::string> BinomialExpansionText(double a, double b, double n) {
    auto terms = BinomialTerms(a, b, n);
    if (const auto* refusal = std::get_if<Refusal>(&terms)) {
        return *refusal;
    }
    return BinomialListText(std::get<std::vector<double>>(terms));
}

} // namespace quantera
