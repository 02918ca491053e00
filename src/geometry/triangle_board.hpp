#pragma once
// The triangle drawing with the six part boxes placed on it: each angle box inside its vertex,
// each side box beside its side. Places follow the board's size, so nothing is clipped at
// other font sizes.

#include "geometry/triangle.hpp"

#include <QPointF>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;

namespace quantera::geometry {

struct DrawingStyle;

class TriangleBoard : public QWidget {
public:
    explicit TriangleBoard(QWidget* parent);
    QLineEdit* box(TrianglePart part) const { return boxes_[index(part)]; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Corners {
        QPointF top;
        QPointF left;
        QPointF right;
    };
    Corners corners() const;
    QSize holderSize() const;
    void placeHolders();
    DrawingStyle drawingStyle() const;
    void writeCaptionsInStyle();

    std::array<QLineEdit*, TriangleParts.size()> boxes_{};
    std::array<QLabel*, TriangleParts.size()> captions_{};
    std::array<QWidget*, TriangleParts.size()> holders_{};
};

} // namespace quantera::geometry
