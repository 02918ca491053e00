#pragma once
// Widths of the boxes that hold numbers, measured on digits, which are wider than the average
// character: a box is as wide as its longest expected number plus its frame.

#include <QLineEdit>
#include <QString>

namespace quantera::geometry {

// `digits` before the point and three after it, as "#######.###" shows them.
inline int numberFieldWidth(const QLineEdit* field, int digits) {
    const QFontMetrics metrics = field->fontMetrics();
    const QString sample = QString(digits, '0') + QStringLiteral(".000");
    return metrics.horizontalAdvance(sample) + metrics.height();
}

} // namespace quantera::geometry
