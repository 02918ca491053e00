#pragma once

#include "core/export.hpp"
#include "shell/app_window.hpp"

class QGridLayout;
class QPushButton;

namespace quantera::algebra {

// "Advanced Algebra" (object name "PERMUTE"): the six small calculators of the calculator
// table, and the launches of the linear-equations window and of the binomial expansion (the
// button "BinomialGo" and the menu item "BinomialExpansionItem").
class QUANTERA_EXPORT AlgebraWindow : public AppWindow {
    Q_OBJECT
public:
    static AlgebraWindow* open(AppContext& context);

private:
    explicit AlgebraWindow(AppContext& context);
    std::vector<MenuEntry> menus();
    QWidget* buildCalculators();
    void fitCalculatorsToScreen();
    QPushButton* addLaunch(QGridLayout* grid, int row, const QString& caption,
                           const QString& button, const QString& buttonName);
    void openLinearEquations();
    void openBinomialExpansion();
};

} // namespace quantera::algebra
