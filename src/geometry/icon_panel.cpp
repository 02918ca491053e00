/*
 * Keeps the icons in a list and lays the whole grid out anew from it whenever an icon is added or
 * the rows get shorter, the icons per row following from the row count.
 */
#include "geometry/icon_panel.hpp"

#include "services/form_widgets.hpp"
#include "services/separator_line.hpp"

#include <QGridLayout>

namespace quantera::geometry {
IconPanel::IconPanel(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), grid_(new QGridLayout(this)) {
    setAccessibleName(plainCaption(caption).trimmed());
    grid_->setHorizontalSpacing(4);
}

void IconPanel::addIcon(QWidget* icon) {
    icons_.push_back(icon);
    arrange();
}

// One row more does not always shorten the rows: five icons stand two to a row in three rows and
// in four, so the count goes on from three to five, where each row holds one.
bool IconPanel::wrap() {
    const int before = perRow();
    const auto count = static_cast<int>(icons_.size());
    while (rows_ < count && perRow() == before) {
        ++rows_;
    }
    if (perRow() == before) {
        return false;
    }
    arrange();
    return true;
}

int IconPanel::perRow() const {
    const auto count = static_cast<int>(icons_.size());
    return (count + rows_ - 1) / rows_;
}

// Icons in the even columns of the grid, each line in the odd column between two icons. The
// icons share the width of a wider panel.
void IconPanel::arrange() {
    // Deleting a layout item leaves its icon alive, ready to be placed again.
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item;
    }
    // A grid layout never gives columns back, so a stretch left from longer rows would still claim
    // width.
    for (int column = 0; column < grid_->columnCount(); ++column) {
        grid_->setColumnStretch(column, 0);
    }
    const int columns = perRow();
    for (std::size_t place = 0; place < icons_.size(); ++place) {
        const int row = static_cast<int>(place) / columns;
        const int column = static_cast<int>(place) % columns;
        if (column > 0) {
            addSeparatorLine(grid_, Qt::Vertical, row, 2 * column - 1);
        }
        grid_->addWidget(icons_[place], row, 2 * column);
        grid_->setColumnStretch(2 * column, 1);
    }
    updateGeometry();
}

} // namespace quantera::geometry
