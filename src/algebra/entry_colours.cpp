/*
 * Recolours one box through a copy of its own palette, so roles other than Base and Text stay.
 */
#include "algebra/entry_colours.hpp"

#include <QLineEdit>

namespace quantera::algebra {

void paintEntry(QLineEdit* box, const QColor& background) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
}

} // namespace quantera::algebra
