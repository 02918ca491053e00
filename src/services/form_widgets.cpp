#include "services/form_widgets.hpp"

#include "platform/fixed_pitch_font.hpp"
#include "services/box_ground.hpp"
#include "services/colours.hpp"

#include <QKeyEvent>

namespace quantera {
namespace {

// A held Return or Enter presses a button once. A dialog's button presses itself on every
// press of Return, the keyboard's repeats included; elsewhere the window presses it, once.
class PushButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && event->isAutoRepeat()) {
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

QString plainCaption(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after a mark is copied untested, so "&&" yields one "&": "R&&D" becomes
        // "R&D". A "&" at the very end has nothing to mark and is kept.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        plain += caption[i];
    }
    return plain;
}

QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toStd(const QString& text) {
    return text.toStdString();
}

QString boxText(std::string_view crlfText) {
    // Only the pair is replaced; a CR standing alone stays in the text.
    return toQt(crlfText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string crlfText(const QString& boxText) {
    // replace edits in place, hence the copy of the argument. Every LF gains a CR, so the input
    // must hold LF alone: a CR LF would become CR CR LF.
    return toStd(QString(boxText).replace('\n', QStringLiteral("\r\n")));
}

CaptionedBox makeEntry(const QString& caption, const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setAccessibleName(plainCaption(caption).trimmed());
    // The buddy link lets the caption's access key move the focus to the box.
    label->setBuddy(box);
    return {label, box};
}

QLineEdit* makeResultField(const QString& accessibleName, const QString& objectName,
                           QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setAccessibleName(accessibleName);
    field->setReadOnly(true);
    // A result longer than its field shows its beginning, sign and leading digits, as a label
    // would; setText alone would show the end, so a long negative number would read as positive.
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [field] { field->setCursorPosition(0); });
    keepGround(field, QPalette::AlternateBase);
    return field;
}

CaptionedBox makeResult(const QString& caption, const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    auto* field = makeResultField(plainCaption(caption).trimmed(), objectName, parent);
    label->setBuddy(field);
    return {label, field};
}

void paintEntry(QWidget* box, const QColor& reference) {
    keepGround(box,
               [reference](const QPalette& inherited) { return boxGround(reference, inherited); });
}

int characterWidth(const QWidget* widget, int count, QChar sample) {
    return widget->fontMetrics().horizontalAdvance(QString(count, sample));
}

int numberFieldWidth(const QWidget* field, int characters) {
    // The font's height serves as the allowance for frame and margins, so it grows with the font:
    // 10 digits of 8 pixels at height 16 give 96.
    return characterWidth(field, characters) + field->fontMetrics().height();
}

QPlainTextEdit* makeOutputBox(const QString& accessibleName, const QString& objectName,
                              QWidget* parent, bool fixedPitch) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(objectName);
    box->setAccessibleName(accessibleName);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A tab would be printed and saved, and the number rules ignore it: Tab moves on, as in
    // every other control.
    box->setTabChangesFocus(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (fixedPitch) {
        box->setFont(fixedPitchFont());
    }
    return box;
}

QGroupBox* makePanel(const QString& caption, QWidget* parent) {
    auto* panel = new QGroupBox(caption, parent);
    panel->setAccessibleName(plainCaption(caption).trimmed());
    return panel;
}

void nameLetterSpacedHeading(QLabel* heading) {
    heading->setAccessibleName(QString(heading->text()).remove(QLatin1Char(' ')));
}

QPushButton* makeButton(const QString& caption, const QString& objectName, QWidget* parent) {
    auto* button = new PushButton(caption, parent);
    button->setObjectName(objectName);
    return button;
}

} // namespace quantera
