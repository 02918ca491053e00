#include "platform/qt_input_box.hpp"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace quantera {
namespace {

// The answers are file paths, kept in upper case: room for one of 60 characters, a tenth more
// for its wider letters, or for the whole proposal when it is longer, as far as the screen
// allows.
constexpr int PathCharacters = 66;

int pathWidth(const QFontMetrics& metrics) {
    const QString characters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/\\.:_-");
    return metrics.horizontalAdvance(characters) * PathCharacters /
           static_cast<int>(characters.size());
}

int answerWidth(const QLineEdit* box, const QString& proposed) {
    const QFontMetrics metrics = box->fontMetrics();
    const int text = std::max(pathWidth(metrics), metrics.horizontalAdvance(proposed));
    // A line edit's own size hint is room for 17 x's plus its frame, margins and cursor.
    const int frame = box->sizeHint().width() - metrics.horizontalAdvance(QLatin1Char('x')) * 17;
    const int screen = box->screen()->availableGeometry().width() * 4 / 5;
    return std::min(text + frame + 2, screen);
}

} // namespace

QtInputBox::QtInputBox(const QString& prompt, const QString& title, const QString& proposed,
                       QWidget* parent)
    : QDialog(parent), answer_(new QLineEdit(proposed, this)) {
    setWindowTitle(title);
    auto* label = new QLabel(prompt, this);
    label->setBuddy(answer_);
    answer_->setAccessibleName(prompt);
    answer_->setMinimumWidth(answerWidth(answer_, proposed));
    answer_->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(label);
    column->addWidget(answer_);
    column->addWidget(buttons);
}

QtInputForm::QtInputForm(const QString& title, const QStringList& prompts,
                         const QStringList& proposed, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    auto* form = new QFormLayout;
    for (qsizetype i = 0; i < prompts.size(); ++i) {
        auto* answer = new QLineEdit(i < proposed.size() ? proposed[i] : QString(), this);
        answer->setAccessibleName(QString(prompts[i]).remove(QLatin1Char('&')));
        // Room for a value of 15 digits with its sign, point and exponent.
        answer->setMinimumWidth(answer->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 22);
        auto* label = new QLabel(prompts[i], this);
        label->setBuddy(answer);
        form->addRow(label, answer);
        answers_.append(answer);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);
    if (!answers_.isEmpty()) {
        answers_.front()->setFocus();
        answers_.front()->selectAll();
    }
}

QStringList QtInputForm::answers() const {
    QStringList texts;
    for (const QLineEdit* answer : answers_) {
        texts.append(answer->text());
    }
    return texts;
}

} // namespace quantera
