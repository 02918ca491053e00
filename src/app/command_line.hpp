#pragma once

#include <optional>

namespace quantera {

// Answers --help and --version, and refuses what the program does not know, before anything
// needs a display. Returns the exit status when the program ends here; nothing when it starts.
std::optional<int> answerCommandLine(int argc, char** argv);

} // namespace quantera
