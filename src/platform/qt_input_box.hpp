#pragma once
// The input boxes the Qt platform shows: a prompt over a one-line answer holding the proposed
// text, with OK (Return) and Cancel (Escape); and a form of several such answers. It is built apart
// from its modal showing, so its look can be checked without waiting for an answer.

#include "core/export.hpp"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLineEdit;

namespace quantera {

class QUANTERA_EXPORT QtInputBox : public QDialog {
    Q_OBJECT
public:
    QtInputBox(const QString& prompt, const QString& title, const QString& proposed,
               QWidget* parent);
    QLineEdit* answerBox() const { return answer_; }

private:
    QLineEdit* answer_;
};

} // namespace quantera

namespace quantera {

// Several prompts, each beside its one-line answer, with OK (Return) and Cancel (Escape); the
// first answer has the focus with its text selected.
class QUANTERA_EXPORT QtInputForm : public QDialog {
    Q_OBJECT
public:
    QtInputForm(const QString& title, const QStringList& prompts, const QStringList& proposed,
                QWidget* parent);
    const QList<QLineEdit*>& answerBoxes() const { return answers_; }
    QStringList answers() const;

private:
    QList<QLineEdit*> answers_;
};

} // namespace quantera
