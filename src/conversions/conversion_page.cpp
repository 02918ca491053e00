/*
 * Builds and runs a unit conversion window from a ConversionPageRow and the UnitTable that row
 * names. The constructor puts the entry frame and the output box on the right and the option
 * buttons on the left; a button's id is its unit's index in the table, which ties the parts
 * together. Checking a button renames the label in the entry frame, and OK hands the table, the
 * checked index and the typed text to ConvertQuantity, whose block replaces the text of the output
 * box.
 */
#include "conversions/conversion_page.hpp"

#include "conversions/conversion_page_rows.hpp"
#include "conversions/units.hpp"
#include "services/form_widgets.hpp"
#include "services/option_group.hpp"
#include "services/print_text.hpp"
#include "services/separator_line.hpp"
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

namespace quantera::conversions {
namespace {

const QString EntryCaption = QStringLiteral("Enter Number of");
const QString OutputCaption = QStringLiteral("Calculated Values");
// The help text of page 1 tells users to look for a cyan box, so the colour and that text belong
// together.
const QColor EntryColour(0x9c, 0xf2, 0xf2);

QFont boldFont(QFont font) {
    font.setBold(true);
    return font;
}

QLabel* makeGroupHeading(const UnitGroup& group, int number, QWidget* parent) {
    auto* heading = new QLabel(toQt(group.heading), parent);
    heading->setObjectName(QStringLiteral("Label%1").arg(number));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(boldFont(heading->font()));
    nameLetterSpacedHeading(heading);
    return heading;
}

} // namespace

// The row is kept by reference and must outlive the window; pageOneRow and pageTwoRow return
// constants that do.
ConversionPage::ConversionPage(AppContext& context, const ConversionPageRow& row)
    : AppWindow(context, toQt(row.title)), row_(row), table_(row.units()),
      units_(new OptionGroup(this)) {
    setMenus(menus());

    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(12, 8, 12, 8);
    columns->setSpacing(12);
    // The right side is built before the unit panel because buildEntryPanel creates unitLabel_ and
    // entry_, which nameSelectedUnit writes to whenever a button becomes checked.
    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(buildEntryPanel());
    right->addWidget(buildOutput(), 1);
    // The unit panel keeps its height; a taller page gives the room to the output box.
    columns->addWidget(buildUnitPanel(), 0, Qt::AlignTop);
    columns->addLayout(right, 1);
    setCentralWidget(central);
    placeOnScreen();
}

ConversionPage* ConversionPage::open(AppContext& context, const ConversionPageRow& row) {
    return context.windows().showSingle(
        row.objectName, [&context, &row] { return new ConversionPage(context, row); });
}

// Contents Panel closes both pages.
std::vector<MenuEntry> ConversionPage::menus() {
    std::vector<MenuEntry> file{menu(
        QStringLiteral("&Print"), {printCommand(toQt(row_.printItem), [this] { printOutput(); })})};
    if (row_.separatorBeforeContents) {
        file.push_back(separator());
    }
    // The other page is looked up inside the function, not while the menu is built, because it may
    // be opened or closed while this page stands.
    file.push_back(contentsPanelItem(
        [this] { return QList<QWidget*>{context().windows().find(row_.otherPage().objectName)}; }));
    file.push_back(exitItem());
    return {
        menu(QStringLiteral("&File"), file),
        row_.helpMenu ? menu(QStringLiteral("&Help"), {helpItem(row_.help), aboutItem()})
                      : helpItem(row_.help),
        command(toQt(row_.otherPageItem), [this] { showOtherPage(); }),
    };
}

QGroupBox* ConversionPage::buildUnitPanel() {
    QGroupBox* panel = makePanel(QStringLiteral("Select Unit to Convert"), this);
    panel->setObjectName(QStringLiteral("Frame3D1"));
    auto* grid = new QGridLayout(panel);
    // The units sit as close as lines of text, so the page fits a laptop screen at large text.
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(margins.left(), margins.top() / 2, margins.right(),
                             margins.bottom() / 2);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(0);
    // The next free grid row. On page 1 the length heading takes row 0 and its units rows 1 to 7,
    // addUnitColumns returns 8, the separator line takes row 8 and the weight heading row 9.
    int row = 0;
    // Headings are named Label1 to Label4 on page 1 and Label1 to Label3 on page 2. The label
    // names in the page's row carry on from there, so a further group would need those moved up.
    int headingNumber = 1;
    for (const UnitGroup& group : table_.groups) {
        if (row > 0) {
            addSeparatorLine(grid, Qt::Horizontal, row++, 0, 1, 2);
        }
        grid->addWidget(makeGroupHeading(group, headingNumber++, panel), row++, 0, 1, 2);
        row = addUnitColumns(grid, group, row, panel);
    }
    // Spare height goes to the empty row below the last unit instead of spreading the units apart.
    grid->setRowStretch(row, 1);
    // The checked state counts, however it was reached: mouse, keys, a screen reader or code.
    connect(units_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        // A change of selection toggles two buttons, the one left and the one chosen; only the
        // chosen one may name the label.
        if (checked) {
            nameSelectedUnit(index);
        }
    });
    return panel;
}

// U.S. units down the left column, metric ones down the right, each in index order.
int ConversionPage::addUnitColumns(QGridLayout* grid, const UnitGroup& group, int row,
                                   QWidget* panel) {
    for (int index = group.first; index <= group.last; ++index) {
        auto* button = new QRadioButton(toQt(table_.units[index].caption), panel);
        button->setObjectName(QStringLiteral("Option3D1_%1").arg(index));
        setCompactHeight(button);
        // In the length group first is 0 and firstMetric is 7, so Meters, index 8, gets offset 1
        // and stands in the right column beside Chains, index 1.
        const bool metric = index >= group.firstMetric;
        const int offset = index - (metric ? group.firstMetric : group.first);
        units_->addOption(button, index, row + offset, metric ? 1 : 0);
        grid->addWidget(button, row + offset, metric ? 1 : 0, Qt::AlignLeft);
    }
    // The longer column decides: length has 7 U.S. and 4 metric units, so the next free row is 7
    // further down.
    return row + std::max(group.firstMetric - group.first, group.last + 1 - group.firstMetric);
}

QGroupBox* ConversionPage::buildEntryPanel() {
    QGroupBox* frame = makePanel(EntryCaption, this);
    frame->setObjectName(QStringLiteral("Frame3D2"));
    unitLabel_ = new QLabel(frame);
    unitLabel_->setObjectName(toQt(row_.unitLabelName));
    unitLabel_->setFont(boldFont(unitLabel_->font()));
    entry_ = new QLineEdit(frame);
    entry_->setObjectName(QStringLiteral("Text1"));
    entry_->setMinimumWidth(characterWidth(entry_, 24));
    paintEntry(entry_, EntryColour);
    unitLabel_->setBuddy(entry_);
    // No button exists yet, so the label starts with unit 0, the same one selectedIndex falls back
    // on. The label and the entry box must both be made before this call.
    nameSelectedUnit(0);

    QPushButton* ok = makeButton(QStringLiteral("&OK"), QStringLiteral("Command3D1"), frame, this,
                                 &ConversionPage::convert);

    auto* grid = new QGridLayout(frame);
    grid->addWidget(unitLabel_, 0, 0, 1, 2);
    grid->addWidget(entry_, 1, 0);
    grid->addWidget(ok, 1, 1);
    grid->setColumnStretch(0, 1);
    return frame;
}

QWidget* ConversionPage::buildOutput() {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* heading = new QLabel(OutputCaption, area);
    heading->setObjectName(toQt(row_.outputHeadingName));
    output_ = makeOutputBox(OutputCaption, QStringLiteral("Text2"), area);
    // Its clipboard keys and context menu go through the platform's clipboard, as every box's do.
    new TextBoxEditing(context().platform(), output_,
                       TextBoxEditing::EmptySelection::LeavesTheClipboard);
    output_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    output_->setMinimumSize(380, 260);
    heading->setBuddy(output_);
    column->addWidget(heading);
    column->addWidget(output_, 1);
    return area;
}

// Buttons are exclusive, so the first selected from index 1 up is the checked one; with
// button 0 or nothing selected the page converts its first unit.
int ConversionPage::selectedIndex() const {
    // checkedId is -1 while no button is checked, which max turns into 0.
    return std::max(0, units_->checkedId());
}

// The index is not checked against the table: callers pass 0 or a button's id, which
// addUnitColumns took from the table.
void ConversionPage::nameSelectedUnit(int index) {
    const QString caption = toQt(table_.units[index].caption);
    unitLabel_->setText(caption);
    entry_->setAccessibleName(EntryCaption + ' ' + caption);
}

// Each conversion replaces the whole box, including text the user has added to it.
void ConversionPage::convert() {
    output_->setPlainText(boxText(ConvertQuantity(table_, selectedIndex(), toStd(entry_->text()))));
}

// Prints the box as it stands, not a fresh conversion, so the user's own edits are printed too.
void ConversionPage::printOutput() {
    printTextBlock(context().platform(), output_->toPlainText());
}

void ConversionPage::showOtherPage() {
    ConversionPage::open(context(), row_.otherPage());
}

} // namespace quantera::conversions
