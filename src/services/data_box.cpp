#include "services/data_box.hpp"

#include "services/box_filler.hpp"
#include "services/data_file.hpp"
#include "services/form_widgets.hpp"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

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

QString selectedText(const QPlainTextEdit* box) {
    return box->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
}

// Lines from elsewhere may end with CR LF or CR alone; each end stays a line break.
QString lineFeedText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

} // namespace

DataBox::DataBox(Platform& platform, FileState& files, const QString& accessibleName,
                 QWidget* parent)
    : QWidget(parent), platform_(platform), files_(files), label_(new FileNameLabel(this)),
      box_(makeOutputBox(accessibleName, QStringLiteral("FileTextBox"), this)),
      filler_(new BoxFiller(box_)) {
    label_->setObjectName(QStringLiteral("FNameLBL"));
    paintEntry(box_, EntryCyan);
    // A tab would make a line unreadable, so Tab moves on, as in every other box.
    box_->setTabChangesFocus(true);
    box_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box_, &QWidget::customContextMenuRequested, this, &DataBox::showContextMenu);
    box_->installEventFilter(this);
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
    const DataFileOpen opened = OpenDataFile(platform_, files_, text());
    if (opened.emptyBox) {
        box_->clear();
    }
    if (opened.loaded) {
        setText(opened.loaded->text);
        setFileName(opened.loaded->fileName);
    }
}

void DataBox::saveFile() {
    if (const auto name = SaveDataFile(platform_, files_, text())) {
        setFileName(*name);
    }
}

void DataBox::clear() {
    filler_->cancel();
    box_->clear();
    setFileName(toQt(NewFileLabel));
    box_->setFocus();
    emit cleared();
}

void DataBox::cut() {
    copy();
    deleteSelection();
}

void DataBox::copy() {
    if (box_->textCursor().hasSelection()) {
        platform_.clipboard.setText(selectedText(box_));
    }
}

// An edit waits for the rest of a file, whose parts would otherwise drop its undo step.
// A long paste takes as long as filling the box, hence the hourglass.
void DataBox::paste() {
    const QString text = platform_.clipboard.text();
    if (!text.isEmpty()) {
        BusyCursor busy(platform_.cursor);
        filler_->finish();
        box_->textCursor().insertText(lineFeedText(text));
    }
}

void DataBox::deleteSelection() {
    filler_->finish();
    box_->textCursor().removeSelectedText();
}

MenuEntry DataBox::openItem() {
    return command(QStringLiteral("&Open"), [this] { openFile(); });
}

MenuEntry DataBox::saveItem() {
    return command(QStringLiteral("&Save"), [this] { saveFile(); });
}

MenuEntry DataBox::clearItem() {
    return command(QStringLiteral("C&lear"), [this] { clear(); });
}

MenuEntry DataBox::editMenu() {
    return menu(QStringLiteral("&Edit"),
                {command(QStringLiteral("&Cut"), [this] { cut(); }),
                 command(QStringLiteral("C&opy"), [this] { copy(); }),
                 command(QStringLiteral("&Paste"), [this] { paste(); }),
                 command(QStringLiteral("&Del"), [this] { deleteSelection(); })});
}

// The box's own clipboard keys would reach the system clipboard directly.
bool DataBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ || event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Cut)) {
        cut();
    } else if (key->matches(QKeySequence::Copy)) {
        copy();
    } else if (key->matches(QKeySequence::Paste)) {
        paste();
    } else {
        return QWidget::eventFilter(watched, event);
    }
    return true;
}

void DataBox::setFileName(const QString& name) {
    label_->setText(name);
    label_->setToolTip(name);
    box_->setAccessibleDescription(name);
}

void DataBox::showContextMenu(const QPoint& position) {
    auto* menu = new QMenu(box_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool selected = box_->textCursor().hasSelection();
    menu->addAction(QStringLiteral("&Undo"), box_, &QPlainTextEdit::undo)
        ->setEnabled(box_->document()->isUndoAvailable());
    menu->addAction(QStringLiteral("&Redo"), box_, &QPlainTextEdit::redo)
        ->setEnabled(box_->document()->isRedoAvailable());
    menu->addSeparator();
    menu->addAction(QStringLiteral("Cu&t"), this, &DataBox::cut)->setEnabled(selected);
    menu->addAction(QStringLiteral("&Copy"), this, &DataBox::copy)->setEnabled(selected);
    menu->addAction(QStringLiteral("&Paste"), this, &DataBox::paste)
        ->setEnabled(!platform_.clipboard.text().isEmpty());
    menu->addAction(QStringLiteral("&Delete"), this, &DataBox::deleteSelection)
        ->setEnabled(selected);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Select &All"), box_, &QPlainTextEdit::selectAll);
    menu->popup(box_->viewport()->mapToGlobal(position));
}

} // namespace quantera
