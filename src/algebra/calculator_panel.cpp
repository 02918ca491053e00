/*
 * Builds one calculator's group box from its table row and runs its computation. The constructor
 * adds entries, button and results in that order, each at the grid's current row count, so the
 * order of the calls is the order on the screen. A press hands the entry texts to the calculator's
 * compute function and writes the accepted texts into the result fields. Entries and results are
 * matched by position alone, in the order of the table. The table row and the message boxes are
 * held by reference and must outlive the panel.
 */
#include "algebra/calculator_panel.hpp"

#include "algebra/calculator_table.hpp"
#include "platform/message_boxes.hpp"
#include "services/box_ground.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_window.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quantera::algebra {
namespace {

constexpr int EntryCharacters = 10;

QLineEdit* makeKindField(const CalculatorResult& result, QWidget* parent) {
    QLineEdit* field =
        makeResultField(toQt(result.accessibleName), toQt(result.objectName), parent);
    field->setFrame(false);
    field->setAlignment(Qt::AlignCenter);
    keepGround(field, QPalette::Window);
    // Its place is kept while hidden, so the group does not grow at the first result.
    QSizePolicy policy = field->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    field->setSizePolicy(policy);
    // process() shows it with the first accepted result; a refusal before that leaves it hidden.
    field->hide();
    return field;
}

} // namespace

CalculatorPanel::CalculatorPanel(const Calculator& calculator, MessageBoxes& messages,
                                 QWidget* parent)
    : QGroupBox(toQt(calculator.caption), parent), calculator_(calculator), messages_(messages) {
    setAccessibleName(toQt(calculator.caption));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    addEntries(grid);
    addButton(grid);
    addResults(grid);
    // The stretch goes to an empty row below the last result, so spare height collects there and
    // the controls stay together.
    grid->setRowStretch(grid->rowCount(), 1);
}

void CalculatorPanel::addEntries(QGridLayout* grid) {
    if (!calculator_.heading.empty()) {
        grid->addWidget(new QLabel(toQt(calculator_.heading), this), 0, 0, 1, 2);
    }
    for (const CalculatorEntry& entry : calculator_.entries) {
        const CaptionedBox made = makeEntry(toQt(entry.caption), toQt(entry.objectName), this);
        made.box->setText(toQt(entry.initialText));
        made.box->setMinimumWidth(characterWidth(made.box, EntryCharacters));
        paintEntry(made.box, EntryCyan);
        describe(made.box);
        // Read once, before either widget is added, so that caption and box share a row. An empty
        // grid already counts one row, so the first entry lands in row 1 with or without a
        // heading.
        const int row = grid->rowCount();
        grid->addWidget(made.caption, row, 0);
        grid->addWidget(made.box, row, 1);
        captions_.push_back(made.caption);
        entries_.push_back(made.box);
    }
}

void CalculatorPanel::addButton(QGridLayout* grid) {
    QPushButton* button = makeButton(toQt(calculator_.button), toQt(calculator_.buttonName), this,
                                     this, &CalculatorPanel::process);
    describe(button);
    grid->addWidget(button, grid->rowCount(), 0, 1, 2, Qt::AlignHCenter);
}

void CalculatorPanel::addResults(QGridLayout* grid) {
    for (const CalculatorResult& result : calculator_.results) {
        const int row = grid->rowCount();
        QLineEdit* field = nullptr;
        if (result.look == ResultLook::KindOfRoots) {
            field = makeKindField(result, this);
        } else if (result.caption.empty()) {
            // No caption stands beside this field, so its accessible name is taken from the table
            // instead.
            field = makeResultField(toQt(result.accessibleName), toQt(result.objectName), this);
        } else {
            const CaptionedBox made =
                makeResult(toQt(result.caption), toQt(result.objectName), this);
            grid->addWidget(made.caption, row, 0);
            field = made.box;
        }
        field->setMinimumWidth(characterWidth(field, calculator_.resultCharacters));
        describe(field);
        grid->addWidget(field, row, 1);
        results_.push_back(field);
    }
}

// Six buttons "Process", two "First Term", two "SUM ="...: the calculator's caption tells a
// screen reader's user whose control it is.
void CalculatorPanel::describe(QWidget* control) const {
    control->setAccessibleDescription(toQt(calculator_.caption));
}

void CalculatorPanel::wrapCaptions() {
    for (QLabel* caption : captions_) {
        caption->setWordWrap(true);
    }
    // The panels around keep the sizes they measured until told, and the window is placed on
    // the screen before its layouts run again.
    for (QWidget* widget = this; !widget->isWindow(); widget = widget->parentWidget()) {
        widget->updateGeometry();
    }
}

void CalculatorPanel::process() {
    std::vector<std::string> texts;
    for (const QLineEdit* entry : entries_) {
        texts.push_back(toStd(entry->text()));
    }
    const CalculatorTexts outcome = calculator_.compute(texts);
    const auto* shown =
        acceptedValue(outcome, [this](const Refusal& refusal) { showRefusal(messages_, refusal); });
    if (shown == nullptr) {
        return;
    }
    // The loop runs over the fields, so compute must return at least as many texts as the table
    // has results. show() reveals a field that makeKindField hid.
    for (std::size_t i = 0; i < results_.size(); ++i) {
        results_[i]->setText(toQt((*shown)[i]));
        results_[i]->show();
    }
}

} // namespace quantera::algebra
