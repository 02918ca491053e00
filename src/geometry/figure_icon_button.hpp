#pragma once
// A panel icon that is a real button: a small drawing of its figure with the caption under it.
// It takes the focus by Tab, presses with Space, and a screen reader presses it by name.

#include "core/export.hpp"

#include <QAbstractButton>

namespace quantera::geometry {

struct Figure;

class QUANTERA_EXPORT FigureIconButton : public QAbstractButton {
    Q_OBJECT
public:
    FigureIconButton(const Figure& figure, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRectF drawingArea() const;

    const Figure& figure_;
    bool hovered_ = false;
};

} // namespace quantera::geometry
