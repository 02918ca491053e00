#include "shell/text_output_window.hpp"

#include "services/form_widgets.hpp"
#include "services/print_text.hpp"
#include "services/text_box_editing.hpp"
#include "shell/app_context.hpp"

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
      text1_(makeOutputBox(QStringLiteral("Text output"), QStringLiteral("Text1"), this, true)) {
    QFont font = text1_->font();
    font.setPointSize(11);
    text1_->setFont(font);
    paintEntry(text1_, Qt::white);
    setCentralWidget(text1_);
    auto* editing = new TextBoxEditing(context.platform(), text1_,
                                       TextBoxEditing::EmptySelection::EmptiesTheClipboard);
    setMenus({
        menu(QStringLiteral("&File"),
             {command(QStringLiteral("&Close Display"), [this] { close(); }),
              printCommand(
                  QStringLiteral("&Print"),
                  [this] { printTextBlock(this->context().platform(), text1_->toPlainText()); })}),
        editing->editMenu({separator(), helpItem(EditHelp)}),
    });
    resize(900, 640);
    setWindowState(Qt::WindowMaximized);
}

TextOutputWindow* TextOutputWindow::showText(AppContext& context, const QString& crlfText) {
    TextOutputWindow* window = context.windows().showSingle(
        QStringLiteral("Blank"), [&context] { return new TextOutputWindow(context); });
    window->text1_->setPlainText(QString(crlfText).replace(QStringLiteral("\r\n"), "\n"));
    return window;
}

} // namespace quantera
