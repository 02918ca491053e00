#pragma once
// The editing commands of a multi-line text box through the platform's clipboard. The window's
// Edit menu, the box's own clipboard keys and its context menu all run them, so that no way of
// editing reaches the system clipboard directly. Every editable multi-line box has one: the
// data box, the text output window's, the numeric list's and the conversion pages' output.

#include "platform/platform.hpp"
#include "services/menu_bar.hpp"

#include <QObject>
#include <functional>
#include <vector>

class QPlainTextEdit;

namespace quantera {

class TextBoxEditing : public QObject {
public:
    // What Cut and Copy do when nothing is selected.
    enum class EmptySelection { LeavesTheClipboard, EmptiesTheClipboard };

    // Lives as long as the box. `beforeEdit` runs before the commands change the box's text
    // (a box that is still filling finishes first).
    TextBoxEditing(Platform& platform, QPlainTextEdit* box, EmptySelection emptySelection,
                   std::function<void()> beforeEdit = {});

    void cut();
    void copy();
    // The clipboard's text over the selection or at the caret; CR LF and CR alone break the
    // line as LF does.
    void paste();
    // Deletes the selection without touching the clipboard.
    void deleteSelection();

    // The "&Edit" menu: "&Cut", "C&opy" and "&Paste" with Ctrl+X, Ctrl+C and Ctrl+V, then `more`.
    MenuEntry editMenu(std::vector<MenuEntry> more);
    // "&Del" with Delete.
    MenuEntry deleteItem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showContextMenu(const QPoint& position);

    Platform& platform_;
    QPlainTextEdit* box_;
    EmptySelection emptySelection_;
    std::function<void()> beforeEdit_;
};

} // namespace quantera
