#include "geometry/geometry_panel.hpp"

#include "geometry/figure_icon_button.hpp"
#include "geometry/figure_window.hpp"
#include "geometry/figures.hpp"
#include "geometry/help_texts.hpp"
#include "geometry/icon_panel.hpp"
#include "geometry/irregular_polygon_window.hpp"
#include "geometry/triangle_window.hpp"
#include "geometry/window_names.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_context.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quantera::geometry {
namespace {

// The panel's margins and the room between its panels.
constexpr int Margin = 10;
constexpr int Spacing = 10;

// A caption over a small text-less button, which a screen reader names by the caption.
QPushButton* addCaptionedButton(QVBoxLayout* column, const QString& caption,
                                const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPushButton* button = makeButton(QString(), objectName, parent);
    button->setAccessibleName(caption);
    button->setToolTip(caption);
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
    plane_ = buildIconPanel(QStringLiteral("Plane Figures"), FigureKind::Plane, central);
    solids_ = buildIconPanel(QStringLiteral("3 Dimensional Figures"), FigureKind::Solid, central);
    other_ = buildOtherPanel(central);
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(Margin, Margin, Margin, Margin);
    rows->setSpacing(Spacing);
    rows->addWidget(plane_);
    auto* second = new QHBoxLayout;
    second->setSpacing(Spacing);
    second->addWidget(solids_, 1);
    second->addWidget(other_);
    rows->addLayout(second);
    // Nothing on the panel grows taller: a larger window keeps the room below the icons.
    rows->addStretch(1);
    setCentralWidget(central);
    fitIconsToScreen();
    placeOnScreen();
}

GeometryPanel* GeometryPanel::open(AppContext& context) {
    return context.windows().showSingle(GeometryPanelName,
                                        [&context] { return new GeometryPanel(context); });
}

IconPanel* GeometryPanel::buildIconPanel(const QString& caption, FigureKind kind, QWidget* parent) {
    auto* panel = new IconPanel(caption, parent);
    for (const Figure& figure : figures()) {
        if (figure.kind != kind) {
            continue;
        }
        auto* icon = new FigureIconButton(figure, panel);
        connect(icon, &QAbstractButton::clicked, this,
                [this, &figure] { FigureWindow::open(context(), figure); });
        panel->addIcon(icon);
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

// With large text on a small screen a row of icons can be wider than the screen: the wider of
// the two rows of panels then wraps its icons into one row more, until the panel fits.
void GeometryPanel::fitIconsToScreen() {
    const int room = roomOnScreen().width();
    while (widthNeeded() > room) {
        IconPanel* wider = plane_->sizeHint().width() >= secondRowWidth() ? plane_ : solids_;
        if (!wider->wrap()) {
            return;
        }
    }
}

// The width the panels ask for, measured on the panels themselves: the window's own size is
// known only once its layout has run.
int GeometryPanel::widthNeeded() const {
    return Margin + std::max(plane_->sizeHint().width(), secondRowWidth()) + Margin;
}

int GeometryPanel::secondRowWidth() const {
    return solids_->sizeHint().width() + Spacing + other_->sizeHint().width();
}

} // namespace quantera::geometry
