/*
 * Builds a figure's calculation window from the figure's description and fills in its results when
 * OK is pressed. The input panel creates one box per described entry and the results panel one
 * field per described output, both kept in lists in the order of the description. That order is
 * the only link between a box or field and its value, since the computation passes texts and takes
 * results by position.
 */
#include "geometry/figure_window.hpp"

#include "geometry/figure_drawings.hpp"
#include "geometry/figures.hpp"
#include "services/enter_cycle.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_context.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quantera::geometry {

FigureWindow::FigureWindow(AppContext& context, const Figure& figure)
    : AppWindow(context, toQt(figure.title)), figure_(figure) {
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(10);
    // Has to run before the Enter cycle and the tab order are set up, since it fills entries_ and
    // creates ok_.
    grid->addWidget(buildInputPanel(central), 0, 0);
    // The drawing takes the room of a larger window; the results panel keeps its height.
    grid->addWidget(buildResultsPanel(central), 0, 1, Qt::AlignVCenter);
    grid->addWidget(buildFormulaBar(central), 1, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    setCentralWidget(central);

    EnterCycle::attach(entries_);
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        setTabOrder(entries_[i - 1], entries_[i]);
    }
    // Needs at least one entry, as does the focus call after it: back() and front() are undefined
    // on an empty list.
    setTabOrder(entries_.back(), ok_);
    entries_.front()->setFocus();
    placeOnScreen();
}

FigureWindow* FigureWindow::open(AppContext& context, const Figure& figure) {
    // The figure's name serves as the window's key, and the lambda holds the code that constructs
    // the window.
    return context.windows().showSingle(
        WindowName(figure.name), [&context, &figure] { return new FigureWindow(context, figure); });
}

// The drawing on top; under it the boxes, each with its label to the left; OK at the right.
QGroupBox* FigureWindow::buildInputPanel(QWidget* parent) {
    QGroupBox* panel = makePanel(toQt(figure_.inputCaption), parent);
    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(8);
    grid->addWidget(new FigureDrawing(figure_, panel), 0, 0, 1, 3);
    // Row 0 belongs to the drawing, so the rows start at 1 and also number the object names:
    // Text1, Text2 and so on.
    int row = 1;
    for (const FigureBox& entry : figure_.boxes) {
        const auto name = QStringLiteral("Text%1").arg(row);
        auto [label, box] = makeEntry(toQt(entry.label), name, panel);
        box->setMinimumWidth(characterWidth(box, 10));
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(box, row, 1);
        entries_.push_back(box);
        ++row;
    }
    ok_ = makeButton(QStringLiteral("&OK"), QStringLiteral("Command3D1"), panel, this,
                     &FigureWindow::compute);
    // After the loop, row is one past the last box. With three boxes it is 4, so the button spans
    // the three rows 1 to 3 and stands centred beside them.
    grid->addWidget(ok_, 1, 2, row - 1, 1, Qt::AlignVCenter);
    grid->setColumnStretch(1, 1);
    return panel;
}

QGroupBox* FigureWindow::buildResultsPanel(QWidget* parent) {
    QGroupBox* panel = makePanel(QStringLiteral("Calculated Results"), parent);
    auto* grid = new QGridLayout(panel);
    grid->setRowStretch(0, 1);
    int row = 1;
    for (const FigureOutput& output : figure_.outputs) {
        // Object names start at Label3 for the first output, in row 1, and go on from there with
        // the rows.
        const auto name = QStringLiteral("Label%1").arg(row + 2);
        auto [caption, field] = makeResult(toQt(output.caption), name, panel);
        // Sixteen digits, the point and three decimals.
        field->setMinimumWidth(numberFieldWidth(field, 20));
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        outputs_.push_back(field);
        ++row;
    }
    // Equal stretch in the empty rows above and below keeps the results in the middle. With two
    // outputs, in rows 1 and 2, these are rows 0 and 3.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return panel;
}

QWidget* FigureWindow::buildFormulaBar(QWidget* parent) {
    auto* bar = new QLabel(toQt(figure_.formulaCaption), parent);
    bar->setObjectName(QStringLiteral("Formula"));
    bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->setMargin(6);
    bar->setWordWrap(true);
    bar->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return bar;
}

void FigureWindow::compute() {
    std::vector<std::string> texts;
    for (const QLineEdit* box : entries_) {
        // Texts are gathered in box order, the order in which the figure formulas expect their
        // values.
        texts.push_back(toStd(box->text()));
    }
    const auto outcome = figureResultTexts(figure_, texts);
    const auto* results = accepted(outcome);
    // Without accepted results the method leaves here, and the fields keep what they showed
    // before.
    if (results == nullptr) {
        return;
    }
    // Stops at the shorter of the two lists, so neither is read past its end if their lengths
    // differ.
    for (std::size_t i = 0; i < outputs_.size() && i < results->size(); ++i) {
        outputs_[i]->setText(toQt((*results)[i]));
    }
}

} // namespace quantera::geometry
