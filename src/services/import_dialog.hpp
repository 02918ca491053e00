#pragma once
// The dialog of Import Data and Paste from Spreadsheet: the table as a preview of its first
// rows, the choices of its dialect, each detected from the table and changeable, and one line
// under the preview that says what the import will do. The preview and that line follow every
// change at once. OK is offered once a pair will be read; the data box takes boxText().
//
// Shown with open(), so that its owner goes on and a test drives it like a user.

#include "core/export.hpp"
#include "core/table_import.hpp"

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace quantera {

class QUANTERA_EXPORT ImportDialog final : public QDialog {
    Q_OBJECT
public:
    // `tableText` in UTF-8, as the file or the clipboard gave it.
    ImportDialog(std::string tableText, const QString& title, QWidget* parent);

    const TableDialect& dialect() const { return dialect_; }
    const TableImport& imported() const { return imported_; }
    // The data box's lines of the pairs, "X,Y" and CR LF each.
    std::string boxText() const { return boxTextOf(imported_); }
    QString summary() const;

    QComboBox* separatorChoice() const { return separator_; }
    QComboBox* decimalMarkChoice() const { return decimalMark_; }
    QSpinBox* linesToSkipChoice() const { return linesToSkip_; }
    QComboBox* xColumnChoice() const { return xColumn_; }
    QComboBox* yColumnChoice() const { return yColumn_; }
    QTableWidget* preview() const { return preview_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void showDialect();
    void takeChoices();
    void refresh();
    void fillColumnChoices(const std::vector<std::string>& names);
    void fillPreview(const std::vector<std::string>& names);

    std::string text_;
    std::vector<std::string_view> lines_;
    TableDialect dialect_;
    TableImport imported_;
    QComboBox* separator_;
    QComboBox* decimalMark_;
    QSpinBox* linesToSkip_;
    QComboBox* xColumn_;
    QComboBox* yColumn_;
    QTableWidget* preview_;
    QLabel* summary_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace quantera
