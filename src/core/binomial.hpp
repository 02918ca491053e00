#pragma once
// The N + 1 terms of (A + B)^N, listed as a two-column text (term number, term value) for the
// numeric list window. Every power, running product and term is checked against the double
// range as soon as it is formed, so an overflow refuses the whole list.
//
// The advanced-algebra window asks for the expansion and the random group's numeric list
// window lists it; neither group includes the other, so the calculation sits below both.

#include "core/refusal.hpp"

#include <string>
#include <vector>

namespace quantera {

// Term K (K = 1 to N + 1) is C(N, K - 1) x A^(N - K + 1) x B^(K - 1).
Outcome<std::vector<double>> binomialTerms(double a, double b, double n);

// The heading and one line per term: the term number fills 9 characters, the value follows.
std::string binomialListText(const std::vector<double>& terms);

Outcome<std::string> binomialExpansionText(double a, double b, double n);

} // namespace quantera
