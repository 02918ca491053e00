#pragma once
// The one look of every figure drawing (the panel's icons, the figure windows, the triangle
// board, the polygon's corners): its ink, shade and letter colours follow the ground it stands
// on, so that the lines keep a contrast of at least 4.5 : 1 in a light and a dark colour scheme.

#include "core/export.hpp"
#include "services/colours.hpp"

#include <QColor>
#include <QPen>

class QPainter;
class QPalette;
class QRectF;

namespace quantera::geometry {

// The thin lines of a drawing need the contrast of text.
inline constexpr double LeastContrast = TextContrast;

struct DrawingStyle {
    QColor ground;  // what the drawing stands on
    QColor ink;     // outlines, dashes and dots
    QColor shade;   // the inside of a figure
    QColor letters; // the letters and numbers written on the drawing

    QPen outline(double width = 1.6) const;
    QPen dashes() const;
};

// The style for a drawing on `ground`; `text` is the palette's colour for writing on that
// ground, kept for the letters while it stays legible on the ground and the shade.
QUANTERA_EXPORT DrawingStyle drawingStyleOn(const QColor& ground, const QColor& text);

// A drawing's tile of its own: the palette's base colour in a thin frame. Returns the style to
// draw on it.
DrawingStyle paintTile(QPainter& painter, const QRectF& area, const QPalette& palette);

} // namespace quantera::geometry
