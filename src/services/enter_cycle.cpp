/*
 * Makes Enter walk round a ring of line edits by filtering the key events of each one. The filter
 * belongs to the first box but holds plain pointers to them all, so the boxes must outlive its use
 * of them.
 */
#include "services/enter_cycle.hpp"

#include <QKeyEvent>
#include <algorithm>

namespace quantera {

// The base is initialised before boxes_, so front() is read before the list is moved away.
EnterCycle::EnterCycle(std::vector<QLineEdit*> boxes)
    : QObject(boxes.front()), boxes_(std::move(boxes)) {
    for (QLineEdit* box : boxes_) {
        box->installEventFilter(this);
    }
}

void EnterCycle::attach(std::vector<QLineEdit*> boxes) {
    if (boxes.size() >= 2) {
        new EnterCycle(std::move(boxes));
    }
}

bool EnterCycle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver Enter as an ordinary key press instead of
        // triggering a shortcut; that press then moves the focus.
        event->accept();
        return true;
    }
    const auto current = std::find(boxes_.begin(), boxes_.end(), watched);
    const auto next = current + 1 == boxes_.end() ? boxes_.begin() : current + 1;
    (*next)->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace quantera
