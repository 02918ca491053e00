#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;

namespace quantera {

class AppContext;

namespace integrals {

class GraphWindow;

// Edits the five texts of a graph. It always opens with the default texts, whatever the graph
// shows; each update applies all five as typed and keeps the editor open.
class LabelEditor : public QDialog {
    Q_OBJECT
public:
    static LabelEditor* open(AppContext& context, GraphWindow& graph);

private:
    explicit LabelEditor(GraphWindow& graph);
    void updateGraph();

    GraphWindow& graph_;
    QList<QLineEdit*> boxes_;
};

} // namespace integrals
} // namespace quantera
