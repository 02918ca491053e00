#pragma once

#include "algebra/linear_system.hpp"
#include "core/export.hpp"
#include "shell/app_window.hpp"

#include <array>

class QGridLayout;
class QGroupBox;
class QLineEdit;

namespace quantera::algebra {

// "Linear Equations" (object name "SIMTAN"): a grid of seven equations, Y and C1 ... C7 each, of
// which the first N (chosen with the option row, 7 until chosen) are solved for X1 ... XN; the
// equations and the results can be printed.
class QUANTERA_EXPORT LinearEquationsWindow : public AppWindow {
    Q_OBJECT
public:
    static LinearEquationsWindow* open(AppContext& context);

private:
    explicit LinearEquationsWindow(AppContext& context);
    QGroupBox* buildOptions(QWidget* parent);
    QGridLayout* buildGrid(QWidget* parent);
    QGroupBox* buildResults(QWidget* parent);
    void chooseUnknowns(int count);
    void markBox(QLineEdit* box, bool active) const;
    void solve();
    void print();
    EquationGrid gridTexts() const;

    int unknowns_ = MaxUnknowns;
    // boxes_[r][0] is Y of equation r + 1, boxes_[r][k] its Ck.
    std::array<std::array<QLineEdit*, MaxUnknowns + 1>, MaxUnknowns> boxes_{};
    std::array<QLineEdit*, MaxUnknowns> results_{};
};

} // namespace quantera::algebra
