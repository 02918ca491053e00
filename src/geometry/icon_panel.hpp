#pragma once

#include "core/export.hpp"

#include <QGroupBox>
#include <vector>

class QGridLayout;

namespace quantera::geometry {

// A captioned panel of icons in rows, a thin vertical line between neighbours. All the icons
// stand in one row until wrap() breaks them into rows of equal length (the last may be
// shorter), for a screen too narrow for one row.
class QUANTERA_EXPORT IconPanel : public QGroupBox {
    Q_OBJECT
public:
    IconPanel(const QString& caption, QWidget* parent);

    // The icon, made with this panel as its parent, after the others.
    void addIcon(QWidget* icon);

    // One row more, with fewer icons in each; false when every row holds a single icon.
    bool wrap();

private:
    int perRow() const;
    void arrange();

    QGridLayout* grid_;
    std::vector<QWidget*> icons_;
    int rows_ = 1;
};

} // namespace quantera::geometry
