#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include "highscore/HighscoreTabelle.h"
#include "highscore/Verschluesselung.h"

namespace morvedan::test {

// A fresh folder under the system's temporary folder, removed with everything in it afterwards.
class Testordner {
public:
    Testordner()
    {
        std::random_device zufall;
        pfad_ = std::filesystem::temp_directory_path() /
                ("morvedan-highscore-" + std::to_string(zufall()) + "-" + std::to_string(zufall()));
        std::filesystem::create_directories(pfad_);
    }
    ~Testordner()
    {
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    const std::filesystem::path& Pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

inline void BytesSchreiben(const std::filesystem::path& pfad, const std::string& bytes)
{
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string BytesLesen(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// The names in the folder.
inline std::set<std::string> Eintraege(const std::filesystem::path& ordner)
{
    std::set<std::string> namen;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        namen.insert(eintrag.path().filename().string());
    }
    return namen;
}

// The length field for `n`, little-endian.
inline std::string Laengenfeld(unsigned n)
{
    return {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF)};
}

// What the game would store for this plain text: its length and the scrambled bytes.
inline std::string Dateiinhalt(const Text& klartext)
{
    return Laengenfeld(static_cast<unsigned>(klartext.size())) + Verschluesseln(klartext, Schluessel);
}

// A table whose every row differs from the default rows, to see which rows a read touched.
inline HighscoreTabelle Vorbelegung()
{
    HighscoreTabelle tabelle;
    for (int zeile = 0; zeile < kZeilen; ++zeile) {
        tabelle.HighscoreNamen[zeile] = "alt" + std::to_string(zeile);
        tabelle.HighscorePunkte[zeile] = static_cast<std::int16_t>(-1 - zeile);
    }
    return tabelle;
}

}  // namespace morvedan::test
