#include "services/box_filler.hpp"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace quantera {
namespace {

// The first part holds more lines than the tallest box shows, and every list of pairs that a
// window writes back (at most 500); each part takes a few milliseconds.
constexpr qsizetype FirstPartLines = 1000;
constexpr qsizetype LaterPartLines = 1000;

// Where the part of `text` from `start` with `lines` lines ends: after its last line break,
// or at the end of the text.
qsizetype partEnd(const QString& text, qsizetype start, qsizetype lines) {
    qsizetype end = start;
    for (qsizetype line = 0; line < lines; ++line) {
        end = text.indexOf(QLatin1Char('\n'), end);
        if (end < 0) {
            return text.size();
        }
        ++end;
    }
    return end;
}

bool touchesTheText(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

BoxFiller::BoxFiller(QPlainTextEdit* box) : QObject(box), box_(box) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &BoxFiller::appendPart);
    box_->installEventFilter(this);
    box_->viewport()->installEventFilter(this);
}

void BoxFiller::fill(const QString& text) {
    cancel();
    const qsizetype firstEnd = partEnd(text, 0, FirstPartLines);
    box_->setPlainText(text.first(firstEnd));
    if (firstEnd < text.size()) {
        rest_ = text;
        restStart_ = firstEnd;
        timer_.start();
    }
}

void BoxFiller::finish() {
    if (filling()) {
        append(QStringView(rest_).sliced(restStart_));
        cancel();
    }
}

void BoxFiller::cancel() {
    timer_.stop();
    rest_.clear();
    restStart_ = 0;
}

bool BoxFiller::eventFilter(QObject* watched, QEvent* event) {
    if (filling() && touchesTheText(event->type())) {
        finish();
    }
    return QObject::eventFilter(watched, event);
}

void BoxFiller::appendPart() {
    const qsizetype end = partEnd(rest_, restStart_, LaterPartLines);
    append(QStringView(rest_).sliced(restStart_, end - restStart_));
    restStart_ = end;
    if (restStart_ == rest_.size()) {
        cancel();
    }
}

// The parts make one text as the first part was set: no undo step and no change to undo.
// The box's own cursor stays where it was: at the end of the text it would move along with
// the part, and a selection reaching the end would take the part in.
void BoxFiller::append(QStringView text) {
    QTextDocument* document = box_->document();
    const bool undo = document->isUndoRedoEnabled();
    const bool modified = document->isModified();
    const int anchor = box_->textCursor().anchor();
    const int position = box_->textCursor().position();
    document->setUndoRedoEnabled(false);
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    end.insertText(text.toString());
    document->setUndoRedoEnabled(undo);
    document->setModified(modified);
    if (box_->textCursor().anchor() != anchor || box_->textCursor().position() != position) {
        QTextCursor kept(document);
        kept.setPosition(anchor);
        kept.setPosition(position, QTextCursor::KeepAnchor);
        box_->setTextCursor(kept);
    }
}

} // namespace quantera
