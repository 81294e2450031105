// Saving the highscore over a 50 MB highscore.dat (ten rows and a long old tail) beside `cp` of the
// same file, and beside `cp` followed by flushing the copy to disk as the save does. Each is run as a
// fresh process; prints one line of medians: wall time and CPU time in ms, peak memory in kB.
//
//   messen_speichern [runs]
//   messen_speichern --speichern <folder>     (one save; what the measured process runs)
#include "Median.h"

#include "highscore/HighscoreDatei.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kRunden = 5;
constexpr std::size_t kDateigroesse = 50 * 1024 * 1024;
constexpr std::size_t kStueck = 1024 * 1024;
constexpr std::int16_t kPunkte = 245;

struct Messung {
    double ms;
    double cpuMs;
    long spitzeKb;
};

// Runs the program to its end as a child process and measures it.
Messung Messen(const std::vector<std::string>& befehl)
{
    std::vector<char*> argv;
    for (const std::string& teil : befehl)
        argv.push_back(const_cast<char*>(teil.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t kind = fork();
    if (kind == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage verbrauch{};
    wait4(kind, &status, 0, &verbrauch);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "messen_speichern: %s failed\n", befehl[0].c_str());
        std::exit(1);
    }
    const auto inMs = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return {ms, inMs(verbrauch.ru_utime) + inMs(verbrauch.ru_stime), verbrauch.ru_maxrss};
}

// The game's ten default rows followed by 50 MB of an older file's tail.
void GrosseDateiAnlegen(const fs::path& ordner)
{
    std::int16_t punkte = 0;
    morvedan::HighscoreDatei(ordner).HighscoreSpeichern(morvedan::Standardtabelle(), "", punkte);
    std::ofstream datei(ordner / "highscore.dat", std::ios::binary | std::ios::app);
    std::mt19937 zufall(1);
    std::string stueck(kStueck, '\0');
    for (char& c : stueck)
        c = static_cast<char>(zufall());
    for (std::size_t geschrieben = 0; geschrieben < kDateigroesse; geschrieben += stueck.size())
        datei.write(stueck.data(), static_cast<std::streamsize>(stueck.size()));
}

struct Mediane {
    std::vector<double> ms, cpuMs, kb;
    void Dazu(const Messung& m)
    {
        ms.push_back(m.ms);
        cpuMs.push_back(m.cpuMs);
        kb.push_back(static_cast<double>(m.spitzeKb));
    }
    void Ausgeben(const char* name) const
    {
        std::printf(" %s_ms=%.1f %s_cpu_ms=%.1f %s_kb=%.0f", name, median(ms), name, median(cpuMs), name, median(kb));
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--speichern") == 0) {
        std::int16_t punkte = kPunkte;
        return morvedan::HighscoreDatei(argv[2]).HighscoreSpeichern(morvedan::Standardtabelle(), "Spieler", punkte) ? 0 : 1;
    }
    const int runden = argc > 1 ? std::atoi(argv[1]) : kRunden;
    const fs::path ordner = fs::temp_directory_path() / ("morvedan-speichern-" + std::to_string(getpid()));
    fs::create_directories(ordner);
    GrosseDateiAnlegen(ordner);
    const std::string datei = (ordner / "highscore.dat").string();
    const std::string kopie = (ordner / "kopie.dat").string();

    Mediane speichern, cp, cpSync;
    for (int i = 0; i < runden; ++i) {
        speichern.Dazu(Messen({"/proc/self/exe", "--speichern", ordner.string()}));
        cp.Dazu(Messen({"cp", datei, kopie}));
        fs::remove(kopie);
        Messung mitSync = Messen({"cp", datei, kopie});
        const Messung sync = Messen({"sync", kopie});
        mitSync.ms += sync.ms;
        mitSync.cpuMs += sync.cpuMs;
        cpSync.Dazu(mitSync);
        fs::remove(kopie);
    }
    std::printf("datei_mb=%zu runden=%d", (kDateigroesse >> 20), runden);
    speichern.Ausgeben("speichern");
    cp.Ausgeben("cp");
    cpSync.Ausgeben("cp_sync");
    std::printf("\n");
    std::error_code ec;
    fs::remove_all(ordner, ec);
    return 0;
}
