#pragma once

#include "core/export.hpp"
#include "shell/app_window.hpp"

#include <string>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quantera {
class DataBox;
} // namespace quantera

namespace quantera::integrals {

// "Integrals from Data Points": the X,Y pairs of a function typed, pasted or opened into the
// data box; Compute sorts them by X, rewrites the box with them and shows the trapezoidal
// integral from the smallest to the largest X; the table and the graph of the last result
// are one button away.
class QUANTERA_EXPORT DataIntegralWindow : public AppWindow {
    Q_OBJECT
public:
    static DataIntegralWindow* open(AppContext& context);

private:
    explicit DataIntegralWindow(AppContext& context);
    std::vector<MenuEntry> menus();
    QWidget* buildSide(QWidget* parent);
    QGroupBox* buildValuePanel(QWidget* parent);

    void compute();
    void showTable();
    void displayGraph();
    void print();

    DataBox* data_ = nullptr;
    QPushButton* compute_ = nullptr;
    QLineEdit* value_ = nullptr;
    // The table of the last computation; empty until then.
    std::string tableText_;
};

} // namespace quantera::integrals
