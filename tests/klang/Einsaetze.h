#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Where a sound starts in a recording: the places at which the recording
// matches the sound's first samples (normalised cross-correlation of at
// least `schwelle`), at most one within `abstand` samples, the best match
// counting.
std::vector<std::size_t> EinsaetzeFinden(const std::vector<std::int16_t>& aufnahme,
                                         const std::vector<std::int16_t>& anfang, double schwelle,
                                         std::size_t abstand);
