#pragma once

#include <QMainWindow>

class QGridLayout;
class QGroupBox;
class QPushButton;

namespace quantera {
class AppContext;
}

namespace quantera::algebra {

// "Advanced Algebra": the six small calculators side by side, and the launches of the
// linear-equations window and the binomial expansion (the button "BinomialGo" and the menu
// item "BinomialExpansionItem").
class Permute : public QMainWindow {
    Q_OBJECT
public:
    static Permute* open(AppContext& context);

private:
    explicit Permute(AppContext& context);
    void buildMenus();
    QWidget* buildGroups();
    QGroupBox* buildProgressions(QWidget* parent);
    QPushButton* addLaunch(QGridLayout* grid, int row, const QString& caption,
                           const QString& button, const QString& buttonName);
    void openLinearEquations();
    void openBinomialExpansion();

    AppContext& context_;
};

} // namespace quantera::algebra
