#pragma once

#include <QWidget>

namespace quantera::geometry {

// An irregular eight-sided polygon whose corners carry "X1,Y1" to "X8,Y8": each corner is one
// line of the polygon window's data box. Painted to any size, on a tile of its own.
class VertexDrawing : public QWidget {
public:
    explicit VertexDrawing(QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quantera::geometry
