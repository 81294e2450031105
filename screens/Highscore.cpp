/*
 * Shows ten rows of rank, name and score. The constructor builds three labels per row through one
 * layout helper and keeps the name and score labels in arrays. Each Load reads the file again into
 * module1's table and fills those labels: names are decoded from Windows-1252 and scores are
 * printed in decimal.
 */
#include "screens/Highscore.h"

#include "app/Programm.h"
#include "toolkit/Windows1252.h"

using toolkit::kGelb;
using toolkit::kWeiss;

namespace {

// Row k's labels stand at 630 + 525 * k; the boxes are 540 high, so
// neighbouring rows overlap by 15 twips.
constexpr float kErsteZeile = 630;
constexpr float kZeilenabstand = 525;
constexpr float kZeilenhoehe = 540;
constexpr double kZeilenschrift = 21.75;

struct Spalte {
    float left;
    float width;
};
constexpr Spalte kRang{525, 435};
constexpr Spalte kRangZehn{315, 645}; // the wider "10." starts further left
constexpr Spalte kName{945, 4320};
constexpr Spalte kPunkte{6195, 1905};

const char* const kRaenge[] = {"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8.", "9.", "10."};

const toolkit::Label::Design kZurueck{"Label2", "Zurück zur Startseite", 24, kWeiss, {2625, 6720, 4950, 540}};

// For row k = 9 the top is 630 + 525 × 9 = 5355, and with the height of 540 it ends at 5895, above
// the back label at 6720.
toolkit::Label::Design zeile(const char* name, const char* caption, Spalte spalte, int k)
{
    return {name, caption, kZeilenschrift, kGelb,
            {spalte.left, kErsteZeile + kZeilenabstand * k, spalte.width, kZeilenhoehe}};
}

} // namespace

Highscore::Highscore(Programm& programm)
    : Screen(QStringLiteral("Highscore"), QStringLiteral("Form1"), toolkit::kSchwarz), programm_(programm)
{
    for (int k = 0; k < morvedan::kZeilen; ++k) {
        // All rank labels share the name "Label1", and the name and score labels share their names
        // too, so the rows are reached through the arrays, not by name.
        label(zeile("Label1", kRaenge[k], k == 9 ? kRangZehn : kRang, k));
        Spielername[k] = label(zeile("Spielername", "", kName, k));
        Spielerpunkte[k] = label(zeile("Spielerpunkte", "", kPunkte, k));
    }
    label(kZurueck);
    beiKlick("Label2", [this] { close(); });
}

void Highscore::Load()
{
    Module1& module1 = programm_.module1;
    // Reloading before filling makes the rows show the table as stored, even right after a save
    // from another screen.
    module1.HighscoreLaden();
    for (int k = 0; k < morvedan::kZeilen; ++k) {
        Spielername[k]->setCaption(toolkit::ausWindows1252(module1.Tabelle.HighscoreNamen[k]));
        // The score is printed as a signed number, so a negative stored score shows with a minus.
        Spielerpunkte[k]->setCaption(QString::number(module1.Tabelle.HighscorePunkte[k]));
    }
}
