#pragma once
// The triangle solver: from the texts of the six boxes it picks the first of nineteen cases whose
// three boxes are filled, solves it, and says which boxes receive which texts and what the area
// reads, or which refusal applies. It says nothing at all (no value) when no case matches.

#include "core/refusal.hpp"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quantera::geometry {

// Vertex 1 is the top, 2 the lower left, 3 the lower right; side i lies opposite vertex i.
enum class TrianglePart { A1, A2, A3, S1, S2, S3 };

inline constexpr std::array TriangleParts{TrianglePart::A1, TrianglePart::A2, TrianglePart::A3,
                                          TrianglePart::S1, TrianglePart::S2, TrianglePart::S3};

constexpr bool isAngle(TrianglePart part) {
    return part == TrianglePart::A1 || part == TrianglePart::A2 || part == TrianglePart::A3;
}
constexpr std::size_t index(TrianglePart part) {
    return static_cast<std::size_t>(part);
}

std::string_view boxName(TrianglePart part);        // "LA1" ... "LS3"
std::string_view accessibleName(TrianglePart part); // "Angle 1" ... "Side 3"

// The boxes' texts, indexed by TrianglePart.
using TriangleTexts = std::array<std::string, TriangleParts.size()>;

struct TriangleBoxText {
    TrianglePart part;
    std::string text;

    friend bool operator==(const TriangleBoxText&, const TriangleBoxText&) = default;
};

struct TriangleSolution {
    std::vector<TriangleBoxText> boxes; // the three parts found, in the solver's order
    std::string area;

    friend bool operator==(const TriangleSolution&, const TriangleSolution&) = default;
};

std::ostream& operator<<(std::ostream& out, TrianglePart part);
std::ostream& operator<<(std::ostream& out, const TriangleSolution& solution);

std::optional<Outcome<TriangleSolution>> solveTriangle(const TriangleTexts& texts);

} // namespace quantera::geometry
