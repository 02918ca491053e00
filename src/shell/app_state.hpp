#pragma once

#include "core/file_state.hpp"
#include "integrals/graph_data.hpp"
#include "random/list_jobs.hpp"

namespace quantera {

// The program-wide state. One object, owned by the application and handed to the windows
// that use it; a test builds a fresh one.
struct AppState {
    // Which job the numeric list window serves.
    ModeRequest modeRequest = ModeRequest::Random;
    // The points the graph window plots, filled by the integral pages and the data points.
    integrals::GraphData graph;
    // The current file and the open dialog's last choice, shared by the data-file windows.
    FileState files;
};

} // namespace quantera
