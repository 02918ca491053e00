#include "integrals/graph/label_editor.hpp"

#include "integrals/window_names.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_context.hpp"
#include "shell/window_placement.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>

namespace quantera::integrals {
namespace {

// Inside its frame a line edit keeps two pixels of room on each side of its text, and one
// more for the text cursor after the last character.
constexpr int LineEditTextRoom = 2 * 2 + 1;

// The width at which `box` shows `text` whole, figured as the box figures its own size: the
// text, the room around it and the frame its style draws.
int widthShowing(const QLineEdit* box, const QString& text) {
    const QMargins margins = box->textMargins() + box->contentsMargins();
    const QSize contents(box->fontMetrics().horizontalAdvance(text) + LineEditTextRoom +
                             margins.left() + margins.right(),
                         box->fontMetrics().height());
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, contents, box).width();
}

} // namespace

LabelEditor::LabelEditor(QWidget& graph) : QDialog(&graph) {
    setWindowTitle(QStringLiteral("Label Editor"));
    setWindowModality(Qt::ApplicationModal);
    QGroupBox* panel = makePanel(QStringLiteral(" Enter Changes"), this);
    auto* rows = new QFormLayout(panel);
    const GraphLabels defaults = defaultGraphLabels();
    for (const LabelEditorRow& row : labelEditorRows()) {
        const auto number = QString::number(boxes_.size() + 1);
        auto [caption, box] = makeEntry(toQt(row.caption), QStringLiteral("Text") + number, panel);
        box->setText(toQt(defaults.*row.text));
        rows->addRow(caption, box);
        boxes_.append(box);
    }
    // Every box as wide as the longest default text and a little more, so each default shows
    // whole without touching the frame.
    int width = 0;
    for (QLineEdit* box : boxes_) {
        width = std::max(width, widthShowing(box, box->text()) + characterWidth(box, 2));
    }
    for (QLineEdit* box : boxes_) {
        box->setMinimumWidth(width);
    }
    QPushButton* update = makeButton(QStringLiteral("&Update Graph"), QStringLiteral("Command1"),
                                     this, this, &LabelEditor::updateGraph);
    update->setDefault(true);
    QPushButton* close =
        makeButton(QStringLiteral("&Close Editor"), QStringLiteral("Command2"), this);
    connect(close, &QPushButton::clicked, this, &LabelEditor::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(update);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    layout->addStretch();
    placeOnScreen(this);
}

LabelEditor* LabelEditor::open(AppContext& context, QWidget& graph) {
    return context.windows().showSingle(LabelEditorName,
                                        [&graph] { return new LabelEditor(graph); });
}

void LabelEditor::updateGraph() {
    GraphLabels labels;
    for (qsizetype i = 0; i < boxes_.size(); ++i) {
        labels.*labelEditorRows()[static_cast<std::size_t>(i)].text = toStd(boxes_[i]->text());
    }
    emit labelsChosen(labels);
}

} // namespace quantera::integrals
