#pragma once

#include <QMainWindow>

class QPlainTextEdit;

namespace quantera {

class AppContext;

// The text output window: shows a block of text in a fixed-pitch font to edit, exchange with
// the clipboard and print. It computes nothing.
class Blank : public QMainWindow {
    Q_OBJECT
public:
    // Replaces the whole text (CR LF line breaks) and brings the window to the front,
    // opening it maximised when it is not open.
    static Blank* showText(AppContext& context, const QString& crlfText);

    QPlainTextEdit* textBox() const { return text1_; }

private:
    explicit Blank(AppContext& context);
    void buildMenus();
    void cut();
    void copy();
    void paste();
    void showEditHelp();

    AppContext& context_;
    QPlainTextEdit* text1_;
};

} // namespace quantera
