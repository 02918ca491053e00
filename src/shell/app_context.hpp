#pragma once
// What every window is handed: the platform services, the program-wide state, the registry of
// open windows and the navigator that moves between them.
//
// Flow: main builds the Qt platform and one AppContext, then opens the Cover. The Cover gives
// way to the contents panel (Form3); a ribbon opens a group's windows through its opener in
// shell/groups.cpp; a group's "Contents Panel" and "Exit" go back through the Navigator.
// Window tests build an AppContext on the recording doubles instead.

#include "platform/platform.hpp"
#include "shell/app_state.hpp"
#include "shell/navigator.hpp"
#include "shell/window_registry.hpp"

namespace quantera {

class AppContext {
public:
    explicit AppContext(Platform platform) : platform_(platform), navigator_(*this) {}
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    Platform& platform() { return platform_; }
    AppState& state() { return state_; }
    WindowRegistry& windows() { return windows_; }
    Navigator& navigator() { return navigator_; }

private:
    Platform platform_;
    AppState state_;
    WindowRegistry windows_;
    Navigator navigator_;
};

} // namespace quantera
