#pragma once

#include "random/random_list.hpp"

namespace quantera {

class RandomSources {
public:
    virtual ~RandomSources() = default;
    // A source seeded anew, so that two calls give different sequences.
    virtual UniformSource freshSource() = 0;
};

} // namespace quantera
