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
using quantera::fuzz::Near;
using quantera::fuzz::Require;

// The rounding that any order of the shoelace terms may give: a few units of the last place
// of the largest partial sum, which is at most the sum of the terms' magnitudes.
double RoundingOf(const std::vector<XYPair>& vertices) {
    double magnitude = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const XYPair& vertex = vertices[i];
        const XYPair& next = vertices[(i + 1) % vertices.size()];
        magnitude += std::fabs(vertex.x + next.x) * (std::fabs(vertex.y) + std::fabs(next.y));
    }
    return magnitude * vertices.size() * 4e-16;
}

void CheckStartingVertex(const std::vector<XYPair>& vertices, std::size_t start) {
    const double area = PolygonArea(vertices);
    std::vector<XYPair> rotated(vertices);
    std::rotate(rotated.begin(), rotated.begin() + static_cast<long>(start), rotated.end());
    std::vector<XYPair> reversed(vertices.rbegin(), vertices.rend());
    const double rounding = RoundingOf(vertices);
    for (const auto& other : {rotated, reversed}) {
        const double otherArea = PolygonArea(other);
        if (!std::isfinite(area) || !std::isfinite(otherArea) || !std::isfinite(rounding)) {
            continue; // a sum beyond the double range may or may not overflow, by its order
        }
        Require(Near(otherArea, area, rounding), "the area does not depend on the start or the ",
                "direction: ", area, " vs ", otherArea, " within ", rounding);
    }
}

std::string BoxText(const std::vector<XYPair>& vertices) {
    std::string text;
    char line[80];
    for (const XYPair& vertex : vertices) {
        std::snprintf(line, sizeof line, "%.17g,%.17g\r\n", vertex.x, vertex.y);
        text += line;
    }
    return text;
}

void CheckBoxText(const std::vector<XYPair>& vertices) {
    const auto outcome = PolygonAreaText(BoxText(vertices));
    if (vertices.size() < 3) {
        Require(std::get<Refusal>(outcome) ==
                    (vertices.empty() ? EmptyDisplay() : TooFewVertices()),
                "fewer than three vertices are refused", vertices.size());
        return;
    }
    const std::string& text = std::get<std::string>(outcome);
    quantera::fuzz::RequireNoNanOrInf(text, "area");
    const double area = PolygonArea(vertices);
    if (!std::isfinite(area)) {
        Require(text == OutOfRangeText, "an area beyond the double range is out of range", text);
        return;
    }
    Require(Near(EntryNumber(text), area, 0.0005 * 1.001 + area * 1e-14),
            "the area text reads back to the area", text, " for ", area);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    if (input.Byte() % 4 == 0) {
        quantera::fuzz::RequireNoNanOrInf(
            std::visit([](const auto& v) { return quantera::fuzz::Describe(v); },
                       PolygonAreaText(input.Rest())),
            "area of any text");
        return 0;
    }
    const int count = input.Byte() % 16 == 0 ? 495 + input.Byte() % 12 : input.Byte() % 24;
    std::vector<XYPair> vertices;
    for (int k = 0; k < count; ++k) {
        vertices.push_back({input.Number(), input.Number()});
    }
    CheckBoxText(vertices);
    if (vertices.size() >= 3) {
        CheckStartingVertex(vertices, input.Byte() % vertices.size());
    }
    return 0;
}
