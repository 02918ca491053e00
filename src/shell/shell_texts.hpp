#pragma once

#include <string>

namespace quantera {

std::string SummaryText();
std::string AboutText();

} // namespace quantera
