/*
 * Builds the window from which the user picks a group of calculators. The groups in the context
 * become rows of a grid, with a picture button on the left and a name label on the right. A click
 * on either ends in the button's clicked signal, which opens the group and closes this panel.
 */
#include "shell/contents_panel.hpp"

#include "shell/app_context.hpp"
#include "shell/shell_texts.hpp"
#include "shell/window_names.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace quantera {
namespace {

QToolButton* makeRibbon(const Group& row, const QIcon& picture, QWidget* parent) {
    auto* ribbon = new QToolButton(parent);
    ribbon->setObjectName(QString::fromLatin1(row.buttonName));
    // The accessible name and the tooltip drop the spaces around the group's name, while the label
    // beside the ribbon keeps them.
    ribbon->setAccessibleName(QString::fromLatin1(row.name).trimmed());
    ribbon->setToolTip(ribbon->accessibleName());
    ribbon->setIcon(picture);
    ribbon->setIconSize(QSize(56, 56));
    ribbon->setFocusPolicy(Qt::StrongFocus);
    return ribbon;
}

// The name beside a ribbon looks like part of it, so a click on the name presses the ribbon.
class GroupName final : public QLabel {
public:
    GroupName(const QString& text, QToolButton* ribbon, QWidget* parent)
        : QLabel(text, parent), ribbon_(ribbon) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A press dragged off the label and released outside does nothing, as with a button.
        // click() emits the ribbon's own signal, so the label needs no connection of its own.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            ribbon_->click();
        }
    }

private:
    QToolButton* ribbon_;
};

QLabel* makeGroupName(const Group& row, QToolButton* ribbon, QWidget* parent) {
    auto* name = new GroupName(QString::fromLatin1(row.name), ribbon, parent);
    name->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    name->setMinimumWidth(340);
    QFont font = name->font();
    // Scales the inherited font, so a 10 point font becomes 14 point.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    name->setFont(font);
    return name;
}

} // namespace

ContentsPanel::ContentsPanel(AppContext& context) : AppWindow(context, QStringLiteral("Contents")) {
    setMenus({
        menu(QStringLiteral("&File"), {exitItem(QStringLiteral("E&xit Quantera+"))}),
        menu(QStringLiteral("&Help"), {helpItem(SummaryHelp), aboutItem()}),
    });
    // The ribbons must be in place before placeOnScreen, which sizes the window to its contents.
    setCentralWidget(buildRibbons());
    placeOnScreen();
}

// The constructor is private, so a panel is made only by the function handed to the registry here.
ContentsPanel* ContentsPanel::open(AppContext& context) {
    return context.windows().showSingle(ContentsPanelName,
                                        [&context] { return new ContentsPanel(context); });
}

QWidget* ContentsPanel::buildRibbons() {
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 16, 16, 16);
    // Nothing on the panel grows: a larger window leaves the panel as it is, in its middle.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    int rowNumber = 0;
    for (const Group& row : context().groups()) {
        QToolButton* ribbon =
            makeRibbon(row, context().icons().icon(QString::fromLatin1(row.picture)), panel);
        // The reference is to the element in the context's span, not to a loop copy. The span does
        // not own the groups, so their storage must outlive the panel.
        connect(ribbon, &QToolButton::clicked, this, [this, &row] { openGroup(row); });
        grid->addWidget(ribbon, rowNumber, 0);
        grid->addWidget(makeGroupName(row, ribbon, panel), rowNumber, 1);
        ++rowNumber;
    }
    return panel;
}

void ContentsPanel::openGroup(const Group& row) {
    // Opening comes before closing: by Qt's default, the application quits when its last visible
    // window closes.
    row.open(context());
    close();
}

} // namespace quantera
