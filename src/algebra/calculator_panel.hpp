#pragma once

#include <QGroupBox>
#include <vector>

class QGridLayout;
class QLineEdit;

namespace quantera {
class MessageBoxes;
}

namespace quantera::algebra {

struct Calculator;

// One calculator group: its captions on the left, the entry boxes and result fields on the
// right, the push button between them. A press shows the results or the refusal; a refusal
// leaves every result as it was.
class CalculatorPanel : public QGroupBox {
    Q_OBJECT
public:
    CalculatorPanel(const Calculator& calculator, MessageBoxes& messages, QWidget* parent);

private:
    void addEntries(QGridLayout* grid);
    void addButton(QGridLayout* grid);
    void addResults(QGridLayout* grid);
    void process();

    const Calculator& calculator_;
    MessageBoxes& messages_;
    std::vector<QLineEdit*> entries_;
    std::vector<QLineEdit*> results_;
};

} // namespace quantera::algebra
