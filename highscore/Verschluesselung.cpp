#include "highscore/Verschluesselung.h"

namespace morvedan {

// Written as bytes so the source file's encoding cannot change it; "\xF6" is the "ö".
const Text Schluessel =
    "DasLetzteSchiffWachtUeberDemFreienPlaneten"
    "KeinImperiumBrichtDieseMauerSolangeEinPilot"
    "MutigBleibtUndZieltSch"
    "\xF6"
    "nUnd";

Text Verschluesseln(const Text& text, const Text& schluessel)
{
    Text ergebnis(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto zeichen = static_cast<unsigned char>(text[i]);
        const auto schluesselzeichen = static_cast<unsigned char>(schluessel[i % schluessel.size()]);
        ergebnis[i] = static_cast<char>(zeichen ^ schluesselzeichen);
    }
    return ergebnis;
}

}  // namespace morvedan
