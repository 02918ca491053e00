#pragma once

#include "core/export.hpp"
#include "shell/app_window.hpp"

class QLineEdit;
class QPushButton;

namespace quantera::geometry {

class TriangleBoard;

// "Parts of a Triangle" (object name "ATRIPART"): three known parts typed into the boxes on the
// drawing; OK fills in the other three and the area.
class QUANTERA_EXPORT TriangleWindow : public AppWindow {
    Q_OBJECT
public:
    static TriangleWindow* open(AppContext& context);

private:
    explicit TriangleWindow(AppContext& context);
    QWidget* buildResultPanel(QWidget* parent);
    void solve();
    void clear();

    TriangleBoard* board_ = nullptr;
    QLineEdit* area_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace quantera::geometry
