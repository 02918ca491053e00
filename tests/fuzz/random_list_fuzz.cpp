// The random list with a scripted source: the limit refused above 2000, one line per I <= Q,
// no "nan" or "inf", at most seven decimals, and every value within its bounds: a whole number
// from L to U for whole bounds, and for decimals a value from L (cut to seven decimals) up to,
// but not including, U. Whatever the size of the bounds, every line is a number, and it lies
// where its drawn fraction R puts it: near L + R x (U - L) (U + 1 - L for whole values),
// worked out here in halves so that no span leaves the double range.

#include "core/numbers.hpp"
#include "fuzz_checks.hpp"
#include "fuzz_input.hpp"
#include "random/random_list.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace quantera;
using namespace quantera::random;
using quantera::fuzz::require;

// Fractions in [0, 1), often the edges: 0 and the largest double below 1.
double fraction(quantera::fuzz::FuzzInput& input) {
    switch (input.byte() % 4) {
    case 0:
        return 0;
    case 1:
        return std::nextafter(1.0, 0.0);
    default:
        return static_cast<double>(input.bits<std::uint64_t>() >> 11) * 0x1p-53;
    }
}

double bound(quantera::fuzz::FuzzInput& input) {
    return input.byte() % 2 == 0 ? static_cast<double>(input.bits<std::int16_t>()) : input.number();
}

double quantity(quantera::fuzz::FuzzInput& input) {
    switch (input.byte() % 4) {
    case 0:
        return input.number();
    case 1:
        return 2000 + input.byte() % 3;
    default:
        return input.byte() % 40 + input.byte() % 4 / 4.0;
    }
}

bool whole(double x) {
    return std::floor(x) == x && std::fabs(x) < 0x1p50;
}

void checkValue(double value, const RandomListRequest& request) {
    const double lo = std::min(request.lower, request.upper);
    const double hi = std::max(request.lower, request.upper);
    if (request.kind == RandomValueKind::Integer) {
        if (whole(request.lower) && whole(request.upper)) {
            require(value == std::floor(value) && lo <= value && value <= hi,
                    "a whole value lies from L to U", "L ", request.lower, " U ", request.upper,
                    " value ", value);
        }
        return;
    }
    if (request.lower <= request.upper && std::fabs(hi) < 1e7 && std::fabs(lo) < 1e7) {
        require(cutToSevenDecimals(request.lower) - 1e-7 <= value &&
                    (value < request.upper || request.lower == request.upper),
                "a decimal value lies from L up to, but not including, U", "L ", request.lower,
                " U ", request.upper, " value ", value);
    }
}

// L + R x (U - L), or with U + 1 for whole values, halved: every step of it is finite.
double halfOfSpread(const RandomListRequest& request, double r) {
    const double top =
        request.kind == RandomValueKind::Integer ? request.upper / 2 + 0.5 : request.upper / 2;
    return (top - request.lower / 2) * r + request.lower / 2;
}

// Rounding takes a few units of the bounds' last place, cutting to seven decimals less than
// 1E-7, and a whole value may lie one below its spread by the floor or by the clamp to U.
void checkSpread(double value, const RandomListRequest& request, double r) {
    const double size = std::max(std::fabs(request.lower), std::fabs(request.upper));
    const double whole = request.kind == RandomValueKind::Integer ? 1 : 0;
    const double tolerance = 4e-15 * size + 1e-7 + whole;
    require(std::fabs(value / 2 - halfOfSpread(request, r)) <= tolerance / 2,
            "a value lies where its fraction puts it", "L ", request.lower, " U ", request.upper,
            " R ", r, " value ", value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    RandomListRequest request;
    request.upper = bound(input);
    request.lower = bound(input);
    request.quantity = quantity(input);
    request.kind = input.byte() % 2 == 0 ? RandomValueKind::Integer : RandomValueKind::Decimal;
    std::vector<double> drawn;
    const auto outcome = randomListText(request, [&input, &drawn] {
        drawn.push_back(fraction(input));
        return drawn.back();
    });
    if (std::holds_alternative<Refusal>(outcome)) {
        require(request.quantity > RandomListLimit, "only a quantity above 2000 is refused", "Q ",
                request.quantity);
        return 0;
    }
    require(request.quantity <= RandomListLimit, "a quantity above 2000 is refused", "Q ",
            request.quantity);
    std::string_view list = std::get<std::string>(outcome);
    double lines = 0;
    while (!list.empty()) {
        const std::size_t end = list.find("\r\n");
        require(end != std::string_view::npos, "every line ends with CR LF", list);
        const std::string_view line = list.substr(0, end);
        quantera::fuzz::requireNoNanOrInf(line, "random value");
        require(line != OutOfRangeText, "every line is a number", "L ", request.lower, " U ",
                request.upper);
        const double value = EntryNumber(line);
        const std::size_t point = line.find('.');
        require(point == std::string_view::npos || line.find('E') != std::string_view::npos ||
                    line.size() - point - 1 <= 7,
                "at most seven decimals", line);
        checkValue(value, request);
        checkSpread(randomValue(request, drawn[static_cast<std::size_t>(lines)]), request,
                    drawn[static_cast<std::size_t>(lines)]);
        list.remove_prefix(end + 2);
        ++lines;
    }
    const double expected = request.quantity >= 1 ? std::floor(request.quantity) : 0;
    require(lines == expected, "one line for each I <= Q", "Q ", request.quantity, " lines ",
            lines);
    return 0;
}
