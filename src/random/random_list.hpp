#pragma once
// Lists of pseudo-random numbers between two bounds, one number per line. The uniform source
// is a parameter so that the window can seed a fresh generator at every press and tests can
// script the drawn fractions.

#include "core/refusal.hpp"
#include "core/uniform_source.hpp"

#include <optional>
#include <string>

namespace quantera::random {

enum class RandomValueKind { Integer, Decimal };

struct RandomListRequest {
    double upper = 0;
    double lower = 0;
    double quantity = 0;
    RandomValueKind kind = RandomValueKind::Integer;
};

inline constexpr double RandomListLimit = 2000;

// The refusal for a quantity above the limit; nothing for any other quantity.
std::optional<Refusal> quantityRefusal(double quantity);

// X cut to seven decimals towards minus infinity.
double cutToSevenDecimals(double x);

// One listed value for the drawn fraction r, already cut to seven decimals.
double randomValue(const RandomListRequest& request, double r);

// The whole list text, each line PlainNumberText of a value and CRLF; a refusal above the limit.
Outcome<std::string> randomListText(const RandomListRequest& request, const UniformSource& draw);

} // namespace quantera::random
