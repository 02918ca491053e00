/*
 * Turns the text of the data box into the area shown, or into a refusal: empty text and too few
 * vertices are stopped before the sum is formed, and a refusal from reading the pairs is passed on
 * as it is.
 */
#include "geometry/polygon_area.hpp"

#include "core/numbers.hpp"

#include <cmath>

namespace quantera::geometry {

double polygonArea(std::span<const XYPair> vertices) {
    double sum = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const XYPair& vertex = vertices[i];
        // The last vertex pairs with the first, which closes the polygon: (0,0), (4,0), (0,3)
        // gives 0 - 12 + 0, so the area is 6.
        const XYPair& next = vertices[i + 1 < vertices.size() ? i + 1 : 0];
        sum = sum + (vertex.x + next.x) * (vertex.y - next.y);
    }
    return std::abs(sum) / 2;
}

Refusal emptyDisplay() {
    return {"There is no data displayed.", "Empty Display", MessageIcon::Exclamation};
}

Refusal tooFewVertices() {
    return {"At least THREE data pairs are required.", "Insufficient data",
            MessageIcon::Exclamation};
}

Outcome<std::string> polygonAreaText(std::string_view boxText) {
    if (boxText.empty()) {
        return emptyDisplay();
    }
    Outcome<XYPairs> read = ReadXYPairs(boxText);
    if (const auto* refusal = std::get_if<Refusal>(&read)) {
        return *refusal;
    }
    const std::vector<XYPair>& vertices = std::get<XYPairs>(read).pairs;
    if (vertices.size() < 3) {
        return tooFewVertices();
    }
    return PatternText(polygonArea(vertices), patterns::FigureResult);
}

} // namespace quantera::geometry
