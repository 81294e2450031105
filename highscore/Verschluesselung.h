#pragma once

#include "highscore/HighscoreTabelle.h"

namespace morvedan {

// The fixed 112-letter key of highscore.dat; changing it makes every stored table unreadable.
extern const Text Schluessel;

// Repeating-key XOR: the same call scrambles and unscrambles. The key must not be empty.
Text Verschluesseln(const Text& text, const Text& schluessel);

}  // namespace morvedan
