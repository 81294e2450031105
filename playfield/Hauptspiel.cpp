#include "playfield/Hauptspiel.h"

#include "app/Programm.h"
#include "screens/Gameover.h"
#include "screens/Gewonnen.h"
#include "toolkit/Zufall.h"

#include <cmath>
#include <limits>

using toolkit::kGelb;

namespace {

// The ship and its controls.
constexpr std::int16_t kLinks = 37;
constexpr std::int16_t kRechts = 39;
constexpr std::int16_t kLeertaste = 32;
constexpr double kSchiffsschritt = 100;
constexpr float kSchiffOben = 9000;
constexpr float kSchiffLinks = 4800;

// The shot speeds up by 30 twips a tick and drops back by 2000 at 3000.
constexpr int kBeschleunigung = 30;
constexpr int kHoechstschritt = 3000;
constexpr int kRueckschritt = 2000;

// The enemies fall 50 twips a tick; one whose top reaches 8925 loses the game.
constexpr double kFallschritt = 50;
constexpr float kVerlustlinie = 8925;

constexpr int kSpielzeit = 120;

constexpr int kZeittimerMs = 1000;
constexpr int kFallerMs = 200;
constexpr int kSchiesserMs = 10;

const toolkit::Label::Design kLabels[] = {
    {"Zeitanzeige", "Zeit:", 15.75, kGelb, {0, 4515, 1380, 330}},
    {"Punkteanzeige", "Punkte:", 15.75, kGelb, {0, 4830, 1800, 435}},
};
constexpr toolkit::Ort kXFighter{5565, 8925, 1725, 2340};
constexpr toolkit::Ort kSchuss{5565, 8820, 1740, 765};

// The four looks of the enemies; each picture is 150 pixels wide.
struct Aussehen {
    const char* datei;
    float hoehe;
};
constexpr float kFeindBreite = 2250;
const Aussehen kAussehen[] = {
    {"tiefighter1.ico", 1350},
    {"tiefighter2.ico", 2145},
    {"tiefighter3.ico", 1260},
    {"tiefighter4.ico", 1755},
};

struct Start {
    float left;
    float top;
    int aussehen;
};
const Start kTieFighter[Hauptspiel::kFeinde] = {
    {210, 1155, 0},   {6615, 105, 0},  {11340, 945, 0}, {7200, 840, 1},
    {10500, 315, 1},  {9240, 105, 1},  {12915, 0, 1},   {8085, 315, 1},
    {630, 525, 1},    {5355, 735, 1},  {315, 315, 2},   {2100, 1470, 2},
    {5460, 1680, 2},  {2730, 525, 2},  {3990, 315, 2},  {3465, 1365, 3},
};

// Places are read as float, computed in double and stored back as float.
float alsFloat(double wert)
{
    return static_cast<float>(wert);
}

} // namespace

Hauptspiel::Hauptspiel(Programm& programm)
    : Hauptspiel(programm, [zufall = toolkit::Zufall()]() mutable { return zufall.Rnd(); })
{
}

Hauptspiel::Hauptspiel(Programm& programm, Zufallsquelle rnd)
    : Screen(QStringLiteral("Hauptspiel"), QString(), QColor(255, 0, 0)), programm_(programm), rnd_(std::move(rnd))
{
    setHintergrundbild(toolkit::BildLaden(programm_.Datei("hintergrund.bmp")));

    Zeittimer = timer(QStringLiteral("Zeittimer"), kZeittimerMs, true, [this] { Zeittimer_Timer(); });
    TieFighterFaller = timer(QStringLiteral("TieFighterFaller"), kFallerMs, true,
                             [this] { TieFighterFaller_Timer(); });
    Schiesser = timer(QStringLiteral("Schiesser"), kSchiesserMs, false, [this] { Schiesser_Timer(); });

    QPixmap bilder[std::size(kAussehen)];
    for (std::size_t a = 0; a < std::size(kAussehen); ++a)
        bilder[a] = toolkit::BildLaden(programm_.Datei(kAussehen[a].datei));
    for (int i = 0; i < kFeinde; ++i) {
        const Start& s = kTieFighter[i];
        TieFighter[i] = image(QStringLiteral("TieFighter(%1)").arg(i), bilder[s.aussehen],
                              {s.left, s.top, kFeindBreite, kAussehen[s.aussehen].hoehe}, false);
    }
    Schuss = image(QStringLiteral("Schuss"), toolkit::BildLaden(programm_.Datei("schuss.ico")), kSchuss, true);
    XFighter = image(QStringLiteral("XFighter"), toolkit::BildLaden(programm_.Datei("xfighter.ico")), kXFighter,
                     true);
    labels(kLabels);
    Zeitanzeige = findChild<toolkit::Label*>(QStringLiteral("Zeitanzeige"));
    Punkteanzeige = findChild<toolkit::Label*>(QStringLiteral("Punkteanzeige"));
}

void Hauptspiel::Load()
{
    XFighter->setTop(kSchiffOben);
    XFighter->setLeft(kSchiffLinks);
    SchussZentrieren();
    SchussAufsetzen();
    Schussgeschwindigkeit = 0;
    programm_.module1.Punktestand = 0;
    Restzeit = kSpielzeit;
}

// The shift keys play no part; the ship has no bounds and takes the shot
// along, in flight or parked.
void Hauptspiel::KeyDown(std::int16_t keyCode, std::int16_t)
{
    if (keyCode == kLinks) {
        XFighter->setLeft(alsFloat(double(XFighter->Left()) - kSchiffsschritt));
        Schuss->setLeft(alsFloat(double(Schuss->Left()) - kSchiffsschritt));
    }
    if (keyCode == kRechts) {
        XFighter->setLeft(alsFloat(double(XFighter->Left()) + kSchiffsschritt));
        Schuss->setLeft(alsFloat(double(Schuss->Left()) + kSchiffsschritt));
    }
    if (keyCode == kLeertaste) {
        Schiesser->setEnabled(true);
        Schuss->show();
    }
}

void Hauptspiel::SchussZentrieren()
{
    Schuss->setLeft(alsFloat(double(XFighter->Left()) + (double(XFighter->Width()) - Schuss->Width()) / 2));
}

void Hauptspiel::SchussAufsetzen()
{
    Schuss->setTop(alsFloat(double(XFighter->Top()) - Schuss->Height()));
}

void Hauptspiel::Schiesser_Timer()
{
    Schuss->setTop(alsFloat(double(Schuss->Top()) - Schussgeschwindigkeit));
    Schussgeschwindigkeit = static_cast<std::int16_t>(Schussgeschwindigkeit + kBeschleunigung);

    const bool obenAngekommen = Schuss->Top() <= 0;
    if (obenAngekommen) {
        SchussZentrieren();
        SchussAufsetzen();
        Schiesser->setEnabled(false);
        Schuss->hide();
    }
    // The limit applies in every tick, also in one that parked the shot.
    if (Schussgeschwindigkeit >= kHoechstschritt)
        Schussgeschwindigkeit = static_cast<std::int16_t>(Schussgeschwindigkeit - kRueckschritt);
    if (obenAngekommen)
        return;

    for (toolkit::Image* feind : TieFighter) {
        if (feind->Visible() && Kollision(*Schuss, *feind)) {
            Treffer(*feind);
            return;
        }
    }
}

bool Hauptspiel::Kollision(const toolkit::Image& schuss, const toolkit::Image& ziel)
{
    const double zielOben = ziel.Top();
    const double zielLinks = ziel.Left();
    const double schussOben = schuss.Top();
    const double schussLinks = schuss.Left();
    const bool darueber = zielOben + ziel.Height() < schussOben;
    const bool darunter = zielOben > schussOben + schuss.Height();
    const bool links = zielLinks + ziel.Width() < schussLinks;
    const bool rechts = zielLinks > schussLinks + schuss.Width();
    return !(darueber || darunter || links || rechts);
}

// The enemy goes back above the top edge at a random place; the shot parks.
void Hauptspiel::Treffer(toolkit::Image& feind)
{
    feind.setTop(alsFloat(-double(feind.Height())));
    const double spielraum = double(ScaleWidth()) - feind.Width();
    feind.setLeft(alsFloat(std::floor(double(rnd_()) * spielraum)));
    Schuss->hide();
    std::int16_t& punkte = programm_.module1.Punktestand;
    // The score is a 16-bit integer: it stops at its largest value.
    if (punkte < std::numeric_limits<std::int16_t>::max())
        ++punkte;
    programm_.sndPlaySound("laser.wav");
    Punkteanzeige->setCaption(QStringLiteral("Punkte:") + QString::number(punkte));
    SchussAufsetzen();
    SchussZentrieren();
    Schiesser->setEnabled(false);
}

void Hauptspiel::TieFighterFaller_Timer()
{
    for (toolkit::Image* feind : TieFighter) {
        feind->setTop(alsFloat(double(feind->Top()) + kFallschritt));
        if (feind->Top() >= kVerlustlinie) {
            SpielVerloren();
            return;
        }
    }
}

void Hauptspiel::Zeittimer_Timer()
{
    --Restzeit;
    Zeitanzeige->setCaption(QStringLiteral("Zeit:") + QString::number(Restzeit) + QStringLiteral("s"));
    if (Restzeit == 0)
        SpielGewonnen();
}

// The play field freezes before the result screen opens, so no tick runs
// while it is open and none is entered twice.
void Hauptspiel::TimerAus()
{
    TieFighterFaller->setEnabled(false);
    Schiesser->setEnabled(false);
    Zeittimer->setEnabled(false);
}

void Hauptspiel::SpielVerloren()
{
    TimerAus();
    toolkit::oeffnenModal<Gameover>(programm_);
    close();
}

// The table is saved before the win screen opens, so ending the program
// from there loses nothing. The frozen play field stays open afterwards.
void Hauptspiel::SpielGewonnen()
{
    programm_.sndPlaySound("tada.wav");
    programm_.module1.HighscoreLaden();
    programm_.module1.HighscoreSpeichern();
    TimerAus();
    toolkit::oeffnenModal<Gewonnen>(programm_);
}
