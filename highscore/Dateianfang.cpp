#include "highscore/Dateianfang.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <system_error>

#include "highscore/Dateischritte.h"
#include "highscore/Temporaerdatei.h"

namespace fs = std::filesystem;

namespace morvedan {
namespace {

// A new file is made as the game always made it (the umask applies); a copy of an old one stays
// private until it has the old file's owner and mode.
constexpr mode_t kRechteNeu = 0666;
constexpr mode_t kRechteDerKopie = 0600;

bool KeinPlatz(const std::error_code& fehler)
{
    return fehler == std::errc::no_space_on_device || fehler.value() == EDQUOT || fehler == std::errc::file_too_large;
}

// The whole new file beside the old one; nothing when it cannot be made there as the old file was,
// so that the old file is to be written in place instead.
std::unique_ptr<Temporaerdatei> NeueFassung(int ordner, const fs::path& ziel, const Text& anfang,
                                            const VorhandeneDatei* alt)
{
    if (alt && (!alt->lesbar || alt->art.st_nlink > 1)) {
        return nullptr;  // its tail cannot be copied, or its other names would keep the old table
    }
    std::unique_ptr<Temporaerdatei> kopie;
    try {
        kopie = std::make_unique<Temporaerdatei>(ordner, ziel.filename().string(), alt ? kRechteDerKopie : kRechteNeu);
    } catch (const std::system_error&) {
        if (alt) {
            return nullptr;
        }
        throw;
    }
    if (alt && !kopie->WieDasOriginal(alt->art)) {
        return nullptr;
    }
    try {
        AllesSchreiben(kopie->Nummer(), anfang, 0);
        if (alt) {
            RestKopieren(alt->datei.Nummer(), kopie->Nummer(), static_cast<off_t>(anfang.size()));
        }
    } catch (const std::system_error& fehler) {
        if (alt && KeinPlatz(fehler.code())) {
            return nullptr;
        }
        throw;
    }
    return kopie;
}

void Schreiben(const fs::path& ziel, const Text& anfang)
{
    const std::optional<VorhandeneDatei> alt = VorhandeneDateiOeffnen(ziel);
    const Dateideskriptor ordner = OrdnerOeffnen(ziel.parent_path());
    const std::unique_ptr<Temporaerdatei> kopie = NeueFassung(ordner.Nummer(), ziel, anfang, alt ? &*alt : nullptr);
    if (kopie) {
        kopie->Einsetzen();
    } else {
        AmOrtSchreiben(alt->datei.Nummer(), anfang);
    }
}

}  // namespace

bool DateianfangSchreiben(const fs::path& pfad, const Text& anfang, std::string& fehler)
{
    try {
        Schreiben(Verweisziel(pfad), anfang);
        return true;
    } catch (const std::exception& e) {
        fehler = e.what();
        return false;
    }
}

}  // namespace morvedan
