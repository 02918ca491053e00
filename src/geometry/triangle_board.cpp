/*
 * Draws a shaded triangle and keeps six captioned entry boxes in place on it. The constructor
 * builds the boxes; after that a resize computes the corners from the board's size and one
 * holder's size and moves the boxes by them. Painting computes the same corners again, so outline
 * and boxes agree. Colours are derived from the current palette whenever they are needed.
 */
#include "geometry/triangle_board.hpp"

#include "geometry/drawing_style.hpp"
#include "services/form_widgets.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quantera::geometry {
namespace {

const QColor AngleColour{0, 255, 0};
const QColor SideColour{0, 255, 255};

// A part's box with its caption above it, as one piece to place on the drawing.
QWidget* makeHolder(TrianglePart part, QLabel*& label, QLineEdit*& box, QWidget* parent) {
    // The holder owns caption and entry and is itself a child of the given parent; label and box
    // only hand the pointers back to the caller's arrays.
    auto* holder = new QWidget(parent);
    auto [caption, entry] = makeEntry(toQt(accessibleName(part)), toQt(boxName(part)), holder);
    caption->setAlignment(Qt::AlignCenter);
    paintEntry(entry, isAngle(part) ? AngleColour : SideColour);
    entry->setAlignment(Qt::AlignCenter);
    // Seven digits, the point and three decimals.
    entry->setFixedWidth(numberFieldWidth(entry, 11));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(caption);
    column->addWidget(entry);
    label = caption;
    box = entry;
    return holder;
}

double lerp(double from, double to, double share) {
    return from + (to - from) * share;
}

} // namespace

TriangleBoard::TriangleBoard(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Triangle"));
    for (TrianglePart part : TriangleParts) {
        holders_[index(part)] = makeHolder(part, captions_[index(part)], boxes_[index(part)], this);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Runs after the loop above, which has to fill captions_ first.
    writeCaptionsInStyle();
}

DrawingStyle TriangleBoard::drawingStyle() const {
    return drawingStyleOn(palette().color(backgroundRole()), palette().color(foregroundRole()));
}

// Three captions stand on the triangle's shade: they take the drawing's letter colour, which
// stays legible there whatever the palette.
void TriangleBoard::writeCaptionsInStyle() {
    const QColor letters = drawingStyle().letters;
    for (QLabel* caption : captions_) {
        QPalette colours = caption->palette();
        colours.setColor(QPalette::WindowText, letters);
        caption->setPalette(colours);
    }
}

void TriangleBoard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Follows a palette change at run time. Only the captions' palettes are set, not the board's
    // own, so the handler does not set itself off again.
    if (event->type() == QEvent::PaletteChange) {
        writeCaptionsInStyle();
    }
}

QSize TriangleBoard::holderSize() const {
    // The first holder stands for all six: they share one layout and one entry width.
    return holders_.front()->sizeHint();
}

QSize TriangleBoard::minimumSizeHint() const {
    const QSize holder = holderSize();
    // With a holder of 80 x 40 this is 480 x 280, and sizeHint() makes it 576 x 336.
    return {holder.width() * 11 / 2 + 40, holder.height() * 7};
}

QSize TriangleBoard::sizeHint() const {
    const QSize least = minimumSizeHint();
    return {least.width() * 6 / 5, least.height() * 6 / 5};
}

// The base leaves room under it for the bottom side's box, the slopes room beside them.
TriangleBoard::Corners TriangleBoard::corners() const {
    // For a board of 480 x 280 and holders of 80 x 40 the margin is 12 and the inset 88: the
    // corners are (240, 12), (88, 216) and (392, 216), with 64 left under the base for a box of
    // 40.
    const QSize holder = holderSize();
    const double margin = holder.height() * 0.3;
    const double baseY = height() - holder.height() - 2 * margin;
    const double inset = holder.width() * 1.1;
    return {{width() / 2.0, margin}, {inset, baseY}, {width() - inset, baseY}};
}

void TriangleBoard::placeHolders() {
    const Corners c = corners();
    const QSize size = holderSize();
    const double w = size.width();
    const double h = size.height();
    const double gap = h * 0.2;
    const auto place = [&](TrianglePart part, QPointF topLeft) {
        holders_[index(part)]->setGeometry(QRectF(topLeft, QSizeF(w, h)).toRect());
    };
    // The left slope's x at height y; the right slope mirrors it.
    const auto slopeX = [&](double y) {
        return lerp(c.left.x(), c.top.x(), (c.left.y() - y) / (c.left.y() - c.top.y()));
    };
    // The slopes run inward going up, so the upper outer corner of a lower angle box is the one
    // nearest to its slope; measuring the slope at the box's top keeps the whole box inside. On
    // the 480 x 280 board the left slope is at about x = 124 for y = 168.
    const double innerTop = c.left.y() - gap - h;
    place(TrianglePart::A1, {c.top.x() - w / 2, lerp(c.top.y(), c.left.y(), 0.42) - h / 2});
    place(TrianglePart::A2, {slopeX(innerTop) + gap, innerTop});
    place(TrianglePart::A3, {width() - slopeX(innerTop) - gap - w, innerTop});
    place(TrianglePart::S1, {c.top.x() - w / 2, c.left.y() + gap});
    // Beside a slope, the box's lower corner is the one nearest to it.
    const double middleY = lerp(c.top.y(), c.left.y(), 0.5);
    const double besideX = slopeX(middleY + h / 2) - gap;
    place(TrianglePart::S3, {besideX - w, middleY - h / 2});
    place(TrianglePart::S2, {width() - besideX, middleY - h / 2});
}

void TriangleBoard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The board has no layout of its own, so the holders have to be moved by hand.
    placeHolders();
}

void TriangleBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Corners c = corners();
    QPainterPath outline(c.top);
    outline.lineTo(c.left);
    outline.lineTo(c.right);
    outline.closeSubpath();
    const DrawingStyle colours = drawingStyle();
    painter.setPen(colours.outline(2));
    painter.setBrush(colours.shade);
    painter.drawPath(outline);

    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colours.letters);
    const double unit = fontMetrics().height();
    const auto number = [&](QPointF at, const QString& text) {
        // Centres the digit on the given point in a rectangle of two units by one; the offsets
        // below put it beside its corner.
        painter.drawText(QRectF(at - QPointF(unit, unit / 2), QSizeF(2 * unit, unit)),
                         Qt::AlignCenter, text);
    };
    number(c.top + QPointF(unit, unit * 0.3), QStringLiteral("1"));
    number(c.left + QPointF(-unit * 0.8, 0), QStringLiteral("2"));
    number(c.right + QPointF(unit * 0.8, 0), QStringLiteral("3"));
}

} // namespace quantera::geometry
