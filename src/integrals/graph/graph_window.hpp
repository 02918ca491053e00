#pragma once

#include "core/export.hpp"
#include "core/graph_data.hpp"
#include "integrals/graph/graph_chart_view.hpp"
#include "integrals/graph/graph_files.hpp"
#include "integrals/graph/graph_labels.hpp"
#include "integrals/graph/graph_window_module.hpp"
#include "shell/app_window.hpp"

#include <QChart>
#include <QList>
#include <QPointF>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QAreaSeries;
class QHelpEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QLineSeries;
class QPainter;
class QValueAxis;

namespace quantera {

namespace integrals {

// The line graph of a function (blue) and its running integral (red) over the same X positions.
// It copies the points it is shown and keeps them until it is shown others. The user zooms and
// moves the view (GraphChartView), reads the pointer's values in the status line, and keeps the
// graph as a picture or a table through the chart's context menu. It reads values off the
// curves: a trace steps a cursor along the points (T), "Value at X" asks for any X (V); the
// point read stays in the status line and in the chart's accessible description.
class QUANTERA_EXPORT GraphWindow : public AppWindow {
    Q_OBJECT
public:
    // Shows the graph of `points` in front: a new window with the default labels, or the open
    // one with its lines drawn afresh from `points`, its own axes again and its labels kept.
    static GraphWindow* open(AppContext& context, const GraphPoints& points);

    void applyLabels(const GraphLabels& labels);
    const GraphLabels& labels() const { return labels_; }
    GraphChartView* chartView() const { return view_; }
    // The chart's context menu, the same for the window's life.
    QMenu* contextMenu() const { return contextMenu_; }
    bool tracing() const { return tracing_; }

private:
    GraphWindow(AppContext& context, const GraphPoints& points);
    void keepPoints(const GraphPoints& points);
    void showPoints(const GraphPoints& points);
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showPointTip(const QHelpEvent& help);
    // The X of the table point that the pointer rests on, if any.
    std::optional<double> pointNear(const QPointF& scenePosition) const;
    void buildStatusLine();
    void buildContextMenu();
    QAction* addContextItem(const QString& caption, const QString& name);
    void startTrace();
    void endTrace();
    // Trace's keys while it runs; whether the key was one of them.
    bool traceKey(const QKeyEvent& key);
    void traceTo(std::size_t point);
    void askValueAtX();
    void showReading(const GraphRow& row, bool cursor);
    void copyValues();
    void askView();
    void describeChart();
    void showPointer(QPointF value);
    void showView();
    void markPoints();
    void showArea();
    // The graph as the window shows it, drawn into `target` of any painter.
    void paintGraph(QPainter& painter, const QRectF& target) const;
    Drawing drawing() const;
    QImage picture() const;
    void print();
    void copyToClipboard();
    void changeLabels();

    QChart* chart_;
    // The graph until it joins its view, which then owns it.
    std::unique_ptr<QChart> chartToPlace_;
    QLineSeries* function_;
    QLineSeries* integral_;
    // The area between the function and the X axis, above it and below it, under the lines.
    QAreaSeries* areaAbove_;
    QAreaSeries* areaBelow_;
    QValueAxis* xAxis_;
    QValueAxis* yAxis_;
    GraphChartView* view_;
    QLabel* pointerText_ = nullptr;
    QLabel* readingText_ = nullptr;
    QLabel* viewText_ = nullptr;
    GraphLabels labels_;
    // The points as they were handed over, the window's one copy of them; and those that can
    // be drawn.
    std::vector<GraphRow> points_;
    bool measured_ = false;
    QList<QPointF> functionPoints_;
    QList<QPointF> integralPoints_;
    QList<QPointF> areaX_, aboveEdge_, belowEdge_;
    GraphFiles files_;
    GraphReading reading_;
    QMenu* contextMenu_ = nullptr;
    QAction* traceItem_ = nullptr;
    QAction* copyValuesItem_ = nullptr;
    QAction* shadeItem_ = nullptr;
    bool tracing_ = false;
    std::size_t tracedPoint_ = 0;
    std::optional<GraphRow> read_;
};

} // namespace integrals
} // namespace quantera
