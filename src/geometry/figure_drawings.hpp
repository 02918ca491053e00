#pragma once
// Our own line drawings of the sixteen figures, painted to any size so they stay crisp: the
// figure windows show them with their letters, the geometry panel's icons without.

#include "core/export.hpp"

#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <span>
#include <string_view>

class QPainter;

namespace quantera::geometry {

struct DrawingStyle;
struct Figure;
enum class FigureShape;

// Where the drawing of that figure writes its letters, in drawing order, on a 100 x 70 grid.
QUANTERA_EXPORT std::span<const QPointF> letterPlaces(FigureShape shape);

// Paints the figure centred in `area` in the colours of `style`, keeping its proportions;
// `letters` go to their places (pass none for an icon).
void paintFigure(QPainter& painter, const QRectF& area, const DrawingStyle& style,
                 FigureShape shape, std::span<const std::string_view> letters);

// The drawing of one figure with its letters, on a tile of its own.
class FigureDrawing : public QWidget {
public:
    FigureDrawing(const Figure& figure, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Figure& figure_;
};

} // namespace quantera::geometry
