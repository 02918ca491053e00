#pragma once
// The graph's two lines among its series (its shaded areas are series too): 0 the function,
// 1 the integral.

#include <QChart>
#include <QLineSeries>

namespace quantera::integrals {

inline QList<QLineSeries*> graphLines(const QChart* chart) {
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : chart->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series)) {
            lines.append(line);
        }
    }
    return lines;
}

inline QLineSeries* graphLine(const QChart* chart, qsizetype index) {
    return graphLines(chart).value(index);
}

} // namespace quantera::integrals
