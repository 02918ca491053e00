#pragma once
// The one window of every plane and solid figure, built from its row of the figure table:
// the input panel with the drawing, the entry boxes and OK on the left, the results on the
// right, the formula across the bottom.

#include "core/export.hpp"
#include "shell/app_window.hpp"

#include <vector>

class QLineEdit;
class QGroupBox;
class QPushButton;

namespace quantera::geometry {

struct Figure;

class QUANTERA_EXPORT FigureWindow : public AppWindow {
    Q_OBJECT
public:
    // Opens the figure's window, or brings the open one to the front as it is.
    static FigureWindow* open(AppContext& context, const Figure& figure);

private:
    FigureWindow(AppContext& context, const Figure& figure);
    QGroupBox* buildInputPanel(QWidget* parent);
    QGroupBox* buildResultsPanel(QWidget* parent);
    QWidget* buildFormulaBar(QWidget* parent);
    void compute();

    const Figure& figure_;
    std::vector<QLineEdit*> entries_;
    std::vector<QLineEdit*> outputs_;
    QPushButton* ok_ = nullptr;
};

} // namespace quantera::geometry
