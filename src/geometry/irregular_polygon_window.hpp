#pragma once

#include <QMainWindow>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quantera {
class AppContext;
class DataBox;
} // namespace quantera

namespace quantera::geometry {

struct HelpMessage;

// "Irregular Polygon with N Sides": the vertices typed, pasted or opened into the data box,
// one X,Y pair a line; Compute shows the area of the polygon through them.
class IrregularPolygonWindow : public QMainWindow {
    Q_OBJECT
public:
    static IrregularPolygonWindow* open(AppContext& context);

private:
    explicit IrregularPolygonWindow(AppContext& context);
    void buildMenus();
    QGroupBox* buildVerticesPanel(QWidget* parent);
    QGroupBox* buildAreaPanel(QWidget* parent);
    void showHelp(const HelpMessage& help);
    void compute();
    void closeToPanel();

    AppContext& context_;
    DataBox* data_ = nullptr;
    QPushButton* compute_ = nullptr;
    QLineEdit* area_ = nullptr;
};

} // namespace quantera::geometry
