#include "integrals/integral_page_window.hpp"

#include "integrals/group_windows.hpp"
#include "integrals/integral_pages.hpp"
#include "integrals/show_graph.hpp"
#include "services/form_widgets.hpp"
#include "services/option_group.hpp"
#include "shell/app_context.hpp"
#include "shell/text_output_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quantera::integrals {
namespace {

std::string textOf(const QLineEdit* box) {
    return box == nullptr ? std::string() : toStd(box->text());
}

// A value in general form with all its digits, its sign and an exponent: "-1.23456789012345E-300".
constexpr int ValueCharacters = 22;

} // namespace

IntegralPageWindow::IntegralPageWindow(AppContext& context, const IntegralPage& page)
    : AppWindow(context, toQt(page.title)), page_(page) {
    setMenus(menus());
    setCentralWidget(buildPanels());
    placeOnScreen();
}

IntegralPageWindow* IntegralPageWindow::open(AppContext& context, const IntegralPage& page) {
    return context.windows().showSingle(
        page.objectName, [&context, &page] { return new IntegralPageWindow(context, page); });
}

// Contents Panel closes the group's windows.
std::vector<MenuEntry> IntegralPageWindow::menus() {
    using namespace page_captions;
    return {
        menu(toQt(FileMenu),
             {command(
                  toQt(UnknownFunctionItem), [this] { openDataPoints(); },
                  QStringLiteral("UnknownFunctionItem")),
              contentsPanelItem(restOfGroup(context(), this)), separator(), exitItem()}),
        menu(toQt(HelpMenu), {helpItem(page_.symbols), helpItem(page_.instructions), aboutItem()}),
        command(toQt(page_.otherPageItem), [this] { showOtherPage(); }),
    };
}

// The function panel on the left. On the right, in the order of work: the constants and
// bounds, the computation, the results, their displays and, set apart, the hand-over to the
// data points. The controls are made in that order, which is also the order of the Tab key.
QWidget* IntegralPageWindow::buildPanels() {
    using namespace page_captions;
    QGroupBox* functions = buildFunctionPanel();
    QGroupBox* constants = buildConstantsPanel();
    QGroupBox* bounds = buildBoundsPanel();
    QPushButton* compute = makeButton(toQt(Compute), QStringLiteral("Compute"), this, this,
                                      &IntegralPageWindow::compute);
    QGroupBox* results = buildResultsPanel();
    QPushButton* tabular = makeButton(toQt(Tabular), QStringLiteral("Tabular"), this, this,
                                      &IntegralPageWindow::showTable);
    QPushButton* graphical = makeButton(toQt(Graphical), QStringLiteral("Graphical"), this, this,
                                        &IntegralPageWindow::displayGraph);
    QGroupBox* dataPoints = buildDataPointsPanel();

    auto* boundsColumn = new QVBoxLayout;
    boundsColumn->addWidget(bounds);
    boundsColumn->addStretch(1);
    boundsColumn->addWidget(compute);
    auto* inputs = new QHBoxLayout;
    inputs->addWidget(constants);
    inputs->addLayout(boundsColumn);
    auto* displays = new QHBoxLayout;
    displays->addWidget(tabular);
    displays->addWidget(graphical);
    auto* side = new QVBoxLayout;
    side->setSpacing(12);
    side->addLayout(inputs);
    side->addWidget(results);
    side->addLayout(displays);
    side->addStretch(1);
    side->addWidget(dataPoints);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addWidget(functions);
    columns->addLayout(side, 1);
    auto* central = new QWidget(this);
    auto* page = new QVBoxLayout(central);
    page->setContentsMargins(12, 12, 12, 12);
    page->addLayout(columns);
    // A taller window gives its extra room to nothing, so no panel turns into an empty box.
    page->addStretch(1);
    return central;
}

// Column by column from the table: the first entriesPerColumn rows down the left column. The
// rows sit as close as lines of text, so the longer page fits a laptop screen at large text.
QGroupBox* IntegralPageWindow::buildFunctionPanel() {
    QGroupBox* panel = makePanel(toQt(page_captions::FunctionPanel), this);
    panel->setObjectName(QStringLiteral("FunctionPanel"));
    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(0);
    functions_ = new OptionGroup(panel);
    for (const IntegralEntry& entry : page_.entries) {
        auto* option = new QRadioButton(toQt(entry.caption), panel);
        option->setObjectName(toQt(entry.position));
        setCompactHeight(option);
        const auto place = static_cast<int>(functions_->buttons().size());
        const int row = place % page_.entriesPerColumn;
        const int column = place / page_.entriesPerColumn;
        functions_->addOption(option, place, row, column);
        grid->addWidget(option, row, column, Qt::AlignLeft);
    }
    return panel;
}

QGroupBox* IntegralPageWindow::buildConstantsPanel() {
    using namespace page_captions;
    QGroupBox* panel = makePanel(toQt(ConstantsPanel), this);
    panel->setObjectName(QStringLiteral("ConstantsPanel"));
    auto* grid = new QGridLayout(panel);
    const auto addConstant = [panel, grid](std::string_view text, const char* name) {
        const CaptionedBox entry = makeEntry(toQt(text), QString::fromLatin1(name), panel);
        const int row = grid->rowCount();
        grid->addWidget(entry.caption, row, 0);
        grid->addWidget(entry.box, row, 1);
        return entry.box;
    };
    constantN_ = addConstant(ConstantN, "ConstantN");
    constantA_ = addConstant(ConstantA, "ConstantA");
    constantB_ = addConstant(ConstantB, "ConstantB");
    if (page_.hasConstantC) {
        constantC_ = addConstant(ConstantC, "ConstantC");
    }
    return panel;
}

QGroupBox* IntegralPageWindow::buildBoundsPanel() {
    using namespace page_captions;
    QGroupBox* panel = makePanel(toQt(BoundsPanel), this);
    panel->setObjectName(QStringLiteral("BoundsPanel"));
    auto* grid = new QGridLayout(panel);
    const CaptionedBox upper = makeEntry(toQt(UpperBound), QStringLiteral("UpperBound"), panel);
    const CaptionedBox lower = makeEntry(toQt(LowerBound), QStringLiteral("LowerBound"), panel);
    grid->addWidget(upper.caption, 0, 0);
    grid->addWidget(upper.box, 0, 1);
    grid->addWidget(lower.caption, 1, 0);
    grid->addWidget(lower.box, 1, 1);
    upperBound_ = upper.box;
    lowerBound_ = lower.box;
    return panel;
}

// Each caption above its field, so the field has the panel's whole width for the long texts.
QGroupBox* IntegralPageWindow::buildResultsPanel() {
    using namespace page_captions;
    QGroupBox* panel = makePanel(toQt(ResultsPanel), this);
    panel->setObjectName(QStringLiteral("ResultsPanel"));
    const CaptionedBox antiderivative =
        makeResult(toQt(page_captions::Antiderivative), QStringLiteral("Antiderivative"), panel);
    const CaptionedBox value = makeResult(toQt(Value), QStringLiteral("Value"), panel);
    antiderivative_ = antiderivative.box;
    value_ = value.box;
    value_->setMinimumWidth(numberFieldWidth(value_, ValueCharacters));
    auto* column = new QVBoxLayout(panel);
    column->setSpacing(4);
    column->addWidget(antiderivative.caption);
    column->addWidget(antiderivative_);
    column->addSpacing(8);
    column->addWidget(value.caption);
    column->addWidget(value_, 0, Qt::AlignLeft);
    return panel;
}

QGroupBox* IntegralPageWindow::buildDataPointsPanel() {
    using namespace page_captions;
    QGroupBox* panel = makePanel(toQt(DataPointsPanel), this);
    panel->setObjectName(QStringLiteral("DataPointsPanel"));
    auto* row = new QHBoxLayout(panel);
    row->addWidget(makeButton(toQt(DataPointsButton), QStringLiteral("DataPoints"), panel, this,
                              &IntegralPageWindow::openDataPoints));
    row->addStretch(1);
    return panel;
}

const IntegralEntry* IntegralPageWindow::selectedEntry() const {
    const int place = functions_->checkedId();
    return place < 0 ? nullptr : &page_.entries[static_cast<std::size_t>(place)];
}

IntegralInputs IntegralPageWindow::readInputs() const {
    const std::string n = textOf(constantN_);
    const std::string a = textOf(constantA_);
    const std::string b = textOf(constantB_);
    const std::string c = textOf(constantC_);
    const std::string upper = textOf(upperBound_);
    const std::string lower = textOf(lowerBound_);
    return readIntegralInputs({n, a, b, c, upper, lower});
}

void IntegralPageWindow::compute() {
    lastRun_ = ComputeIntegral(selectedEntry(), readInputs(), context().state().graph);
    antiderivative_->setText(toQt(lastRun_.antiderivativeText));
    // The longest texts are wider than the field: the whole text shows when the pointer rests.
    antiderivative_->setToolTip(antiderivative_->text());
    value_->setText(toQt(lastRun_.valueText));
    refused(lastRun_.message);
}

// Without a result the displays show nothing and ask for a computation instead.
void IntegralPageWindow::showTable() {
    if (!refused(displayRefusal(lastRun_))) {
        TextOutputWindow::showText(context(), toQt(lastRun_.tableText));
    }
}

void IntegralPageWindow::displayGraph() {
    if (!refused(displayRefusal(lastRun_))) {
        ShowGraph(context());
    }
}

void IntegralPageWindow::showOtherPage() {
    if (const IntegralPage* other = findIntegralPage(page_.otherPageObjectName)) {
        IntegralPageWindow::open(context(), *other);
    }
}

QWidget* IntegralPageWindow::otherPage() const {
    return context().windows().find(page_.otherPageObjectName);
}

// The data points take over from both pages.
void IntegralPageWindow::openDataPoints() {
    context().navigator().moveTo(DataPointsWindowName, {this, otherPage()});
}

} // namespace quantera::integrals
