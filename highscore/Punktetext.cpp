#include "highscore/Punktetext.h"

#include <algorithm>
#include <limits>

namespace morvedan {
namespace {

// Far beyond any score, so a saturated number still fails the range test, and far below overflow.
constexpr long long kSaettigung = 1'000'000;
constexpr int kEnde = -1;

// The digits of a number as far as rounding needs them.
struct Zahl {
    bool negativ = false;
    long long ganzzahl = 0;
    int ersteNachkommaziffer = 0;
    bool weitereNachkommaziffern = false;  // any non-zero digit after the first decimal
};

// Walks over the text, skipping the blanks, tabs and line feeds that may stand anywhere.
class Lesestelle {
public:
    explicit Lesestelle(const Text& text) : text_(text) {}

    int Zeichen()
    {
        while (pos_ < text_.size() && IstLeerraum(text_[pos_])) {
            ++pos_;
        }
        return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : kEnde;
    }
    bool ZifferDa() { return Zeichen() >= '0' && Zeichen() <= '9'; }
    int ZifferNehmen() { return text_[pos_++] - '0'; }
    bool Nehmen(char zeichen)
    {
        if (Zeichen() != static_cast<unsigned char>(zeichen)) {
            return false;
        }
        ++pos_;
        return true;
    }

private:
    static bool IstLeerraum(char c) { return c == ' ' || c == '\t' || c == '\n'; }

    const Text& text_;
    std::size_t pos_ = 0;
};

// The number at the start of the text, or 0 when there is none.
Zahl ZahlLesen(const Text& text)
{
    Lesestelle stelle(text);
    Zahl zahl;
    zahl.negativ = stelle.Nehmen('-');
    if (!zahl.negativ) {
        stelle.Nehmen('+');
    }
    bool ziffernGelesen = false;
    while (stelle.ZifferDa()) {
        zahl.ganzzahl = std::min(zahl.ganzzahl * 10 + stelle.ZifferNehmen(), kSaettigung);
        ziffernGelesen = true;
    }
    if (stelle.Nehmen('.') && stelle.ZifferDa()) {
        zahl.ersteNachkommaziffer = stelle.ZifferNehmen();
        ziffernGelesen = true;
        while (stelle.ZifferDa()) {
            zahl.weitereNachkommaziffern = stelle.ZifferNehmen() != 0 || zahl.weitereNachkommaziffern;
        }
    }
    return ziffernGelesen ? zahl : Zahl{};
}

// Rounds on the decimal digits themselves, so 2.5 is an exact half whatever a double would make of it.
long long Gerundet(const Zahl& zahl)
{
    const bool ueberHalb = zahl.ersteNachkommaziffer > 5 || (zahl.ersteNachkommaziffer == 5 && zahl.weitereNachkommaziffern);
    const bool genauHalb = zahl.ersteNachkommaziffer == 5 && !zahl.weitereNachkommaziffern;
    const bool aufrunden = ueberHalb || (genauHalb && zahl.ganzzahl % 2 == 1);
    const long long betrag = zahl.ganzzahl + (aufrunden ? 1 : 0);
    return zahl.negativ ? -betrag : betrag;
}

}  // namespace

std::optional<std::int16_t> PunkteAusText(const Text& text)
{
    const long long wert = Gerundet(ZahlLesen(text));
    if (wert < std::numeric_limits<std::int16_t>::min() || wert > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(wert);
}

}  // namespace morvedan
