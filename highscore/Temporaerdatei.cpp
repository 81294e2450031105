#include "highscore/Temporaerdatei.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

namespace morvedan {
namespace {

// Names are tried until one is free; a folder that has all of these is not one to write in.
constexpr int kVersuche = 100;
constexpr int kZufallszeichen = 8;
constexpr const char* kZeichen = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Linking a file without a name needs its entry here (unless the program has special rights).
constexpr const char* kEigeneDateien = "/proc/self/fd/";

[[noreturn]] void Fehlschlag(const char* was)
{
    throw std::system_error(errno, std::generic_category(), was);
}

// A hidden name beside the target that no earlier run can have left on purpose.
std::string ZufallsName(const std::string& zielname)
{
    static std::random_device zufall;
    std::uniform_int_distribution<int> zeichen(0, 61);
    std::string name = "." + zielname + ".";
    for (int i = 0; i < kZufallszeichen; ++i) {
        name += kZeichen[zeichen(zufall)];
    }
    return name;
}

bool KannNamenlosAnlegen()
{
    return access(kEigeneDateien, X_OK) == 0;
}

}  // namespace

Temporaerdatei::Temporaerdatei(int ordner, std::string zielname, mode_t rechte)
    : ordner_(ordner), zielname_(std::move(zielname))
{
    if (KannNamenlosAnlegen()) {
        datei_ = Dateideskriptor(openat(ordner_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, rechte));
    }
    // Without O_TMPFILE (older file systems, no /proc): a new name, created exclusively.
    for (int versuch = 0; !datei_ && versuch < kVersuche; ++versuch) {
        const std::string name = ZufallsName(zielname_);
        datei_ = Dateideskriptor(openat(ordner_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rechte));
        if (datei_) {
            name_ = name;
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (!datei_) {
        Fehlschlag("creating a temporary file beside it");
    }
}

Temporaerdatei::~Temporaerdatei()
{
    if (HatNamen() && !eingesetzt_) {
        unlinkat(ordner_, name_.c_str(), 0);
    }
}

bool Temporaerdatei::WieDasOriginal(const struct stat& original)
{
    struct stat jetzt {};
    if (fstat(datei_.Nummer(), &jetzt) != 0) {
        Fehlschlag("looking at the temporary file");
    }
    if ((jetzt.st_uid != original.st_uid || jetzt.st_gid != original.st_gid) &&
        fchown(datei_.Nummer(), original.st_uid, original.st_gid) != 0) {
        return false;
    }
    // After the owner: changing it clears the set-user-ID bits.
    if (fchmod(datei_.Nummer(), original.st_mode & 07777) != 0) {
        Fehlschlag("giving the temporary file the old mode");
    }
    return true;
}

void Temporaerdatei::NamenGeben()
{
    const std::string eigenerEintrag = kEigeneDateien + std::to_string(datei_.Nummer());
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        const std::string name = ZufallsName(zielname_);
        if (linkat(AT_FDCWD, eigenerEintrag.c_str(), ordner_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name_ = name;
            return;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    Fehlschlag("naming the temporary file");
}

void Temporaerdatei::Einsetzen()
{
    if (fsync(datei_.Nummer()) != 0) {
        Fehlschlag("flushing the temporary file");
    }
    // rename() replaces; linking cannot, so the nameless file gets a unique name just before.
    if (!HatNamen()) {
        NamenGeben();
    }
    if (renameat(ordner_, name_.c_str(), ordner_, zielname_.c_str()) != 0) {
        Fehlschlag("replacing it");
    }
    eingesetzt_ = true;
    if (fsync(ordner_) != 0) {
        Fehlschlag("flushing its folder");
    }
}

}  // namespace morvedan
