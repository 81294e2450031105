/*
 * Google Benchmark times reading and writing the highscore file, each benchmark in its own
 * temporary folder. The load benchmark writes the default table once and then reads it into a
 * fresh table on every iteration. The save benchmark writes the default table with one player's
 * score on every iteration.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "highscore/HighscoreDatei.h"

namespace {

namespace fs = std::filesystem;
using morvedan::HighscoreDatei;
using morvedan::HighscoreTabelle;

// A fresh folder under the system's temporary folder for one benchmark, removed afterwards.
class Benchordner {
public:
    Benchordner()
    {
        std::random_device zufall;
        // The random suffix keeps separate benchmark runs from sharing a folder.
        pfad_ = fs::temp_directory_path() / ("morvedan-highscore-bench-" + std::to_string(zufall()));
        fs::create_directories(pfad_);
    }
    ~Benchordner()
    {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing if removal fails.
        fs::remove_all(pfad_, ec);
    }
    // A copy would remove the same folder a second time.
    Benchordner(const Benchordner&) = delete;
    Benchordner& operator=(const Benchordner&) = delete;

    const fs::path& Pfad() const { return pfad_; }

private:
    fs::path pfad_;
};

void BM_HighscoreLaden(benchmark::State& state)
{
    const Benchordner ordner;
    const HighscoreDatei datei(ordner.Pfad());
    std::int16_t punktestand = 0;
    // The file is written once beforehand, so every load reads the default rows.
    datei.HighscoreSpeichern(morvedan::Standardtabelle(), "", punktestand);
    for (auto _ : state) {
        HighscoreTabelle tabelle;
        datei.HighscoreLaden(tabelle);
        benchmark::DoNotOptimize(tabelle);
    }
}
BENCHMARK(BM_HighscoreLaden);

void BM_HighscoreSpeichern(benchmark::State& state)
{
    const Benchordner ordner;
    const HighscoreDatei datei(ordner.Pfad());
    const HighscoreTabelle tabelle = morvedan::Standardtabelle();
    for (auto _ : state) {
        // This is set anew inside the loop, so each save starts from the same score.
        std::int16_t punktestand = 245;
        benchmark::DoNotOptimize(datei.HighscoreSpeichern(tabelle, "Spieler", punktestand));
    }
}
BENCHMARK(BM_HighscoreSpeichern);

}  // namespace
