#pragma once
// Decorative lines between controls. A line is drawn by the widget that holds its layout and
// is no widget of its own: a screen reader's tree has nothing to show for it, where a line
// frame would be an empty frame named after the panel around it.

#include "core/export.hpp"

#include <Qt>

class QGridLayout;

namespace quantera {

// A sunken line across the cell, horizontal or vertical, as a line frame would draw it. The
// line goes when the layout's item is taken out and deleted.
QUANTERA_EXPORT void addSeparatorLine(QGridLayout* grid, Qt::Orientation orientation, int row,
                                      int column, int rowSpan = 1, int columnSpan = 1);

} // namespace quantera
