#pragma once

#include <sys/stat.h>

#include <string>

#include "highscore/Dateideskriptor.h"

namespace morvedan {

// A new file in the folder of the file that it is to replace, made exclusively so that nothing already
// there is followed or reused. Where the system allows it the file has no name until it is put in
// place, so a program killed while writing it leaves nothing behind; elsewhere it has a unique name,
// removed again on every failure.
class Temporaerdatei {
public:
    // Throws std::system_error when no file can be made in the folder.
    Temporaerdatei(int ordner, std::string zielname, mode_t rechte);
    ~Temporaerdatei();
    Temporaerdatei(const Temporaerdatei&) = delete;
    Temporaerdatei& operator=(const Temporaerdatei&) = delete;

    int Nummer() const { return datei_.Nummer(); }
    // False while it has no name in the folder.
    bool HatNamen() const { return !name_.empty(); }

    // Gives it the owner and mode of the file it replaces; false when the owner cannot be given.
    bool WieDasOriginal(const struct stat& original);

    // Flushes the data, puts the file in place of the target (replacing it) and flushes the folder,
    // so that the new file is on disk when this returns. Throws std::system_error on failure.
    void Einsetzen();

private:
    void NamenGeben();

    int ordner_;
    std::string zielname_;
    std::string name_;
    Dateideskriptor datei_;
    bool eingesetzt_ = false;
};

}  // namespace morvedan
