/*
 * Moves the choice among grouped radio buttons with the arrow, Home and End keys and keeps a
 * single tab stop. addOption records each option's grid cell and installs the group as its event
 * filter; a key press then goes through eventFilter to target, which picks the search that fits
 * the key and the layout. Checking the option found emits buttonToggled, which brings in
 * keepOneTabStop. The searches work on reachable, so hidden and disabled options are passed over.
 */
#include "services/option_group.hpp"

#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace quantera {
namespace {

bool isMoveKey(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

bool towardsTheStart(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Left;
}

} // namespace

OptionGroup::OptionGroup(QObject* parent) : QButtonGroup(parent) {
    setExclusive(true);
    connect(this, &QButtonGroup::buttonToggled, this, &OptionGroup::keepOneTabStop);
}

void OptionGroup::addOption(QRadioButton* option, int id, int row, int column) {
    addButton(option, id);
    cells_.insert(option, {row, column});
    option->installEventFilter(this);
    // While nothing is checked the first option holds the tab stop, so the focus policies are set
    // anew after each addition.
    keepOneTabStop();
}

// The choice follows the focus: the option reached is checked, then focused.
bool OptionGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* from = qobject_cast<QAbstractButton*>(watched);
    if (from == nullptr || !isMoveKey(key->key())) {
        return false;
    }
    // Checking comes before focusing, so keepOneTabStop has already moved the tab stop when the
    // focus arrives.
    if (QAbstractButton* to = target(from, key->key()); to != nullptr && to != from) {
        to->setChecked(true);
        to->setFocus(towardsTheStart(key->key()) ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }
    // A move key is consumed even when there is nowhere to go, which keeps the button's own
    // arrow-key handling from moving the focus.
    return true;
}

QAbstractButton* OptionGroup::target(QAbstractButton* from, int key) const {
    const QList<QAbstractButton*> options = reachable();
    if (options.isEmpty()) {
        return nullptr;
    }
    if (key == Qt::Key_Home) {
        return options.front();
    }
    if (key == Qt::Key_End) {
        return options.back();
    }
    // In a single row, Up and Down would find nothing in their column, so one line is walked in
    // order of adding instead.
    if (liesInOneLine()) {
        return alongTheLine(from, key);
    }
    return key == Qt::Key_Up || key == Qt::Key_Down ? inColumn(from, key) : inNextColumn(from, key);
}

// The nearest option above or below in the same column; none past the column's end.
QAbstractButton* OptionGroup::inColumn(QAbstractButton* from, int key) const {
    const Cell here = cells_.value(from);
    QAbstractButton* best = nullptr;
    for (QAbstractButton* option : reachable()) {
        const Cell there = cells_.value(option);
        // The last test drops options on the wrong side: from row 2, Up keeps rows 0 and 1, and
        // the distance test below then picks row 1.
        if (there.column != here.column || there.row == here.row ||
            (there.row < here.row) != towardsTheStart(key)) {
            continue;
        }
        if (best == nullptr ||
            std::abs(there.row - here.row) < std::abs(cells_.value(best).row - here.row)) {
            best = option;
        }
    }
    return best;
}

// The same row of the neighbouring column, or the last row above it where that column is
// shorter (its first row where it starts lower).
QAbstractButton* OptionGroup::inNextColumn(QAbstractButton* from, int key) const {
    const Cell here = cells_.value(from);
    const QList<QAbstractButton*> options = reachable();
    // The first pass finds the nearest column on the key's side that has a reachable option.
    // Columns without one are skipped, and the value stays unset at the grid's edge.
    std::optional<int> column;
    for (const QAbstractButton* option : options) {
        const int there = cells_.value(option).column;
        if (there != here.column && (there < here.column) == towardsTheStart(key) &&
            (!column || std::abs(there - here.column) < std::abs(*column - here.column))) {
            column = there;
        }
    }
    QAbstractButton* above = nullptr;
    QAbstractButton* below = nullptr;
    const auto rowOf = [this](const QAbstractButton* option) { return cells_.value(option).row; };
    for (QAbstractButton* option : options) {
        // An unset column equals no option's column, so at the edge every option is skipped and
        // the result is null.
        if (cells_.value(option).column != column) {
            continue;
        }
        // From row 3 into a column with rows 0 and 1, above ends at row 1; if that column starts
        // at row 5, above stays null and row 5 is taken.
        if (rowOf(option) <= here.row) {
            above = above == nullptr || rowOf(option) > rowOf(above) ? option : above;
        } else {
            below = below == nullptr || rowOf(option) < rowOf(below) ? option : below;
        }
    }
    return above != nullptr ? above : below;
}

// In a single row or column every arrow goes to the option before or after.
QAbstractButton* OptionGroup::alongTheLine(QAbstractButton* from, int key) const {
    const QList<QAbstractButton*> options = reachable();
    const qsizetype place = options.indexOf(from) + (towardsTheStart(key) ? -1 : 1);
    return place >= 0 && place < options.size() ? options[place] : nullptr;
}

// The options a key can move to, in the order they were added.
QList<QAbstractButton*> OptionGroup::reachable() const {
    QList<QAbstractButton*> options = buttons();
    options.removeIf(
        [](const QAbstractButton* option) { return option->isHidden() || !option->isEnabled(); });
    return options;
}

bool OptionGroup::liesInOneLine() const {
    const QList<QAbstractButton*> options = reachable();
    // With no options all_of is true without calling front on the empty list.
    const auto sameAsFirst = [this, &options](auto part) {
        return std::all_of(options.begin(), options.end(), [&](const QAbstractButton* option) {
            return part(cells_.value(option)) == part(cells_.value(options.front()));
        });
    };
    return sameAsFirst([](const Cell& cell) { return cell.row; }) ||
           sameAsFirst([](const Cell& cell) { return cell.column; });
}

// The Tab key stops at the checked option, or at the first while none is checked; a click
// still focuses any option.
void OptionGroup::keepOneTabStop() {
    const QList<QAbstractButton*> options = buttons();
    QAbstractButton* stop = checkedButton() != nullptr ? checkedButton() : options.value(0);
    for (QAbstractButton* option : options) {
        option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void setCompactHeight(QRadioButton* option) {
    const int indicator =
        option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, option);
    const int focusFrame =
        option->style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, option);
    // Text 16 high, an indicator of 13 and a margin of 2 give 16 + 2 * 2 = 20.
    option->setFixedHeight(std::max(indicator, option->fontMetrics().height()) + 2 * focusFrame);
}

} // namespace quantera
