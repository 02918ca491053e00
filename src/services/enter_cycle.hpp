#pragma once

#include "core/export.hpp"

#include <QLineEdit>
#include <QObject>
#include <vector>

namespace quantera {

// Enter in one of the boxes moves the focus to the next, from the last back to the first.
// The key is consumed, so it never reaches the box or presses a default button.
class QUANTERA_EXPORT EnterCycle : public QObject {
    Q_OBJECT
public:
    // Owned by the first box.
    static void attach(std::vector<QLineEdit*> boxes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EnterCycle(std::vector<QLineEdit*> boxes);
    std::vector<QLineEdit*> boxes_;
};

} // namespace quantera
