/*
 * Shows the rules of play as one long label, with a second label that closes the screen when
 * clicked. The constructor only lays out the labels and binds the click, so the screen keeps no
 * state of its own.
 */
#include "screens/Anleitung.h"

using toolkit::kGelb;
using toolkit::kWeiss;

namespace {

const char* const kAnleitung =
    "Du musst mit deinem X-Ding-Fighter die Kuchenperium Einheiten besiegen. Um sie "
    "abzuschießen, musst du die Leertaste drücken. Um deinen X-Ding-Fighter nach links und "
    "rechts zu bewegen, drückst du die Pfeiltasten. Jede besiegte Kuchenperium Einheit gibt "
    "dir einen Punkt. Wenn eine Kuchenperium Einheit an dir vorbeikommt, greift er den "
    "Jeti-Planeten an und du verlierst. Wenn du verloren hast kannst du neu starten und den "
    "Jeti-Planeten wieder verteidigen oder du kannst das Spiel beenden und die Jetis dem "
    "riesigen Angriff des Kuchenperiums überlassen.";

// beiKlick is given the same name string "Zurück", so renaming this entry means renaming the
// binding too.
const toolkit::Label::Design kLabels[] = {
    {"Label1", kAnleitung, 20.25, kGelb, {105, 420, 10830, 5790}},
    {"Zurück", "Zurück zur Startseite...", 20.25, kWeiss, {4095, 7140, 2325, 960}},
};

} // namespace

Anleitung::Anleitung()
    : Screen(QStringLiteral("Anleitung"), QString(), toolkit::kSchwarz)
{
    labels(kLabels);
    beiKlick("Zurück", [this] { close(); });
}
