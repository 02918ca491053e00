#pragma once

#include "core/export.hpp"
#include "shell/app_window.hpp"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quantera {
class DataBox;
}

namespace quantera::geometry {

// "Irregular Polygon with N Sides" (object name "IRRPOLY"): the vertices typed, pasted or
// opened into the data box, one X,Y pair a line; Compute shows the area of the polygon through
// them.
class QUANTERA_EXPORT IrregularPolygonWindow : public AppWindow {
    Q_OBJECT
public:
    static IrregularPolygonWindow* open(AppContext& context);

private:
    explicit IrregularPolygonWindow(AppContext& context);
    QGroupBox* buildVerticesPanel(QWidget* parent);
    QGroupBox* buildAreaPanel(QWidget* parent);
    void compute();

    DataBox* data_ = nullptr;
    QPushButton* compute_ = nullptr;
    QLineEdit* area_ = nullptr;
};

} // namespace quantera::geometry
