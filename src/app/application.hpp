#pragma once

#include "core/export.hpp"

namespace quantera {

// Builds the platform, the program-wide state and the list of groups, shows the cover and
// runs until Exit.
QUANTERA_EXPORT int runApplication(int argc, char** argv);

} // namespace quantera
