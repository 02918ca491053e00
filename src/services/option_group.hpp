#pragma once
// A group of option buttons as a desktop user knows it: at most one option checked, and only
// choosing another clears it; one stop of the Tab key, at the checked option or the first
// while none is; the arrow keys move the choice, Up and Down within a column, Left and Right
// to the same row of the next column (or its last row where that column is shorter), Home and
// End to the first and the last option. A screen reader hears radio buttons.
//
// The group acts on nothing itself: a window connects idToggled and acts when `checked`.

#include "core/export.hpp"

#include <QButtonGroup>
#include <QHash>

class QRadioButton;

namespace quantera {

class QUANTERA_EXPORT OptionGroup : public QButtonGroup {
    Q_OBJECT
public:
    explicit OptionGroup(QObject* parent);

    // Adds the option under `id` at its row and column of the group's grid. The order of
    // adding is the order of Home and End, and of the arrows in a group of one row or one column.
    void addOption(QRadioButton* option, int id, int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Cell {
        int row;
        int column;
    };

    QAbstractButton* target(QAbstractButton* from, int key) const;
    QAbstractButton* inColumn(QAbstractButton* from, int key) const;
    QAbstractButton* inNextColumn(QAbstractButton* from, int key) const;
    QAbstractButton* alongTheLine(QAbstractButton* from, int key) const;
    QList<QAbstractButton*> reachable() const;
    bool liesInOneLine() const;
    void keepOneTabStop();

    QHash<const QAbstractButton*, Cell> cells_;
};

// Sets the option as high as its text or its indicator, whichever is higher, with room for
// the focus frame: long columns of options then sit as close as lines of text.
void setCompactHeight(QRadioButton* option);

} // namespace quantera
