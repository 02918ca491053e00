#pragma once
// The backgrounds of the algebra windows' entry boxes: cyan where a value is expected, light
// grey for the linear-equations boxes that take no part in the current system.

#include <QColor>

class QLineEdit;

namespace quantera::algebra {

inline const QColor EntryCyan{0, 255, 255};
inline const QColor InactiveGrey{192, 192, 192};

// Black text on the given background, whatever the desktop's colour scheme.
void paintEntry(QLineEdit* box, const QColor& background);

} // namespace quantera::algebra
