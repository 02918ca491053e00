#include "services/focus_style.hpp"

#include "services/colours.hpp"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QToolButton>
#include <algorithm>

namespace quantera {
namespace {

constexpr qreal OuterRadius = 3;
// Between an option's ring and its caption, so the ring never touches a letter.
constexpr int CaptionGap = 1;

bool hasFocus(const QStyleOption* option) {
    return (option->state & QStyle::State_HasFocus) != 0;
}

// Buttons whose ring the style draws around the whole control or its caption; the thin frame
// the desktop's style would add inside them is left out.
bool ringedButton(const QWidget* widget) {
    return qobject_cast<const QPushButton*>(widget) != nullptr ||
           qobject_cast<const QToolButton*>(widget) != nullptr ||
           qobject_cast<const QRadioButton*>(widget) != nullptr ||
           qobject_cast<const QCheckBox*>(widget) != nullptr;
}

// The desktop's style may draw an option's mark barely darker than a dark window; an outline
// of its own keeps the mark's shape plain in any scheme.
void paintMarkOutline(QPainter& painter, const QRect& area, const QPalette& palette, bool round) {
    const QRectF outline = QRectF(area).adjusted(0.75, 0.75, -0.75, -0.75);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(markOutlineColour(palette), 1.5));
    painter.setBrush(Qt::NoBrush);
    if (round) {
        painter.drawEllipse(outline);
    } else {
        painter.drawRoundedRect(outline, 1, 1);
    }
    painter.restore();
}

} // namespace

void paintFocusRing(QPainter& painter, const QRect& area, const QPalette& palette) {
    const QRectF outer(area);
    QPainterPath ring;
    ring.addRoundedRect(outer, OuterRadius, OuterRadius);
    QPainterPath inside;
    inside.addRoundedRect(
        outer.adjusted(FocusRingWidth, FocusRingWidth, -FocusRingWidth, -FocusRingWidth),
        OuterRadius - 1, OuterRadius - 1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ring.subtracted(inside), focusColour(palette));
    painter.restore();
}

FocusStyle::FocusStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        if (!ringedButton(widget)) {
            paintFocusRing(*painter, option->rect, option->palette);
        }
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox) {
        paintMarkOutline(*painter, option->rect, option->palette,
                         element == PE_IndicatorRadioButton);
    }
    if (element == PE_PanelLineEdit && hasFocus(option)) {
        paintFocusRing(*painter, option->rect, option->palette);
    }
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!hasFocus(option)) {
        return;
    }
    switch (element) {
    case CE_PushButton:
        // Inside the button's outline, which a default button draws in a shade of the
        // highlight already.
        paintFocusRing(*painter, option->rect.adjusted(1, 1, -1, -1), option->palette);
        break;
    case CE_RadioButton:
    case CE_CheckBox: {
        const bool radio = element == CE_RadioButton;
        const QRect caption =
            subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, option, widget);
        const QRect indicator =
            subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, option, widget);
        const int reach = FocusRingWidth + CaptionGap;
        QRect ring(caption.left() - reach, option->rect.top(), caption.width() + 2 * reach,
                   option->rect.height());
        ring.setLeft(std::max(ring.left(), indicator.right() + 2));
        paintFocusRing(*painter, ring.intersected(option->rect), option->palette);
        break;
    }
    case CE_ShapedFrame:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            frame != nullptr && frame->frameShape != QFrame::NoFrame &&
            qobject_cast<const QAbstractScrollArea*>(widget) != nullptr) {
            paintFocusRing(*painter, option->rect, option->palette);
        }
        break;
    default:
        break;
    }
}

// A style keeps the images of a scroll bar in Qt's pixmap cache under a key that holds its
// palette's identity, and every widget under a box with a ground of its own has a palette
// made for it alone: each box opened again would draw and cache its scroll bars anew, until
// the cache is full. Scroll bars of the same colours are drawn with one palette instead.
const QPalette& FocusStyle::sharedPalette(const QPalette& palette) const {
    constexpr std::size_t Kept = 16;
    const auto known = std::find(palettes_.begin(), palettes_.end(), palette);
    if (known != palettes_.end()) {
        return *known;
    }
    if (palettes_.size() == Kept) {
        palettes_.erase(palettes_.begin());
    }
    return palettes_.emplace_back(palette);
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ScrollBar && bar != nullptr) {
        QStyleOptionSlider shared = *bar;
        shared.palette = sharedPalette(bar->palette);
        QProxyStyle::drawComplexControl(control, &shared, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const bool ringed = control == CC_ToolButton || control == CC_ComboBox || control == CC_SpinBox;
    if (ringed && hasFocus(option)) {
        paintFocusRing(*painter, option->rect, option->palette);
    }
}

// A text box's frame is as wide as the ring, which would otherwise hide under its text.
int FocusStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea*>(widget)) {
        return std::max(value, FocusRingWidth);
    }
    return value;
}

void installFocusStyle() {
    if (qobject_cast<FocusStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new FocusStyle(QApplication::style()->name()));
    }
}

} // namespace quantera
