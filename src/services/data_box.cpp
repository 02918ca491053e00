#include "services/data_box.hpp"

#include "core/form_widgets.hpp"
#include "services/data_file.hpp"
#include "shell/app_context.hpp"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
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
        return {fontMetrics().averageCharWidth() * 8, QLabel::minimumSizeHint().height()};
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

void makeCyan(QPlainTextEdit* box) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(0, 255, 255));
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
}

} // namespace

DataBox::DataBox(AppContext& context, const QString& accessibleName, QWidget* parent)
    : QWidget(parent), context_(context), label_(new FileNameLabel(this)),
      box_(makeOutputBox(accessibleName, QStringLiteral("FileTextBox"), this)) {
    label_->setObjectName(QStringLiteral("FNameLBL"));
    makeCyan(box_);
    // A tab would make a line unreadable, so Tab moves on, as in every other box.
    box_->setTabChangesFocus(true);
    box_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box_, &QWidget::customContextMenuRequested, this, &DataBox::showContextMenu);
    box_->installEventFilter(this);
    setFileName(toQt(NewFileLabel));
    const QFontMetrics metrics = box_->fontMetrics();
    box_->setMinimumSize(metrics.averageCharWidth() * 16, metrics.lineSpacing() * 8);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(label_);
    column->addWidget(box_, 1);
}

std::string DataBox::text() const {
    return crlfText(box_->toPlainText());
}

// Filling the box takes some 4 ms a thousand lines, half a second for 100 000 vertices.
void DataBox::setText(std::string_view crlfText) {
    BusyCursor busy(context_.platform().cursor);
    box_->setPlainText(boxText(crlfText));
}

bool DataBox::isEmpty() const {
    return box_->document()->isEmpty();
}

QSize DataBox::sizeHint() const {
    const QFontMetrics metrics = box_->fontMetrics();
    return QWidget::sizeHint().expandedTo(
        {metrics.averageCharWidth() * 30, metrics.lineSpacing() * 21});
}

void DataBox::openFile() {
    const DataFileOpen opened = OpenDataFile(context_.platform(), context_.state().files, text());
    if (opened.emptyBox) {
        box_->clear();
    }
    if (opened.loaded) {
        setText(opened.loaded->text);
        setFileName(opened.loaded->fileName);
    }
}

void DataBox::saveFile() {
    if (const auto name = SaveDataFile(context_.platform(), context_.state().files, text())) {
        setFileName(*name);
    }
}

void DataBox::clear() {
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
        context_.platform().clipboard.setText(selectedText(box_));
    }
}

// As long as filling the box, for a long text.
void DataBox::paste() {
    const QString text = context_.platform().clipboard.text();
    if (!text.isEmpty()) {
        BusyCursor busy(context_.platform().cursor);
        box_->textCursor().insertText(lineFeedText(text));
    }
}

void DataBox::deleteSelection() {
    box_->textCursor().removeSelectedText();
}

void DataBox::addEditMenu(QMenuBar* bar) {
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Cut"), this, &DataBox::cut);
    edit->addAction(QStringLiteral("C&opy"), this, &DataBox::copy);
    edit->addAction(QStringLiteral("&Paste"), this, &DataBox::paste);
    edit->addAction(QStringLiteral("&Del"), this, &DataBox::deleteSelection);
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
        ->setEnabled(!context_.platform().clipboard.text().isEmpty());
    menu->addAction(QStringLiteral("&Delete"), this, &DataBox::deleteSelection)
        ->setEnabled(selected);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Select &All"), box_, &QPlainTextEdit::selectAll);
    menu->popup(box_->viewport()->mapToGlobal(position));
}

} // namespace quantera
