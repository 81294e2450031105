// Counts the starts of a sound in a recording of a sink's monitor (raw
// 16-bit mono samples at 44.1 kHz, as parec --raw writes them), for the
// end-to-end tests: einsaetze_zaehlen <recording.raw> <sound.wav>
#include "Einsaetze.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <recording.raw> <sound.wav>\n", argv[0]);
        return 2;
    }
    std::ifstream datei(argv[1], std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> aufnahme(bytes.size() / sizeof(std::int16_t));
    std::copy(bytes.begin(), bytes.begin() + std::ptrdiff_t(aufnahme.size() * sizeof(std::int16_t)),
              reinterpret_cast<char*>(aufnahme.data()));
    const std::vector<std::int16_t> anfang = WaveAnfang(argv[2], kVorlageProben);
    if (anfang.empty()) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    std::printf("%zu\n", EinsaetzeFinden(aufnahme, anfang, kStartSchwelle, kStartAbstand).size());
    return 0;
}
