/*
 * Takes the vertices as text in a data box and shows the area they enclose. The constructor builds
 * both panels first, because the menus and the tab order use the widgets those panels leave in the
 * members. Compute hands the box's whole text to polygonAreaText and either fills the area field
 * or has the box point out the refusal. Clearing the data clears the area with it.
 */
#include "geometry/irregular_polygon_window.hpp"

#include "geometry/help_texts.hpp"
#include "geometry/polygon_area.hpp"
#include "geometry/vertex_drawing.hpp"
#include "geometry/window_names.hpp"
#include "services/data_box.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_context.hpp"
#include "shell/window_placement.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quantera::geometry {

IrregularPolygonWindow::IrregularPolygonWindow(AppContext& context)
    : AppWindow(context, QStringLiteral("Irregular Polygon with N Sides")) {
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(10);
    // The vertices fill the left column over both rows; the right one holds the drawing above the
    // area, and height gained goes to the drawing's row.
    grid->addWidget(buildVerticesPanel(central), 0, 0, 2, 1);
    grid->addWidget(new VertexDrawing(central), 0, 1);
    grid->addWidget(buildAreaPanel(central), 1, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(0, 1);
    setCentralWidget(central);
    setMenus({
        menu(QStringLiteral("&File"),
             {data_->openItem(), data_->importItem(), data_->saveItem(), separator(),
              data_->clearItem(), separator(),
              command(QStringLiteral("&Close"), [this] { closeToPanel(GeometryPanelName); })}),
        data_->editMenu(),
        menu(QStringLiteral("&Help"), {helpItem(PolygonDataHelp), helpItem(PolygonFileHelp)}),
    });

    setTabOrder(data_->box(), compute_);
    setTabOrder(compute_, area_);
    data_->box()->setFocus();
    placeOnScreen();
}

IrregularPolygonWindow* IrregularPolygonWindow::open(AppContext& context) {
    return context.windows().showSingle(PolygonWindowName,
                                        [&context] { return new IrregularPolygonWindow(context); });
}

QGroupBox* IrregularPolygonWindow::buildVerticesPanel(QWidget* parent) {
    QGroupBox* panel = makePanel(QStringLiteral("Vertices of the Polygon"), parent);
    data_ = new DataBox(context().platform(), context().state().files,
                        QStringLiteral("Vertices of the Polygon"), panel);
    // The qualified name picks the free function: inside a member, a plain placeOnScreen would
    // find the window's own first, which takes no dialog.
    data_->setDialogPlacement([](QWidget* dialog) { quantera::placeOnScreen(dialog); });
    // The area panel is built after this one, so area_ is still null here. The lambda reads it
    // through this when the signal comes, which must not happen before both panels exist.
    connect(data_, &DataBox::cleared, this, [this] { area_->clear(); });
    (new QVBoxLayout(panel))->addWidget(data_);
    return panel;
}

// The button on top, the area under it.
QGroupBox* IrregularPolygonWindow::buildAreaPanel(QWidget* parent) {
    QGroupBox* panel = makePanel(QStringLiteral("Area of the Polygon"), parent);
    compute_ = makeButton(QStringLiteral("Compute  Polygon Area"), QStringLiteral("Command3D1"),
                          panel, this, &IrregularPolygonWindow::compute);
    area_ = makeResultField(QStringLiteral("Area of the Polygon"), QStringLiteral("LAREA"), panel);
    // Fifteen digits, the point and three decimals.
    area_->setMinimumWidth(numberFieldWidth(area_, 19));
    auto* column = new QVBoxLayout(panel);
    column->setSpacing(10);
    column->addWidget(compute_, 0, Qt::AlignHCenter);
    column->addWidget(area_, 0, Qt::AlignHCenter);
    return panel;
}

// The refusal is shown after the hourglass has gone; the box then selects the line it names.
void IrregularPolygonWindow::compute() {
    if (data_->isEmpty() && refused(emptyDisplay())) {
        return;
    }
    // The lambda is called on the spot to bound the cursor's life: BusyCursor is destroyed as it
    // returns, before acceptedValue handles the outcome.
    const Outcome<std::string> area = [this] {
        BusyCursor busy(context().platform().cursor);
        return polygonAreaText(data_->text());
    }();
    const std::string* text =
        acceptedValue(area, [this](const Refusal& refusal) { data_->pointOutRefusal(refusal); });
    // Without an accepted value the field keeps what it showed before.
    if (text != nullptr) {
        area_->setText(toQt(*text));
    }
}

} // namespace quantera::geometry
