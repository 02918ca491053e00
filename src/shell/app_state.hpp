#pragma once

#include "integrals/graph_data.hpp"
#include "services/file_state.hpp"
#include "services/open_files.hpp"

#include <string>

namespace quantera {

// The program-wide state. One object, owned by the application and handed to the windows
// that use it; a test builds a fresh one.
struct AppState {
    // Which job the numeric list window serves: "RANDOM" or "BINOMIAL".
    std::string modeRequest;
    OpenFiles openFiles;
    // The current file and the open dialog's last choice, shared by the data-file windows.
    FileState files;
    // The points the graph window plots, filled by the integral pages and the integrals from
    // data points.
    integrals::GraphData graph;
};

} // namespace quantera
