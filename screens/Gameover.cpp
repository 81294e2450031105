/*
 * The loss screen, opened modally from SpielVerloren after the timers stop. "Nochmal" closes it
 * and returns there, and SpielVerloren then closes the play field as well. Clicking the Earth
 * picture ends the program.
 */
#include "screens/Gameover.h"

#include "app/Programm.h"
#include "toolkit/Programmende.h"

using toolkit::kGelb;

namespace {

const char* const kVerloren =
    "Leider verloren. Das Kuchenperium hat den letzten Jeti Planeten verwüstet und keinen "
    "Jeti übrig gelassen. Nun gehört dem Kuchenperium die ganze Galaxie. Willst du es nochmal "
    "versuchen? Dann geh auf den Knopf \"Nochmal\". Wenn du die Jetis im Stich lassen willst "
    "und aufhören möchtest, dann klick auf die Erde.";

const toolkit::Label::Design kLabels[] = {
    {"Label1", kVerloren, 24, kGelb, {945, 315, 9780, 5055}},
    {"Label2", "Nochmal", 48, kGelb, {1155, 6615, 4215, 1065}},
};
// The Earth picture is 2250 by 2250 twips, with its left edge at 7035 and its top at 6510.
constexpr toolkit::Ort kErde{7035, 6510, 2250, 2250};
// What a screen reader calls the picture of the Earth.
const char* const kErdeName = "Erde";

} // namespace

Gameover::Gameover(const Programm& programm)
    : Screen(QStringLiteral("Gameover"), QString(), toolkit::kSchwarz)
{
    labels(kLabels);
    auto* erde = image(QStringLiteral("Image1"), toolkit::BildLaden(programm.Datei("erde.jpg")), kErde, false);
    // The picture carries no text, so this name is what assistive tools report for it.
    erde->setAccessibleName(QString::fromUtf8(kErdeName));
    // "Label2" is the "Nochmal" label; clicking it closes only this screen.
    beiKlick("Label2", [this] { close(); });
    // Bound to "Image1", the object name given to the Earth picture above.
    beiKlick("Image1", [] { toolkit::ProgrammBeenden(); });
}
