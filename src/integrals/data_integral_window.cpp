#include "integrals/data_integral_window.hpp"

#include "core/xy_pairs.hpp"
#include "integrals/data_points.hpp"
#include "integrals/data_points_texts.hpp"
#include "integrals/group_windows.hpp"
#include "integrals/show_graph.hpp"
#include "integrals/window_names.hpp"
#include "services/data_box.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_context.hpp"
#include "shell/text_output_window.hpp"
#include "shell/window_placement.hpp"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quantera::integrals {
namespace {

const QString ValueCaption = QStringLiteral("Value of Definite Integral");

// A value of sixteen digits with its point and six decimals, its sign and the blank the value
// begins with: " -0000000000000000.000000".
constexpr int ValueCharacters = 25;

// Reading, sorting, integrating and tabling 500 points.
Outcome<DataIntegral> integrateBoxText(const std::string& text) {
    const Outcome<XYPairs> read = ReadXYPairs(text, MaxDataPoints);
    if (const auto* refusal = std::get_if<Refusal>(&read)) {
        return *refusal;
    }
    const auto& pairs = std::get<XYPairs>(read);
    return integrateDataPoints(pairs.pairs, pairs.limitReached);
}

} // namespace

DataIntegralWindow::DataIntegralWindow(AppContext& context)
    : AppWindow(context, QStringLiteral("Integrals from Data Points")) {
    auto* central = new QWidget(this);
    data_ = new DataBox(context.platform(), context.state().files, QStringLiteral("Data Points"),
                        central);
    data_->setDialogPlacement([](QWidget* dialog) { quantera::placeOnScreen(dialog); });
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(12);
    grid->addWidget(data_, 0, 0);
    // The box takes the room of a larger window; the buttons and the value stay at the top.
    grid->addWidget(buildSide(central), 0, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    setCentralWidget(central);
    setMenus(menus());

    setTabOrder(data_->box(), compute_);
    data_->box()->setFocus();
    placeOnScreen();
}

DataIntegralWindow* DataIntegralWindow::open(AppContext& context) {
    return context.windows().showSingle(DataPointsWindowName,
                                        [&context] { return new DataIntegralWindow(context); });
}

std::vector<MenuEntry> DataIntegralWindow::menus() {
    return {
        menu(QStringLiteral("&File"),
             {data_->openItem(), data_->importItem(), data_->saveItem(), data_->clearItem(),
              separator(),
              menu(QStringLiteral("&Print"),
                   {printCommand(QStringLiteral("&Data Display, Integral"), [this] { print(); })}),
              separator(), contentsPanelItem(restOfGroup(context(), this)), exitItem()}),
        data_->editMenu(),
        menu(QStringLiteral("&Help"), {helpItem(DataPointsHelp), separator(), aboutItem()}),
    };
}

// From top to bottom in the order of work: compute, read the value, look at it in a display.
QWidget* DataIntegralWindow::buildSide(QWidget* parent) {
    auto* side = new QWidget(parent);
    compute_ = makeButton(QStringLiteral("&Compute Integral"), QStringLiteral("Compute"), side,
                          this, &DataIntegralWindow::compute);
    QGroupBox* valuePanel = buildValuePanel(side);
    QPushButton* graphical =
        makeButton(QStringLiteral("&Graphical Display"), QStringLiteral("Graphical"), side, this,
                   &DataIntegralWindow::displayGraph);
    QPushButton* tabular = makeButton(QStringLiteral("&Tabular Display"), QStringLiteral("Tabular"),
                                      side, this, &DataIntegralWindow::showTable);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(compute_);
    column->addWidget(valuePanel);
    column->addWidget(graphical);
    column->addWidget(tabular);
    return side;
}

QGroupBox* DataIntegralWindow::buildValuePanel(QWidget* parent) {
    QGroupBox* panel = makePanel(ValueCaption, parent);
    value_ = makeResultField(ValueCaption, QStringLiteral("Value"), panel);
    value_->setMinimumWidth(numberFieldWidth(value_, ValueCharacters));
    (new QVBoxLayout(panel))->addWidget(value_);
    return panel;
}

// A refusal leaves the box's text, the value, the table and the graph as they were, and the
// box selects the line it names. Messages show after the hourglass has gone.
void DataIntegralWindow::compute() {
    const std::string text = data_->text();
    if (refused(emptyDataBoxRefusal(text))) {
        return;
    }
    const Outcome<DataIntegral> outcome = [this, &text] {
        BusyCursor busy(context().platform().cursor);
        return integrateBoxText(text);
    }();
    const DataIntegral* result =
        acceptedValue(outcome, [this](const Refusal& refusal) { data_->pointOutRefusal(refusal); });
    if (result == nullptr) {
        return;
    }
    refused(result->limitNotice);
    data_->setText(result->boxText);
    storeGraphPoints(*result, context().state().graph);
    tableText_ = result->tableText;
    value_->setText(toQt(result->valueText));
}

// Without a result the displays show nothing and ask for a computation instead. Clearing the
// box keeps the last result, so both displays still show it.
void DataIntegralWindow::showTable() {
    if (!refused(displayRefusal(toStd(value_->text())))) {
        TextOutputWindow::showText(context(), toQt(tableText_));
    }
}

void DataIntegralWindow::displayGraph() {
    if (!refused(displayRefusal(toStd(value_->text())))) {
        ShowGraph(context(), GraphSource::Measurements);
    }
}

// The date and time in ISO order, which reads the same in every country.
void DataIntegralWindow::print() {
    BusyCursor busy(context().platform().cursor);
    const QDateTime now = context().platform().clock.now();
    const std::string date = toStd(now.date().toString(Qt::ISODate));
    const std::string time = toStd(now.time().toString(QStringLiteral("HH:mm:ss")));
    const std::vector<std::string> lines =
        dataPrintoutLines({context().state().files.currentFileName, date, time},
                          toStd(value_->text()), data_->text());
    const std::unique_ptr<PrintJob> job = context().platform().printers.startJob();
    for (const std::string& line : lines) {
        job->printLine(toQt(line));
    }
    job->end();
}

} // namespace quantera::integrals
