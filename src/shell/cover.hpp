#pragma once

#include "core/export.hpp"
#include "platform/cursor.hpp"
#include "shell/app_window.hpp"

#include <optional>

class QTimer;

namespace quantera {

// Shown at start with the hourglass; after five seconds it gives way to the contents panel, or at
// once on a click, Esc or Enter.
class QUANTERA_EXPORT Cover : public AppWindow {
    Q_OBJECT
public:
    static constexpr int Interval = 5000;
    static Cover* open(AppContext& context);

signals:
    // Once, after the cover has first been painted on the screen.
    void shown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit Cover(AppContext& context);
    void giveWay();

    std::optional<BusyCursor> busy_;
    QTimer* timer_;
    bool painted_ = false;
};

} // namespace quantera
