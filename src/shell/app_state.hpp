#pragma once

#include "integrals/graph_data.hpp"
#include "random/list_jobs.hpp"
#include "services/open_files.hpp"

namespace quantera {

// The program-wide state. One object, owned by the application and handed to the windows
// that use it; a test builds a fresh one.
struct AppState {
    // Which job the numeric list window serves.
    ModeRequest modeRequest = ModeRequest::Random;
    OpenFiles openFiles;
    // The points the graph window plots, filled by the integral pages.
    integrals::GraphData graph;
};

} // namespace quantera
