/*
 * Paints a fixed sample polygon whose eight corners carry the labels X1,Y1 to X8,Y8. The shape is
 * kept in grid units and fitted anew at each paint: the label size is measured first, the room it
 * leaves gives scale and origin, and the labels are then set outside the corners. It reads no
 * typed data.
 */
#include "geometry/vertex_drawing.hpp"

#include "geometry/drawing_style.hpp"

#include <QPainter>
#include <array>

namespace quantera::geometry {
namespace {

// The polygon on a grid of 100 x 70 units, scaled to the room left between the labels.
constexpr double GridWidth = 100;
constexpr double GridHeight = 70;

// Grid coordinates grow to the right and downwards, as the painter's do. The outward direction is
// multiplied by half a label plus a gap, not by the grid scale.
struct Corner {
    QPointF place;
    // The side of the corner its label stands on, away from the polygon.
    QPointF outward;
};

// Convex, so every label stands outside clear of the edges at any size; sides and angles all
// differ.
constexpr std::array<Corner, 8> Corners{{
    {{2, 34}, {-1, 0}},
    {{16, 8}, {-0.6, -1}},
    {{46, 0}, {0, -1}},
    {{84, 6}, {0.6, -1}},
    {{100, 30}, {1, 0}},
    {{90, 58}, {0.6, 1}},
    {{56, 70}, {0, 1}},
    {{18, 62}, {-0.6, 1}},
}};

QString cornerLabel(std::size_t index) {
    // One arg() call replaces both %1 marks, so index 7 gives X8,Y8.
    return QStringLiteral("X%1,Y%1").arg(index + 1);
}

QFont labelFont(QFont font) {
    font.setItalic(true);
    font.setBold(true);
    return font;
}

void paintPolygon(QPainter& painter, const DrawingStyle& style,
                  const std::array<QPointF, 8>& corners) {
    painter.setPen(style.outline());
    painter.setBrush(style.shade);
    painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
    painter.setBrush(style.ink);
    for (const QPointF& corner : corners) {
        painter.drawEllipse(corner, 2.5, 2.5);
    }
}

} // namespace

VertexDrawing::VertexDrawing(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Drawing: an irregular polygon with the corners X1,Y1 to "
                                     "X8,Y8, one line of the data box each"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize VertexDrawing::sizeHint() const {
    const int unit = fontMetrics().height();
    return {unit * 19, unit * 12};
}

QSize VertexDrawing::minimumSizeHint() const {
    const int unit = fontMetrics().height();
    return {unit * 15, unit * 9};
}

void VertexDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const DrawingStyle style = paintTile(painter, tile, palette());

    painter.setFont(labelFont(font()));
    const QFontMetricsF metrics(painter.font());
    // Every label gets a rectangle of this one's size; TextDontClip below lets a slightly wider
    // one show in full.
    const QSizeF label(metrics.horizontalAdvance(cornerLabel(7)), metrics.height());
    const double gap = metrics.height() * 0.3;
    // A label straight out from its corner reaches its own size plus one gap, so of the two gaps
    // kept here one stays free at the tile's edge.
    const QRectF room = tile.adjusted(label.width() + 2 * gap, label.height() + 2 * gap,
                                      -label.width() - 2 * gap, -label.height() - 2 * gap);
    // The smaller ratio fits both directions without distortion: a room of 300 x 140 gives min(3,
    // 2) = 2, a polygon of 200 x 140 and 50 free on the left and right.
    const double scale = std::min(room.width() / GridWidth, room.height() / GridHeight);
    const QPointF origin = room.center() - QPointF(GridWidth, GridHeight) * (scale / 2);

    std::array<QPointF, 8> corners;
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        corners[i] = origin + Corners[i].place * scale;
    }
    paintPolygon(painter, style, corners);

    painter.setPen(style.letters);
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        const QPointF shift(Corners[i].outward.x() * (label.width() / 2 + gap),
                            Corners[i].outward.y() * (label.height() / 2 + gap));
        const QRectF place(corners[i] + shift - QPointF(label.width(), label.height()) / 2, label);
        painter.drawText(place, Qt::AlignCenter | Qt::TextDontClip, cornerLabel(i));
    }
}

} // namespace quantera::geometry
