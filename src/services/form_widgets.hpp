#pragma once
// Builders for the controls every calculator window shares, so that each one is spoken the
// same way by a screen reader: entry boxes and result fields are named by the caption beside
// them (a buddy label), and results are read-only text fields the user can select and copy.

#include "core/export.hpp"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <string>
#include <string_view>

namespace quantera {

// A caption without its access-key marks: "&OK" -> "OK".
QUANTERA_EXPORT QString plainCaption(const QString& caption);

QUANTERA_EXPORT QString toQt(std::string_view text);
QUANTERA_EXPORT std::string toStd(const QString& text);

// Texts of the system break lines with CR LF; Qt's text boxes hold LF alone.
QUANTERA_EXPORT QString boxText(std::string_view crlfText);
QUANTERA_EXPORT std::string crlfText(const QString& boxText);

struct CaptionedBox {
    QLabel* caption;
    QLineEdit* box;
};

// An entry box with its caption label as buddy; the box's accessible name is the caption.
QUANTERA_EXPORT CaptionedBox makeEntry(const QString& caption, const QString& objectName,
                                       QWidget* parent);

// A result: a read-only single-line field that looks like a bordered label, empty until the
// first result, with its caption label as buddy.
QUANTERA_EXPORT CaptionedBox makeResult(const QString& caption, const QString& objectName,
                                        QWidget* parent);

// A result field whose caption is shown elsewhere (or not at all), named for screen readers.
QUANTERA_EXPORT QLineEdit* makeResultField(const QString& accessibleName, const QString& objectName,
                                           QWidget* parent);

// A multi-line text box with both scroll bars, in a fixed-pitch font when `fixedPitch`. Tab and
// Shift+Tab move the focus on, so the box types no tab; a box that is its window's only
// control (the text output window's) still types one, as Tab has nowhere to go.
QUANTERA_EXPORT QPlainTextEdit* makeOutputBox(const QString& accessibleName,
                                              const QString& objectName, QWidget* parent,
                                              bool fixedPitch = false);

// A framed panel with its caption at the top; a screen reader announces the caption.
QUANTERA_EXPORT QGroupBox* makePanel(const QString& caption, QWidget* parent);

// A heading spelt with blanks between its letters ("L E N G T H") is spoken as its word
// ("LENGTH"), not letter by letter.
QUANTERA_EXPORT void nameLetterSpacedHeading(QLabel* heading);

// A push button with its caption, access key included, which a screen reader speaks. Space,
// Return and Enter press it when it has the focus (Return through the window, AppWindow), once
// however long the key is held.
QUANTERA_EXPORT QPushButton* makeButton(const QString& caption, const QString& objectName,
                                        QWidget* parent);

// The same button; pressing it calls `handler` of `receiver`.
template <class Receiver>
QUANTERA_EXPORT QPushButton* makeButton(const QString& caption, const QString& objectName,
                                        QWidget* parent, Receiver* receiver,
                                        void (Receiver::*handler)()) {
    QPushButton* button = makeButton(caption, objectName, parent);
    QObject::connect(button, &QPushButton::clicked, receiver, handler);
    return button;
}

// Entry boxes: cyan where a value is expected, light grey where a box takes no part. These are
// the reference colours; a box shows them in a light colour scheme and a dark tint of them in
// a dark one (boxGround, services/colours.hpp).
inline const QColor EntryCyan{0, 255, 255};
inline const QColor InactiveGrey{192, 192, 192};

// The box's ground for its role, `reference`, in the colour scheme of the moment; the text
// keeps the scheme's colour. A later call gives the box another role.
QUANTERA_EXPORT void paintEntry(QWidget* box, const QColor& reference);

// The width of `count` characters like `sample` in the widget's font. Boxes for numbers are
// sized on digits, which are wider than the average character.
QUANTERA_EXPORT int characterWidth(const QWidget* widget, int count,
                                   QChar sample = QLatin1Char('0'));

// The width of a field that shows numbers of up to `characters` characters, its frame and
// margins included. Every character counts as a digit: a sign, a point or a blank is narrower.
int numberFieldWidth(const QWidget* field, int characters);

} // namespace quantera
