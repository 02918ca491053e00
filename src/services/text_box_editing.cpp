/*
 * Runs cut, copy, paste and delete on a plain text box through the platform's clipboard. Menu
 * entries, the box's key presses and its context menu all end in the same four methods, so a
 * change to one of these holds for every route. Commands that alter the text first call the
 * optional beforeEdit hook and only then fetch the cursor, so that they act on the selection as
 * the hook leaves it.
 */
#include "services/text_box_editing.hpp"

#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <iterator>

namespace quantera {
namespace {

QString selectedText(const QPlainTextEdit* box) {
    // Qt separates the lines of a selection with U+2029, not a line feed; other programs would not
    // see line breaks there.
    return box->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
}

} // namespace

// The box is the parent, so this object is deleted with it. The custom policy makes Qt emit a
// signal in place of opening its own menu, and the event filter sees key presses before the box
// does.
TextBoxEditing::TextBoxEditing(Platform& platform, QPlainTextEdit* box,
                               EmptySelection emptySelection, std::function<void()> beforeEdit)
    : QObject(box), platform_(platform), box_(box), emptySelection_(emptySelection),
      beforeEdit_(std::move(beforeEdit)) {
    box_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box_, &QWidget::customContextMenuRequested, this, &TextBoxEditing::showContextMenu);
    box_->installEventFilter(this);
}

void TextBoxEditing::cut() {
    // Copy must come first, while the selection still exists. With nothing selected, copy may
    // still empty the clipboard, and the deletion then removes nothing.
    copy();
    deleteSelection();
}

void TextBoxEditing::copy() {
    if (box_->textCursor().hasSelection() ||
        emptySelection_ == EmptySelection::EmptiesTheClipboard) {
        platform_.clipboard.setText(selectedText(box_));
    }
}

// A long paste takes as long as filling the box, hence the hourglass. insertText breaks the
// line at CR LF, CR and LF alike.
void TextBoxEditing::paste() {
    const QString text = platform_.clipboard.text();
    // An empty clipboard leaves the selection in place and does not run the hook.
    if (!text.isEmpty()) {
        BusyCursor busy(platform_.cursor);
        if (beforeEdit_) {
            beforeEdit_();
        }
        box_->textCursor().insertText(text);
    }
}

void TextBoxEditing::deleteSelection() {
    // The hook runs even when nothing is selected; removeSelectedText then changes nothing.
    if (beforeEdit_) {
        beforeEdit_();
    }
    box_->textCursor().removeSelectedText();
}

// The entries hold a pointer to this object, so it must live as long as a menu built from them can
// be used.
MenuEntry TextBoxEditing::editMenu(std::vector<MenuEntry> more) {
    std::vector<MenuEntry> items{
        withShortcut(command(QStringLiteral("&Cut"), [this] { cut(); }),
                     QKeySequence(Qt::CTRL | Qt::Key_X)),
        withShortcut(command(QStringLiteral("C&opy"), [this] { copy(); }),
                     QKeySequence(Qt::CTRL | Qt::Key_C)),
        withShortcut(command(QStringLiteral("&Paste"), [this] { paste(); }),
                     QKeySequence(Qt::CTRL | Qt::Key_V)),
    };
    std::move(more.begin(), more.end(), std::back_inserter(items));
    return menu(QStringLiteral("&Edit"), std::move(items));
}

MenuEntry TextBoxEditing::deleteItem() {
    return withShortcut(command(QStringLiteral("&Del"), [this] { deleteSelection(); }),
                        QKeySequence(Qt::Key_Delete));
}

// The box's own clipboard keys would reach the system clipboard directly.
bool TextBoxEditing::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ || event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // matches() covers all the platform's bindings for a command, for example Shift+Insert beside
    // Ctrl+V on Windows. Other keys go on to the box.
    if (key->matches(QKeySequence::Cut)) {
        cut();
    } else if (key->matches(QKeySequence::Copy)) {
        copy();
    } else if (key->matches(QKeySequence::Paste)) {
        paste();
    } else {
        return QObject::eventFilter(watched, event);
    }
    return true;
}

// The items of Qt's own menu, each enabled when Qt would enable it, but through the platform.
void TextBoxEditing::showContextMenu(const QPoint& position) {
    // popup() returns at once, so the menu has to outlive this method; it deletes itself on
    // closing. The enabled states are those at the moment of opening.
    auto* menu = new QMenu(box_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool selected = box_->textCursor().hasSelection();
    menu->addAction(QStringLiteral("&Undo"), box_, &QPlainTextEdit::undo)
        ->setEnabled(box_->document()->isUndoAvailable());
    menu->addAction(QStringLiteral("&Redo"), box_, &QPlainTextEdit::redo)
        ->setEnabled(box_->document()->isRedoAvailable());
    menu->addSeparator();
    menu->addAction(QStringLiteral("Cu&t"), this, &TextBoxEditing::cut)->setEnabled(selected);
    menu->addAction(QStringLiteral("&Copy"), this, &TextBoxEditing::copy)->setEnabled(selected);
    menu->addAction(QStringLiteral("&Paste"), this, &TextBoxEditing::paste)
        ->setEnabled(!platform_.clipboard.text().isEmpty());
    menu->addAction(QStringLiteral("&Delete"), this, &TextBoxEditing::deleteSelection)
        ->setEnabled(selected);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Select &All"), box_, &QPlainTextEdit::selectAll)
        ->setEnabled(!box_->document()->isEmpty());
    menu->popup(box_->viewport()->mapToGlobal(position));
}

} // namespace quantera
