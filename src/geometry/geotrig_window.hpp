#pragma once

#include <QMainWindow>

class QGroupBox;

namespace quantera {
class AppContext;
}

namespace quantera::geometry {

enum class FigureKind;

// "Area and Volume of Geometric Figures": one icon per figure of the table, plane figures in
// the top row, solids below beside the OTHER panel of the irregular polygon and the triangle.
// It computes nothing; each icon opens its figure's window beside it.
class Geotrig : public QMainWindow {
    Q_OBJECT
public:
    static Geotrig* open(AppContext& context);

private:
    explicit Geotrig(AppContext& context);
    void buildMenus();
    QGroupBox* buildIconRow(const QString& caption, FigureKind kind, QWidget* parent);
    QGroupBox* buildOtherPanel(QWidget* parent);
    void showContents();

    AppContext& context_;
};

} // namespace quantera::geometry
