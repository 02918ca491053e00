/*
 * Shows a text in a maximized window where it can be cut, copied, pasted and printed. showText
 * gets the window and fills its box; the menu commands then work on that same box, so Print sends
 * the text as it stands after any edits. Line ends are plain newlines inside the box, and text
 * coming in from callers or the clipboard is converted first.
 */
#include "services/blank.hpp"

#include "services/form_widgets.hpp"
#include "services/print_text.hpp"
#include "shell/app_context.hpp"

#include <QMenuBar>
#include <QPlainTextEdit>

namespace quantera {
namespace {

const QString EditHelpText =
    QStringLiteral("The Cut, Copy, and Paste edit options are for moving\r\n"
                   "text to or from the Windows Clipboard so that the\r\n"
                   "screen display can be transported into another\r\n"
                   "Windows application. Use of the edit options will\r\n"
                   "NOT alter your original file.");

// Qt marks line breaks in a selection with the paragraph separator U+2029, which other programs
// may not take as a line end.
QString selectedText(const QPlainTextEdit* box) {
    return box->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
}

} // namespace

Blank::Blank(AppContext& context)
    : context_(context),
      text1_(makeOutputBox(QStringLiteral("Text output"), QStringLiteral("Text1"), this, true)) {
    setWindowTitle(QString());
    QFont font = text1_->font();
    font.setPointSize(11);
    text1_->setFont(font);
    paintEntry(text1_, Qt::white);
    setCentralWidget(text1_);
    buildMenus();
    // The size the window takes when the user leaves the maximized state.
    resize(900, 640);
    setWindowState(Qt::WindowMaximized);
}

Blank* Blank::showText(AppContext& context, const QString& crlfText) {
    Blank* blank = context.windows().showSingle(QStringLiteral("Blank"),
                                                [&context] { return new Blank(context); });
    // Done after showSingle rather than in the factory, so the text is set whether or not the
    // factory ran. The copy is needed because replace changes its string in place.
    blank->text1_->setPlainText(QString(crlfText).replace(QStringLiteral("\r\n"), "\n"));
    return blank;
}

void Blank::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Close Display"), this, &Blank::close);
    QAction* printItem = file->addAction(QStringLiteral("&Print"), this, [this] {
        printTextBlock(context_.platform(), text1_->toPlainText());
    });
    printItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Cut"), this, &Blank::cut);
    edit->addAction(QStringLiteral("C&opy"), this, &Blank::copy);
    edit->addAction(QStringLiteral("&Paste"), this, &Blank::paste);
    edit->addSeparator();
    edit->addAction(QStringLiteral("&Help"), this, &Blank::showEditHelp)
        ->setShortcut(QKeySequence(Qt::Key_F1));
}

void Blank::cut() {
    // Copy first, since removing the text also ends the selection.
    copy();
    text1_->textCursor().removeSelectedText();
}

void Blank::copy() {
    context_.platform().clipboard.setText(selectedText(text1_));
}

void Blank::paste() {
    const QString text = context_.platform().clipboard.text();
    // Inserting an empty string would still delete the selected text, so an empty clipboard is
    // skipped. Otherwise the text replaces the selection, with "a\r\nb" going in as "a\nb".
    if (!text.isEmpty()) {
        text1_->textCursor().insertText(QString(text).remove('\r'));
    }
}

void Blank::showEditHelp() {
    context_.platform().messages.show({EditHelpText, QStringLiteral("Help on Edit Options"),
                                       MessageButtons::Ok, MessageIcon::None, std::nullopt});
}

} // namespace quantera
