/*
 * Solves a triangle from the parts typed on its drawing and writes the missing ones back into the
 * same boxes. OK collects the six texts, passes them to solveTriangle and, once a solution is
 * accepted, fills the boxes it names and the area. The choice of case and the arithmetic are left
 * to the solver; the window only moves texts, reaching each box through the board by its
 * TrianglePart.
 */
#include "geometry/triangle_window.hpp"

#include "geometry/help_texts.hpp"
#include "geometry/triangle.hpp"
#include "geometry/triangle_board.hpp"
#include "geometry/window_names.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_context.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quantera::geometry {

TriangleWindow::TriangleWindow(AppContext& context)
    : AppWindow(context, QStringLiteral("Parts of a Triangle")) {
    setMenus({
        menu(QStringLiteral("&File"),
             {command(QStringLiteral("C&lear"), [this] { clear(); }),
              command(QStringLiteral("&Close"), [this] { closeToPanel(GeometryPanelName); })}),
        helpItem(TriangleHelp),
    });
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    QGroupBox* left = makePanel(QString(), central);
    board_ = new TriangleBoard(left);
    (new QVBoxLayout(left))->addWidget(board_);
    row->addWidget(left, 1);
    // The drawing takes the room of a larger window; the result panel keeps its height.
    row->addWidget(buildResultPanel(central), 0, Qt::AlignVCenter);
    setCentralWidget(central);

    using enum TrianglePart;
    // Tab visits the angles from the top vertex to the lower left and lower right, then the left
    // side (S3), the right side (S2) and the bottom (S1), and last OK. This is not the order of
    // TriangleParts, so the list is spelled out. The board and the result panel must exist by now,
    // as the chain runs through their widgets.
    QWidget* previous = board_->box(A1);
    for (TrianglePart part : {A2, A3, S3, S2, S1}) {
        setTabOrder(previous, board_->box(part));
        previous = board_->box(part);
    }
    setTabOrder(previous, ok_);
    board_->box(A1)->setFocus();
    placeOnScreen();
}

TriangleWindow* TriangleWindow::open(AppContext& context) {
    return context.windows().showSingle(TriangleWindowName,
                                        [&context] { return new TriangleWindow(context); });
}

// OK on top; the area's caption above its field.
QWidget* TriangleWindow::buildResultPanel(QWidget* parent) {
    QGroupBox* panel = makePanel(QString(), parent);
    auto* column = new QVBoxLayout(panel);
    ok_ = makeButton(QStringLiteral("&OK"), QStringLiteral("Command3D1"), panel, this,
                     &TriangleWindow::solve);
    auto [caption, field] = makeResult(QStringLiteral("Area"), QStringLiteral("LAREA"), panel);
    area_ = field;
    // Fifteen digits, the point and three decimals.
    area_->setMinimumWidth(numberFieldWidth(area_, 19));
    caption->setAlignment(Qt::AlignCenter);
    column->addStretch(1);
    column->addWidget(ok_);
    column->addSpacing(fontMetrics().height());
    column->addWidget(caption);
    column->addWidget(area_);
    column->addStretch(2);
    return panel;
}

void TriangleWindow::solve() {
    TriangleTexts texts;
    for (TrianglePart part : TriangleParts) {
        texts[index(part)] = toStd(board_->box(part)->text());
    }
    const auto outcome = solveTriangle(texts);
    // No value means that no case matches the filled boxes: the window stays as it is, without a
    // message. A refusal is a value and goes through accepted() below.
    if (!outcome) {
        return;
    }
    const TriangleSolution* solution = accepted(*outcome);
    if (solution == nullptr) {
        return;
    }
    // The found parts land beside the typed ones in the same boxes, so the next solve() reads them
    // as entries too, until they are cleared.
    for (const TriangleBoxText& written : solution->boxes) {
        board_->box(written.part)->setText(toQt(written.text));
    }
    area_->setText(toQt(solution->area));
}

// The area goes with the boxes, so no result outlives the parts it was computed from.
void TriangleWindow::clear() {
    for (TrianglePart part : TriangleParts) {
        board_->box(part)->clear();
    }
    area_->clear();
}

} // namespace quantera::geometry
