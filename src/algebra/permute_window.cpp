/*
 * Builds the algebra window: a menu bar, a grid of calculator panels and two buttons that lead to
 * other windows. Each calculator panel gets its description and the message service when it is
 * created, and the window keeps no pointer to it and takes no part in its calculation. What
 * remains here is navigation: menu items and buttons for the same target share one method, so both
 * routes behave alike. Services such as messages, navigation and shared state are reached through
 * `context_`.
 */
#include "algebra/permute_window.hpp"

#include "algebra/calculator_panel.hpp"
#include "algebra/calculator_table.hpp"
#include "algebra/help_texts.hpp"
#include "algebra/simtan_window.hpp"
#include "random/list_jobs.hpp"
#include "random/randum_window.hpp"
#include "services/form_widgets.hpp"
#include "shell/about.hpp"
#include "shell/app_context.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quantera::algebra {

// The context is kept by reference and used by the menu handlers later, so it must outlive the
// window. Centring comes last, once the menus and the central widget are in place.
Permute::Permute(AppContext& context) : context_(context) {
    setWindowTitle(QStringLiteral("Advanced Algebra"));
    buildMenus();
    setCentralWidget(buildGroups());
    WindowRegistry::centre(this);
}

Permute* Permute::open(AppContext& context) {
    return context.windows().showSingle(QStringLiteral("PERMUTE"),
                                        [&context] { return new Permute(context); });
}

void Permute::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Linear Equations"), this, &Permute::openLinearEquations);
    QAction* binomial = file->addAction(QStringLiteral("&Binomial Expansion"), this,
                                        &Permute::openBinomialExpansion);
    binomial->setObjectName(QStringLiteral("BinomialExpansionItem"));
    file->addAction(QStringLiteral("&Contents Panel"), this,
                    [this] { context_.navigator().showContents({this}); });
    file->addSeparator();
    QAction* exitItem = file->addAction(QStringLiteral("E&xit Quantera"), this,
                                        [this] { context_.navigator().exitProgram(); });
    exitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    for (const HelpEntry& entry : AlgebraHelp) {
        // The handler holds a reference to the entry, not a copy, and runs long after this loop
        // has ended. The table's entries must therefore live as long as the menu does.
        help->addAction(toQt(entry.menuCaption), this, [this, &entry] {
            context_.platform().messages.show({toQt(entry.text), toQt(entry.title),
                                               MessageButtons::Ok, MessageIcon::None,
                                               std::nullopt});
        });
    }
    // F1 goes to whichever help item was added first, so reordering the help table moves the
    // shortcut. The table must not be empty, as `front` needs an element.
    help->actions().front()->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    help->addAction(QStringLiteral("&About"), this,
                    [this] { ShowAbout(context_.platform().messages); });
}

// The groups keep their places: three counting groups on top; below them the progressions,
// the quadratic, and the two launches stacked on the right.
QWidget* Permute::buildGroups() {
    auto* central = new QWidget(this);
    MessageBoxes& messages = context_.platform().messages;
    // Giving the grid its parent here matters beyond layout: `addLaunch` asks the grid for its
    // parent widget and would get null from a grid not yet installed.
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(10);
    grid->addWidget(new CalculatorPanel(SumOfNumbersCalculator, messages, central), 0, 0);
    grid->addWidget(new CalculatorPanel(FactorialCalculator, messages, central), 0, 1);
    // The counting panel spans columns 2 and 3, which the quadratic and the launches share further
    // down.
    grid->addWidget(new CalculatorPanel(CountingCalculator, messages, central), 0, 2, 1, 2);
    grid->addWidget(buildProgressions(central), 1, 0, 2, 2);
    // Nothing in the groups grows taller: a larger window keeps the room below them.
    grid->setRowStretch(3, 1);
    // Spans rows 1 and 2, so it stands beside both launches, which take one row each in column 3.
    grid->addWidget(new CalculatorPanel(QuadraticCalculator, messages, central), 1, 2, 2, 1);
    // Both buttons read "GO", so the mnemonics G and O and the object names are what tell them
    // apart.
    QPushButton* linear = addLaunch(grid, 1, QStringLiteral("Linear Equations"),
                                    QStringLiteral("&GO"), QStringLiteral("LinearEquationsGo"));
    connect(linear, &QPushButton::clicked, this, &Permute::openLinearEquations);
    QPushButton* binomial = addLaunch(grid, 2, QStringLiteral("Binomial Expansion"),
                                      QStringLiteral("G&O"), QStringLiteral("BinomialGo"));
    connect(binomial, &QPushButton::clicked, this, &Permute::openBinomialExpansion);
    return central;
}

// The two calculators have the inner panel as parent, not the central widget, and its row layout
// places them, so they take one cell of the outer grid together.
QGroupBox* Permute::buildProgressions(QWidget* parent) {
    QGroupBox* panel = makePanel(QStringLiteral("Progressions"), parent);
    auto* row = new QHBoxLayout(panel);
    MessageBoxes& messages = context_.platform().messages;
    row->addWidget(new CalculatorPanel(ArithmeticCalculator, messages, panel));
    row->addWidget(new CalculatorPanel(GeometricCalculator, messages, panel));
    return panel;
}

// A launch group in the right-hand column: its panel, the inner work-sheet panel, the button.
QPushButton* Permute::addLaunch(QGridLayout* grid, int row, const QString& caption,
                                const QString& button, const QString& buttonName) {
    // The panel belongs to the widget that carries the grid, the sheet to the panel and the button
    // to the sheet, so all are deleted with the window.
    QGroupBox* panel = makePanel(caption, grid->parentWidget());
    QGroupBox* sheet = makePanel(QStringLiteral(" Display Work Sheet"), panel);
    auto* push = new QPushButton(button, sheet);
    push->setObjectName(buttonName);
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->addWidget(push, 0, Qt::AlignCenter);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(sheet);
    grid->addWidget(panel, row, 3);
    // The button is returned unconnected; the caller decides what a click opens.
    return push;
}

void Permute::openLinearEquations() {
    // The target window is opened first, as an argument, so it exists by the time the navigator is
    // asked to move there from this one.
    context_.navigator().moveTo(Simtan::open(context_), {this});
}

// The numeric list window takes its job from the mode request when it opens.
void Permute::openBinomialExpansion() {
    context_.state().modeRequest = BinomialMode;
    context_.navigator().moveTo(Randum::open(context_), {this});
}

} // namespace quantera::algebra
