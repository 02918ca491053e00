#pragma once
// The sixteen figure calculators as data: each row names its window, its captions, its entry
// boxes, the letters on its drawing, its outputs with their patterns, and the functions that
// check and compute. The figure window is built from one row; the panel lists the rows in
// order, plane figures first.

#include "core/refusal.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quantera::geometry {

enum class FigureKind { Plane, Solid };

struct FigureBox {
    std::string_view label;
    std::string_view symbol;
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
    std::string_view name;
    FigureKind kind;
    std::string_view title;
    std::string_view inputCaption;
    std::vector<FigureBox> boxes;
    std::vector<std::string_view> drawingLetters;
    std::string_view formulaCaption;
    std::vector<FigureOutput> outputs;
    FigureIcon icon;
    FigureFormula formula;
    FigureCheck check = nullptr;
};

std::span<const Figure> Figures();
const Figure* FindFigure(std::string_view name);

Outcome<std::vector<double>> ComputeFigure(const Figure& figure, std::span<const double> values);

// Reads the boxes' texts, computes, and renders every output through its pattern.
Outcome<std::vector<std::string>> FigureResultTexts(const Figure& figure,
                                                    std::span<const std::string> entries);

} // namespace quantera::geometry
