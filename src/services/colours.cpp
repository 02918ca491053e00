#include "services/colours.hpp"

#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace quantera {
namespace {

// How much of a reference colour tints a dark scheme's base: enough to tell an entry box from
// a grey box and both from an output box, little enough to stay dark.
constexpr double DarkTintShare = 0.3;
// A tint closer than this to the base, in some channel, would not show the box's role.
constexpr int LeastDistinction = 28;
// A focus indicator this far from every ground it lies on keeps 3 : 1 against the lines and
// shades of the controls under it too.
constexpr double FocusContrast = 7;
constexpr double ShapeContrast = 3;
constexpr double Step = 0.05;

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

int channelDistance(const QColor& one, const QColor& other) {
    return std::max({std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                     std::abs(one.blue() - other.blue())});
}

double leastContrast(const QColor& colour, std::initializer_list<QColor> grounds) {
    double least = 21;
    for (const QColor& ground : grounds) {
        least = std::min(least, contrastRatio(colour, ground));
    }
    return least;
}

} // namespace

double relativeLuminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor& first, const QColor& second) {
    const double one = relativeLuminance(first);
    const double other = relativeLuminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor blended(const QColor& under, const QColor& over, double share) {
    const auto mix = [share](double below, double above) {
        return below + (above - below) * share;
    };
    // In whole steps of 1/255, as a screen shows it.
    return QColor(QColor::fromRgbF(static_cast<float>(mix(under.redF(), over.redF())),
                                   static_cast<float>(mix(under.greenF(), over.greenF())),
                                   static_cast<float>(mix(under.blueF(), over.blueF())))
                      .rgb());
}

bool isDarkScheme(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

QColor boxGround(const QColor& reference, const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    double share = isDarkScheme(palette) ? DarkTintShare : 1;
    while (share < 1 && channelDistance(blended(base, reference, share), base) < LeastDistinction) {
        share += Step;
    }
    for (; share > 0; share -= Step) {
        const QColor ground = blended(base, reference, share);
        if (contrastRatio(ground, text) >= TextContrast) {
            return ground;
        }
    }
    return base;
}

QColor focusColour(const QPalette& palette) {
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor far = isDarkScheme(palette) ? QColor(Qt::white) : QColor(Qt::black);
    const auto grounds = {palette.color(QPalette::Window), palette.color(QPalette::Base),
                          palette.color(QPalette::Button)};
    QColor best = highlight;
    for (double share = 0; share <= 1 + Step / 2; share += Step) {
        const QColor candidate = blended(highlight, far, std::min(share, 1.0));
        if (leastContrast(candidate, grounds) > leastContrast(best, grounds)) {
            best = candidate;
        }
        if (leastContrast(best, grounds) >= FocusContrast) {
            break;
        }
    }
    return best;
}

QColor markOutlineColour(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const auto grounds = {window, palette.color(QPalette::Base)};
    for (double share = 0.5; share < 1; share += Step) {
        const QColor outline = blended(window, text, share);
        if (leastContrast(outline, grounds) >= ShapeContrast) {
            return outline;
        }
    }
    return text;
}

} // namespace quantera
