#pragma once
// The input box the Qt platform shows: a prompt over a one-line answer holding the proposed
// text, with OK (Return) and Cancel (Escape). It is built apart from its modal showing, so its
// look can be checked without waiting for an answer.

#include <QDialog>

class QLineEdit;

namespace quantera {

class QtInputBox : public QDialog {
    Q_OBJECT
public:
    QtInputBox(const QString& prompt, const QString& title, const QString& proposed,
               QWidget* parent);
    QLineEdit* answerBox() const { return answer_; }

private:
    QLineEdit* answer_;
};

} // namespace quantera
