#pragma once
// Colours that follow the colour scheme. Whether a scheme is dark is read from its palette
// (the window's lightness), never from the desktop's settings, so a scheme changed while the
// program runs is followed as soon as the palette changes. Contrast is counted as WCAG 2
// counts it.

#include "core/export.hpp"

#include <QColor>

class QPalette;

namespace quantera {

// WCAG's least contrast for text.
inline constexpr double TextContrast = 4.5;

// WCAG 2's relative luminance, 0 for black to 1 for white.
double relativeLuminance(const QColor& colour);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

// `over` laid on `under` with the opacity `share` (0 to 1), as one opaque colour.
QColor blended(const QColor& under, const QColor& over, double share);

// A scheme whose window is darker than a mid grey.
QUANTERA_EXPORT bool isDarkScheme(const QPalette& palette);

// The ground of a box whose role a reference colour shows (cyan for entries, light grey for
// boxes that take no part): the colour itself in a light scheme, a dark tint of it over the
// palette's base in a dark one; either way the palette's text stays legible on it.
QUANTERA_EXPORT QColor boxGround(const QColor& reference, const QPalette& palette);

// The colour of the focus indicator: the palette's highlight, darkened on a light scheme and
// lightened on a dark one until it stands out from the window, the boxes and the buttons.
QUANTERA_EXPORT QColor focusColour(const QPalette& palette);

// The outline of an option's or a check box's mark: the window's text colour laid over the
// window as lightly as still stands out from the window and the box ground at 3 : 1, the
// least contrast a control's own shape needs.
QColor markOutlineColour(const QPalette& palette);

} // namespace quantera
