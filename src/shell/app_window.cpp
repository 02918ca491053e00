/*
 * Gives the program's windows their common menu entries, messages, placement and keyboard
 * handling. Most methods are thin: they pass the work to the navigator, the message service or the
 * placement functions, reached through the shared context. The menu entries capture this window
 * and act only when chosen, so they see the state of that moment.
 */
#include "shell/app_window.hpp"

#include "services/form_widgets.hpp"
#include "shell/about.hpp"
#include "shell/app_context.hpp"
#include "shell/window_placement.hpp"

#include <QAbstractButton>
#include <QKeyEvent>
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
    // Captures the help text by reference: it must outlive the menu, so a temporary must not be
    // passed.
    return helpCommand(toQt(help.menuCaption), [this, &help] { presentHelp(help); });
}

void AppWindow::presentHelp(const HelpText& help) {
    showHelp(context_.platform().messages, help);
}

void AppWindow::closeToPanel(WindowName panelName) {
    context_.navigator().moveTo(panelName, {this});
}

bool AppWindow::refused(const std::optional<Refusal>& refusal) {
    if (refusal) {
        presentRefusal(*refusal);
    }
    return refusal.has_value();
}

void AppWindow::presentRefusal(const Refusal& refusal) {
    showRefusal(context_.platform().messages, refusal);
}

void AppWindow::placeOnScreen() {
    // Qualified because the member of the same name hides the free function.
    quantera::placeOnScreen(this);
}

void AppWindow::placeOnScreen(QSize size) {
    quantera::placeOnScreen(this, size);
}

void AppWindow::placeMaximised(QSize normalSize) {
    // Sized before the state changes, so that this size is the one the window returns to when
    // restored.
    placeOnScreen(normalSize);
    setWindowState(Qt::WindowMaximized);
}

QSize AppWindow::roomOnScreen() const {
    return quantera::roomOnScreen(this);
}

// A checkable button (an option) is chosen by Space and the arrows; Return leaves it alone.
void AppWindow::keyPressEvent(QKeyEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && button != nullptr && !button->isCheckable() && button->isEnabled()) {
        // A held key presses the button once; its repeats are swallowed here and not passed on.
        if (!event->isAutoRepeat()) {
            button->click();
        }
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace quantera
