#include "shell/app_window.hpp"

#include "services/form_widgets.hpp"
#include "shell/about.hpp"
#include "shell/app_context.hpp"

#include <QMenuBar>

namespace quantera {

AppWindow::AppWindow(AppContext& context, const QString& title) : context_(context) {
    setWindowTitle(title);
}

void AppWindow::setMenus(const std::vector<MenuEntry>& entries) {
    buildMenuBar(menuBar(), entries);
}

MenuEntry AppWindow::contentsPanelItem(std::function<QList<QWidget*>()> alsoClosing) {
    return command(QStringLiteral("&Contents Panel"), [this, alsoClosing] {
        QList<QWidget*> leaving{this};
        if (alsoClosing) {
            leaving.append(alsoClosing());
        }
        context_.navigator().showContents(leaving);
    });
}

MenuEntry AppWindow::exitItem(const QString& caption) {
    return exitCommand(caption, [this] { context_.navigator().exitProgram(); });
}

MenuEntry AppWindow::aboutItem() {
    return command(QStringLiteral("&About"), [this] { ShowAbout(context_.platform().messages); });
}

MenuEntry AppWindow::helpItem(const HelpText& help) {
    return helpCommand(toQt(help.menuCaption), [this, &help] { showHelp(help); });
}

void AppWindow::showHelp(const HelpText& help) {
    quantera::showHelp(context_.platform().messages, help);
}

void AppWindow::placeOnScreen() {
    WindowRegistry::centre(this);
}

} // namespace quantera
