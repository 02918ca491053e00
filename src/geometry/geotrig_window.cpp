/*
 * Builds a main window of icon buttons grouped by figure kind and opens another window when one is
 * clicked. The constructor adds the menus, then a row of plane figures, then a row of solids with
 * the panel of two captioned buttons beside it. Both icon rows come from the same loop over the
 * figure table, filtered by kind. Menu actions and clicks run long after construction and go
 * through the stored context reference, so the context must outlive the window.
 */
#include "geometry/geotrig_window.hpp"

#include "geometry/atripart_window.hpp"
#include "geometry/figure_icon_button.hpp"
#include "geometry/figure_window.hpp"
#include "geometry/figures.hpp"
#include "geometry/help_texts.hpp"
#include "services/form_widgets.hpp"
#include "shell/about.hpp"
#include "shell/app_context.hpp"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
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
    // The size follows the caption's font, so the button grows with large text: a font height of
    // 16 gives 48 by 24 pixels.
    button->setFixedSize(label->fontMetrics().height() * 3, label->fontMetrics().height() + 8);
    column->addWidget(label);
    column->addWidget(button, 0, Qt::AlignHCenter);
    return button;
}

} // namespace

Geotrig::Geotrig(AppContext& context) : context_(context) {
    setWindowTitle(QStringLiteral("Area and Volume of Geometric Figures"));
    buildMenus();
    auto* central = new QWidget(this);
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(10, 10, 10, 10);
    rows->setSpacing(10);
    rows->addWidget(buildIconRow(QStringLiteral("Plane Figures"), FigureKind::Plane, central));
    auto* second = new QHBoxLayout;
    second->setSpacing(10);
    // Stretch 1 hands the spare width of this row to the solids; the panel beside them is added
    // without stretch.
    second->addWidget(
        buildIconRow(QStringLiteral("3 Dimensional Figures"), FigureKind::Solid, central), 1);
    second->addWidget(buildOtherPanel(central));
    rows->addLayout(second);
    // Nothing on the panel grows taller: a larger window keeps the room below the icons.
    rows->addStretch(1);
    setCentralWidget(central);
}

Geotrig* Geotrig::open(AppContext& context) {
    // The constructor sets no position, so the factory centres the new window before handing it
    // over.
    return context.windows().showSingle(QStringLiteral("GEOTRIG"), [&context] {
        auto* panel = new Geotrig(context);
        WindowRegistry::centre(panel);
        return panel;
    });
}

void Geotrig::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Contents Panel"), this, &Geotrig::showContents);
    file->addSeparator();
    QAction* exitItem = file->addAction(QStringLiteral("E&xit Quantera"), this,
                                        [this] { context_.navigator().exitProgram(); });
    exitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Using this panel"), this,
                    [this] {
                        // Only the text and the title come from the help constant; the menu
                        // caption above is a literal of its own, so a change to one has to be
                        // repeated in the other.
                        context_.platform().messages.show(
                            {toQt(GeometryPanelHelp.text), toQt(GeometryPanelHelp.title),
                             MessageButtons::Ok, MessageIcon::None, std::nullopt});
                    })
        ->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(QStringLiteral("&About"), this,
                    [this] { ShowAbout(context_.platform().messages); });
}

QGroupBox* Geotrig::buildIconRow(const QString& caption, FigureKind kind, QWidget* parent) {
    QGroupBox* panel = makePanel(caption, parent);
    auto* row = new QHBoxLayout(panel);
    row->setSpacing(4);
    // A flag is used instead of the loop index because rows of the other kind are skipped: the
    // first solid is far from the first row of the table, yet must have no line before it.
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
        // The handler keeps a reference to the table's own element, not a copy, so the figure
        // table must stay in place for as long as the window can be clicked.
        connect(icon, &QAbstractButton::clicked, this,
                [this, &figure] { FigureWindow::open(context_, figure); });
        // Equal stretch makes the icons share the width evenly, while the lines, added without
        // stretch, stay thin.
        row->addWidget(icon, 1);
    }
    return panel;
}

// The irregular polygon's window does not exist yet, so its button stays disabled.
QGroupBox* Geotrig::buildOtherPanel(QWidget* parent) {
    QGroupBox* panel = makePanel(QStringLiteral("Other"), parent);
    auto* column = new QVBoxLayout(panel);
    // This stretch and the matching one at the end of the column keep the two buttons vertically
    // centred when the row is taller than they need.
    column->addStretch(1);
    addCaptionedButton(column, QStringLiteral("Irregular Polygon with N Sides"),
                       QStringLiteral("IrregularPolygonButton"), panel)
        ->setEnabled(false);
    column->addSpacing(12);
    QPushButton* triangle =
        addCaptionedButton(column, QStringLiteral("Sides, Angles of a Triangle"),
                           QStringLiteral("TriangleButton"), panel);
    connect(triangle, &QPushButton::clicked, this, [this] { Atripart::open(context_); });
    column->addStretch(1);
    // The cap makes the word-wrapped captions break over several lines instead of widening the
    // panel. It scales with the font: an average character width of 7 gives at most 182 pixels.
    panel->setMaximumWidth(panel->fontMetrics().averageCharWidth() * 26);
    return panel;
}

void Geotrig::showContents() {
    context_.navigator().showContents({this});
}

} // namespace quantera::geometry
