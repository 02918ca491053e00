#pragma once

#include "core/export.hpp"
#include "integrals/integral_engine.hpp"
#include "shell/app_window.hpp"

class QGroupBox;
class QLineEdit;

namespace quantera {
class OptionGroup;
}

namespace quantera::integrals {

struct IntegralPage;

// One integral page: the option buttons of its table in two columns, the constants and bounds,
// the results and the launches of the table and graph displays. Both pages are this class,
// built from their IntegralPage description.
class QUANTERA_EXPORT IntegralPageWindow : public AppWindow {
    Q_OBJECT
public:
    // The page opened afresh, or brought to the front with its contents as they are.
    static IntegralPageWindow* open(AppContext& context, const IntegralPage& page);

    // The row whose option is checked; nullptr before the first choice.
    const IntegralEntry* selectedEntry() const;

private:
    IntegralPageWindow(AppContext& context, const IntegralPage& page);
    std::vector<MenuEntry> menus();
    QWidget* buildPanels();
    QGroupBox* buildFunctionPanel();
    QGroupBox* buildConstantsPanel();
    QGroupBox* buildBoundsPanel();
    QGroupBox* buildResultsPanel();
    QGroupBox* buildDataPointsPanel();

    IntegralInputs readInputs() const;
    void compute();
    void showTable();
    void displayGraph();
    void showOtherPage();
    QWidget* otherPage() const;
    void openDataPoints();

    const IntegralPage& page_;
    // The options in table order; an option's id is its place in the table.
    OptionGroup* functions_ = nullptr;
    QLineEdit* constantN_ = nullptr;
    QLineEdit* constantA_ = nullptr;
    QLineEdit* constantB_ = nullptr;
    QLineEdit* constantC_ = nullptr; // only where the page has "c ="
    QLineEdit* upperBound_ = nullptr;
    QLineEdit* lowerBound_ = nullptr;
    QLineEdit* antiderivative_ = nullptr;
    QLineEdit* value_ = nullptr;
    IntegralRun lastRun_;
};

} // namespace quantera::integrals
