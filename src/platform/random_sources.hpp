#pragma once

#include <functional>

namespace quantera {

// Uniform fractions in [0, 1).
using UniformSource = std::function<double()>;

class RandomSources {
public:
    virtual ~RandomSources() = default;
    // A source seeded anew, so that two calls give different sequences.
    virtual UniformSource freshSource() = 0;
};

} // namespace quantera
