/*
 * Lays out an entry grid of seven equations, an option row for the number of unknowns and seven
 * result fields, and joins them to the solver and the printer. The constructor builds the three
 * parts from top to bottom, filling boxes_ and results_, which the handlers later read without a
 * null check. Choosing a count changes unknowns_ and the look of the boxes. OK sends the grid
 * texts and that count to the solver and shows what comes back, while Print sends the texts on
 * screen.
 */
#include "algebra/linear_equations_window.hpp"

#include "algebra/help_texts.hpp"
#include "algebra/window_names.hpp"
#include "services/form_widgets.hpp"
#include "services/option_group.hpp"
#include "shell/app_context.hpp"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quantera::algebra {
namespace {

// Both are minimum widths in characters, not limits on the input: a box may be laid out wider, and
// it accepts longer text.
constexpr int BoxCharacters = 9;
constexpr int ResultCharacters = 13;

QLabel* makeBorderedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Centred on two lines, broken after `firstLine`: a word-wrapped label left to the grid alone
// may take three lines, or be clipped at large fonts.
QLabel* makeTwoLineLabel(const QString& text, const QString& firstLine, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    const QFontMetrics metrics = label->fontMetrics();
    const QMargins margins = label->contentsMargins();
    // The extra average character gives the first line some slack, as a label exactly as wide as
    // its text could already wrap inside it. The size is taken from the font at construction and
    // stays fixed.
    label->setFixedSize(metrics.horizontalAdvance(firstLine) + metrics.averageCharWidth() +
                            margins.left() + margins.right(),
                        2 * metrics.lineSpacing() + margins.top() + margins.bottom());
    return label;
}

// Serves the header row as well as the object and accessible names of the boxes, so that they
// agree: 0 gives "Y", 3 gives "C3".
QString columnName(int column) {
    return column == 0 ? QStringLiteral("Y") : QStringLiteral("C%1").arg(column);
}

} // namespace

LinearEquationsWindow::LinearEquationsWindow(AppContext& context)
    : AppWindow(context, QStringLiteral("Linear Equations")) {
    setMenus({
        menu(QStringLiteral("&File"), {printCommand(QStringLiteral("&Print"), [this] { print(); }),
                                       separator(), contentsPanelItem(), exitItem()}),
        menu(QStringLiteral("&Help"), {helpItem(DataEntryHelp), aboutItem()}),
    });
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(10);
    column->addWidget(buildOptions(central), 0, Qt::AlignHCenter);
    column->addLayout(buildGrid(central));
    QPushButton* ok = makeButton(QStringLiteral("&OK"), QStringLiteral("OK"), central, this,
                                 &LinearEquationsWindow::solve);
    ok->setMinimumWidth(characterWidth(ok, 10));
    column->addWidget(ok, 0, Qt::AlignHCenter);
    column->addWidget(buildResults(central));
    // Nothing in the window grows taller: a larger window keeps the room below the results.
    column->addStretch(1);
    setCentralWidget(central);
    placeOnScreen();
}

// The constructor is handed over as a callback, so a window is built only if showSingle asks for
// one under this name.
LinearEquationsWindow* LinearEquationsWindow::open(AppContext& context) {
    return context.windows().showSingle(LinearEquationsWindowName,
                                        [&context] { return new LinearEquationsWindow(context); });
}

QGroupBox* LinearEquationsWindow::buildOptions(QWidget* parent) {
    QGroupBox* panel = makePanel(QStringLiteral("Select the Quantity of Unknowns"), parent);
    auto* row = new QHBoxLayout(panel);
    row->setSpacing(14);
    auto* options = new OptionGroup(panel);
    for (int count = MinUnknowns; count <= MaxUnknowns; ++count) {
        auto* option = new QRadioButton(QString::number(count), panel);
        option->setObjectName(QStringLiteral("Option%1").arg(count));
        // The first check is made before the handler below is connected. chooseUnknowns walks
        // boxes_, whose pointers are still null here because buildGrid runs after this method.
        option->setChecked(count == MaxUnknowns);
        options->addOption(option, count, 0, count - MinUnknowns);
        row->addWidget(option);
    }
    // The checked state counts, however it was reached: mouse, keys, a screen reader or code.
    connect(options, &QButtonGroup::idToggled, this, [this](int count, bool checked) {
        // One change toggles two buttons, the old one off and the new one on; only the second
        // carries the count to use.
        if (checked) {
            chooseUnknowns(count);
        }
    });
    return panel;
}

// Column 0 holds the equation labels, column 1 the Y boxes, columns 2 to 8 the constants.
QGridLayout* LinearEquationsWindow::buildGrid(QWidget* parent) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Spans grid rows 0 and 1 above the Y column, so its lower edge meets the constants caption in
    // row 1. Row 2 has the column names, and equation r + 1 stands in row r + 3.
    grid->addWidget(makeTwoLineLabel(QStringLiteral("Enter Dependent Variable"),
                                     QStringLiteral("Enter Dependent"), parent),
                    0, 1, 2, 1, Qt::AlignCenter);
    auto* constants = new QLabel(QStringLiteral("Enter the Value of each Constant"), parent);
    grid->addWidget(constants, 1, 2, 1, MaxUnknowns, Qt::AlignCenter);
    for (int column = 0; column <= MaxUnknowns; ++column) {
        grid->addWidget(makeBorderedLabel(columnName(column), parent), 2, column + 1);
    }
    for (int r = 0; r < MaxUnknowns; ++r) {
        const QString equation = QStringLiteral("Equation %1").arg(r + 1);
        QLabel* label = makeBorderedLabel(equation, parent);
        label->setMinimumWidth(characterWidth(label, 10));
        grid->addWidget(label, r + 3, 0);
        for (int column = 0; column <= MaxUnknowns; ++column) {
            auto* box = new QLineEdit(parent);
            // Gives names such as "Equation3C2" for the box in boxes_[2][2], and "Equation3Y" for
            // boxes_[2][0].
            box->setObjectName(QStringLiteral("Equation%1%2").arg(r + 1).arg(columnName(column)));
            box->setAccessibleName(equation + ' ' + columnName(column));
            box->setMinimumWidth(characterWidth(box, BoxCharacters));
            // All boxes start cyan, in step with unknowns_ starting at MaxUnknowns, so
            // chooseUnknowns need not run before the first change.
            paintEntry(box, EntryCyan);
            grid->addWidget(box, r + 3, column + 1);
            boxes_[r][column] = box;
        }
        label->setBuddy(boxes_[r][0]);
    }
    return grid;
}

// X1 to X4 on the first line, X5 to X7 on the second.
QGroupBox* LinearEquationsWindow::buildResults(QWidget* parent) {
    QGroupBox* frame = makePanel(QStringLiteral("Results"), parent);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(8);
    constexpr int PerLine = 4;
    for (int r = 0; r < MaxUnknowns; ++r) {
        const QString caption = QStringLiteral("X%1=").arg(r + 1);
        const CaptionedBox made = makeResult(caption, QStringLiteral("X%1").arg(r + 1), frame);
        made.box->setMinimumWidth(characterWidth(made.box, ResultCharacters));
        made.caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(made.caption, r / PerLine, 2 * (r % PerLine));
        grid->addWidget(made.box, r / PerLine, 2 * (r % PerLine) + 1);
        results_[r] = made.box;
    }
    return frame;
}

void LinearEquationsWindow::chooseUnknowns(int count) {
    // Must be set before the loop, because markBox puts unknowns_ into the description of the grey
    // boxes.
    unknowns_ = count;
    for (int r = 0; r < MaxUnknowns; ++r) {
        for (int column = 0; column <= MaxUnknowns; ++column) {
            // With count 3, Y and C1 to C3 of equations 1 to 3 are cyan, 12 boxes, and the other
            // 44 turn grey. Only the marking changes: typed texts and earlier results stay.
            markBox(boxes_[r][column], isActiveBox(count, r + 1, column));
        }
    }
}

// Grey says "not used" to the eye; the description says it to the ear, and Tab passes a grey
// box by. A grey box still takes typing when clicked, and Tab leaves it as from any other.
void LinearEquationsWindow::markBox(QLineEdit* box, bool active) const {
    paintEntry(box, active ? EntryCyan : InactiveGrey);
    box->setFocusPolicy(active ? Qt::StrongFocus : Qt::ClickFocus);
    // The empty text matters for a box that comes back into use, which would otherwise keep its
    // "Not used" description.
    box->setAccessibleDescription(
        active ? QString() : QStringLiteral("Not used for %1 unknowns").arg(unknowns_));
}

void LinearEquationsWindow::solve() {
    // The lambda limits the busy cursor to the calculation: it is gone before accepted handles the
    // outcome.
    const auto outcome = [this] {
        BusyCursor busy(context().platform().cursor);
        return linearSolutionTexts(gridTexts(), unknowns_);
    }();
    const auto* solution = accepted(outcome);
    // After a refusal, such as a system without a unique solution, the fields keep the results of
    // the last successful solve.
    if (solution == nullptr) {
        return;
    }
    // Clears all seven fields because the solution may be shorter: solving for 3 after 7 would
    // otherwise leave the old X4 to X7 standing.
    for (QLineEdit* result : results_) {
        result->clear();
    }
    for (std::size_t r = 0; r < solution->size(); ++r) {
        results_[r]->setText(toQt((*solution)[r]));
    }
}

void LinearEquationsWindow::print() {
    BusyCursor busy(context().platform().cursor);
    // The results are copied from the fields as they stand; printing does not solve again.
    std::array<std::string, MaxUnknowns> shown;
    for (std::size_t r = 0; r < shown.size(); ++r) {
        shown[r] = toStd(results_[r]->text());
    }
    auto job = context().platform().printers.startJob();
    for (const std::string& line : linearSystemPrintout(gridTexts(), shown)) {
        job->printLine(toQt(line));
    }
    job->end();
}

// Reads all seven rows, grey boxes included, since the printout lists every equation; the solver
// picks its part by the count. Column 0 is Y, so constants[k] comes from column k + 1, and
// constants[0] is C1.
EquationGrid LinearEquationsWindow::gridTexts() const {
    EquationGrid grid;
    for (std::size_t r = 0; r < grid.size(); ++r) {
        grid[r].y = toStd(boxes_[r][0]->text());
        for (std::size_t k = 0; k < grid[r].constants.size(); ++k) {
            grid[r].constants[k] = toStd(boxes_[r][k + 1]->text());
        }
    }
    return grid;
}

} // namespace quantera::algebra
