#pragma once

namespace quantera {

// Builds the platform and the program-wide state, shows the cover and runs until Exit.
int runApplication(int argc, char** argv);

} // namespace quantera
