#include "shell/contents_panel.hpp"

#include "shell/about.hpp"
#include "shell/app_context.hpp"
#include "shell/groups.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>

namespace quantera {
namespace {

QToolButton* makeRibbon(const GroupRow& row, QWidget* parent) {
    auto* ribbon = new QToolButton(parent);
    ribbon->setObjectName(QString::fromLatin1(row.buttonName));
    ribbon->setAccessibleName(QString::fromLatin1(row.name).trimmed());
    ribbon->setToolTip(ribbon->accessibleName());
    ribbon->setIcon(QIcon(QString::fromLatin1(row.picture)));
    ribbon->setIconSize(QSize(56, 56));
    ribbon->setFocusPolicy(Qt::StrongFocus);
    ribbon->setEnabled(row.open != nullptr);
    return ribbon;
}

QLabel* makeGroupName(const GroupRow& row, QWidget* parent) {
    auto* name = new QLabel(QString::fromLatin1(row.name), parent);
    name->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    name->setMinimumWidth(340);
    QFont font = name->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    name->setFont(font);
    return name;
}

} // namespace

Form3::Form3(AppContext& context) : context_(context) {
    setWindowTitle(QStringLiteral("Contents"));
    buildMenus();
    setCentralWidget(buildRibbons());
    WindowRegistry::centre(this);
}

Form3* Form3::open(AppContext& context) {
    return context.windows().showSingle(QStringLiteral("Form3"),
                                        [&context] { return new Form3(context); });
}

void Form3::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* exitItem = file->addAction(QStringLiteral("E&xit Quantera+"), this,
                                        [this] { context_.navigator().exitProgram(); });
    exitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Summary of Options"), this,
                    [this] { ShowSummary(context_.platform().messages); })
        ->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(QStringLiteral("&About"), this,
                    [this] { ShowAbout(context_.platform().messages); });
}

QWidget* Form3::buildRibbons() {
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 16, 16, 16);
    // Nothing on the panel grows: a larger window leaves the panel as it is, in its middle.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    int rowNumber = 0;
    for (const GroupRow& row : contentsRows()) {
        QToolButton* ribbon = makeRibbon(row, panel);
        connect(ribbon, &QToolButton::clicked, this, [this, &row] { openGroup(row); });
        grid->addWidget(ribbon, rowNumber, 0);
        grid->addWidget(makeGroupName(row, panel), rowNumber, 1);
        ++rowNumber;
    }
    return panel;
}

void Form3::openGroup(const GroupRow& row) {
    row.open(context_);
    close();
}

} // namespace quantera
