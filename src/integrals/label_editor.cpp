/*
 * Builds a dialog with one text box per row of LabelEditorRows() and sends the typed texts to its
 * graph. Each row pairs a caption with a pointer to a GraphLabels member, which serves both to
 * read the default and to write the edit. The boxes are kept in row order, because updating
 * matches box and row by position.
 */
#include "integrals/label_editor.hpp"

#include "integrals/graph_window.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_context.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quantera::integrals {

// The graph is also the Qt parent, which deletes the editor with it, so the reference does not
// outlive the graph window.
LabelEditor::LabelEditor(GraphWindow& graph) : QDialog(&graph), graph_(graph) {
    setWindowTitle(QStringLiteral("Label Editor"));
    setWindowModality(Qt::ApplicationModal);
    QGroupBox* panel = makePanel(QStringLiteral(" Enter Changes"), this);
    auto* rows = new QFormLayout(panel);
    const GraphLabels defaults = DefaultGraphLabels();
    for (const LabelEditorRow& row : LabelEditorRows()) {
        // Taken before the box is appended, so the first box is named "Text1".
        const auto number = QString::number(boxes_.size() + 1);
        auto [caption, box] = makeEntry(toQt(row.caption), QStringLiteral("Text") + number, panel);
        box->setText(toQt(defaults.*row.text));
        box->setMinimumWidth(characterWidth(box, 28));
        rows->addRow(caption, box);
        boxes_.append(box);
    }
    auto* update = new QPushButton(QStringLiteral("&Update Graph"), this);
    update->setObjectName(QStringLiteral("Command1"));
    update->setDefault(true);
    auto* close = new QPushButton(QStringLiteral("&Close Editor"), this);
    close->setObjectName(QStringLiteral("Command2"));
    connect(update, &QPushButton::clicked, this, &LabelEditor::updateGraph);
    connect(close, &QPushButton::clicked, this, &LabelEditor::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(update);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    layout->addStretch();
    WindowRegistry::centre(this);
}

LabelEditor* LabelEditor::open(AppContext& context, GraphWindow& graph) {
    // The same text as LabelEditorName; the two have to change together.
    return context.windows().showSingle(QStringLiteral("G_LABELS"),
                                        [&graph] { return new LabelEditor(graph); });
}

// Starts from a fresh GraphLabels, not from what the graph shows, so the boxes decide every member
// that has a row.
void LabelEditor::updateGraph() {
    GraphLabels labels;
    for (qsizetype i = 0; i < boxes_.size(); ++i) {
        labels.*LabelEditorRows()[static_cast<std::size_t>(i)].text = toStd(boxes_[i]->text());
    }
    graph_.applyLabels(labels);
}

} // namespace quantera::integrals
