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

// Room for a dozen digits in each of a few columns and some fifteen rows.
constexpr int PreviewCharacters = 60;
constexpr int PreviewLines = 15;

QComboBox* makeChoice(const QStringList& items, const QString& objectName, QWidget* parent) {
    auto* choice = new QComboBox(parent);
    choice->setObjectName(objectName);
    choice->addItems(items);
    return choice;
}

// A choice's caption beside it, which names it for a screen reader and gives its access key.
void addChoice(QGridLayout* grid, int row, int column, const QString& caption, QWidget* choice) {
    auto* label = new QLabel(caption, choice->parentWidget());
    label->setBuddy(choice);
    choice->setAccessibleName(plainCaption(caption).remove(QLatin1Char(':')));
    grid->addWidget(label, row, column);
    grid->addWidget(choice, row, column + 1);
}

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

ImportDialog::ImportDialog(std::string tableText, const QString& title, QWidget* parent)
    : QDialog(parent), text_(std::move(tableText)), lines_(tableLines(text_)),
      dialect_(detectDialect(lines_)),
      separator_(makeChoice({QStringLiteral("Tab"), QStringLiteral("Semicolon"),
                             QStringLiteral("Comma"), QStringLiteral("Blanks")},
                            QStringLiteral("ImportSeparator"), this)),
      decimalMark_(makeChoice({QStringLiteral("Point"), QStringLiteral("Comma")},
                              QStringLiteral("ImportDecimalMark"), this)),
      linesToSkip_(new QSpinBox(this)),
      xColumn_(makeChoice({}, QStringLiteral("ImportXColumn"), this)),
      yColumn_(makeChoice({}, QStringLiteral("ImportYColumn"), this)),
      preview_(new QTableWidget(this)), summary_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("ImportData"));
    setWindowTitle(title);
    linesToSkip_->setObjectName(QStringLiteral("ImportLinesToSkip"));
    linesToSkip_->setRange(0, static_cast<int>(std::max<std::size_t>(lines_.size(), 1) - 1));

    auto* choices = new QGridLayout;
    addChoice(choices, 0, 0, QStringLiteral("Column &separator:"), separator_);
    addChoice(choices, 0, 2, QStringLiteral("&Decimal mark:"), decimalMark_);
    addChoice(choices, 0, 4, QStringLiteral("&Lines to skip:"), linesToSkip_);
    addChoice(choices, 1, 0, QStringLiteral("&X column:"), xColumn_);
    addChoice(choices, 1, 2, QStringLiteral("&Y column:"), yColumn_);
    choices->setColumnStretch(6, 1);

    preview_->setObjectName(QStringLiteral("ImportPreview"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One Tab stop: the arrow keys move within the table, Tab leaves it.
    preview_->setTabKeyNavigation(false);
    preview_->setWordWrap(false);
    const QFontMetrics metrics = preview_->fontMetrics();
    preview_->setMinimumSize(characterWidth(preview_, 40), metrics.lineSpacing() * 6);
    preview_->resize(characterWidth(preview_, PreviewCharacters),
                     metrics.lineSpacing() * PreviewLines);
    auto* previewLabel =
        new QLabel(QStringLiteral("&Preview (first %1 rows):").arg(PreviewRows), this);
    previewLabel->setBuddy(preview_);
    preview_->setAccessibleName(QStringLiteral("Preview"));

    summary_->setObjectName(QStringLiteral("ImportSummary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QComboBox* choice : {separator_, decimalMark_, xColumn_, yColumn_}) {
        connect(choice, &QComboBox::currentIndexChanged, this, &ImportDialog::takeChoices);
    }
    connect(linesToSkip_, &QSpinBox::valueChanged, this, &ImportDialog::takeChoices);

    auto* column = new QVBoxLayout(this);
    column->addLayout(choices);
    column->addWidget(previewLabel);
    column->addWidget(preview_, 1);
    column->addWidget(summary_);
    column->addWidget(buttons_);
    showDialect();
    refresh();
}

QPushButton* ImportDialog::okButton() const {
    return buttons_->button(QDialogButtonBox::Ok);
}

QPushButton* ImportDialog::cancelButton() const {
    return buttons_->button(QDialogButtonBox::Cancel);
}

QString ImportDialog::summary() const {
    return summary_->text();
}

void ImportDialog::showDialect() {
    const QSignalBlocker separatorBlocked(separator_);
    const QSignalBlocker markBlocked(decimalMark_);
    const QSignalBlocker skipBlocked(linesToSkip_);
    separator_->setCurrentIndex(static_cast<int>(dialect_.separator));
    decimalMark_->setCurrentIndex(static_cast<int>(dialect_.decimalMark));
    linesToSkip_->setValue(static_cast<int>(dialect_.linesToSkip));
}

void ImportDialog::takeChoices() {
    dialect_.separator = static_cast<ColumnSeparator>(separator_->currentIndex());
    dialect_.decimalMark = static_cast<DecimalMark>(decimalMark_->currentIndex());
    dialect_.linesToSkip = static_cast<std::size_t>(linesToSkip_->value());
    dialect_.xColumn = static_cast<std::size_t>(std::max(0, xColumn_->currentIndex()));
    dialect_.yColumn = static_cast<std::size_t>(std::max(0, yColumn_->currentIndex()));
    refresh();
}

void ImportDialog::refresh() {
    const std::vector<std::string> names = columnNames(lines_, dialect_);
    dialect_.xColumn = std::min(dialect_.xColumn, names.size() - 1);
    dialect_.yColumn = std::min(dialect_.yColumn, names.size() - 1);
    fillColumnChoices(names);
    imported_ = importTable(lines_, dialect_, DataBoxPairLimit);
    fillPreview(names);
    summary_->setText(toQt(importSummary(imported_, DataBoxPairLimit)));
    okButton()->setEnabled(!imported_.pairs.empty());
    // Heard with the button, so that the keyboard reaches what will happen.
    okButton()->setAccessibleDescription(summary_->text());
}

void ImportDialog::fillColumnChoices(const std::vector<std::string>& names) {
    for (QComboBox* choice : {xColumn_, yColumn_}) {
        const QSignalBlocker blocked(choice);
        choice->clear();
        for (std::size_t column = 0; column < names.size(); ++column) {
            choice->addItem(QStringLiteral("%1: %2").arg(column + 1).arg(toQt(names[column])));
        }
    }
    const QSignalBlocker xBlocked(xColumn_);
    const QSignalBlocker yBlocked(yColumn_);
    xColumn_->setCurrentIndex(static_cast<int>(dialect_.xColumn));
    yColumn_->setCurrentIndex(static_cast<int>(dialect_.yColumn));
}

// Rows that are skipped or left out show in the scheme's grey, so that what will be read
// stands out.
void ImportDialog::fillPreview(const std::vector<std::string>& names) {
    const std::size_t rows = std::min(lines_.size(), PreviewRows);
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
        for (std::size_t column = 0; column < cells.size() && column < names.size(); ++column) {
            auto* item = new QTableWidgetItem(toQt(cells[column]));
            if (notRead) {
                item->setForeground(grey);
            }
            preview_->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    preview_->resizeColumnsToContents();
}

} // namespace quantera
