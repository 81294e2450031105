#include "highscore/Dateischritte.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace morvedan {
namespace {

// As the kernel allows.
constexpr int kVerweiseMax = 40;
constexpr std::size_t kPuffergroesse = 64 * 1024;
constexpr int kOhneWarten = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr const char* kKeineRegulaereDatei = "it is not a regular file";

[[noreturn]] void Fehlschlag(const char* was)
{
    throw std::system_error(errno, std::generic_category(), was);
}

void SchreibenAb(int datei, const char* bytes, std::size_t anzahl, off_t ab)
{
    std::size_t geschrieben = 0;
    while (geschrieben < anzahl) {
        const ssize_t stueck = pwrite(datei, bytes + geschrieben, anzahl - geschrieben, ab + static_cast<off_t>(geschrieben));
        if (stueck < 0 && errno == EINTR) {
            continue;
        }
        if (stueck < 0) {
            Fehlschlag("writing");
        }
        geschrieben += static_cast<std::size_t>(stueck);
    }
}

// The kernel copies only between files and file systems that allow it.
bool KernelKopiertNicht(int fehler)
{
    return fehler == EXDEV || fehler == EINVAL || fehler == ENOSYS || fehler == EOPNOTSUPP;
}

// The fallback where the kernel cannot copy between the two files itself.
void MitPufferKopieren(int von, int nach, off_t ab)
{
    std::array<char, kPuffergroesse> puffer;
    for (;;) {
        const ssize_t gelesen = pread(von, puffer.data(), puffer.size(), ab);
        if (gelesen < 0 && errno == EINTR) {
            continue;
        }
        if (gelesen < 0) {
            Fehlschlag("reading its old tail");
        }
        if (gelesen == 0) {
            return;
        }
        SchreibenAb(nach, puffer.data(), static_cast<std::size_t>(gelesen), ab);
        ab += gelesen;
    }
}

}  // namespace

fs::path Verweisziel(const fs::path& pfad)
{
    fs::path ziel = pfad;
    for (int i = 0; i < kVerweiseMax; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(ziel, ec))) {
            return ziel;
        }
        const fs::path weiter = fs::read_symlink(ziel);
        ziel = weiter.is_absolute() ? weiter : ziel.parent_path() / weiter;
    }
    throw std::system_error(ELOOP, std::generic_category(), "following its links");
}

Dateideskriptor ZumLesenOeffnen(const fs::path& pfad)
{
    struct stat art {};
    if (stat(pfad.c_str(), &art) != 0 || !S_ISREG(art.st_mode)) {
        return {};
    }
    Dateideskriptor datei(open(pfad.c_str(), O_RDONLY | kOhneWarten));
    // It may have been swapped since it was looked at.
    if (!datei || fstat(datei.Nummer(), &art) != 0 || !S_ISREG(art.st_mode)) {
        return {};
    }
    return datei;
}

Text Lesen(int datei, std::size_t hoechstens)
{
    Text text(hoechstens, '\0');
    std::size_t gelesen = 0;
    while (gelesen < hoechstens) {
        const ssize_t stueck = pread(datei, text.data() + gelesen, hoechstens - gelesen, static_cast<off_t>(gelesen));
        if (stueck < 0 && errno == EINTR) {
            continue;
        }
        if (stueck <= 0) {
            break;
        }
        gelesen += static_cast<std::size_t>(stueck);
    }
    text.resize(gelesen);
    return text;
}

std::optional<VorhandeneDatei> VorhandeneDateiOeffnen(const fs::path& pfad)
{
    VorhandeneDatei alt;
    // Looked at before it is opened: opening a device can do things of its own.
    if (lstat(pfad.c_str(), &alt.art) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fehlschlag("looking at it");
    }
    if (!S_ISREG(alt.art.st_mode)) {
        throw std::runtime_error(kKeineRegulaereDatei);
    }
    alt.datei = Dateideskriptor(open(pfad.c_str(), O_RDWR | O_NOFOLLOW | kOhneWarten));
    alt.lesbar = static_cast<bool>(alt.datei);
    if (!alt.datei && errno == EACCES) {
        alt.datei = Dateideskriptor(open(pfad.c_str(), O_WRONLY | O_NOFOLLOW | kOhneWarten));
    }
    if (!alt.datei) {
        Fehlschlag("opening it for writing");
    }
    if (fstat(alt.datei.Nummer(), &alt.art) != 0) {
        Fehlschlag("looking at it");
    }
    if (!S_ISREG(alt.art.st_mode)) {
        throw std::runtime_error(kKeineRegulaereDatei);
    }
    return alt;
}

Dateideskriptor OrdnerOeffnen(const fs::path& ordner)
{
    const fs::path pfad = ordner.empty() ? fs::path(".") : ordner;
    Dateideskriptor datei(open(pfad.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!datei) {
        Fehlschlag("opening its folder");
    }
    return datei;
}

void AllesSchreiben(int datei, const Text& bytes, off_t ab)
{
    SchreibenAb(datei, bytes.data(), bytes.size(), ab);
}

void RestKopieren(int von, int nach, off_t ab)
{
    struct stat art {};
    if (fstat(von, &art) != 0) {
        Fehlschlag("looking at its old tail");
    }
    off_t lesestelle = ab;
    off_t schreibstelle = ab;
    while (lesestelle < art.st_size) {
        const ssize_t kopiert = copy_file_range(von, &lesestelle, nach, &schreibstelle,
                                                static_cast<std::size_t>(art.st_size - lesestelle), 0);
        if (kopiert > 0) {
            continue;
        }
        if (kopiert == 0) {
            return;  // the old file has become shorter meanwhile
        }
        if (errno == EINTR) {
            continue;
        }
        if (!KernelKopiertNicht(errno)) {
            Fehlschlag("copying its old tail");
        }
        MitPufferKopieren(von, nach, lesestelle);
        return;
    }
}

void AmOrtSchreiben(int datei, const Text& anfang)
{
    AllesSchreiben(datei, anfang, 0);
    if (fsync(datei) != 0) {
        Fehlschlag("flushing it");
    }
}

}  // namespace morvedan
