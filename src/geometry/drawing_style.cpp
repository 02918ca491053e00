#include "geometry/drawing_style.hpp"

#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <initializer_list>

namespace quantera::geometry {
namespace {

// Navy lines on pale blue on a light ground; on a dark ground the same hues turned round, so a
// figure looks alike in both schemes.
const QColor LightGroundInk{25, 45, 95};
const QColor LightGroundShade{205, 224, 250};
const QColor DarkGroundInk{175, 200, 240};
const QColor DarkGroundShade{38, 56, 92};

// Black contrasts more than white with every colour lighter than this.
bool isLight(const QColor& ground) {
    return relativeLuminance(ground) > 0.179;
}

bool legibleOn(const QColor& ink, std::initializer_list<QColor> grounds) {
    return std::ranges::all_of(grounds, [&ink](const QColor& ground) {
        return contrastRatio(ink, ground) >= LeastContrast;
    });
}

// The chosen colour where it is legible on both; else black or white, whichever is: one of
// them always is, on any ground and the shade picked for its lightness.
QColor legible(const QColor& chosen, const QColor& ground, const QColor& shade) {
    if (legibleOn(chosen, {ground, shade})) {
        return chosen;
    }
    return isLight(ground) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

QPen DrawingStyle::outline(double width) const {
    QPen pen(ink, width);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPen DrawingStyle::dashes() const {
    QPen pen(ink, 1.1, Qt::DashLine);
    pen.setCosmetic(true);
    return pen;
}

DrawingStyle drawingStyleOn(const QColor& ground, const QColor& text) {
    const bool light = isLight(ground);
    const QColor shade = light ? LightGroundShade : DarkGroundShade;
    const QColor ink = light ? LightGroundInk : DarkGroundInk;
    return {ground, legible(ink, ground, shade), shade, legible(text, ground, shade)};
}

DrawingStyle paintTile(QPainter& painter, const QRectF& area, const QPalette& palette) {
    const QColor ground = palette.color(QPalette::Base);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::Mid), 1));
    painter.setBrush(ground);
    painter.drawRoundedRect(area, 4, 4);
    painter.restore();
    return drawingStyleOn(ground, palette.color(QPalette::Text));
}

} // namespace quantera::geometry
