#pragma once

#include <QGroupBox>
#include <vector>

class QGridLayout;
class QLabel;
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

    // The entry captions break over two lines where they are long, for a narrow screen.
    void wrapCaptions();

private:
    void addEntries(QGridLayout* grid);
    void addButton(QGridLayout* grid);
    void addResults(QGridLayout* grid);
    void describe(QWidget* control) const;
    void process();

    const Calculator& calculator_;
    MessageBoxes& messages_;
    std::vector<QLabel*> captions_;
    std::vector<QLineEdit*> entries_;
    std::vector<QLineEdit*> results_;
};

} // namespace quantera::algebra
