// Feeds arbitrary bytes to HighscoreLaden as highscore.dat. Whatever the file holds, reading must
// neither crash nor hang, no name may hold a row separator, and a table that was read must be
// written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "highscore/HighscoreDatei.h"

namespace {

namespace fs = std::filesystem;
using morvedan::HighscoreDatei;
using morvedan::HighscoreTabelle;

// Beats no row, so saving writes the table unchanged.
constexpr std::int16_t kSchlaegtKeineZeile = -32768;

// One folder for the whole run, removed when the fuzzer exits normally.
class Fuzzordner {
public:
    Fuzzordner() : pfad_(fs::temp_directory_path() / ("morvedan-highscore-fuzz-" + std::to_string(getpid())))
    {
        fs::create_directories(pfad_);
    }
    ~Fuzzordner()
    {
        std::error_code ec;
        fs::remove_all(pfad_, ec);
    }
    const fs::path& Pfad() const { return pfad_; }

private:
    fs::path pfad_;
};

const Fuzzordner kOrdner;

bool HatTrenner(const HighscoreTabelle& tabelle)
{
    for (const auto& name : tabelle.HighscoreNamen) {
        if (name.find('\x0C') != std::string::npos || name.find('\x0D') != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Pruefen(bool ok, const char* was)
{
    if (!ok) {
        std::cerr << "highscore_fuzz: " << was << '\n';
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const HighscoreDatei datei(kOrdner.Pfad());
    {
        std::ofstream aus(datei.Pfad(), std::ios::binary | std::ios::trunc);
        aus.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    }
    HighscoreTabelle tabelle;
    datei.HighscoreLaden(tabelle);
    Pruefen(!HatTrenner(tabelle), "a name holds a row separator");

    fs::remove(datei.Pfad());
    std::int16_t punktestand = kSchlaegtKeineZeile;
    // Score texts such as "" grow to "0" when written, so a full file may no longer fit: then skip.
    if (datei.HighscoreSpeichern(tabelle, "", punktestand)) {
        HighscoreTabelle wieder;
        datei.HighscoreLaden(wieder);
        Pruefen(wieder == tabelle, "the table did not read back as written");
    }
    return 0;
}
