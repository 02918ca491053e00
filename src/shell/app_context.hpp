#pragma once
// What every window is handed: the platform services, the program-wide state, the registry of
// open windows, the navigator that moves between them, the groups of calculators, and the
// program's icons, each loaded once.
//
// Flow: main runs the application (src/app/), which builds the Qt platform and one AppContext
// with the list of groups and the shell's named windows, then opens the Cover. The Cover gives way
// to the contents panel; a ribbon opens a group's windows through its opener; a window opens
// another group's window by name through the Navigator, and "Contents Panel" and "Exit" go back
// through it too. Window tests build an AppContext on the recording doubles instead.

#include "core/app_state.hpp"
#include "platform/platform.hpp"
#include "shell/group.hpp"
#include "shell/icon_store.hpp"
#include "shell/navigator.hpp"
#include "shell/window_registry.hpp"

namespace quantera {

class AppContext {
public:
    AppContext(Platform platform, std::span<const Group> groups,
               std::span<const NamedWindow> shellWindows)
        : platform_(platform), groups_(groups), navigator_(*this, groups, shellWindows, windows_) {}
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    Platform& platform() { return platform_; }
    AppState& state() { return state_; }
    WindowRegistry& windows() { return windows_; }
    Navigator& navigator() { return navigator_; }
    std::span<const Group> groups() const { return groups_; }
    IconStore& icons() { return icons_; }

private:
    Platform platform_;
    std::span<const Group> groups_;
    AppState state_;
    WindowRegistry windows_;
    Navigator navigator_;
    IconStore icons_;
};

} // namespace quantera
