#pragma once

#include <random>

namespace toolkit {

// Uniform random numbers in [0, 1) from a generator that is never seeded,
// so every run draws the same sequence.
class Zufall {
public:
    float Rnd();

private:
    std::mt19937 generator_;
};

} // namespace toolkit
