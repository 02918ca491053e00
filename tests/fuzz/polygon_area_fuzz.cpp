// The polygon area. Any vertices: the same area from every starting vertex and in either
// direction, within the rounding of the sum. Any box text: an area text without "nan" or
// "inf", or one of the window's refusals; the vertices of a box read back to the area they
// give when computed directly.

#include "core/numbers.hpp"
#include "fuzz_checks.hpp"
#include "fuzz_input.hpp"
#include "geometry/polygon_area.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace quantera;
using namespace quantera::geometry;
using quantera::fuzz::near;
using quantera::fuzz::require;

// The rounding that any order of the shoelace terms may give: a few units of the last place
// of the largest partial sum, which is at most the sum of the terms' magnitudes.
double roundingOf(const std::vector<XYPair>& vertices) {
    double magnitude = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const XYPair& vertex = vertices[i];
        const XYPair& next = vertices[(i + 1) % vertices.size()];
        magnitude += std::fabs(vertex.x + next.x) * (std::fabs(vertex.y) + std::fabs(next.y));
    }
    return magnitude * vertices.size() * 4e-16;
}

void checkStartingVertex(const std::vector<XYPair>& vertices, std::size_t start) {
    const double area = polygonArea(vertices);
    std::vector<XYPair> rotated(vertices);
    std::rotate(rotated.begin(), rotated.begin() + static_cast<long>(start), rotated.end());
    std::vector<XYPair> reversed(vertices.rbegin(), vertices.rend());
    const double rounding = roundingOf(vertices);
    for (const auto& other : {rotated, reversed}) {
        const double otherArea = polygonArea(other);
        if (!std::isfinite(area) || !std::isfinite(otherArea) || !std::isfinite(rounding)) {
            continue; // a sum beyond the double range may or may not overflow, by its order
        }
        require(near(otherArea, area, rounding), "the area does not depend on the start or the ",
                "direction: ", area, " vs ", otherArea, " within ", rounding);
    }
}

std::string boxText(const std::vector<XYPair>& vertices) {
    std::string text;
    char line[80];
    for (const XYPair& vertex : vertices) {
        std::snprintf(line, sizeof line, "%.17g,%.17g\r\n", vertex.x, vertex.y);
        text += line;
    }
    return text;
}

void checkBoxText(const std::vector<XYPair>& vertices) {
    const auto outcome = polygonAreaText(boxText(vertices));
    if (vertices.size() < 3) {
        require(std::get<Refusal>(outcome) ==
                    (vertices.empty() ? emptyDisplay() : tooFewVertices()),
                "fewer than three vertices are refused", vertices.size());
        return;
    }
    const std::string& text = std::get<std::string>(outcome);
    quantera::fuzz::requireNoNanOrInf(text, "area");
    const double area = polygonArea(vertices);
    if (!std::isfinite(area)) {
        require(text == OutOfRangeText, "an area beyond the double range is out of range", text);
        return;
    }
    require(near(EntryNumber(text), area, 0.0005 * 1.001 + area * 1e-14),
            "the area text reads back to the area", text, " for ", area);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    if (input.byte() % 4 == 0) {
        quantera::fuzz::requireNoNanOrInf(
            std::visit([](const auto& v) { return quantera::fuzz::describe(v); },
                       polygonAreaText(input.rest())),
            "area of any text");
        return 0;
    }
    const int count = input.byte() % 16 == 0 ? 495 + input.byte() % 12 : input.byte() % 24;
    std::vector<XYPair> vertices;
    for (int k = 0; k < count; ++k) {
        vertices.push_back({input.number(), input.number()});
    }
    checkBoxText(vertices);
    if (vertices.size() >= 3) {
        checkStartingVertex(vertices, input.byte() % vertices.size());
    }
    return 0;
}
