#pragma once
// Widths of the boxes that hold numbers, measured on digits, which are wider than the average
// character: a box is as wide as its longest expected number plus its frame.

#include "services/form_widgets.hpp"

#include <QLineEdit>

namespace quantera::geometry {

// `digits` before the point and three after it, as "#######.###" shows them.
inline int numberFieldWidth(const QLineEdit* field, int digits) {
    return characterWidth(field, digits) + characterWidth(field, 1, QLatin1Char('.')) +
           characterWidth(field, 3) + field->fontMetrics().height();
}

} // namespace quantera::geometry
