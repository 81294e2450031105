/*
 * Builds the start screen from a table of label designs plus one name box, and gives the name box
 * the caption of the label beside it as its accessible name. Three labels act as buttons through
 * beiKlick. The game button opens the main game and stores the typed name in the program's current
 * player before closing this screen. The other two buttons open the instructions or the highscore
 * list modally, so this screen stays open behind them.
 */
#include "screens/Startseite.h"

#include "app/Programm.h"
#include "playfield/Hauptspiel.h"
#include "screens/Anleitung.h"
#include "screens/Highscore.h"
#include "toolkit/Windows1252.h"

using toolkit::kGelb;
using toolkit::kWeiss;

namespace {

const char* const kEinleitung =
    "In einer weit, weit entfernten Galaxis gibt es nur noch wenige Menschen. Nur wenige von "
    "ihnen können auch mit einem Lasermesser umgehen, die sogenannten Jetis. Das Kuchenperium "
    "will nun den letzten Jeti-Planeten mit seinen Tee-Fightern angreifen. Zufällig kommt "
    "eine Repellen-Einheit vorbei: ein X-Ding-Fighter. Das Kuchenperium hat die Macht über "
    "die Galaxie. Jetzt liegt es an dir, ob die Repellen-Einheit das Kuchenperium besiegt "
    "(und die Jetis rettet) oder nicht. Möge die Kraft mit dir sein.";

// The first field of each entry is the object name that beiKlick and findChild look these labels
// up by, so renaming an entry breaks the wiring below.
const toolkit::Label::Design kLabels[] = {
    {"Label3", "Name:", 21.75, kWeiss, {315, 315, 1380, 540}},
    {"Einleitung", kEinleitung, 21.75, kGelb, {315, 1365, 11670, 5265}},
    {"Spielstart", "Zum Spiel", 36, kWeiss, {2310, 6930, 3480, 855}},
    {"Label1", "Zur Anleitung", 21.75, kWeiss, {6405, 7980, 2955, 540}},
    {"Label2", "Highscore", 24, kWeiss, {2100, 8505, 2430, 645}},
};
constexpr toolkit::Ort kSpielername{1995, 420, 7365, 330};
// The label beside the name box, which a screen reader calls it by.
const char* const kSpielernameBeschriftung = "Label3";

} // namespace

Startseite::Startseite(Programm& programm)
    : Screen(QStringLiteral("Startseite"), QString(), toolkit::kSchwarz), programm_(programm)
{
    Spielername = textBox(QStringLiteral("Spielername"), kSpielername);
    labels(kLabels);
    // This must follow labels(), because findChild can only find the label once labels() has
    // created it.
    Spielername->setAccessibleName(
        findChild<toolkit::Label*>(QString::fromUtf8(kSpielernameBeschriftung))->Caption());
    beiKlick("Spielstart", [this] { Spielstart_Click(); });
    beiKlick("Label1", [this] { Label1_Click(); });
    beiKlick("Label2", [this] { Label2_Click(); });
}

void Startseite::Spielstart_Click()
{
    toolkit::oeffnen<Hauptspiel>(programm_);
    // The name is stored as Windows-1252 bytes rather than as the Qt string held by the box.
    programm_.module1.AktuellerSpieler = toolkit::zuWindows1252(Spielername->Text());
    close();
}

void Startseite::Label1_Click()
{
    toolkit::oeffnenModal<Anleitung>();
}

void Startseite::Label2_Click()
{
    toolkit::oeffnenModal<Highscore>(programm_);
}
