#pragma once

#include "screens/Entwurf.h"

// The labels of each screen as its design lays them out, shared by the
// layout tests and the screen-reader tests. A caption of nullptr is a long
// text, checked whole on its own.
namespace entwurf {

inline const EntwurfLabel kStartseite[] = {
    {"Label3", 315, 315, 1380, 540, "Name:", 29, kWeiss},
    {"Einleitung", 315, 1365, 11670, 5265, nullptr, 29, kGelb},
    {"Spielstart", 2310, 6930, 3480, 855, "Zum Spiel", 48, kWeiss},
    {"Label1", 6405, 7980, 2955, 540, "Zur Anleitung", 29, kWeiss},
    {"Label2", 2100, 8505, 2430, 645, "Highscore", 32, kWeiss},
};

inline const EntwurfLabel kAnleitung[] = {
    {"Label1", 105, 420, 10830, 5790, nullptr, 27, kGelb},
    {"Zurück", 4095, 7140, 2325, 960, "Zurück zur Startseite...", 27, kWeiss},
};

// The rank, name and score rows are checked row by row.
inline const EntwurfLabel kHighscore[] = {
    {"Label2", 2625, 6720, 4950, 540, "Zurück zur Startseite", 32, kWeiss},
};

inline const EntwurfLabel kGameover[] = {
    {"Label1", 945, 315, 9780, 5055, nullptr, 32, kGelb},
    {"Label2", 1155, 6615, 4215, 1065, "Nochmal", 64, kGelb},
};

inline const EntwurfLabel kGewonnen[] = {
    {"Einleitung", 105, 210, 14715, 6210, nullptr, 29, kGelb},
    {"Label2", 840, 7350, 2430, 645, "Highscore", 32, kWeiss},
    {"Label1", 4725, 7875, 2115, 540, "Nochmal", 32, kWeiss},
};

} // namespace entwurf
