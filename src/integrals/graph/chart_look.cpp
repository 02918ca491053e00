#include "integrals/graph/chart_look.hpp"

#include "services/colours.hpp"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QPalette>
#include <array>

namespace quantera::integrals {
namespace {

struct LineColours {
    QColor function;
    QColor integral;
};

// Pure blue and red on white; on the dark chart a lighter blue and red, which keep 4.5 : 1
// against its ground where pure blue would have 1.5 : 1.
const LineColours PaperLines{Qt::blue, Qt::red};
const LineColours DarkLines{QColor(0x6e, 0x9e, 0xff), QColor(0xff, 0x6e, 0x6e)};

// Lines as wide as the toolkit draws them by default, which stay clear on an ordinary screen;
// on a denser screen and in print they widen with the scale.
void colourLine(QLineSeries& line, const QColor& colour) {
    QPen pen(colour);
    pen.setWidthF(2);
    pen.setCosmetic(false);
    line.setPen(pen);
    // The marks of measured points.
    line.setBrush(colour);
}

// Tints of the function's blue over the ground, the stronger above the axis, the lighter below.
// On white a light blue; on the dark chart a deep blue, which darkens its ground rather than
// lightening it, so that both lines keep their 4.5 : 1 over it. No border, so that no line of
// the area lies over the function's own line.
struct AreaTints {
    QColor colour;
    std::array<int, 2> alphas;
};
const AreaTints PaperAreas{Qt::blue, {40, 18}};
const AreaTints DarkAreas{QColor(0x00, 0x20, 0x90), {110, 55}};

void tintArea(QAreaSeries& area, QColor colour, int alpha) {
    colour.setAlpha(alpha);
    area.setPen(Qt::NoPen);
    area.setBrush(colour);
}

} // namespace

ChartLook screenLook(const QPalette& palette) {
    return isDarkScheme(palette) ? ChartLook::Dark : ChartLook::Light;
}

void applyChartLook(QChart& chart, ChartLook look) {
    const bool dark = look == ChartLook::Dark;
    const QChart::ChartTheme theme = dark ? QChart::ChartThemeDark : QChart::ChartThemeLight;
    if (chart.theme() != theme) {
        chart.setTheme(theme);
    }
    const LineColours& colours = dark ? DarkLines : PaperLines;
    const std::array lineColours{colours.function, colours.integral};
    std::size_t index = 0;
    std::size_t areas = 0;
    for (QAbstractSeries* series : chart.series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        if (line != nullptr && index < lineColours.size()) {
            colourLine(*line, lineColours[index++]);
        }
        auto* area = qobject_cast<QAreaSeries*>(series);
        const AreaTints& tints = dark ? DarkAreas : PaperAreas;
        if (area != nullptr && areas < tints.alphas.size()) {
            tintArea(*area, tints.colour, tints.alphas[areas++]);
        }
    }
}

PaperLook::PaperLook(QChart& chart)
    : chart_(chart),
      shown_(chart.theme() == QChart::ChartThemeDark ? ChartLook::Dark : ChartLook::Light) {
    if (shown_ != ChartLook::Light) {
        applyChartLook(chart_, ChartLook::Light);
    }
}

PaperLook::~PaperLook() {
    if (shown_ != ChartLook::Light) {
        applyChartLook(chart_, shown_);
    }
}

} // namespace quantera::integrals
