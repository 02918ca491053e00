#pragma once
// The area of an irregular polygon from its vertices, as the polygon window computes it from
// its data box.

#include "core/export.hpp"
#include "core/refusal.hpp"
#include "core/xy_pairs.hpp"

#include <span>
#include <string>
#include <string_view>

namespace quantera::geometry {

// The polygon runs through the vertices in order and back to the first. Trapezoid form of the
// shoelace sum, S = S + (Xi + Xi+1) * (Yi - Yi+1) from the first vertex on, then |S| / 2: either
// winding gives the same area; loops of opposite winding in a crossed polygon cancel.
double polygonArea(std::span<const XYPair> vertices);

Refusal emptyDisplay();
Refusal tooFewVertices();

// Compute of the polygon window: the area of the box's vertices through "#######.###", or the
// refusal to show (an empty box, a refusal of ReadXYPairs, fewer than three vertices). Every
// vertex counts, however many there are.
QUANTERA_EXPORT Outcome<std::string> polygonAreaText(std::string_view boxText);

} // namespace quantera::geometry
