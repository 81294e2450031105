#pragma once

#include <filesystem>
#include <string>

#include "highscore/HighscoreTabelle.h"

namespace morvedan {

// Writes `anfang` over the first bytes of the file, creating it when missing and keeping the tail of
// a longer old file. The new content goes to a temporary file that replaces the old one, so a failed
// write leaves the old file as it was; only when no temporary file can be made in the folder is the
// file written in place. On failure returns false and says why in `fehler`.
bool DateianfangSchreiben(const std::filesystem::path& pfad, const Text& anfang, std::string& fehler);

}  // namespace morvedan
