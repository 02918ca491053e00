#include "geometry/irregular_polygon_window.hpp"

#include "core/form_widgets.hpp"
#include "geometry/geotrig_window.hpp"
#include "geometry/help_texts.hpp"
#include "geometry/number_field_width.hpp"
#include "geometry/polygon_area.hpp"
#include "geometry/vertex_drawing.hpp"
#include "services/data_box.hpp"
#include "shell/app_context.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quantera::geometry {

IrregularPolygonWindow::IrregularPolygonWindow(AppContext& context) : context_(context) {
    setWindowTitle(QStringLiteral("Irregular Polygon with N Sides"));
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(10);
    grid->addWidget(buildVerticesPanel(central), 0, 0, 2, 1);
    grid->addWidget(new VertexDrawing(central), 0, 1);
    grid->addWidget(buildAreaPanel(central), 1, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(0, 1);
    setCentralWidget(central);
    buildMenus();

    setTabOrder(data_->box(), compute_);
    setTabOrder(compute_, area_);
    data_->box()->setFocus();
}

IrregularPolygonWindow* IrregularPolygonWindow::open(AppContext& context) {
    return context.windows().showSingle(QStringLiteral("IRRPOLY"), [&context] {
        auto* window = new IrregularPolygonWindow(context);
        WindowRegistry::centre(window);
        return window;
    });
}

void IrregularPolygonWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"), data_, &DataBox::openFile);
    file->addAction(QStringLiteral("&Save"), data_, &DataBox::saveFile);
    file->addSeparator();
    file->addAction(QStringLiteral("C&lear"), data_, &DataBox::clear);
    file->addSeparator();
    file->addAction(QStringLiteral("&Close"), this, &IrregularPolygonWindow::closeToPanel);
    data_->addEditMenu(menuBar());
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Entering your data"), this,
                    [this] { showHelp(PolygonDataHelp); })
        ->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(QStringLiteral("&Save or Open File"), this,
                    [this] { showHelp(PolygonFileHelp); });
}

QGroupBox* IrregularPolygonWindow::buildVerticesPanel(QWidget* parent) {
    QGroupBox* panel = makePanel(QStringLiteral("Vertices of the Polygon"), parent);
    data_ = new DataBox(context_, QStringLiteral("Vertices of the Polygon"), panel);
    connect(data_, &DataBox::cleared, this, [this] { area_->clear(); });
    (new QVBoxLayout(panel))->addWidget(data_);
    return panel;
}

// The button on top, the area under it.
QGroupBox* IrregularPolygonWindow::buildAreaPanel(QWidget* parent) {
    QGroupBox* panel = makePanel(QStringLiteral("Area of the Polygon"), parent);
    compute_ = new QPushButton(QStringLiteral("Compute  Polygon Area"), panel);
    compute_->setObjectName(QStringLiteral("Command3D1"));
    compute_->setAutoDefault(false);
    connect(compute_, &QPushButton::clicked, this, &IrregularPolygonWindow::compute);
    area_ = makeResultField(QStringLiteral("Area of the Polygon"), QStringLiteral("LAREA"), panel);
    area_->setMinimumWidth(numberFieldWidth(area_, 15));
    auto* column = new QVBoxLayout(panel);
    column->setSpacing(10);
    column->addWidget(compute_, 0, Qt::AlignHCenter);
    column->addWidget(area_, 0, Qt::AlignHCenter);
    return panel;
}

void IrregularPolygonWindow::showHelp(const HelpMessage& help) {
    context_.platform().messages.show(
        {toQt(help.text), toQt(help.title), MessageButtons::Ok, MessageIcon::None, std::nullopt});
}

// The refusal is shown after the hourglass has gone.
void IrregularPolygonWindow::compute() {
    if (data_->isEmpty()) {
        showRefusal(context_.platform().messages, EmptyDisplay());
        return;
    }
    const Outcome<std::string> area = [this] {
        BusyCursor busy(context_.platform().cursor);
        return PolygonAreaText(data_->text());
    }();
    if (const auto* refusal = std::get_if<Refusal>(&area)) {
        showRefusal(context_.platform().messages, *refusal);
        return;
    }
    area_->setText(toQt(std::get<std::string>(area)));
}

void IrregularPolygonWindow::closeToPanel() {
    context_.navigator().moveTo(Geotrig::open(context_), {this});
}

} // namespace quantera::geometry
