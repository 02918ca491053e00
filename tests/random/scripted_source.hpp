#pragma once
// A uniform source that hands out a fixed sequence of fractions and counts the draws.

#include <cstddef>
#include <gtest/gtest.h>
#include <vector>

struct ScriptedSource {
    std::vector<double> fractions;
    std::size_t drawn = 0;

    double operator()() {
        if (drawn >= fractions.size()) {
            ADD_FAILURE() << "drew more fractions than the script holds";
            return 0;
        }
        return fractions[drawn++];
    }
};
