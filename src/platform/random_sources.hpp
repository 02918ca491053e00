#pragma once

#include "core/uniform_source.hpp"

namespace quantera {

class RandomSources {
public:
    virtual ~RandomSources() = default;
    // A source seeded anew, so that two calls give different sequences.
    virtual UniformSource freshSource() = 0;
};

} // namespace quantera
