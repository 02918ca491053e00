#pragma once

#include <QFont>

namespace quantera {

// Courier where the system has it, else the system's fixed-pitch font: every character takes
// the same width, so that columns of text line up on screen and on paper.
QFont fixedPitchFont();

} // namespace quantera
