// Feeds arbitrary bytes to HighscoreLaden as highscore.dat, then saves a score under a name that the
// input chooses as well. Whatever the file holds, reading must neither crash nor hang and no name may
// hold a row separator; saving must insert the score where it belongs, store the name cleaned and
// within its limit, keep the old file's tail, and refuse only a table that cannot fit the file.
//
// Input: score (2 bytes, little-endian), flags (1 byte), name length (2 bytes), the name, then the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include "highscore/HighscoreDatei.h"
#include "highscore/Tabellentext.h"

namespace {

namespace fs = std::filesystem;
using morvedan::HighscoreDatei;
using morvedan::HighscoreTabelle;
using morvedan::Text;

constexpr std::size_t kNamenlaengeMax = 3268;
// Flag bit 0: the save finds the old file (and must keep its tail) rather than no file.
constexpr unsigned kAlteDateiBleibt = 1;
// Flag bit 1: the player's name is repeated beyond its limit; bit 2: so are the table's names, as an
// outside file could hold them, beyond what the file can take.
constexpr unsigned kLangerSpieler = 2;
constexpr unsigned kLangeTabelle = 4;
constexpr std::size_t kLangerName = 4000;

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

// The fuzzer's bytes taken from the front.
class Eingabe {
public:
    Eingabe(const std::uint8_t* daten, std::size_t groesse) : bytes_(reinterpret_cast<const char*>(daten), groesse) {}
    Text Nehmen(std::size_t anzahl)
    {
        const Text stueck = bytes_.substr(std::min(stelle_, bytes_.size()), anzahl);
        stelle_ += stueck.size();
        return stueck;
    }
    unsigned Zahl16()
    {
        const Text zwei = Nehmen(2) + Text(2, '\0');
        return static_cast<unsigned char>(zwei[0]) | static_cast<unsigned char>(zwei[1]) << 8;
    }
    Text Rest() { return Nehmen(bytes_.size()); }

private:
    Text bytes_;
    std::size_t stelle_ = 0;
};

Text Gestreckt(const Text& name, std::size_t laenge)
{
    Text lang;
    while (!name.empty() && lang.size() < laenge) {
        lang += name;
    }
    return lang.empty() ? name : lang;
}

bool HatTrenner(const Text& name)
{
    return name.find(morvedan::kNamensende) != Text::npos || name.find(morvedan::kPunkteende) != Text::npos;
}

void Pruefen(bool ok, const char* was)
{
    if (!ok) {
        std::cerr << "highscore_fuzz: " << was << '\n';
        std::abort();
    }
}

void Schreiben(const fs::path& pfad, const Text& bytes)
{
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Text Lesen(const fs::path& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The saved file against the table, the player and the old file it was written over.
void GespeichertPruefen(const HighscoreDatei& datei, const HighscoreTabelle& tabelle, const Text& spieler,
                        std::int16_t punktestand, const Text& alt)
{
    HighscoreTabelle wieder;
    datei.HighscoreLaden(wieder);
    const std::optional<int> stelle = morvedan::Einfuegestelle(tabelle, punktestand);
    HighscoreTabelle erwartet = tabelle;
    if (stelle) {
        const Text& name = wieder.HighscoreNamen[*stelle];
        Pruefen(name.size() <= kNamenlaengeMax, "the player's name is longer than its limit");
        Pruefen(name == morvedan::SpielernameFuerDatei(spieler, name.size()), "the player's name was not stored cleaned");
        erwartet = morvedan::MitNeuerZeile(tabelle, *stelle, name, punktestand);
    }
    Pruefen(wieder == erwartet, "the table did not read back as written");

    const Text bytes = Lesen(datei.Pfad());
    Pruefen(bytes.size() >= 2, "no length field");
    const std::size_t n = static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
    Pruefen(n <= morvedan::kTextlaengeMax && bytes.size() >= n + 2, "the length field is wrong");
    Pruefen(bytes.size() == std::max(alt.size(), n + 2), "the file's length is wrong");
    Pruefen(alt.size() <= n + 2 || bytes.compare(n + 2, Text::npos, alt, n + 2, Text::npos) == 0,
            "the old tail was not kept");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    Eingabe eingabe(daten, groesse);
    std::int16_t punktestand = static_cast<std::int16_t>(eingabe.Zahl16());
    const unsigned flags = static_cast<unsigned char>((eingabe.Nehmen(1) + '\0')[0]);
    Text spieler = eingabe.Nehmen(eingabe.Zahl16());
    if (flags & kLangerSpieler) {
        spieler = Gestreckt(spieler, kLangerName);
    }
    const Text alt = eingabe.Rest();

    const HighscoreDatei datei(kOrdner.Pfad());
    Schreiben(datei.Pfad(), alt);
    HighscoreTabelle tabelle;
    datei.HighscoreLaden(tabelle);
    for (Text& name : tabelle.HighscoreNamen) {
        Pruefen(!HatTrenner(name), "a name holds a row separator");
        if (flags & kLangeTabelle) {
            name = Gestreckt(name, kLangerName);
        }
    }

    const Text vorher = flags & kAlteDateiBleibt ? alt : Text{};
    if (!(flags & kAlteDateiBleibt)) {
        fs::remove(datei.Pfad());
    }
    const std::int16_t score = punktestand;
    const std::optional<int> stelle = morvedan::Einfuegestelle(tabelle, score);
    // Only a table that cannot fit even with an empty name may be refused.
    const HighscoreTabelle ohneNamen = stelle ? morvedan::MitNeuerZeile(tabelle, *stelle, "", score) : tabelle;
    const bool passt = morvedan::Tabellentext(ohneNamen).size() <= morvedan::kTextlaengeMax;

    std::cerr.setstate(std::ios::failbit);  // the refusal's line, thousands of times over
    const bool gespeichert = datei.HighscoreSpeichern(tabelle, spieler, punktestand);
    std::cerr.clear();
    Pruefen(gespeichert == passt, "a save was refused that fits, or one that does not fit was written");
    Pruefen(punktestand == (gespeichert && stelle ? 0 : score), "the score was not set to 0 exactly when inserted");
    if (gespeichert) {
        GespeichertPruefen(datei, tabelle, spieler, score, vorher);
    } else {
        Pruefen(Lesen(datei.Pfad()) == vorher, "a refused save changed the file");
    }
    return 0;
}
