#include "highscore/HighscoreDatei.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "highscore/Dateianfang.h"
#include "highscore/Punktetext.h"
#include "highscore/Tabellentext.h"
#include "highscore/Verschluesselung.h"

namespace fs = std::filesystem;

namespace morvedan {
namespace {

constexpr const char* kDateiname = "highscore.dat";
constexpr int kLaengenbytes = 2;
constexpr unsigned kVorzeichenbit = 0x80;

// The stored text, cut short where the file ends; empty without a whole length field.
// Nothing when the file cannot be opened or its length is negative.
std::optional<Text> GespeicherterText(const fs::path& pfad)
{
    std::error_code ec;
    if (!fs::is_regular_file(pfad, ec)) {
        return std::nullopt;
    }
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        return std::nullopt;
    }
    unsigned char laenge[kLaengenbytes] = {};
    if (!datei.read(reinterpret_cast<char*>(laenge), kLaengenbytes)) {
        return Text{};
    }
    if (laenge[1] & kVorzeichenbit) {
        return std::nullopt;
    }
    Text text(laenge[0] | (laenge[1] << 8), '\0');
    datei.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (datei.bad()) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(datei.gcount()));
    return text;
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
        // The player's name gets whatever room the other rows leave.
        zeilen.HighscoreNamen[*stelle] = SpielernameFuerDatei(aktuellerSpieler, kTextlaengeMax - text.size());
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
