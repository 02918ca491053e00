#pragma once

#include <functional>

namespace quantera {

// Returns a fraction R with 0 <= R < 1 at every call.
using UniformSource = std::function<double()>;

} // namespace quantera
