#include "services/data_box.hpp"

#include "core/xy_pairs.hpp"
#include "services/box_filler.hpp"
#include "services/data_file.hpp"
#include "services/form_widgets.hpp"
#include "services/import_dialog.hpp"
#include "services/table_file.hpp"
#include "services/text_box_editing.hpp"

#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace quantera {
namespace {

// A long path must not widen the window: the label shows as much as fits, with the middle
// left out, and keeps the whole name as its text and tooltip.
class FileNameLabel final : public QLabel {
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override {
        return {characterWidth(this, 8, QLatin1Char('n')), QLabel::minimumSizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect room = contentsRect();
        painter.drawText(room, static_cast<int>(alignment()),
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width()));
    }
};

// The box's position of a byte offset into `crlfText`, its text as text() gives it: UTF-8
// with CR LF where the box holds LF.
int boxPosition(const std::string& crlfText, std::size_t offset) {
    const QString before = QString::fromUtf8(
        crlfText.data(), static_cast<qsizetype>(std::min(offset, crlfText.size())));
    return static_cast<int>(before.size() - before.count(QLatin1Char('\r')));
}

// A dropped file as the open dialog gives a choice: its folder, with the separator, and its
// name.
ChosenFile chosenFileOf(const QString& path) {
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    return {path.first(nameStart), path.sliced(nameStart)};
}

} // namespace

DataBox::DataBox(Platform& platform, FileState& files, const QString& accessibleName,
                 QWidget* parent)
    : QWidget(parent), platform_(platform), files_(files), boxName_(accessibleName),
      label_(new FileNameLabel(this)),
      box_(makeOutputBox(accessibleName, QStringLiteral("FileTextBox"), this)),
      filler_(new BoxFiller(box_)),
      editing_(new TextBoxEditing(platform, box_,
                                  TextBoxEditing::EmptySelection::LeavesTheClipboard,
                                  // An edit waits for the rest of a file, whose parts would
                                  // otherwise drop its undo step.
                                  [this] { filler_->finish(); })) {
    label_->setObjectName(QStringLiteral("FNameLBL"));
    label_->setBuddy(box_);
    paintEntry(box_, EntryCyan);
    box_->installEventFilter(this);
    box_->viewport()->installEventFilter(this);
    setFileName(toQt(NewFileLabel));
    const QFontMetrics metrics = box_->fontMetrics();
    box_->setMinimumSize(characterWidth(box_, 16), metrics.lineSpacing() * 8);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(label_);
    column->addWidget(box_, 1);
}

std::string DataBox::text() const {
    filler_->finish();
    return crlfText(box_->toPlainText());
}

void DataBox::setText(std::string_view crlfText) {
    filler_->fill(boxText(crlfText));
}

bool DataBox::isEmpty() const {
    return box_->document()->isEmpty();
}

QSize DataBox::sizeHint() const {
    const QFontMetrics metrics = box_->fontMetrics();
    return QWidget::sizeHint().expandedTo({characterWidth(box_, 26), metrics.lineSpacing() * 21});
}

void DataBox::openFile() {
    apply(openDataFile(platform_, files_, text()));
}

void DataBox::saveFile() {
    if (const auto name = saveDataFile(platform_, files_, text())) {
        setFileName(*name);
    }
}

void DataBox::importData() {
    showImport(openTableFile(platform_, files_, text()), ImportInto::EmptyBox);
}

void DataBox::pasteFromSpreadsheet() {
    showImport(toStd(platform_.clipboard.text()), ImportInto::Caret);
}

void DataBox::showImport(std::optional<std::string> table, ImportInto into) {
    if (!table) {
        return;
    }
    const QString title = into == ImportInto::EmptyBox ? QStringLiteral("Import Data")
                                                       : QStringLiteral("Paste from Spreadsheet");
    auto* dialog = new ImportDialog(std::move(*table), title, window());
    if (dialog->imported().pairs.empty()) {
        delete dialog;
        platform_.messages.show(
            {QStringLiteral("No row of this table holds two numbers, so there is nothing to "
                            "import. The data box is unchanged."),
             title,
             MessageButtons::Ok,
             MessageIcon::Exclamation,
             {}});
        return;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (placeDialog_) {
        placeDialog_(dialog);
    }
    connect(dialog, &QDialog::accepted, this, [this, dialog, into] { takeImport(*dialog, into); });
    dialog->open();
}

void DataBox::takeImport(const ImportDialog& dialog, ImportInto into) {
    if (into == ImportInto::EmptyBox) {
        setText(dialog.boxText());
        setFileName(toQt(NewFileLabel));
    } else {
        BusyCursor busy(platform_.cursor);
        filler_->finish();
        QTextCursor caret = box_->textCursor();
        caret.beginEditBlock();
        caret.removeSelectedText();
        // The pairs take lines of their own, also from the middle or the end of a line.
        if (!caret.atBlockStart()) {
            caret.insertText(QStringLiteral("\n"));
        }
        caret.insertText(boxText(dialog.boxText()));
        caret.endEditBlock();
        box_->setTextCursor(caret);
    }
    box_->setFocus();
    if (dialog.imported().limitReached) {
        showRefusal(platform_.messages, pairLimitNotice());
    }
}

void DataBox::clear() {
    filler_->cancel();
    box_->clear();
    setFileName(toQt(NewFileLabel));
    box_->setFocus();
    emit cleared();
}

void DataBox::pointOutRefusal(const Refusal& refusal) {
    showRefusal(platform_.messages, refusal);
    if (refusal.line) {
        selectLine(*refusal.line);
    }
}

MenuEntry DataBox::openItem() {
    return withShortcut(command(QStringLiteral("&Open"), [this] { openFile(); }),
                        QKeySequence(Qt::CTRL | Qt::Key_O));
}

MenuEntry DataBox::importItem() {
    return withShortcut(command(QStringLiteral("&Import Data..."), [this] { importData(); }),
                        QKeySequence(Qt::CTRL | Qt::Key_I));
}

MenuEntry DataBox::saveItem() {
    return withShortcut(command(QStringLiteral("&Save"), [this] { saveFile(); }),
                        QKeySequence(Qt::CTRL | Qt::Key_S));
}

MenuEntry DataBox::clearItem() {
    return command(QStringLiteral("C&lear"), [this] { clear(); });
}

MenuEntry DataBox::editMenu() {
    return editing_->editMenu(
        {editing_->deleteItem(), withShortcut(command(QStringLiteral("Paste from &Spreadsheet"),
                                                      [this] { pasteFromSpreadsheet(); }),
                                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V))});
}

bool DataBox::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool drag = type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
    if (drag && (watched == box_ || watched == box_->viewport()) &&
        takeUrlDrag(static_cast<QDropEvent*>(event))) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DataBox::apply(const DataFileOpen& opened) {
    if (opened.emptyBox) {
        box_->clear();
    }
    if (opened.loaded) {
        setText(opened.loaded->text);
        setFileName(opened.loaded->fileName);
    }
}

// A drag of URLs brings files, never text into the box. It is taken as a copy, so that the
// source never deletes a file it was asked to move. The file opens once the drop is over:
// its questions must not hold up the program the file came from.
bool DataBox::takeUrlDrag(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!data->hasUrls()) {
        return false;
    }
    if (!(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return true;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (event->type() != QEvent::Drop) {
        return true;
    }
    const QList<QUrl> urls = data->urls();
    if (urls.size() == 1 && urls.front().isLocalFile()) {
        const QString path = urls.front().toLocalFile();
        QMetaObject::invokeMethod(
            this, [this, path] { openDroppedFile(path); }, Qt::QueuedConnection);
    } else {
        event->ignore();
        QMetaObject::invokeMethod(this, &DataBox::refuseDrop, Qt::QueuedConnection);
    }
    return true;
}

void DataBox::refuseDrop() {
    platform_.messages.show({QStringLiteral("Please drop a single file from this computer."),
                             QStringLiteral("File Message"),
                             MessageButtons::Ok,
                             MessageIcon::Exclamation,
                             {}});
}

void DataBox::openDroppedFile(const QString& path) {
    if (isTableFileName(path)) {
        showImport(openDroppedTable(platform_, files_, text(), chosenFileOf(path)),
                   ImportInto::EmptyBox);
        return;
    }
    apply(quantera::openDroppedFile(platform_, files_, text(), chosenFileOf(path)));
}

// The cursor ends at the line's start, so that a long line shows its beginning.
void DataBox::selectLine(const TextLine& line) {
    const std::string crlf = text();
    const int last = box_->document()->characterCount() - 1;
    QTextCursor cursor(box_->document());
    cursor.setPosition(std::min(boxPosition(crlf, line.end), last));
    cursor.setPosition(std::min(boxPosition(crlf, line.begin), last), QTextCursor::KeepAnchor);
    box_->setTextCursor(cursor);
    box_->centerCursor();
    box_->setFocus();
}

void DataBox::setFileName(const QString& name) {
    label_->setText(name);
    label_->setToolTip(name);
    // Heard whenever the box takes the focus; the widget announces the new name.
    box_->setAccessibleName(boxName_ + QStringLiteral(": ") + name);
}

} // namespace quantera
