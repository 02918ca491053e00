/*
 * Paints a clickable icon for one figure: a drawing above a caption of up to two intended lines,
 * sized from the font. The size hint and the drawing area use the same multiples of the font
 * height, so a change to one needs the other. Enter and leave events set the hover flag and ask
 * for a repaint, and the painting reads that flag together with the button's pressed, enabled and
 * focus states.
 */
#include "geometry/figure_icon_button.hpp"

#include "geometry/drawing_style.hpp"
#include "geometry/figure_drawings.hpp"
#include "geometry/figures.hpp"
#include "services/form_widgets.hpp"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace quantera::geometry {
namespace {

constexpr int CaptionLines = 2;

// A word broken by a hyphen and a blank, "Parallelo- gram", always goes over two lines. A
// caption too long for one line breaks before its parenthesis, "Polygon" over "(N Sides)",
// rather than inside it.
QString captionLines(const QString& caption, double width, const QFontMetricsF& metrics) {
    QString lines = QString(caption).replace(QStringLiteral("- "), QStringLiteral("-\n"));
    if (metrics.horizontalAdvance(lines) <= width) {
        return lines;
    }
    return lines.replace(QStringLiteral(" ("), QStringLiteral("\n("));
}

} // namespace

// Keeps a reference to the figure, which must therefore outlive the button. The fixed vertical
// policy holds the height at the size hint, on which the space for the caption depends.
FigureIconButton::FigureIconButton(const Figure& figure, QWidget* parent)
    : QAbstractButton(parent), figure_(figure) {
    setObjectName(toQt(figure.name) + QStringLiteral("Icon"));
    setText(toQt(figure.icon.caption));
    setAccessibleName(toQt(figure.icon.accessibleName));
    setToolTip(toQt(figure.title));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize FigureIconButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int width =
        std::max(metrics.horizontalAdvance(QStringLiteral("Parallelo-")), metrics.height() * 5) +
        metrics.height();
    // With a font height and line spacing of 16 this is 56, and the whole height is 56 + 32 + 16 =
    // 104. The drawing then ends near 61, which leaves the caption about 39 for its two lines of
    // 16.
    const int drawing = metrics.height() * 7 / 2;
    return {width, drawing + metrics.lineSpacing() * CaptionLines + metrics.height()};
}

QRectF FigureIconButton::drawingArea() const {
    const int unit = fontMetrics().height();
    return QRectF(unit / 2.0, unit / 3.0, width() - unit, unit * 3.5);
}

void FigureIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pressed and hovered icons stand on a wash of the highlight; the drawing's ink follows
    // the ground it really stands on.
    QColor ground = palette().color(backgroundRole());
    if (isDown() || hovered_) {
        // Pressed takes precedence over hovered and gives the stronger wash. The blended colour
        // replaces the ground, because the drawing's style below is worked out from it.
        ground = blended(ground, palette().color(QPalette::Highlight), isDown() ? 0.28 : 0.12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
    const QRectF drawing = drawingArea();
    paintFigure(painter, drawing, drawingStyleOn(ground, palette().color(foregroundRole())),
                figure_.shape, {});

    // Starts 2 below the drawing and stops 2 above the lower edge, so it shrinks if the drawing
    // area grows without the size hint.
    const QRectF caption(2, drawing.bottom() + 2, width() - 4, height() - drawing.bottom() - 4);
    // The pen has to be set again here: the wash switches it off, and text drawn without a pen
    // does not appear.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     captionLines(text(), caption.width(), QFontMetricsF(font())));

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // initFrom fills in the whole widget's rectangle, so the inset must come after it.
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void FigureIconButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void FigureIconButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace quantera::geometry
