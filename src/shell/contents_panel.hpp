#pragma once

#include "core/export.hpp"
#include "shell/app_window.hpp"

namespace quantera {

struct Group;

// The hub (object name "Form3"): one ribbon per group of calculators. Opening a group closes
// the panel.
class QUANTERA_EXPORT ContentsPanel : public AppWindow {
    Q_OBJECT
public:
    static ContentsPanel* open(AppContext& context);

private:
    explicit ContentsPanel(AppContext& context);
    QWidget* buildRibbons();
    void openGroup(const Group& group);
};

} // namespace quantera
