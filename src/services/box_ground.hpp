#pragma once
// A box's ground that follows the colour scheme: worked out from the palette the box inherits
// from its window, and again whenever that palette changes, as when the desktop switches
// between a light and a dark scheme while the program runs. The box's palette is then the
// inherited one with this ground as its base; nothing else may set the box's palette.

#include "core/export.hpp"

#include <QColor>
#include <QPalette>
#include <functional>

class QWidget;

namespace quantera {

using GroundRule = std::function<QColor(const QPalette& inherited)>;

// Gives `box` the ground `rule` picks, now and at each change of the scheme; a later call
// replaces the rule.
void keepGround(QWidget* box, GroundRule rule);

// The ground is the inherited palette's colour of `role`.
QUANTERA_EXPORT void keepGround(QWidget* box, QPalette::ColorRole role);

} // namespace quantera
