#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>

#include "highscore/Dateideskriptor.h"
#include "highscore/HighscoreTabelle.h"

namespace morvedan {

// The steps of reading and writing a player's file. Steps that can fail throw std::system_error, or
// std::runtime_error for a file that is no regular file.

// The file that the path names, every symbolic link followed: saving writes the target, so the link stays.
std::filesystem::path Verweisziel(const std::filesystem::path& pfad);

// Opens a regular file for reading without ever blocking on a FIFO or device; nothing when the file is
// missing, cannot be read or is no regular file.
Dateideskriptor ZumLesenOeffnen(const std::filesystem::path& pfad);

// Up to `hoechstens` bytes from the start of the file, fewer where it ends.
Text Lesen(int datei, std::size_t hoechstens);

// An existing file, opened for a save.
struct VorhandeneDatei {
    Dateideskriptor datei;  // for writing, and for reading when `lesbar`
    bool lesbar = false;
    struct stat art {};
};

// Opens the file to be replaced (no symbolic link: see Verweisziel); nothing when it is missing. Throws
// when it is no regular file or the player may not write it, without ever blocking.
std::optional<VorhandeneDatei> VorhandeneDateiOeffnen(const std::filesystem::path& pfad);

Dateideskriptor OrdnerOeffnen(const std::filesystem::path& ordner);

// Writes all bytes from position `ab` on.
void AllesSchreiben(int datei, const Text& bytes, off_t ab);

// Copies the bytes of `von` behind position `ab` to `nach` at the same position, in constant memory.
void RestKopieren(int von, int nach, off_t ab);

// Writes `anfang` over the first bytes of the file, never shortening it, and flushes it to disk.
void AmOrtSchreiben(int datei, const Text& anfang);

}  // namespace morvedan
