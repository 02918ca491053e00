#pragma once

#include <QMainWindow>

class QLineEdit;
class QPushButton;

namespace quantera {
class AppContext;
}

namespace quantera::geometry {

class TriangleBoard;

// "Parts of a Triangle": three known parts typed into the boxes on the drawing; OK fills in
// the other three and the area.
class Atripart : public QMainWindow {
    Q_OBJECT
public:
    static Atripart* open(AppContext& context);

private:
    explicit Atripart(AppContext& context);
    void buildMenus();
    QWidget* buildResultPanel(QWidget* parent);
    void solve();
    void clear();
    void closeToPanel();

    AppContext& context_;
    TriangleBoard* board_ = nullptr;
    QLineEdit* area_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace quantera::geometry
