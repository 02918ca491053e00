#pragma once
// The graph's colours. On screen it follows the colour scheme: a light chart in a light
// scheme, a dark chart in a dark one, with its lines in a lighter blue and red that keep their
// contrast there. On paper, in a copy and in a saved picture it is always the light chart,
// dark on white, whatever the screen shows.

class QChart;
class QPalette;

namespace quantera::integrals {

enum class ChartLook { Light, Dark };

ChartLook screenLook(const QPalette& palette);

// The chart's theme and its lines' colours: the first line blue, the second red; its first area
// (above the axis) and its second (below) tints of the first line's colour.
void applyChartLook(QChart& chart, ChartLook look);

// The light chart for as long as it lives, then the look the chart had.
class PaperLook {
public:
    explicit PaperLook(QChart& chart);
    ~PaperLook();
    PaperLook(const PaperLook&) = delete;
    PaperLook& operator=(const PaperLook&) = delete;

private:
    QChart& chart_;
    ChartLook shown_;
};

} // namespace quantera::integrals
