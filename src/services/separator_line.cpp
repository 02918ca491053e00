/*
 * Draws sunken lines in a grid without a widget for each one. A line is a spacer item that
 * reserves room and remembers its orientation, while an event filter on the widget holding the
 * grid does the drawing. After the widget has painted itself, the filter walks its layout tree and
 * draws at the geometry of the separators it finds there. No separate list of lines is kept.
 */
#include "services/separator_line.hpp"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace quantera {
namespace {

// The room a line frame takes across its line.
constexpr int Thickness = 3;

class SeparatorItem final : public QSpacerItem {
public:
    // A horizontal line asks for 0 by 3 pixels: its width may grow with the cell, its height is
    // fixed. A vertical line swaps the two.
    explicit SeparatorItem(Qt::Orientation orientation)
        : QSpacerItem(orientation == Qt::Horizontal ? 0 : Thickness,
                      orientation == Qt::Horizontal ? Thickness : 0,
                      orientation == Qt::Horizontal ? QSizePolicy::Minimum : QSizePolicy::Fixed,
                      orientation == Qt::Horizontal ? QSizePolicy::Fixed : QSizePolicy::Minimum),
          orientation_(orientation) {}

    Qt::Orientation orientation() const { return orientation_; }
    // Not empty, so the layout keeps its spacing on both sides, as for a line frame.
    bool isEmpty() const override { return false; }

private:
    Qt::Orientation orientation_;
};

// Paints the separators of the widget's layouts, those nested in them included, over what the
// widget paints itself (a panel may fill its inside); the layouts of child widgets are theirs.
class SeparatorPainter final : public QObject {
public:
    static constexpr auto Name = "SeparatorPainter";

    explicit SeparatorPainter(QWidget* widget) : QObject(widget) {
        setObjectName(QLatin1String(Name));
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::Paint || widget->layout() == nullptr) {
            return false;
        }
        // Called through QObject, where event() is public; the direct call also bypasses the event
        // filters, so this one is not entered again. Returning true below stops a second delivery,
        // which would paint over the lines.
        watched->event(event);
        QPainter painter(widget);
        paintLines(painter, widget, widget->layout());
        return true;
    }

private:
    static void paintLines(QPainter& painter, QWidget* widget, QLayout* layout) {
        for (int index = 0; index < layout->count(); ++index) {
            QLayoutItem* item = layout->itemAt(index);
            if (const auto* line = dynamic_cast<const SeparatorItem*>(item)) {
                paintLine(painter, widget, *line);
            } else if (item->layout() != nullptr) {
                paintLines(painter, widget, item->layout());
            }
        }
    }

    static void paintLine(QPainter& painter, QWidget* widget, const SeparatorItem& line) {
        QStyleOptionFrame option;
        option.initFrom(widget);
        // Must follow initFrom, which sets the rectangle to that of the whole widget.
        option.rect = line.geometry();
        option.frameShape = line.orientation() == Qt::Horizontal ? QFrame::HLine : QFrame::VLine;
        option.state |= QStyle::State_Sunken;
        option.lineWidth = 1;
        option.midLineWidth = 0;
        widget->style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, widget);
    }
};

} // namespace

void addSeparatorLine(QGridLayout* grid, Qt::Orientation orientation, int row, int column,
                      int rowSpan, int columnSpan) {
    QWidget* widget = grid->parentWidget();
    // Looked up by object name because SeparatorPainter has no Q_OBJECT for findChild to tell it
    // by. The grid must already belong to a widget.
    if (widget->findChild<QObject*>(QLatin1String(SeparatorPainter::Name),
                                    Qt::FindDirectChildrenOnly) == nullptr) {
        new SeparatorPainter(widget);
    }
    grid->addItem(new SeparatorItem(orientation), row, column, rowSpan, columnSpan);
    widget->update();
}

} // namespace quantera
