#include "integrals/data_integral_window.hpp"

#include "core/form_widgets.hpp"
#include "geometry/xy_pairs.hpp"
#include "integrals/data_points.hpp"
#include "integrals/data_points_texts.hpp"
#include "integrals/show_graph.hpp"
#include "services/blank.hpp"
#include "services/data_box.hpp"
#include "shell/about.hpp"
#include "shell/app_context.hpp"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quantera::integrals {
namespace {

const QString ValueCaption = QStringLiteral("Value of Definite Integral");

// Wide enough for a value of sixteen digits with its six decimals, its sign and the blank
// the value begins with.
int valueFieldWidth(const QLineEdit* field) {
    const QFontMetrics metrics = field->fontMetrics();
    return metrics.horizontalAdvance(QStringLiteral(" -0000000000000000.000000")) +
           metrics.height();
}

// Reading, sorting, integrating and tabling 500 points.
Outcome<DataIntegral> integrateBoxText(const std::string& text) {
    const Outcome<geometry::XYPairs> read = geometry::ReadXYPairs(text, MaxDataPoints);
    if (const auto* refusal = std::get_if<Refusal>(&read)) {
        return *refusal;
    }
    const auto& pairs = std::get<geometry::XYPairs>(read);
    return IntegrateDataPoints(pairs.pairs, pairs.limitReached);
}

} // namespace

DataIntegralWindow::DataIntegralWindow(AppContext& context) : context_(context) {
    setWindowTitle(QStringLiteral("Integrals from Data Points"));
    auto* central = new QWidget(this);
    data_ = new DataBox(context_, QStringLiteral("Data Points"), central);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(12);
    grid->addWidget(data_, 0, 0);
    // The box takes the room of a larger window; the buttons and the value stay at the top.
    grid->addWidget(buildSide(central), 0, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    setCentralWidget(central);
    buildMenus();

    setTabOrder(data_->box(), compute_);
    data_->box()->setFocus();
}

DataIntegralWindow* DataIntegralWindow::open(AppContext& context) {
    return context.windows().showSingle(QStringLiteral("INTGRAL3"), [&context] {
        auto* window = new DataIntegralWindow(context);
        WindowRegistry::centre(window);
        return window;
    });
}

void DataIntegralWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"), data_, &DataBox::openFile);
    file->addAction(QStringLiteral("&Save"), data_, &DataBox::saveFile);
    file->addAction(QStringLiteral("C&lear"), data_, &DataBox::clear);
    file->addSeparator();
    QMenu* print = file->addMenu(QStringLiteral("&Print"));
    print->addAction(QStringLiteral("&Data Display, Integral"), QKeySequence(Qt::CTRL | Qt::Key_P),
                     this, &DataIntegralWindow::print);
    file->addSeparator();
    file->addAction(QStringLiteral("&Contents Panel"), this,
                    [this] { context_.navigator().showContents({this}); });
    file->addAction(QStringLiteral("E&xit Quantera"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                    [this] { context_.navigator().exitProgram(); });
    data_->addEditMenu(menuBar());
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Integrals from Data"), QKeySequence(Qt::Key_F1), this,
                    &DataIntegralWindow::showHelp);
    help->addSeparator();
    help->addAction(QStringLiteral("&About"), this,
                    [this] { ShowAbout(context_.platform().messages); });
}

// From top to bottom in the order of work: compute, read the value, look at it in a display.
QWidget* DataIntegralWindow::buildSide(QWidget* parent) {
    auto* side = new QWidget(parent);
    compute_ = addButton(QStringLiteral("&Compute Integral"), QStringLiteral("Compute"), side,
                         &DataIntegralWindow::compute);
    QGroupBox* valuePanel = buildValuePanel(side);
    QPushButton* graphical =
        addButton(QStringLiteral("&Graphical Display"), QStringLiteral("Graphical"), side,
                  &DataIntegralWindow::showGraph);
    QPushButton* tabular = addButton(QStringLiteral("&Tabular Display"), QStringLiteral("Tabular"),
                                     side, &DataIntegralWindow::showTable);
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
    value_->setMinimumWidth(valueFieldWidth(value_));
    (new QVBoxLayout(panel))->addWidget(value_);
    return panel;
}

QPushButton* DataIntegralWindow::addButton(const QString& caption, const QString& objectName,
                                           QWidget* parent, void (DataIntegralWindow::*handler)()) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

// A refusal leaves the box, the value, the table and the graph as they were. Messages show
// after the hourglass has gone.
void DataIntegralWindow::compute() {
    const std::string text = data_->text();
    if (const std::optional<Refusal> empty = EmptyDataBoxRefusal(text)) {
        showRefusal(context_.platform().messages, *empty);
        return;
    }
    const Outcome<DataIntegral> outcome = [this, &text] {
        BusyCursor busy(context_.platform().cursor);
        return integrateBoxText(text);
    }();
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        showRefusal(context_.platform().messages, *refusal);
        return;
    }
    const auto& result = std::get<DataIntegral>(outcome);
    if (result.limitNotice) {
        showRefusal(context_.platform().messages, *result.limitNotice);
    }
    data_->setText(result.boxText);
    StoreGraphPoints(result, context_.state().graph);
    tableText_ = result.tableText;
    value_->setText(toQt(result.valueText));
}

// Without a result the displays show nothing and ask for a computation instead. Clearing the
// box keeps the last result, so both displays still show it.
bool DataIntegralWindow::refusedWithoutResult() {
    const std::optional<Refusal> refusal = DisplayRefusal(toStd(value_->text()));
    if (refusal) {
        showRefusal(context_.platform().messages, *refusal);
    }
    return refusal.has_value();
}

void DataIntegralWindow::showTable() {
    if (!refusedWithoutResult()) {
        Blank::showText(context_, toQt(tableText_));
    }
}

void DataIntegralWindow::showGraph() {
    if (!refusedWithoutResult()) {
        ShowGraph(context_);
    }
}

// The date and time in ISO order, which reads the same in every country.
void DataIntegralWindow::print() {
    BusyCursor busy(context_.platform().cursor);
    const QDateTime now = context_.platform().clock.now();
    const std::string date = toStd(now.date().toString(Qt::ISODate));
    const std::string time = toStd(now.time().toString(QStringLiteral("HH:mm:ss")));
    const std::vector<std::string> lines = DataPrintoutLines(
        {context_.state().files.currentFileName, date, time}, toStd(value_->text()), data_->text());
    const std::unique_ptr<PrintJob> job = context_.platform().printers.startJob();
    for (const std::string& line : lines) {
        job->printLine(toQt(line));
    }
    job->end();
}

void DataIntegralWindow::showHelp() {
    context_.platform().messages.show({toQt(DataPointsHelpText()), toQt(DataPointsHelpTitle),
                                       MessageButtons::Ok, MessageIcon::None, std::nullopt});
}

} // namespace quantera::integrals
