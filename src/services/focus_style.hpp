#pragma once
// The one look of the keyboard focus in every window and dialog: a ring FocusRingWidth pixels
// wide in focusColour() (services/colours.hpp), around the control that has the focus. The
// program's style draws it over whatever style the desktop chose, for push buttons, ribbons,
// option buttons and check boxes (around their caption), line edits and text boxes, and for
// any control that asks the style for a focus frame (the geometry panel's icons); the graph
// draws it with paintFocusRing. It also outlines the marks of option buttons and check boxes,
// which some styles draw too faint on a dark window. Its colours come from the palette at each
// painting, so a change of the colour scheme shows at once.

#include "core/export.hpp"

#include <QPalette>
#include <QProxyStyle>
#include <vector>

class QPainter;
class QRect;

namespace quantera {

inline constexpr int FocusRingWidth = 2;

// The ring along the inside of `area`.
QUANTERA_EXPORT void paintFocusRing(QPainter& painter, const QRect& area, const QPalette& palette);

class QUANTERA_EXPORT FocusStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // Over the style of that name (see QStyleFactory), the application's when empty.
    explicit FocusStyle(const QString& baseStyle);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;

private:
    const QPalette& sharedPalette(const QPalette& palette) const;

    // Palettes of different colours seen on scroll bars, the latest last.
    mutable std::vector<QPalette> palettes_;
};

// Lays the focus style over the application's style, once; the program and the window tests
// call it before they open a window.
QUANTERA_EXPORT void installFocusStyle();

} // namespace quantera
