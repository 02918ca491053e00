#pragma once

#include "shell/app_window.hpp"

class QGroupBox;

namespace quantera::geometry {

enum class FigureKind;

// "Area and Volume of Geometric Figures" (object name "GEOTRIG"): one icon per figure of the table,
// plane figures in the top row, solids below beside the OTHER panel of the irregular polygon and
// the triangle. It computes nothing; each icon opens its figure's window beside it.
class GeometryPanel : public AppWindow {
    Q_OBJECT
public:
    static GeometryPanel* open(AppContext& context);

private:
    explicit GeometryPanel(AppContext& context);
    QGroupBox* buildIconRow(const QString& caption, FigureKind kind, QWidget* parent);
    QGroupBox* buildOtherPanel(QWidget* parent);
};

} // namespace quantera::geometry
