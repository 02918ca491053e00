#pragma once
// A result longer than its field shows its beginning, the sign and the leading digits, as a
// label would; the rest is reached by scrolling the field. QLineEdit::setText alone would show
// the end, so that a long negative number would read as a short positive one.

#include <QLineEdit>
#include <QString>

namespace quantera::algebra {

inline void showResultText(QLineEdit* field, const QString& text) {
    field->setText(text);
    field->setCursorPosition(0);
}

} // namespace quantera::algebra
