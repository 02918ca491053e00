/*
 * Asks for Courier and falls back on the system's own fixed-pitch font when the match is not one.
 */
#include "platform/fixed_pitch_font.hpp"

#include <QFontDatabase>
#include <QFontInfo>

namespace quantera {

QFont fixedPitchFont() {
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    // QFontInfo reports the font actually matched, whereas QFont only repeats the request.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    return font;
}

} // namespace quantera
