/*
 * Shows a table under an assumed dialect and reads it again after each change the user makes. The
 * constructor splits the text, detects the dialect, puts it in the widgets and refreshes once;
 * later a changed choice runs takeChoices, which copies the widgets into dialect_, and then
 * refresh, which imports again and rewrites the column lists, preview, summary and OK button.
 * dialect_ and imported_ carry the state between these steps, so the import must come before the
 * preview that greys its left-out rows. Once the choices are connected, code that sets them blocks
 * their signals, or takeChoices would run in mid-update.
 */
#include "services/import_dialog.hpp"

#include "core/xy_pairs.hpp"
#include "services/form_widgets.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace quantera {
namespace {

// Room for four columns of a dozen digits and a dozen rows, and at least for two of them and
// four rows on a small screen; column names of a dozen letters.
constexpr int PreviewCharacters = 56;
constexpr int PreviewRowsShown = 12;
constexpr int LeastPreviewCharacters = 28;
constexpr int LeastPreviewRows = 3;
constexpr int ColumnNameCharacters = 12;

// Sizes itself in characters and rows of its own font, because a table view's default size hint
// does not follow its contents. The layout starts from sizeHint and may shrink the table to the
// minimum set in the constructor.
class PreviewTable final : public QTableWidget {
public:
    explicit PreviewTable(QWidget* parent) : QTableWidget(parent) {
        verticalHeader()->setDefaultSectionSize(rowHeight());
        // Caps what resizeColumnsToContents can give a column, so one long cell cannot push the
        // others out of view.
        horizontalHeader()->setMaximumSectionSize(characterWidth(this, 24));
        setMinimumSize(characterWidth(this, LeastPreviewCharacters), heightOf(LeastPreviewRows));
    }

    QSize sizeHint() const override {
        return {characterWidth(this, PreviewCharacters), heightOf(PreviewRowsShown)};
    }

private:
    int rowHeight() const { return fontMetrics().lineSpacing() + 6; }
    // The extra row stands for the header: 12 rows ask for 13 row heights plus the frame at top
    // and bottom. The vertical header uses the same rowHeight(), so the two must change together.
    int heightOf(int rows) const { return rowHeight() * (rows + 1) + 2 * frameWidth(); }
};

QComboBox* makeChoice(const QStringList& items, const QString& objectName, QWidget* parent) {
    auto* choice = new QComboBox(parent);
    choice->setObjectName(objectName);
    choice->addItems(items);
    // Column names come and go with the separator; the choice keeps its width.
    choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // An empty list marks a column choice, whose items fillColumnChoices supplies later.
    choice->setMinimumContentsLength(items.isEmpty() ? ColumnNameCharacters : 11);
    return choice;
}

// A choice under its caption, which names it for a screen reader and gives its access key;
// captions above their choices keep the dialog narrow enough for large text on a small screen.
void addChoice(QGridLayout* grid, int row, int column, const QString& caption, QWidget* choice) {
    auto* label = new QLabel(caption, choice->parentWidget());
    label->setBuddy(choice);
    choice->setAccessibleName(plainCaption(caption).remove(QLatin1Char(':')));
    grid->addWidget(label, row, column);
    grid->addWidget(choice, row + 1, column);
}

// The case of one column serving as both X and Y comes first, as the single tests below would name
// only X.
QString columnTitle(const TableDialect& dialect, std::size_t column, const std::string& name) {
    const QString title = toQt(name);
    if (column == dialect.xColumn && column == dialect.yColumn) {
        return QStringLiteral("X, Y: ") + title;
    }
    if (column == dialect.xColumn) {
        return QStringLiteral("X: ") + title;
    }
    if (column == dialect.yColumn) {
        return QStringLiteral("Y: ") + title;
    }
    return title;
}

} // namespace

// Members are initialized in the order of their declaration, and each of text_, lines_ and
// dialect_ is made from the one before, so that order must stay. lines_ holds views, not copies:
// text_ must not change while they are in use.
ImportDialog::ImportDialog(std::string tableText, const QString& title, QWidget* parent)
    : QDialog(parent), text_(std::move(tableText)), lines_(tableLines(text_)),
      dialect_(detectDialect(lines_)),
      separator_(makeChoice({QStringLiteral("Tab"), QStringLiteral("Semicolon (;)"),
                             QStringLiteral("Comma (,)"), QStringLiteral("Blanks")},
                            QStringLiteral("ImportSeparator"), this)),
      decimalMark_(makeChoice({QStringLiteral("Point (1.5)"), QStringLiteral("Comma (1,5)")},
                              QStringLiteral("ImportDecimalMark"), this)),
      linesToSkip_(new QSpinBox(this)),
      xColumn_(makeChoice({}, QStringLiteral("ImportXColumn"), this)),
      yColumn_(makeChoice({}, QStringLiteral("ImportYColumn"), this)),
      preview_(new PreviewTable(this)), summary_(new QLabel(this)),
      ok_(makeButton(QStringLiteral("OK"), QStringLiteral("ImportOk"), this)),
      cancel_(makeButton(QStringLiteral("Cancel"), QStringLiteral("ImportCancel"), this)) {
    setObjectName(QStringLiteral("ImportData"));
    setWindowTitle(title);
    linesToSkip_->setObjectName(QStringLiteral("ImportLinesToSkip"));
    // Leaves at least one line to read: 10 lines allow 0 to 9. Raising the size to 1 before
    // subtracting keeps an empty table at 0 instead of wrapping round. The range comes before
    // showDialect, since a spin box cuts a value to its range, 0 to 99 by default.
    linesToSkip_->setRange(0, static_cast<int>(std::max<std::size_t>(lines_.size(), 1) - 1));

    auto* choices = new QGridLayout;
    // How the table is written in the first row, which of its columns to read in the second.
    addChoice(choices, 0, 0, QStringLiteral("Column &separator:"), separator_);
    addChoice(choices, 0, 1, QStringLiteral("&Decimal mark:"), decimalMark_);
    addChoice(choices, 0, 2, QStringLiteral("&Lines to skip:"), linesToSkip_);
    // Row 2, because each choice fills two grid rows, its caption and the box below.
    addChoice(choices, 2, 0, QStringLiteral("&X column:"), xColumn_);
    addChoice(choices, 2, 1, QStringLiteral("&Y column:"), yColumn_);
    // The empty fourth column takes the spare width, so the choices stay together at the left.
    choices->setColumnStretch(3, 1);

    preview_->setObjectName(QStringLiteral("ImportPreview"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One Tab stop: the arrow keys move within the table, Tab leaves it.
    preview_->setTabKeyNavigation(false);
    preview_->setWordWrap(false);
    // The corner's select-all button selects nothing worth having in a preview.
    preview_->setCornerButtonEnabled(false);
    auto* previewLabel =
        new QLabel(QStringLiteral("&Preview (first %1 rows):").arg(PreviewRows), this);
    previewLabel->setBuddy(preview_);
    preview_->setAccessibleName(QStringLiteral("Preview"));

    summary_->setObjectName(QStringLiteral("ImportSummary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ok_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel_, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QComboBox* choice : {separator_, decimalMark_, xColumn_, yColumn_}) {
        connect(choice, &QComboBox::currentIndexChanged, this, &ImportDialog::takeChoices);
    }
    connect(linesToSkip_, &QSpinBox::valueChanged, this, &ImportDialog::takeChoices);

    auto* column = new QVBoxLayout(this);
    column->addLayout(choices);
    column->addWidget(previewLabel);
    column->addWidget(preview_, 1);
    column->addWidget(summary_);
    column->addWidget(buttons);
    // The widgets must show the detected dialect before the user can change one, as takeChoices
    // reads all of them back, not just the one that changed.
    showDialect();
    refresh();
}

QString ImportDialog::summary() const {
    return summary_->text();
}

// Without the blockers, setting the separator would run takeChoices while the other widgets still
// hold their initial values, and these would overwrite the detected dialect. The column choices
// are left to refresh, which fills their lists first.
void ImportDialog::showDialect() {
    const QSignalBlocker separatorBlocked(separator_);
    const QSignalBlocker markBlocked(decimalMark_);
    const QSignalBlocker skipBlocked(linesToSkip_);
    separator_->setCurrentIndex(static_cast<int>(dialect_.separator));
    decimalMark_->setCurrentIndex(static_cast<int>(dialect_.decimalMark));
    linesToSkip_->setValue(static_cast<int>(dialect_.linesToSkip));
}

void ImportDialog::takeChoices() {
    // The index is cast straight to the enumeration, here and back in showDialect, so the items
    // given to makeChoice must stand in the order of the enumerators.
    dialect_.separator = static_cast<ColumnSeparator>(separator_->currentIndex());
    dialect_.decimalMark = static_cast<DecimalMark>(decimalMark_->currentIndex());
    dialect_.linesToSkip = static_cast<std::size_t>(linesToSkip_->value());
    // A list without a selection has index -1, which would become a huge column number when cast;
    // it counts as the first column.
    dialect_.xColumn = static_cast<std::size_t>(std::max(0, xColumn_->currentIndex()));
    dialect_.yColumn = static_cast<std::size_t>(std::max(0, yColumn_->currentIndex()));
    refresh();
}

void ImportDialog::refresh() {
    const std::vector<std::string> names = columnNames(lines_, dialect_);
    // A new separator can leave fewer columns than before: with one name left, a Y column of 1
    // becomes min(1, 0) = 0, the same as X. This relies on names holding at least one entry, as
    // size() - 1 would wrap round on none.
    dialect_.xColumn = std::min(dialect_.xColumn, names.size() - 1);
    dialect_.yColumn = std::min(dialect_.yColumn, names.size() - 1);
    fillColumnChoices(names);
    imported_ = importTable(lines_, dialect_, DataBoxPairLimit);
    fillPreview(names);
    summary_->setText(toQt(importSummary(imported_, DataBoxPairLimit)));
    ok_->setEnabled(!imported_.pairs.empty());
    // Heard with the button, so that the keyboard reaches what will happen.
    ok_->setAccessibleDescription(summary_->text());
}

// Expects the columns of dialect_ to be within names already. Emptying and refilling a list
// changes its current index, which unblocked would reach takeChoices and replace the chosen
// columns.
void ImportDialog::fillColumnChoices(const std::vector<std::string>& names) {
    for (QComboBox* choice : {xColumn_, yColumn_}) {
        const QSignalBlocker blocked(choice);
        choice->clear();
        for (std::size_t column = 0; column < names.size(); ++column) {
            const QString item = QStringLiteral("%1: %2").arg(column + 1).arg(toQt(names[column]));
            choice->addItem(item);
            // The two lists hold the same columns; a screen reader says which list it is in.
            choice->setItemData(static_cast<int>(column),
                                choice->accessibleName() + QLatin1Char(' ') + item,
                                Qt::AccessibleTextRole);
        }
    }
    // The blockers in the loop ended with each pass, so selecting the columns needs its own.
    const QSignalBlocker xBlocked(xColumn_);
    const QSignalBlocker yBlocked(yColumn_);
    xColumn_->setCurrentIndex(static_cast<int>(dialect_.xColumn));
    yColumn_->setCurrentIndex(static_cast<int>(dialect_.yColumn));
}

// Rows that are skipped or left out show in the scheme's grey, so that what will be read
// stands out.
void ImportDialog::fillPreview(const std::vector<std::string>& names) {
    const std::size_t rows = std::min(lines_.size(), PreviewRows);
    // Holds line numbers counted from 1, while the preview's rows count from 0; hence the row + 1
    // in the lookup below. With 2 lines to skip, rows 0 and 1 are grey whether or not they are
    // listed here.
    std::set<std::size_t> leftOut;
    for (const LeftOutRow& row : imported_.leftOut) {
        leftOut.insert(row.line);
    }
    preview_->clear();
    preview_->setRowCount(static_cast<int>(rows));
    preview_->setColumnCount(static_cast<int>(names.size()));
    QStringList titles;
    for (std::size_t column = 0; column < names.size(); ++column) {
        titles.append(columnTitle(dialect_, column, names[column]));
    }
    preview_->setHorizontalHeaderLabels(titles);
    const QBrush grey = palette().brush(QPalette::Disabled, QPalette::Text);
    for (std::size_t row = 0; row < rows; ++row) {
        const bool notRead = row < dialect_.linesToSkip || leftOut.contains(row + 1);
        const std::vector<std::string> cells = splitCells(lines_[row], dialect_.separator);
        // A row with fewer cells than there are names leaves the rest of its places empty; cells
        // beyond the last name are not shown, which also keeps the index into titles in range.
        for (std::size_t column = 0; column < cells.size() && column < names.size(); ++column) {
            auto* item = new QTableWidgetItem(toQt(cells[column]));
            // Heard with its place, as the same number may stand in many cells.
            item->setData(Qt::AccessibleTextRole, QStringLiteral("%1, row %2: %3")
                                                      .arg(titles[static_cast<qsizetype>(column)])
                                                      .arg(row + 1)
                                                      .arg(item->text()));
            if (notRead) {
                item->setForeground(grey);
            }
            preview_->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    preview_->resizeColumnsToContents();
}

} // namespace quantera
