#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

// Where a sound starts in a recording: the places at which the recording
// matches the sound's first samples (normalised cross-correlation of at
// least `schwelle`), at most one within `abstand` samples, the best match
// counting.
std::vector<std::size_t> EinsaetzeFinden(const std::vector<std::int16_t>& aufnahme,
                                         const std::vector<std::int16_t>& anfang, double schwelle,
                                         std::size_t abstand);

// The first `proben` samples of a 16-bit wave file (fewer if it is shorter,
// none if it cannot be read).
std::vector<std::int16_t> WaveAnfang(const std::filesystem::path& datei, std::size_t proben);

// The first 10 ms of a sound find its starts (the next hit may cut the
// laser off soon after), at most one in 10 ms. The way to a sink's monitor
// is exact: a start matches at 1, or at 0.97 when a loaded server has lost
// its first 2 or 3 ms; elsewhere the laser matches itself at 0.46 at most,
// the win sound, whose tone repeats, at 0.90.
constexpr std::size_t kVorlageProben = 441;
constexpr std::size_t kStartAbstand = 441;
constexpr double kStartSchwelle = 0.95;
