#include "algebra/algebra_window.hpp"

#include "algebra/calculator_panel.hpp"
#include "algebra/calculator_table.hpp"
#include "algebra/help_texts.hpp"
#include "algebra/linear_equations_window.hpp"
#include "algebra/window_names.hpp"
#include "core/mode_request.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_context.hpp"
#include "shell/window_names.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

namespace quantera::algebra {

AlgebraWindow::AlgebraWindow(AppContext& context)
    : AppWindow(context, QStringLiteral("Advanced Algebra")) {
    setMenus(menus());
    setCentralWidget(buildCalculators());
    fitCalculatorsToScreen();
    placeOnScreen();
}

AlgebraWindow* AlgebraWindow::open(AppContext& context) {
    return context.windows().showSingle(AlgebraWindowName,
                                        [&context] { return new AlgebraWindow(context); });
}

std::vector<MenuEntry> AlgebraWindow::menus() {
    std::vector<MenuEntry> help;
    for (const HelpText& entry : AlgebraHelp) {
        help.push_back(helpItem(entry));
    }
    help.push_back(separator());
    help.push_back(aboutItem());
    return {
        menu(QStringLiteral("&File"),
             {command(QStringLiteral("&Linear Equations"), [this] { openLinearEquations(); }),
              command(
                  QStringLiteral("&Binomial Expansion"), [this] { openBinomialExpansion(); },
                  QStringLiteral("BinomialExpansionItem")),
              contentsPanelItem(), separator(), exitItem()}),
        menu(QStringLiteral("&Help"), help),
    };
}

// Each calculator stands in its cell of the table: three counting groups on top; below them the
// progressions panel and the quadratic; the two launches stacked on the right.
QWidget* AlgebraWindow::buildCalculators() {
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(10);
    std::map<std::string_view, QHBoxLayout*> sharedPanels;
    for (const Calculator& calculator : calculators()) {
        const CalculatorPlace& place = calculator.place;
        if (place.panel.empty()) {
            grid->addWidget(new CalculatorPanel(calculator, context().platform().messages, central),
                            place.row, place.column, place.rowSpan, place.columnSpan);
            continue;
        }
        QHBoxLayout*& row = sharedPanels[place.panel];
        if (row == nullptr) {
            QGroupBox* panel = makePanel(toQt(place.panel), central);
            row = new QHBoxLayout(panel);
            grid->addWidget(panel, place.row, place.column, place.rowSpan, place.columnSpan);
        }
        row->addWidget(
            new CalculatorPanel(calculator, context().platform().messages, row->parentWidget()));
    }
    QPushButton* linear = addLaunch(grid, 1, QStringLiteral("Linear Equations"),
                                    QStringLiteral("&GO"), QStringLiteral("LinearEquationsGo"));
    connect(linear, &QPushButton::clicked, this, &AlgebraWindow::openLinearEquations);
    QPushButton* binomial = addLaunch(grid, 2, QStringLiteral("Binomial Expansion"),
                                      QStringLiteral("G&O"), QStringLiteral("BinomialGo"));
    connect(binomial, &QPushButton::clicked, this, &AlgebraWindow::openBinomialExpansion);
    // Nothing in the groups grows taller: a larger window keeps the room below them.
    grid->setRowStretch(3, 1);
    return central;
}

// With large text on a small screen the calculators side by side are wider than the screen:
// their long entry captions then take two lines.
void AlgebraWindow::fitCalculatorsToScreen() {
    if (centralWidget()->sizeHint().width() <= roomOnScreen().width()) {
        return;
    }
    for (CalculatorPanel* calculator : findChildren<CalculatorPanel*>()) {
        calculator->wrapCaptions();
    }
}

// A launch group in the right-hand column: its panel, the inner work-sheet panel, the button.
QPushButton* AlgebraWindow::addLaunch(QGridLayout* grid, int row, const QString& caption,
                                      const QString& button, const QString& buttonName) {
    QGroupBox* panel = makePanel(caption, grid->parentWidget());
    QGroupBox* sheet = makePanel(QStringLiteral(" Display Work Sheet"), panel);
    QPushButton* push = makeButton(button, buttonName, sheet);
    // Two buttons "GO": the launch's caption tells them apart.
    push->setAccessibleDescription(caption);
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->addWidget(push, 0, Qt::AlignCenter);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(sheet);
    grid->addWidget(panel, row, 3);
    return push;
}

void AlgebraWindow::openLinearEquations() {
    context().navigator().moveTo(LinearEquationsWindow::open(context()), {this});
}

// The numeric list window belongs to the random group: it is opened by name, and takes its job
// from the mode request when it opens.
void AlgebraWindow::openBinomialExpansion() {
    context().state().modeRequest = ModeRequest::Binomial;
    context().navigator().moveTo(NumericListHandOverName, {this});
}

} // namespace quantera::algebra
