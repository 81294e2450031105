/*
 * The win screen, opened modally from SpielGewonnen after the table has been saved and the timers
 * stopped. "Highscore" opens the list modally and closes this screen once the list returns.
 * "Nochmal" only closes it, so the frozen play field shows again. The Earth ends the program. The
 * screen keeps a reference to Programm for the list, so Programm must outlive it.
 */
#include "screens/Gewonnen.h"

#include "app/Programm.h"
#include "screens/Highscore.h"
#include "toolkit/Programmende.h"

using toolkit::kGelb;
using toolkit::kWeiss;

namespace {

const char* const kSchluss =
    "Die Zeit ist um. Dem Kuchenperium-Teerator Doof Wader hast du es aber gezeigt. Nochmal "
    "wird er so schnell nicht mehr den Jeti-Planeten angereifen. Die Jetis hast du nun auch "
    "so lange beschützt, dass sie sich neue Raumschiffe gebaut haben und damit das "
    "Kuchenperium von allen Planeten der Galaxie vertreiben wollen. Wenn du sehen möchtest, "
    "ob jemand schon mehr Tee-Fighter als du in der vorgeschriebenen Zeit besiegt hat klick "
    "auf \"Highscore\". Wenn du es nochmal versuchen willst, klick auf \"Nochmal\". Du hast "
    "deinen Spaß gehabt und willst die Jetis alleine die Galaxie erobern lassen? Dann klick "
    "auf die Erde. Die Tee-Fighter geben sicherlich nicht so schnell auf, denn es ist ja nur "
    "noch ein Planet nicht vom Kuchenpeium besetzt...";

// The label names do not follow the visual order: "Label2" is the Highscore button and "Label1" is
// Nochmal. The click bindings in the constructor follow the names, not this order.
const toolkit::Label::Design kLabels[] = {
    {"Einleitung", kSchluss, 21.75, kGelb, {105, 210, 14715, 6210}},
    {"Label2", "Highscore", 24, kWeiss, {840, 7350, 2430, 645}},
    {"Label1", "Nochmal", 24, kWeiss, {4725, 7875, 2115, 540}},
};
constexpr toolkit::Ort kErde{7350, 8085, 2250, 2250};
// What a screen reader calls the picture of the Earth.
const char* const kErdeName = "Erde";

} // namespace

Gewonnen::Gewonnen(Programm& programm)
    : Screen(QStringLiteral("Gewonnen"), QStringLiteral("Form1"), toolkit::kSchwarz), programm_(programm)
{
    labels(kLabels);
    auto* erde = image(QStringLiteral("Image1"), toolkit::BildLaden(programm_.Datei("erde.jpg")), kErde, false);
    erde->setAccessibleName(QString::fromUtf8(kErdeName));
    beiKlick("Label2", [this] { Label2_Click(); });
    // "Nochmal" closes the screen like the loss screen's does; the frozen
    // play field shows again.
    beiKlick("Label1", [this] { close(); });
    beiKlick("Image1", [] { toolkit::ProgrammBeenden(); });
}

// The list reads the file again in its Load, so it shows the score that SpielGewonnen has just
// saved.
void Gewonnen::Label2_Click()
{
    // This screen closes only after the modal list has been closed.
    toolkit::oeffnenModal<Highscore>(programm_);
    close();
}
