#pragma once

#include <filesystem>
#include <string>

#include "highscore/HighscoreTabelle.h"

namespace morvedan {

// Writes `anfang` over the first bytes of the file, creating it when missing and keeping the tail of
// a longer old file. A symbolic link is followed and stays. The new content goes to a temporary file
// beside the file, with its mode and owner, that replaces it once it is on disk, so a failed or killed
// save leaves the old file whole. Where no such copy can be made (no room, the owner cannot be kept,
// the tail cannot be read, other hard links would keep the old table) the file is written in place.
// A file that is no regular file or that the player may not write is left alone. On failure returns
// false and says why in `fehler`.
bool DateianfangSchreiben(const std::filesystem::path& pfad, const Text& anfang, std::string& fehler);

}  // namespace morvedan
