#pragma once

#include "core/export.hpp"
#include "integrals/graph/graph_labels.hpp"

#include <QDialog>
#include <QList>

class QLineEdit;

namespace quantera {

class AppContext;

namespace integrals {

// Edits the five texts of a graph. It always opens with the default texts, whatever the graph
// shows; each update offers all five as typed and keeps the editor open.
class QUANTERA_EXPORT LabelEditor : public QDialog {
    Q_OBJECT
public:
    // The editor over `graph`, modal.
    static LabelEditor* open(AppContext& context, QWidget& graph);

signals:
    void labelsChosen(const quantera::integrals::GraphLabels& labels);

private:
    explicit LabelEditor(QWidget& graph);
    void updateGraph();

    QList<QLineEdit*> boxes_;
};

} // namespace integrals
} // namespace quantera
