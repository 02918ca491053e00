#pragma once

#include "core/help_text.hpp"

#include <string>

namespace quantera {

// Help > Summary of Options of the contents panel.
extern const HelpText SummaryHelp;

// The text of Help > About, in every window that offers it.
std::string aboutText();

} // namespace quantera
