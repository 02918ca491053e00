#pragma once

#include "core/export.hpp"
#include "shell/app_window.hpp"

class QGroupBox;

namespace quantera::geometry {

enum class FigureKind;
class IconPanel;

// "Area and Volume of Geometric Figures" (object name "GEOTRIG"): one icon per figure of the table,
// plane figures in the top row, solids below beside the OTHER panel of the irregular polygon and
// the triangle; with large text on a small screen the icons wrap to more rows. It computes
// nothing; each icon opens its figure's window beside it.
class QUANTERA_EXPORT GeometryPanel : public AppWindow {
    Q_OBJECT
public:
    static GeometryPanel* open(AppContext& context);

private:
    explicit GeometryPanel(AppContext& context);
    IconPanel* buildIconPanel(const QString& caption, FigureKind kind, QWidget* parent);
    QGroupBox* buildOtherPanel(QWidget* parent);
    void fitIconsToScreen();
    int widthNeeded() const;
    int secondRowWidth() const;

    IconPanel* plane_ = nullptr;
    IconPanel* solids_ = nullptr;
    QGroupBox* other_ = nullptr;
};

} // namespace quantera::geometry
