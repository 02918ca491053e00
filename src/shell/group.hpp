#pragma once
// The groups of calculators as the contents panel shows them, and the windows each group lets
// other groups open by name. The list of groups, and the shell's own named windows, are
// assembled where the application is composed (src/app/application_groups.cpp), so the shell
// never includes a group and the navigator never includes the windows it opens.

#include "core/window_name.hpp"

#include <span>

class QWidget;

namespace quantera {

class AppContext;

// A window that other groups open through the navigator, by its object name.
struct NamedWindow {
    WindowName name;
    QWidget* (*open)(AppContext& context);
};

struct Group {
    const char* name; // as the contents panel shows it, with its leading blank
    const char* buttonName;
    const char* picture;
    // Opens the group's windows, the one in front last.
    void (*open)(AppContext& context);
    std::span<const NamedWindow> windows;
};

} // namespace quantera
