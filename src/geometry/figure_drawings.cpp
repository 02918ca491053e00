/*
 * Draws each figure with QPainter calls on a fixed grid, using a table that pairs a shape with its
 * paint function and the places of its letters. paintFigure looks up the row, fits the grid into
 * the given area, lets the paint function work through a Sketch, then writes the letters in the
 * painter's own units so that they keep the font's size. The paint functions share the pen and
 * brush through Sketch, so the order of their calls decides how a line or shape looks.
 * FigureDrawing is the widget that puts this on a tile.
 */
#include "geometry/figure_drawings.hpp"

#include "geometry/drawing_style.hpp"
#include "geometry/figures.hpp"
#include "services/form_widgets.hpp"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

namespace quantera::geometry {
namespace {

// Every drawing is laid out on a grid of 100 x 70 units and scaled to the space it gets.
constexpr double GridWidth = 100;
constexpr double GridHeight = 70;

// The bounding box of an ellipse given by its centre and half axes, the form that Qt's arc calls
// take.
QRectF around(double cx, double cy, double rx, double ry) {
    return {cx - rx, cy - ry, 2 * rx, 2 * ry};
}

// A painter with the drawing style at hand: the figures below say what to draw, the style says
// in which colours.
class Sketch {
public:
    // Both arguments are held by reference, so they must outlive the sketch; paintFigure keeps it
    // on the stack for one drawing.
    Sketch(QPainter& painter, const DrawingStyle& style) : painter_(painter), style_(style) {}
    QPainter* operator->() { return &painter_; }

    // Clearing the brush matters: a closed shape drawn after this is an outline and hides nothing
    // beneath it.
    void solid() {
        painter_.setPen(style_.outline());
        painter_.setBrush(Qt::NoBrush);
    }

    void dashed() {
        painter_.setPen(style_.dashes());
        painter_.setBrush(Qt::NoBrush);
    }

    void shaded() {
        // solid() has to come first, because it resets the brush that the next line sets.
        solid();
        painter_.setBrush(style_.shade);
    }

    // Leaves the ink brush set, so a closed shape drawn next would be filled with ink. The figures
    // below draw their dot last.
    void dot(double x, double y) {
        solid();
        painter_.setBrush(style_.ink);
        painter_.drawEllipse(QPointF(x, y), 0.9, 0.9);
    }

    void line(double x1, double y1, double x2, double y2) {
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }

    // Qt's arcs count degrees anticlockwise from three o'clock, in sixteenths.
    void arc(double cx, double cy, double rx, double ry, double start, double span) {
        // The casts drop what is finer than a sixteenth of a degree; a start of 55 and a span of
        // 70 become 880 and 1120.
        painter_.drawArc(around(cx, cy, rx, ry), static_cast<int>(start * 16),
                         static_cast<int>(span * 16));
    }

    // A circle seen at a slant: its near half drawn, its far half dashed.
    void slantedCircle(double cx, double cy, double rx, double ry) {
        // With y growing downwards, 180 to 360 degrees is the lower half, which is the near one.
        // The dashed pen stays set afterwards, so callers that want full lines must call solid()
        // again.
        solid();
        arc(cx, cy, rx, ry, 180, 180);
        dashed();
        arc(cx, cy, rx, ry, 0, 180);
    }

    void polygon(std::initializer_list<QPointF> corners) {
        shaded();
        painter_.drawPolygon(std::data(corners), static_cast<int>(corners.size()));
    }

private:
    QPainter& painter_;
    const DrawingStyle& style_;
};

void circle(Sketch& s) {
    s.shaded();
    s->drawEllipse(QPointF(50, 35), 30, 30);
    s.line(50, 35, 80, 35);
    s.dot(50, 35);
}

void circleSegment(Sketch& s) {
    const QRectF circle = around(50, 64, 48, 48);
    // The path starts where the arc will: 55 degrees on a circle of radius 48 round (50, 64) is x
    // = 50 + 48 cos 55 = 77.53 and y = 64 - 48 sin 55 = 24.68. Any other start would make arcTo
    // add a joining line. Closing the path then draws the chord to the mirrored point at 125
    // degrees.
    QPainterPath segment(QPointF(77.53, 24.68));
    segment.arcTo(circle, 55, 70);
    segment.closeSubpath();
    s.shaded();
    s->drawPath(segment);
    s.dashed();
    // These two arcs carry the circle on past the segment, from 20 to 55 degrees and from 125 to
    // 160.
    s->drawArc(circle, 20 * 16, 35 * 16);
    s->drawArc(circle, 125 * 16, 35 * 16);
    s.line(50, 64, 77.53, 24.68);
    s.line(50, 64, 22.47, 24.68);
    s.solid();
    s.arc(50, 64, 9, 9, 55, 70);
    s.dot(50, 64);
}

void circleSector(Sketch& s) {
    // Starting at the centre makes arcTo draw the first radius itself, out to (74, 60); closing
    // the path draws the second.
    QPainterPath sector(QPointF(22, 60));
    sector.arcTo(around(22, 60, 52, 52), 0, 62);
    sector.closeSubpath();
    s.shaded();
    s->drawPath(sector);
    s.arc(22, 60, 13, 13, 0, 62);
    s.dot(22, 60);
}

void ellipse(Sketch& s) {
    s.shaded();
    s->drawEllipse(QPointF(50, 35), 44, 26);
    s.line(50, 35, 94, 35);
    s.line(50, 35, 50, 9);
    s.dot(50, 35);
}

void parabola(Sketch& s) {
    QPainterPath curve(QPointF(15, 60));
    // A quadratic curve passes halfway between its control point and the middle of its chord, so
    // the top lies at (60 - 46) / 2 = 7, where the dashed axis ends.
    curve.quadTo(QPointF(50, -46), QPointF(85, 60));
    curve.closeSubpath();
    s.shaded();
    s->drawPath(curve);
    s.dashed();
    s.line(50, 60, 50, 7);
}

void triangle(Sketch& s) {
    s.polygon({{10, 60}, {88, 60}, {62, 8}});
    s.dashed();
    s.line(62, 8, 62, 60);
}

void parallelogram(Sketch& s) {
    s.polygon({{8, 60}, {70, 60}, {92, 10}, {30, 10}});
    s.dashed();
    s.line(30, 10, 30, 60);
}

void trapezoid(Sketch& s) {
    s.polygon({{8, 60}, {92, 60}, {70, 14}, {30, 14}});
    s.dashed();
    s.line(30, 14, 30, 60);
}

void regularPolygon(Sketch& s) {
    // A hexagon stands for every N: its sides are about 30 long, as 15 across and 26 down give
    // 30.02.
    s.polygon({{80, 34}, {65, 8}, {35, 8}, {20, 34}, {35, 60}, {65, 60}});
}

void sphere(Sketch& s) {
    s.shaded();
    s->drawEllipse(QPointF(50, 35), 30, 30);
    s.slantedCircle(50, 35, 30, 8);
    s.solid();
    s.line(50, 35, 80, 35);
    s.dot(50, 35);
}

void sphereSegment(Sketch& s) {
    s.dashed();
    s->drawEllipse(QPointF(50, 42), 27, 27);
    // The cut lies 8 above the centre of a circle of radius 27, so it meets the circle at
    // arcsin(8/27) = 17.2 degrees and 25.79 to either side. The arc spans 180 - 2 * 17.2 = 145.6
    // degrees.
    QPainterPath cap(QPointF(75.79, 34));
    cap.arcTo(around(50, 42, 27, 27), 17.2, 145.6);
    cap.closeSubpath();
    s.shaded();
    s->drawPath(cap);
    s.slantedCircle(50, 34, 25.79, 5);
    s.dashed();
    s.line(50, 34, 50, 15);
    s.line(50, 42, 77, 42);
    s.dot(50, 42);
}

void sphereSector(Sketch& s) {
    QPainterPath sector(QPointF(50, 56));
    // The rim point at 43 degrees on radius 44 is about (82.2, 26). The arc runs on to 137
    // degrees, and closing the path returns to the centre.
    sector.lineTo(82.2, 26);
    sector.arcTo(around(50, 56, 44, 44), 43, 94);
    sector.closeSubpath();
    s.shaded();
    s->drawPath(sector);
    s.slantedCircle(50, 26, 32.2, 5);
    s.dashed();
    s.line(50, 26, 50, 12);
    s.dot(50, 56);
}

void ellipsoid(Sketch& s) {
    s.shaded();
    s->drawEllipse(QPointF(50, 35), 44, 24);
    // The right half of the upright cross-section is the near one here, so slantedCircle, which
    // splits upper from lower, does not serve.
    s.solid();
    s.arc(50, 35, 8, 24, 270, 180);
    s.dashed();
    s.arc(50, 35, 8, 24, 90, 180);
    s.solid();
    s.line(50, 35, 94, 35);
    s.line(50, 35, 50, 11);
    s.dot(50, 35);
}

void paraboloid(Sketch& s) {
    QPainterPath bowl(QPointF(20, 18));
    // By the halving rule for such curves the bottom lies at (18 + 114) / 2 = 66. The path stays
    // open, so its outline has no straight line across the top; the rim is drawn as an ellipse
    // instead.
    bowl.quadTo(QPointF(50, 114), QPointF(80, 18));
    s.shaded();
    s->drawPath(bowl);
    s->drawEllipse(QPointF(50, 18), 30, 6);
    s.dashed();
    s.line(50, 18, 50, 66);
    s.solid();
    s.line(50, 18, 80, 18);
}

void cone(Sketch& s) {
    s.polygon({{50, 8}, {20, 58}, {80, 58}});
    s.shaded();
    // Fills the lower half of the base, which bulges below the triangle's straight edge at y = 58.
    s->drawChord(around(50, 58, 30, 7), 180 * 16, 180 * 16);
    s.slantedCircle(50, 58, 30, 7);
    s.dashed();
    s.line(50, 8, 50, 58);
    s.solid();
    s.line(50, 58, 80, 58);
}

void cylinder(Sketch& s) {
    QPainterPath body(QPointF(22, 14));
    body.lineTo(22, 60);
    // Runs anticlockwise from the left edge through the bottom to the right edge, so the body's
    // outline ends in the near half of the base.
    body.arcTo(around(50, 60, 28, 7), 180, 180);
    body.lineTo(78, 14);
    body.closeSubpath();
    s.shaded();
    s->drawPath(body);
    s->drawEllipse(QPointF(50, 14), 28, 7);
    s.slantedCircle(50, 60, 28, 7);
    s.solid();
    s.line(50, 14, 78, 14);
    s.dot(50, 14);
}

// letterPlaces are grid points in the order of the figure's drawn boxes; a letter is matched to
// its place by index alone.
struct Drawing {
    FigureShape shape;
    void (*paint)(Sketch&);
    std::vector<QPointF> letterPlaces;
};

const std::vector<Drawing>& drawings() {
    using enum FigureShape;
    // Built on the first call and kept until the program ends, so pointers and spans into it stay
    // valid.
    static const std::vector<Drawing> table{
        {.shape = Circle, .paint = circle, .letterPlaces = {{65, 30}}},
        {.shape = CircleSegment, .paint = circleSegment, .letterPlaces = {{73, 40}, {50, 48}}},
        {.shape = CircleSector, .paint = circleSector, .letterPlaces = {{48, 65}, {48, 45}}},
        {.shape = Ellipse, .paint = ellipse, .letterPlaces = {{72, 30}, {45, 22}}},
        {.shape = Parabola, .paint = parabola, .letterPlaces = {{55, 36}, {50, 66}}},
        {.shape = Triangle, .paint = triangle, .letterPlaces = {{67, 36}, {42, 66}}},
        {.shape = Parallelogram, .paint = parallelogram, .letterPlaces = {{35, 36}, {40, 66}}},
        {.shape = Trapezoid, .paint = trapezoid, .letterPlaces = {{35, 38}, {50, 8}, {50, 66}}},
        {.shape = RegularPolygon, .paint = regularPolygon, .letterPlaces = {{50, 66}}},
        {.shape = Sphere, .paint = sphere, .letterPlaces = {{66, 30}}},
        {.shape = SphereSegment, .paint = sphereSegment, .letterPlaces = {{56, 25}, {64, 46}}},
        {.shape = SphereSector, .paint = sphereSector, .letterPlaces = {{55, 19}, {71, 44}}},
        {.shape = Ellipsoid, .paint = ellipsoid, .letterPlaces = {{73, 31}, {38, 22}}},
        {.shape = Paraboloid, .paint = paraboloid, .letterPlaces = {{55, 42}, {87, 17}}},
        {.shape = Cone, .paint = cone, .letterPlaces = {{55, 36}, {65, 54}}},
        {.shape = Cylinder, .paint = cylinder, .letterPlaces = {{85, 37}, {85, 12}}},
    };
    return table;
}

const Drawing* findDrawing(FigureShape shape) {
    const auto& table = drawings();
    const auto found = std::ranges::find(table, shape, &Drawing::shape);
    return found == table.end() ? nullptr : &*found;
}

void writeLetter(QPainter& painter, QPointF centre, std::string_view letter) {
    const QString text = QString::fromUtf8(letter.data(), static_cast<qsizetype>(letter.size()));
    // The box is offset by half its size, 40 and 12, to put its middle on the given point.
    const QRectF room(centre - QPointF(40, 12), QSizeF(80, 24));
    painter.drawText(room, Qt::AlignCenter, text);
}

} // namespace

std::span<const QPointF> letterPlaces(FigureShape shape) {
    const Drawing* drawing = findDrawing(shape);
    // The span views the table's own row; a shape without a row gives an empty span.
    return drawing == nullptr ? std::span<const QPointF>{} : drawing->letterPlaces;
}

void paintFigure(QPainter& painter, const QRectF& area, const DrawingStyle& style,
                 FigureShape shape, std::span<const std::string_view> letters) {
    const Drawing* drawing = findDrawing(shape);
    if (drawing == nullptr) {
        return;
    }
    // The smaller ratio wins so that nothing sticks out. An area of 200 x 70 gives min(2, 1) = 1,
    // and the origin moves 50 to the right to centre the grid.
    const double scale = std::min(area.width() / GridWidth, area.height() / GridHeight);
    const QPointF origin = area.center() - QPointF(GridWidth / 2, GridHeight / 2) * scale;

    // Confines the shift, scale, pens and brushes to the figure; the letters and the caller go on
    // in the original coordinates.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(origin);
    painter.scale(scale, scale);
    Sketch sketch(painter, style);
    drawing->paint(sketch);
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setItalic(true);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(style.letters);
    // Surplus letters or places are ignored, and an empty span writes nothing.
    const std::size_t count = std::min(letters.size(), drawing->letterPlaces.size());
    for (std::size_t i = 0; i < count; ++i) {
        writeLetter(painter, origin + drawing->letterPlaces[i] * scale, letters[i]);
    }
    painter.restore();
}

FigureDrawing::FigureDrawing(const Figure& figure, QWidget* parent)
    : QWidget(parent), figure_(figure) {
    setAccessibleName(QStringLiteral("Drawing: %1").arg(toQt(figure.title)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Sized by the font, so the drawing grows with the text: a line height of 16 asks for 240 x 160.
QSize FigureDrawing::sizeHint() const {
    const int unit = fontMetrics().height();
    return {unit * 15, unit * 10};
}

QSize FigureDrawing::minimumSizeHint() const {
    const int unit = fontMetrics().height();
    return {unit * 11, unit * 15 / 2};
}

void FigureDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The half-pixel inset puts a one-pixel border on pixel centres, inside the widget.
    const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The tile must be painted first: it lies under the figure, and the call also returns the
    // style to draw with.
    const DrawingStyle style = paintTile(painter, tile, palette());
    const double margin = fontMetrics().height() * 0.4;
    paintFigure(painter, tile.adjusted(margin, margin, -margin, -margin), style, figure_.shape,
                drawingLetters(figure_));
}

} // namespace quantera::geometry
