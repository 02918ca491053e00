/*
 * Builds a window around one editable text box, with menus to close, print and edit, and fills it
 * with the text a caller hands over. showText goes through the registry, so a second call replaces
 * the text in the open window instead of opening another.
 */
#include "shell/text_output_window.hpp"

#include "services/form_widgets.hpp"
#include "services/print_text.hpp"
#include "services/text_box_editing.hpp"
#include "shell/app_context.hpp"
#include "shell/window_names.hpp"

#include <QPlainTextEdit>

namespace quantera {
namespace {

constexpr HelpText EditHelp{"&Help", "Help on Edit Options",
                            "The Cut, Copy, and Paste edit options are for moving\r\n"
                            "text to or from the Windows Clipboard so that the\r\n"
                            "screen display can be transported into another\r\n"
                            "Windows application. Use of the edit options will\r\n"
                            "NOT alter your original file."};

} // namespace

TextOutputWindow::TextOutputWindow(AppContext& context)
    : AppWindow(context, QString()),
      outputBox_(
          makeOutputBox(QStringLiteral("Text output"), QStringLiteral("Text1"), this, true)) {
    // This is a copy of the box's font; the new size takes effect only through setFont.
    QFont font = outputBox_->font();
    font.setPointSize(11);
    outputBox_->setFont(font);
    setCentralWidget(outputBox_);
    auto* editing = new TextBoxEditing(context.platform(), outputBox_,
                                       TextBoxEditing::EmptySelection::EmptiesTheClipboard);
    setMenus({
        menu(QStringLiteral("&File"),
             {command(QStringLiteral("&Close Display"), [this] { close(); }),
              printCommand(QStringLiteral("&Print"),
                           [this] {
                               // The constructor's parameter hides the member function context,
                               // hence this->. The text is read when the command runs, so the
                               // user's edits are printed too.
                               printTextBlock(this->context().platform(),
                                              outputBox_->toPlainText());
                           })}),
        editing->editMenu({separator(), helpItem(EditHelp)}),
    });
    placeMaximised(QSize(900, 640));
}

TextOutputWindow* TextOutputWindow::showText(AppContext& context, const QString& crlfText) {
    TextOutputWindow* window = context.windows().showSingle(
        TextOutputWindowName, [&context] { return new TextOutputWindow(context); });
    // Each CR LF pair becomes one LF, so "a\r\nb" goes in as "a\nb". The work is done on a copy
    // because replace changes its string in place.
    window->outputBox_->setPlainText(QString(crlfText).replace(QStringLiteral("\r\n"), "\n"));
    return window;
}

} // namespace quantera
