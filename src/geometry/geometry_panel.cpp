#include "geometry/geometry_panel.hpp"

#include "geometry/figure_icon_button.hpp"
#include "geometry/figure_window.hpp"
#include "geometry/figures.hpp"
#include "geometry/help_texts.hpp"
#include "geometry/irregular_polygon_window.hpp"
#include "geometry/triangle_window.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_context.hpp"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quantera::geometry {
namespace {

QFrame* thinVerticalLine(QWidget* parent) {
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

// A caption over a small text-less button, which a screen reader names by the caption.
QPushButton* addCaptionedButton(QVBoxLayout* column, const QString& caption,
                                const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setAccessibleName(caption);
    button->setToolTip(caption);
    button->setAutoDefault(false);
    button->setFixedSize(label->fontMetrics().height() * 3, label->fontMetrics().height() + 8);
    column->addWidget(label);
    column->addWidget(button, 0, Qt::AlignHCenter);
    return button;
}

} // namespace

GeometryPanel::GeometryPanel(AppContext& context)
    : AppWindow(context, QStringLiteral("Area and Volume of Geometric Figures")) {
    setMenus({
        menu(QStringLiteral("&File"), {contentsPanelItem(), separator(), exitItem()}),
        menu(QStringLiteral("&Help"), {helpItem(GeometryPanelHelp), aboutItem()}),
    });
    auto* central = new QWidget(this);
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(10, 10, 10, 10);
    rows->setSpacing(10);
    rows->addWidget(buildIconRow(QStringLiteral("Plane Figures"), FigureKind::Plane, central));
    auto* second = new QHBoxLayout;
    second->setSpacing(10);
    second->addWidget(
        buildIconRow(QStringLiteral("3 Dimensional Figures"), FigureKind::Solid, central), 1);
    second->addWidget(buildOtherPanel(central));
    rows->addLayout(second);
    // Nothing on the panel grows taller: a larger window keeps the room below the icons.
    rows->addStretch(1);
    setCentralWidget(central);
    placeOnScreen();
}

GeometryPanel* GeometryPanel::open(AppContext& context) {
    return context.windows().showSingle(QStringLiteral("GEOTRIG"),
                                        [&context] { return new GeometryPanel(context); });
}

QGroupBox* GeometryPanel::buildIconRow(const QString& caption, FigureKind kind, QWidget* parent) {
    QGroupBox* panel = makePanel(caption, parent);
    auto* row = new QHBoxLayout(panel);
    row->setSpacing(4);
    bool first = true;
    for (const Figure& figure : Figures()) {
        if (figure.kind != kind) {
            continue;
        }
        if (!first) {
            row->addWidget(thinVerticalLine(panel));
        }
        first = false;
        auto* icon = new FigureIconButton(figure, panel);
        connect(icon, &QAbstractButton::clicked, this,
                [this, &figure] { FigureWindow::open(context(), figure); });
        row->addWidget(icon, 1);
    }
    return panel;
}

QGroupBox* GeometryPanel::buildOtherPanel(QWidget* parent) {
    QGroupBox* panel = makePanel(QStringLiteral("Other"), parent);
    auto* column = new QVBoxLayout(panel);
    column->addStretch(1);
    QPushButton* polygon =
        addCaptionedButton(column, QStringLiteral("Irregular Polygon with N Sides"),
                           QStringLiteral("IrregularPolygonButton"), panel);
    connect(polygon, &QPushButton::clicked, this,
            [this] { IrregularPolygonWindow::open(context()); });
    column->addSpacing(12);
    QPushButton* triangle =
        addCaptionedButton(column, QStringLiteral("Sides, Angles of a Triangle"),
                           QStringLiteral("TriangleButton"), panel);
    connect(triangle, &QPushButton::clicked, this, [this] { TriangleWindow::open(context()); });
    column->addStretch(1);
    panel->setMaximumWidth(panel->fontMetrics().averageCharWidth() * 26);
    return panel;
}

} // namespace quantera::geometry
