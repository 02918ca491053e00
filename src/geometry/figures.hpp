#pragma once
// The sixteen figure calculators as data: each row names its shape and window, its captions,
// its entry boxes (and which of their letters the drawing shows), its outputs with their
// patterns, and the functions that check and compute. The figure window is built from one
// row; the panel lists the rows in order, plane figures first.

#include "core/export.hpp"
#include "core/refusal.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quantera::geometry {

enum class FigureKind { Plane, Solid };

// Which figure a row is: the key its drawing is found by.
enum class FigureShape {
    Circle,
    CircleSegment,
    CircleSector,
    Ellipse,
    Parabola,
    Triangle,
    Parallelogram,
    Trapezoid,
    RegularPolygon,
    Sphere,
    SphereSegment,
    SphereSector,
    Ellipsoid,
    Paraboloid,
    Cone,
    Cylinder,
};

struct FigureBox {
    std::string_view label;
    std::string_view symbol;
    bool onDrawing = true; // the symbol is written on the figure's drawing
};

struct FigureOutput {
    std::string_view caption;
    std::string_view pattern;
};

// The panel's icon: the caption printed under it and the name a screen reader announces.
struct FigureIcon {
    std::string_view caption;
    std::string_view accessibleName;
};

// Values arrive in box order, already read with EntryNumber.
using FigureFormula = std::vector<double> (*)(std::span<const double> values);
using FigureCheck = std::optional<Refusal> (*)(std::span<const double> values);

struct Figure {
    FigureShape shape;
    std::string_view name; // the window's object name
    FigureKind kind;
    std::string_view title;
    std::string_view inputCaption;
    std::vector<FigureBox> boxes;
    std::string_view formulaCaption;
    std::vector<FigureOutput> outputs;
    FigureIcon icon;
    FigureFormula formula;
    FigureCheck check = nullptr;
};

QUANTERA_EXPORT std::span<const Figure> figures();
QUANTERA_EXPORT const Figure* findFigure(std::string_view name);

// The symbols of the boxes that are on the figure's drawing, in box order.
QUANTERA_EXPORT std::vector<std::string_view> drawingLetters(const Figure& figure);

Outcome<std::vector<double>> computeFigure(const Figure& figure, std::span<const double> values);

// Reads the boxes' texts, computes, and renders every output through its pattern.
Outcome<std::vector<std::string>> figureResultTexts(const Figure& figure,
                                                    std::span<const std::string> entries);

} // namespace quantera::geometry
