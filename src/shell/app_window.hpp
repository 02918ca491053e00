#pragma once
// The scaffold of every window: its title, its menus from a short description with the
// standard entries of the program (Contents Panel, Exit, About, help messages), and its place on
// the screen. A window derives from it, builds its controls, calls setMenus and placeOnScreen
// in its constructor, and opens through the registry (docs/windows.md).

#include "core/export.hpp"
#include "core/help_text.hpp"
#include "core/refusal.hpp"
#include "core/window_name.hpp"
#include "services/menu_bar.hpp"

#include <QList>
#include <QMainWindow>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace quantera {

class AppContext;

// The one way to take a calculation's outcome: its value, or nullptr when it is a refusal, which
// `show` has then shown. A window takes its outcomes with AppWindow::accepted, which shows a
// refusal in a message box; this form is for a refusal shown elsewhere (a data box, which also
// selects the line the refusal names) or by a control that is no window.
template <class Result>
const Result* acceptedValue(const Outcome<Result>& outcome,
                            const std::function<void(const Refusal&)>& show) {
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        show(*refusal);
        return nullptr;
    }
    return &std::get<Result>(outcome);
}
// The value would not outlive the call.
template <class Result>
const Result* acceptedValue(const Outcome<Result>&&,
                            const std::function<void(const Refusal&)>&) = delete;

class QUANTERA_EXPORT AppWindow : public QMainWindow {
    Q_OBJECT
protected:
    AppWindow(AppContext& context, const QString& title);

    AppContext& context() const { return context_; }

    void setMenus(const std::vector<MenuEntry>& entries);
    // Shows the contents panel, closing this window and the windows that `alsoClosing` names
    // at the time of the choice.
    MenuEntry contentsPanelItem(std::function<QList<QWidget*>()> alsoClosing = {});
    // Closes every window, which ends the program.
    MenuEntry exitItem(const QString& caption = QStringLiteral("E&xit Quantera"));
    MenuEntry aboutItem();
    // The item named by the help message, showing it.
    MenuEntry helpItem(const HelpText& help);
    void presentHelp(const HelpText& help);

    // Goes back to the panel of that object name, opening it by name, and closes this window.
    void closeToPanel(WindowName panelName);
    // The value of the outcome, or nullptr when it is a refusal, which a message box then
    // shows: a command refused shows no result and leaves the window's results as they are.
    template <class Result> const Result* accepted(const Outcome<Result>& outcome) {
        return acceptedValue(outcome, [this](const Refusal& refusal) { presentRefusal(refusal); });
    }
    template <class Result> const Result* accepted(const Outcome<Result>&&) = delete;
    // The same for a step that has no value: shows the refusal, when there is one, and says
    // whether there was.
    bool refused(const std::optional<Refusal>& refusal);

    // Sizes the window to its contents and places it whole on its screen, with scroll bars
    // when its contents are larger than the screen.
    void placeOnScreen();
    // For a window without a natural size (a graph): opens at `size`, at most nine tenths of
    // the screen each way, in the middle of the screen.
    void placeOnScreen(QSize size);
    // Opens maximised; restored, the window takes `normalSize` as placeOnScreen(size) does.
    void placeMaximised(QSize normalSize);
    // The size placeOnScreen gives the window at most without scroll bars.
    QSize roomOnScreen() const;

    // Return and Enter press the focused button, as Space does. They reach the window only
    // when the focused control has no use for them (a box of an Enter cycle, a text box or a
    // push button of a dialog takes them itself).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void presentRefusal(const Refusal& refusal);

    AppContext& context_;
};

} // namespace quantera
