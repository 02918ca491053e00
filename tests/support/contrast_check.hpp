#pragma once
// Colour schemes a user may run the program in, the contrast of colours as WCAG 2 counts it,
// and a look at painted pictures: does each ink keep its contrast with the ground it is on,
// what is a box's ground, and does a control show its focus?

#include <QApplication>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <utility>

namespace quantera {

// The application's palette for as long as the guard lives; windows opened meanwhile take it.
class ColourScheme {
public:
    explicit ColourScheme(const QPalette& palette) { QApplication::setPalette(palette); }
    ~ColourScheme() { QApplication::setPalette(previous_); }
    ColourScheme(const ColourScheme&) = delete;
    ColourScheme& operator=(const ColourScheme&) = delete;

private:
    QPalette previous_ = QApplication::palette();
};

inline QPalette lightScheme() {
    return QApplication::style()->standardPalette();
}

// Built the way dark themes for Qt's Fusion style are: dark grey window, darker boxes.
inline QPalette darkScheme() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, QColor(35, 35, 35));
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(QPalette::Mid, QColor(44, 44, 44));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

// Mid greys, where neither a light nor a dark scheme's choice of colours holds by itself.
inline QPalette midGreyScheme() {
    QPalette grey = darkScheme();
    grey.setColor(QPalette::Window, QColor(120, 120, 120));
    grey.setColor(QPalette::WindowText, Qt::black);
    grey.setColor(QPalette::Base, QColor(140, 140, 140));
    grey.setColor(QPalette::Text, Qt::black);
    grey.setColor(QPalette::Button, QColor(120, 120, 120));
    grey.setColor(QPalette::ButtonText, Qt::black);
    grey.setColor(QPalette::Mid, QColor(90, 90, 90));
    return grey;
}

struct NamedScheme {
    const char* name;
    QPalette palette;
};

// The schemes a look is checked in: light and dark, and the mid greys where a choice of
// colours must hold by itself.
inline QList<NamedScheme> userSchemes(bool withMidGrey = false) {
    QList<NamedScheme> schemes{{"light", lightScheme()}, {"dark", darkScheme()}};
    if (withMidGrey) {
        schemes.append({"mid grey", midGreyScheme()});
    }
    return schemes;
}

// A test's rows, one per scheme, in the column "scheme".
inline void addSchemeRows(bool withMidGrey = false) {
    QTest::addColumn<QPalette>("scheme");
    for (const auto& [name, scheme] : userSchemes(withMidGrey)) {
        QTest::newRow(name) << scheme;
    }
}

// WCAG 2's relative luminance of an sRGB colour, 0 for black to 1 for white.
inline double relativeLuminanceOf(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// From 1 (the same luminance) to 21 (black on white); text needs at least 4.5.
inline double wcagContrast(const QColor& first, const QColor& second) {
    const double one = relativeLuminanceOf(first);
    const double other = relativeLuminanceOf(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

namespace ink_detail {

// How far from a pixel of ink its ground is looked for, past the smoothed edge of the line.
inline constexpr int InkReach = 3;

inline int distance(const QColor& one, const QColor& other) {
    return std::max({std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                     std::abs(one.blue() - other.blue())});
}

inline bool isNear(const QColor& pixel, const QColor& colour, int tolerance) {
    return distance(pixel, colour) <= tolerance;
}

// Mostly covered by the ink, and nearer to it than to any other ink of the picture.
inline bool isInk(const QColor& pixel, const QColor& ink, const QList<QColor>& allInks) {
    const int near = distance(pixel, ink);
    return near <= 40 && std::ranges::none_of(allInks, [&](const QColor& other) {
               return distance(pixel, other) < near;
           });
}

// A ground pixel belongs to a flat area: its eight neighbours have its colour. Lines, letters
// and the blends at their edges are not flat.
inline bool isFlat(const QImage& image, int x, int y) {
    if (x < 1 || y < 1 || x >= image.width() - 1 || y >= image.height() - 1) {
        return false;
    }
    const QRgb centre = image.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.pixel(x + dx, y + dy) != centre) {
                return false;
            }
        }
    }
    return true;
}

inline bool isCovered(const QList<QRect>& covered, int x, int y) {
    return std::ranges::any_of(covered, [x, y](const QRect& r) { return r.contains(x, y); });
}

// Thin lines are smoothed into their ground, so few of their pixels carry the ink exactly: a
// pixel of a line or letter counts as ink when it lies near the ink colour. Its ground is every
// flat pixel within a few pixels of it, but the inside of a dot or of a wide line in any of the
// inks.
inline QString legibilityFault(const QImage& picture, const QColor& ink,
                               const QList<QColor>& allInks, const QList<QRect>& covered,
                               int fewestInkPixels) {
    using namespace ink_detail;
    const auto isGround = [&](int x, int y) {
        const QColor pixel = picture.pixelColor(x, y);
        return !isCovered(covered, x, y) && isFlat(picture, x, y) &&
               std::ranges::none_of(allInks,
                                    [&pixel](const QColor& one) { return isNear(pixel, one, 2); });
    };
    int inkPixels = 0;
    double worst = 21;
    QColor worstGround;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (isCovered(covered, x, y) || isFlat(picture, x, y) ||
                !isInk(picture.pixelColor(x, y), ink, allInks)) {
                continue;
            }
            ++inkPixels;
            for (int v = std::max(0, y - InkReach);
                 v <= std::min(picture.height() - 1, y + InkReach); ++v) {
                for (int u = std::max(0, x - InkReach);
                     u <= std::min(picture.width() - 1, x + InkReach); ++u) {
                    if (!isGround(u, v)) {
                        continue;
                    }
                    const double contrast = wcagContrast(ink, picture.pixelColor(u, v));
                    if (contrast < worst) {
                        worst = contrast;
                        worstGround = picture.pixelColor(u, v);
                    }
                }
            }
        }
    }
    if (inkPixels < fewestInkPixels) {
        return QStringLiteral("only %1 pixels in the ink %2").arg(inkPixels).arg(ink.name());
    }
    if (worst < 4.5) {
        return QStringLiteral("ink %1 on %2: %3 : 1")
            .arg(ink.name(), worstGround.name())
            .arg(worst, 0, 'f', 2);
    }
    return {};
}

} // namespace ink_detail

// Why the inks painted on the picture are not legible on their ground, or nothing. Pixels in
// the covered rectangles (widgets lying on a drawing) are neither ink nor ground. An ink with
// fewer pixels than `fewestInkPixels` is taken for one the picture does not show.
inline QString legibilityFault(const QImage& picture, const QList<QColor>& inks,
                               const QList<QRect>& covered = {}, int fewestInkPixels = 10) {
    QStringList faults;
    for (const QColor& ink : inks) {
        const QString fault =
            ink_detail::legibilityFault(picture, ink, inks, covered, fewestInkPixels);
        if (!fault.isEmpty()) {
            faults.append(fault);
        }
    }
    return faults.join(QStringLiteral("; "));
}

// The colour most of the picture has: a box's ground under its text.
inline QColor groundOf(const QImage& picture) {
    QHash<QRgb, int> counts;
    QRgb most = 0;
    int mostCount = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (const int count = ++counts[pixel]; count > mostCount) {
                most = pixel;
                mostCount = count;
            }
        }
    }
    return QColor(most);
}

// A focus indicator, as WCAG 2.2 asks for one: the pixels that change by 3 : 1 or more
// between the unfocused and the focused look of a control form a ring at least 2 pixels thick
// on each side, round something of a control's size.
inline constexpr double IndicatorContrast = 3;
inline constexpr int IndicatorThickness = 2;
inline constexpr int SmallestIndicator = 12;

// Why `focused` shows no such indicator against `unfocused`, or nothing.
inline QString focusIndicatorFault(const QImage& unfocused, const QImage& focused) {
    if (unfocused.size() != focused.size() || unfocused.isNull()) {
        return QStringLiteral("the two pictures differ in size");
    }
    const auto changed = [&](QPoint at) {
        return wcagContrast(unfocused.pixelColor(at), focused.pixelColor(at)) >= IndicatorContrast;
    };
    QRect ring;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (changed({x, y})) {
                ring |= QRect(x, y, 1, 1);
            }
        }
    }
    if (ring.width() < SmallestIndicator || ring.height() < SmallestIndicator) {
        return QStringLiteral("the pixels that change by 3 : 1 span %1 x %2")
            .arg(ring.width())
            .arg(ring.height());
    }
    const auto thickness = [&](QPoint from, QPoint step) {
        int count = 0;
        for (QPoint at = from; ring.contains(at) && changed(at); at += step) {
            ++count;
        }
        return count;
    };
    QStringList thin;
    for (const double share : {0.25, 0.5, 0.75}) {
        const int x = ring.left() + static_cast<int>(share * (ring.width() - 1));
        const int y = ring.top() + static_cast<int>(share * (ring.height() - 1));
        const QList<std::pair<QString, int>> sides{
            {QStringLiteral("left at y %1").arg(y), thickness({ring.left(), y}, {1, 0})},
            {QStringLiteral("right at y %1").arg(y), thickness({ring.right(), y}, {-1, 0})},
            {QStringLiteral("top at x %1").arg(x), thickness({x, ring.top()}, {0, 1})},
            {QStringLiteral("bottom at x %1").arg(x), thickness({x, ring.bottom()}, {0, -1})}};
        for (const auto& [side, pixels] : sides) {
            if (pixels < IndicatorThickness) {
                thin.append(QStringLiteral("%1 px on the %2").arg(pixels).arg(side));
            }
        }
    }
    return thin.join(QStringLiteral("; "));
}

} // namespace quantera
