#pragma once
// Fills a plain-text box with a long text part by part: the first part at once, so that the
// box shows its first lines without delay, the rest in parts between events, so that the window
// goes on answering. A document takes some 3 µs a line, and a full data file fills a frame and
// more. Whatever reads or touches the box before it is full gets the whole text first: a
// reader calls finish(), and a key, a click, a drop or a context menu in the box finishes it.

#include "core/export.hpp"

#include <QObject>
#include <QString>
#include <QTimer>

class QPlainTextEdit;

namespace quantera {

class QUANTERA_EXPORT BoxFiller : public QObject {
public:
    explicit BoxFiller(QPlainTextEdit* box);

    // Replaces the box's text with `text`, with no undo step, as setPlainText does.
    void fill(const QString& text);
    // Puts what is still waiting into the box at once.
    void finish();
    // Drops what is still waiting, for a box about to be emptied or refilled.
    void cancel();
    bool filling() const { return !rest_.isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void appendPart();
    void append(QStringView text);

    QPlainTextEdit* box_;
    QString rest_;
    qsizetype restStart_ = 0;
    QTimer timer_;
};

} // namespace quantera
