#pragma once

#include "core/export.hpp"
#include "shell/app_window.hpp"

class QPlainTextEdit;

namespace quantera {

// The text output window (object name "Blank"): shows a block of text in a fixed-pitch font to
// edit, exchange with the clipboard and print. It computes nothing.
class QUANTERA_EXPORT TextOutputWindow : public AppWindow {
    Q_OBJECT
public:
    // Replaces the whole text (CR LF line breaks) and brings the window to the front,
    // opening it maximised when it is not open.
    static TextOutputWindow* showText(AppContext& context, const QString& crlfText);

    QPlainTextEdit* textBox() const { return outputBox_; }

private:
    explicit TextOutputWindow(AppContext& context);

    QPlainTextEdit* outputBox_;
};

} // namespace quantera
