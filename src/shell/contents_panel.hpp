#pragma once

#include <QMainWindow>

namespace quantera {

class AppContext;
struct GroupRow;

// The hub: one ribbon per group of calculators. Opening a group closes the panel.
class Form3 : public QMainWindow {
    Q_OBJECT
public:
    static Form3* open(AppContext& context);

private:
    explicit Form3(AppContext& context);
    void buildMenus();
    QWidget* buildRibbons();
    void openGroup(const GroupRow& row);

    AppContext& context_;
};

} // namespace quantera
