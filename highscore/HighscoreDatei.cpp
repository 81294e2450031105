#include "highscore/HighscoreDatei.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "highscore/Dateianfang.h"
#include "highscore/Dateideskriptor.h"
#include "highscore/Dateischritte.h"
#include "highscore/Punktetext.h"
#include "highscore/Tabellentext.h"
#include "highscore/Verschluesselung.h"

namespace fs = std::filesystem;

namespace morvedan {
namespace {

constexpr const char* kDateiname = "highscore.dat";
constexpr int kLaengenbytes = 2;
constexpr unsigned kVorzeichenbit = 0x80;
// Ten rows of this long a name and a six-character score ("-32768") still fit the length field, so no
// table this program writes can keep a later win out.
constexpr std::size_t kNamenlaengeMax = 3268;

// The stored text, cut short where the file ends; empty without a whole length field.
// Nothing when the file cannot be opened, is no regular file or its length is negative.
std::optional<Text> GespeicherterText(const fs::path& pfad)
{
    const Dateideskriptor datei = ZumLesenOeffnen(pfad);
    if (!datei) {
        return std::nullopt;
    }
    const Text mitLaenge = Lesen(datei.Nummer(), kLaengenbytes + kTextlaengeMax);
    if (mitLaenge.size() < kLaengenbytes) {
        return Text{};
    }
    const auto niedrig = static_cast<unsigned char>(mitLaenge[0]);
    const auto hoch = static_cast<unsigned char>(mitLaenge[1]);
    if (hoch & kVorzeichenbit) {
        return std::nullopt;
    }
    return mitLaenge.substr(kLaengenbytes, niedrig | (hoch << 8));
}

// Fills rows from the unscrambled text; false on a score out of range or an eleventh row.
bool ZeilenEintragen(const Text& text, HighscoreTabelle& tabelle)
{
    std::size_t anfang = 0;
    int zeile = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char zeichen = text[i];
        if (zeichen != kNamensende && zeichen != kPunkteende) {
            continue;
        }
        if (zeile >= kZeilen) {
            return false;
        }
        const Text stueck = text.substr(anfang, i - anfang);
        anfang = i + 1;
        if (zeichen == kNamensende) {
            tabelle.HighscoreNamen[zeile] = stueck;
            continue;
        }
        const std::optional<std::int16_t> punkte = PunkteAusText(stueck);
        if (!punkte) {
            return false;
        }
        tabelle.HighscorePunkte[zeile++] = *punkte;
    }
    return true;
}

Text MitLaengenfeld(const Text& verschluesselt)
{
    const std::size_t n = verschluesselt.size();
    return Text{static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF)} + verschluesselt;
}

}  // namespace

HighscoreDatei::HighscoreDatei(fs::path ordner) : pfad_(std::move(ordner) / kDateiname) {}

fs::path HighscoreDatei::Pfad() const
{
    return pfad_;
}

void HighscoreDatei::HighscoreLaden(HighscoreTabelle& tabelle) const
{
    const std::optional<Text> text = GespeicherterText(pfad_);
    if (!text || !ZeilenEintragen(Verschluesseln(*text, Schluessel), tabelle)) {
        tabelle = Standardtabelle();
    }
}

bool HighscoreDatei::HighscoreSpeichern(const HighscoreTabelle& tabelle, const Text& aktuellerSpieler,
                                        std::int16_t& punktestand) const
{
    const std::optional<int> stelle = Einfuegestelle(tabelle, punktestand);
    HighscoreTabelle zeilen = stelle ? MitNeuerZeile(tabelle, *stelle, Text{}, punktestand) : tabelle;
    Text text = Tabellentext(zeilen);
    if (text.size() > kTextlaengeMax) {
        std::cerr << "highscore: " << pfad_.string() << " not written: the table is too long for the file\n";
        return false;
    }
    if (stelle) {
        // The player's name gets whatever room the other rows leave, up to its own limit.
        const std::size_t platz = std::min(kNamenlaengeMax, kTextlaengeMax - text.size());
        zeilen.HighscoreNamen[*stelle] = SpielernameFuerDatei(aktuellerSpieler, platz);
        text = Tabellentext(zeilen);
        punktestand = 0;
    }
    std::string fehler;
    if (!DateianfangSchreiben(pfad_, MitLaengenfeld(Verschluesseln(text, Schluessel)), fehler)) {
        std::cerr << "highscore: " << pfad_.string() << " not written: " << fehler << '\n';
        return false;
    }
    return true;
}

}  // namespace morvedan
