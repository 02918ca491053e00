#pragma once
// The program-wide state: what windows of different groups hand to each other. One object, owned
// by the shell (AppContext) and handed to the windows that use it; a test builds a fresh one.

#include "core/file_state.hpp"
#include "core/graph_data.hpp"
#include "core/mode_request.hpp"

namespace quantera {

struct AppState {
    // Which job the numeric list window serves.
    ModeRequest modeRequest = ModeRequest::Random;
    // The points the graph window plots, filled by the integral pages and the data points.
    GraphData graph;
    // The current file and the open dialog's last choice, shared by the data-file windows.
    FileState files;
};

} // namespace quantera
