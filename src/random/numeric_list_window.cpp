#include "random/numeric_list_window.hpp"

#include "core/numbers.hpp"
#include "random/list_jobs.hpp"
#include "random/sheet_estimate.hpp"
#include "random/window_names.hpp"
#include "services/form_widgets.hpp"
#include "services/option_group.hpp"
#include "services/print_text.hpp"
#include "services/text_box_editing.hpp"
#include "shell/app_context.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quantera::random {
namespace {

// Wide enough for a bound like -1234.56789 and the box's frame, at any font size.
constexpr int EntryCharacters = 13;
// Room for a binomial line with a long value, and a screenful of numbers.
constexpr int OutputColumns = 30;
constexpr int OutputLines = 20;

double entryValue(const QLineEdit* box) {
    return EntryNumber(toStd(box->text()));
}

void colourAsEntry(QLineEdit* box) {
    paintEntry(box, EntryCyan);
    box->setFixedWidth(characterWidth(box, EntryCharacters));
}

// The width a label lays out one line of text in, which can exceed the sum of the advances.
int lineWidth(const QLabel* label, const QString& line) {
    return label->fontMetrics().size(Qt::TextSingleLine, line).width();
}

// The narrowest width at which a caption breaks into at most two lines at a blank.
int twoLineWidth(const QLabel* caption) {
    const QString text = caption->text();
    int narrowest = lineWidth(caption, text);
    for (qsizetype blank = text.indexOf(' '); blank >= 0; blank = text.indexOf(' ', blank + 1)) {
        narrowest = std::min(narrowest, std::max(lineWidth(caption, text.left(blank)),
                                                 lineWidth(caption, text.mid(blank + 1))));
    }
    return narrowest;
}

// A caption stays on one line when the column is wide enough for it, and otherwise takes two
// lines of about equal length rather than being squeezed into more.
void fitCaption(QLabel* caption, const QWidget* panel, int columnWidth) {
    const int besideCaption = panel->sizeHint().width() - caption->sizeHint().width();
    const int oneLine = lineWidth(caption, caption->text());
    caption->setMinimumWidth(besideCaption + oneLine <= columnWidth ? oneLine
                                                                    : twoLineWidth(caption));
}

} // namespace

NumericListWindow::NumericListWindow(AppContext& context)
    : AppWindow(context, toQt(listJobFor(context.state().modeRequest).windowTitle)) {
    const ListJob& job = currentJob();
    setMenus({
        menu(QStringLiteral("&File"), {printCommand(QStringLiteral("&Print"), [this] { print(); }),
                                       separator(), contentsPanelItem(), exitItem()}),
        // The help of the job the mode request names at the time of the choice.
        menu(QStringLiteral("&Help"),
             {helpCommand(toQt(job.help.menuCaption), [this] { presentHelp(currentJob().help); }),
              aboutItem()}),
    });
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(12, 12, 12, 12);
    columns->setSpacing(12);
    columns->addWidget(buildInputs(job));
    columns->addWidget(buildOutputPanel(), 1);
    setCentralWidget(central);
    placeOnScreen();
}

NumericListWindow* NumericListWindow::open(AppContext& context) {
    return context.windows().showSingle(NumericListWindowName,
                                        [&context] { return new NumericListWindow(context); });
}

const ListJob& NumericListWindow::currentJob() const {
    return listJobFor(context().state().modeRequest);
}

QWidget* NumericListWindow::buildInputs(const ListJob& job) {
    // As wide as its captions need at the current font, so none of them is cut off.
    auto* inputs = new QWidget(this);
    inputs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* stack = new QVBoxLayout(inputs);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    QGroupBox* select = buildSelectPanel(job);
    QGroupBox* bounds = buildBoundsPanel(job);
    const int columnWidth = std::max(select->sizeHint().width(), bounds->sizeHint().width());
    stack->addWidget(select);
    stack->addWidget(bounds);
    stack->addWidget(buildQuantityPanel(job, columnWidth));
    QPushButton* ok = makeButton(QStringLiteral("&OK"), QStringLiteral("OkButton"), inputs, this,
                                 &NumericListWindow::runJob);
    ok->setMinimumWidth(100);
    stack->addWidget(ok, 0, Qt::AlignHCenter);
    stack->addStretch(1);
    return inputs;
}

// In the binomial job the panel shows the expression in its middle instead of the options.
QGroupBox* NumericListWindow::buildSelectPanel(const ListJob& job) {
    const QString caption = toQt(job.selectCaption);
    auto* panel = makePanel(job.showsValueOptions ? caption : QString(), this);
    panel->setObjectName(QStringLiteral("SelectPanel"));
    panel->setAccessibleName(caption);
    auto* rows = new QVBoxLayout(panel);
    integerOption_ = new QRadioButton(QStringLiteral("Integer Values only"), panel);
    integerOption_->setObjectName(QStringLiteral("IntegerOption"));
    integerOption_->setChecked(true);
    decimalOption_ = new QRadioButton(QStringLiteral("Include Decimal Fractions"), panel);
    decimalOption_->setObjectName(QStringLiteral("DecimalOption"));
    auto* kinds = new OptionGroup(panel);
    kinds->addOption(integerOption_, 0, 0, 0);
    kinds->addOption(decimalOption_, 1, 1, 0);
    auto* middleCaption = new QLabel(caption, panel);
    middleCaption->setObjectName(QStringLiteral("SelectCaption"));
    middleCaption->setAlignment(Qt::AlignCenter);
    rows->addWidget(integerOption_);
    rows->addWidget(decimalOption_);
    rows->addWidget(middleCaption);
    // Both jobs keep the height the options need, so the expression sits in the middle.
    middleCaption->hide();
    panel->setMinimumHeight(panel->sizeHint().height());
    integerOption_->setVisible(job.showsValueOptions);
    decimalOption_->setVisible(job.showsValueOptions);
    middleCaption->setVisible(!job.showsValueOptions);
    return panel;
}

QGroupBox* NumericListWindow::buildBoundsPanel(const ListJob& job) {
    auto* panel = makePanel(QStringLiteral("Enter:"), this);
    panel->setObjectName(QStringLiteral("BoundsPanel"));
    auto* grid = new QGridLayout(panel);
    const auto upper = makeEntry(toQt(job.upperLabel), QStringLiteral("UpperBox"), panel);
    const auto lower = makeEntry(toQt(job.lowerLabel), QStringLiteral("LowerBox"), panel);
    upperBox_ = upper.box;
    lowerBox_ = lower.box;
    grid->addWidget(upper.caption, 0, 0);
    grid->addWidget(upper.box, 0, 1);
    grid->addWidget(lower.caption, 1, 0);
    grid->addWidget(lower.box, 1, 1);
    colourAsEntry(upperBox_);
    colourAsEntry(lowerBox_);
    return panel;
}

QGroupBox* NumericListWindow::buildQuantityPanel(const ListJob& job, int columnWidth) {
    auto* panel = makePanel(QStringLiteral("Enter:"), this);
    panel->setObjectName(QStringLiteral("QuantityPanel"));
    auto* row = new QHBoxLayout(panel);
    const auto quantity = makeEntry(toQt(job.quantityLabel), QStringLiteral("QuantityBox"), panel);
    quantityBox_ = quantity.box;
    quantity.caption->setWordWrap(true);
    row->addWidget(quantity.caption, 1);
    row->addWidget(quantity.box);
    colourAsEntry(quantityBox_);
    fitCaption(quantity.caption, panel, columnWidth);
    return panel;
}

QGroupBox* NumericListWindow::buildOutputPanel() {
    auto* panel = makePanel(QStringLiteral("Output"), this);
    panel->setObjectName(QStringLiteral("OutputPanel"));
    auto* fill = new QVBoxLayout(panel);
    output_ = makeOutputBox(QStringLiteral("Output"), QStringLiteral("OutputBox"), panel, true);
    // Its clipboard keys and context menu go through the platform's clipboard, as every box's do.
    new TextBoxEditing(context().platform(), output_,
                       TextBoxEditing::EmptySelection::LeavesTheClipboard);
    output_->setMinimumSize(characterWidth(output_, OutputColumns, QLatin1Char('M')),
                            output_->fontMetrics().lineSpacing() * OutputLines);
    fill->addWidget(output_);
    return panel;
}

ListBoxes NumericListWindow::readBoxes() const {
    return {entryValue(upperBox_), entryValue(lowerBox_), entryValue(quantityBox_),
            decimalOption_->isChecked() ? RandomValueKind::Decimal : RandomValueKind::Integer};
}

// The job's row says what OK does: a fresh source and an emptied box first when it draws random
// numbers, a check before the list is made, the list made and shown under the hourglass when
// it draws.
void NumericListWindow::runJob() {
    const ListJob& job = currentJob();
    const ListBoxes boxes = readBoxes();
    UniformSource draw;
    if (job.drawsRandomNumbers) {
        draw = context().platform().random.freshSource();
        output_->clear();
    }
    if (job.check != nullptr && refused(job.check(boxes))) {
        return;
    }
    std::optional<BusyCursor> busy;
    if (job.drawsRandomNumbers) {
        busy.emplace(context().platform().cursor);
    }
    const auto list = job.list(boxes, draw);
    if (std::holds_alternative<Refusal>(list)) {
        busy.reset();
    }
    if (const std::string* text = accepted(list)) {
        output_->setPlainText(boxText(*text));
    }
}

void NumericListWindow::print() {
    const ListJob& job = currentJob();
    if (job.printQuestion != nullptr) {
        if (const auto question = job.printQuestion(entryValue(quantityBox_))) {
            const MessageAnswer answer = context().platform().messages.show(
                {toQt(*question), toQt(SheetQuestionTitle), MessageButtons::OkCancel,
                 MessageIcon::Exclamation, MessageAnswer::Cancel});
            if (answer == MessageAnswer::Cancel) {
                return;
            }
        }
    }
    printTextBlock(context().platform(), output_->toPlainText());
}

} // namespace quantera::random
