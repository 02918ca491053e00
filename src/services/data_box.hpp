#pragma once
// The data box of the data-file windows: the cyan box of X,Y pairs under its file-name label,
// with the commands their File and Edit menus run on it. The window places the component,
// puts its menu items into its menus and reads the box for its own Compute.
//
// Open and Save go through the file services on the program-wide file state; a file dropped
// on the box opens as Open does after its dialog; a table (a spreadsheet's CSV, a logger's
// file, a copy of two columns) comes in through the import dialog. Cut, Copy and Paste, from the
// menu, the keyboard or the box's own context menu, go through the platform's clipboard.

#include "core/export.hpp"
#include "core/file_state.hpp"
#include "core/refusal.hpp"
#include "platform/platform.hpp"
#include "services/menu_bar.hpp"

#include <QLabel>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QDropEvent;
class QPlainTextEdit;

namespace quantera {

class BoxFiller;
class ImportDialog;
struct DataFileOpen;
class TextBoxEditing;

class QUANTERA_EXPORT DataBox : public QWidget {
    Q_OBJECT
public:
    // `accessibleName` and the file's name, "Data Points: New File", name the box for screen
    // readers; the file-name label is the box's label.
    DataBox(Platform& platform, FileState& files, const QString& accessibleName, QWidget* parent);

    QPlainTextEdit* box() const { return box_; }
    QString fileName() const { return label_->text(); }

    // The box's text with CR LF line breaks, as the reader and the file services take it.
    std::string text() const;
    // A long text shows its first lines at once and fills in the rest between events.
    void setText(std::string_view crlfText);
    bool isEmpty() const;

    // File > Open: offers to save a box with text, then loads the chosen file.
    void openFile();
    // File > Save: asks for the name and saves the box.
    void saveFile();
    // File > Import Data: the save question, the open dialog and the import dialog; OK puts the
    // pairs in place of the box's text, with "New File" as its name.
    void importData();
    // Edit > Paste from Spreadsheet: the import dialog on the clipboard's text; OK inserts the
    // pairs at the caret.
    void pasteFromSpreadsheet();
    // How the window places the dialogs of its own that the box opens.
    void setDialogPlacement(std::function<void(QWidget*)> place) {
        placeDialog_ = std::move(place);
    }

    // File > Clear: empties the box, shows "New File" and gives the box the focus; emits
    // cleared() so the window can empty what it computed from the box.
    void clear();

    // A refusal of the window's Compute. When it names a line of text(), that line is selected
    // and shown once the message has closed, with the focus in the box, so typing replaces it.
    void pointOutRefusal(const Refusal& refusal);

    // Room for some twenty lines of pairs; it shrinks to eight.
    QSize sizeHint() const override;

    // The File menu's "&Open", "&Import Data..." and "&Save" with Ctrl+O, Ctrl+I and Ctrl+S,
    // and "C&lear"; the "&Edit" menu with Cut, Copy, Paste, Del and Paste from Spreadsheet and
    // their keys; for the window's setMenus.
    MenuEntry openItem();
    MenuEntry importItem();
    MenuEntry saveItem();
    MenuEntry clearItem();
    MenuEntry editMenu();

signals:
    void cleared();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(const DataFileOpen& opened);
    bool takeUrlDrag(QDropEvent* event);
    void refuseDrop();
    void openDroppedFile(const QString& path);
    enum class ImportInto { EmptyBox, Caret };
    void showImport(std::optional<std::string> table, ImportInto into);
    void takeImport(const ImportDialog& dialog, ImportInto into);
    void selectLine(const TextLine& line);
    void setFileName(const QString& name);

    Platform& platform_;
    FileState& files_;
    QString boxName_;
    QLabel* label_;
    QPlainTextEdit* box_;
    BoxFiller* filler_;
    TextBoxEditing* editing_;
    std::function<void(QWidget*)> placeDialog_;
};

} // namespace quantera
