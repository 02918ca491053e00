#pragma once

#include "platform/cursor.hpp"

#include <QMainWindow>
#include <optional>

class QTimer;

namespace quantera {

class AppContext;

// Shown at start with the hourglass; after five seconds it gives way to the contents panel, or at
// once on a click, Esc or Enter.
class Cover : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int Interval = 5000;
    static Cover* open(AppContext& context);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit Cover(AppContext& context);
    void giveWay();

    AppContext& context_;
    std::optional<BusyCursor> busy_;
    QTimer* timer_;
};

} // namespace quantera
