// The play field as its design lays it out, typed here from the design so
// that a changed value in the screen's own tables shows.
#include "playfield/Hauptspiel.h"
#include "screens/Entwurf.h"
#include "support/Testprogramm.h"

#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A timer's design values: its interval in milliseconds and whether it runs when the screen opens.
struct EntwurfTimer {
    const char* name;
    int intervallMs;
    bool enabled;
};

// Schiesser is the only one of these timers that is off when the screen opens.
const EntwurfTimer kTimer[] = {
    {"Zeittimer", 1000, true},
    {"TieFighterFaller", 200, true},
    {"Schiesser", 10, false},
};

// 15.75 points are 315 twips, 21 pixels.
const EntwurfLabel kLabels[] = {
    {"Zeitanzeige", 0, 4515, 1380, 330, "Zeit:", 21, kGelb},
    {"Punkteanzeige", 0, 4830, 1800, 435, "Punkte:", 21, kGelb},
};

// A picture's design box; pruefeBild compares each field exactly with the control's.
struct EntwurfBild {
    const char* name;
    float left, top, width, height; // twips
};

// Every enemy is 150 pixels wide; its height tells its look: 90, 143, 84 or
// 117 pixels.
const EntwurfBild kFeinde[Hauptspiel::kFeinde] = {
    {"TieFighter(0)", 210, 1155, 2250, 1350},   {"TieFighter(1)", 6615, 105, 2250, 1350},
    {"TieFighter(2)", 11340, 945, 2250, 1350},  {"TieFighter(3)", 7200, 840, 2250, 2145},
    {"TieFighter(4)", 10500, 315, 2250, 2145},  {"TieFighter(5)", 9240, 105, 2250, 2145},
    {"TieFighter(6)", 12915, 0, 2250, 2145},    {"TieFighter(7)", 8085, 315, 2250, 2145},
    {"TieFighter(8)", 630, 525, 2250, 2145},    {"TieFighter(9)", 5355, 735, 2250, 2145},
    {"TieFighter(10)", 315, 315, 2250, 1260},   {"TieFighter(11)", 2100, 1470, 2250, 1260},
    {"TieFighter(12)", 5460, 1680, 2250, 1260}, {"TieFighter(13)", 2730, 525, 2250, 1260},
    {"TieFighter(14)", 3990, 315, 2250, 1260},  {"TieFighter(15)", 3465, 1365, 2250, 1755},
};

// The ship's and the shot's pictures are stretched to these boxes; the load
// moves both away from the design place before the screen shows.
const EntwurfBild kSchiffUndSchuss[] = {
    {"XFighter", 5565, 8925, 1725, 2340},
    {"Schuss", 5565, 8820, 1740, 765},
};

// Expected to the right of and below the bitmap, wherever no control covers the background.
const QColor kRot{255, 0, 0};
// The bitmap's size in pixels; the painted screen must be larger in both directions so that red
// shows.
constexpr QSize kHintergrundbild{1024, 768};

// Used with SCOPED_TRACE so that a failure names the picture and its design box.
void PrintTo(const EntwurfBild& b, std::ostream* os)
{
    *os << b.name << " at " << b.left << ", " << b.top << " of " << b.width << " x " << b.height;
}

// Finds the picture by object name. ASSERT_NE leaves only this helper, so the caller goes on with
// the next picture.
void pruefeBild(const toolkit::Screen& screen, const EntwurfBild& e)
{
    SCOPED_TRACE(testing::PrintToString(e));
    auto* bild = screen.findChild<toolkit::Image*>(QString::fromUtf8(e.name));
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Left(), e.left);
    EXPECT_EQ(bild->Top(), e.top);
    EXPECT_EQ(bild->Width(), e.width);
    EXPECT_EQ(bild->Height(), e.height);
    EXPECT_TRUE(bild->Visible());
}

// The union of the visible direct children, in the screen's coordinates; pixels inside it are not
// checked against the background.
QRegion controlsDarauf(const QWidget& screen)
{
    QRegion region;
    for (const QWidget* control : screen.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            region += control->geometry();
    return region;
}

} // namespace

TEST(HauptspielEntwurf, theTimersRunAsDesigned)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    for (const EntwurfTimer& e : kTimer) {
        SCOPED_TRACE(e.name);
        // Looks the timer up by object name, so a renamed timer fails here.
        auto* timer = spiel->findChild<toolkit::Timer*>(QString::fromUtf8(e.name));
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->Interval(), e.intervallMs);
        EXPECT_EQ(timer->Enabled(), e.enabled);
    }
}

TEST(HauptspielEntwurf, theTimeAndScoreLabelsSitAtTheLeftEdgeInYellowArial)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    // Opens maximised with an empty title.
    EXPECT_TRUE(spiel->isMaximized());
    EXPECT_EQ(spiel->windowTitle(), "");
    pruefeLabels(*spiel, kLabels);
}

TEST(HauptspielEntwurf, theEnemiesStartInTheirPlacesAndLooks)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    for (const EntwurfBild& e : kFeinde)
        pruefeBild(*spiel, e);
}

TEST(HauptspielEntwurf, theShipAndTheShotHaveTheirDesignPlacesBeforeTheLoad)
{
    Testprogramm t;
    // Built directly instead of opened, so the load that moves ship and shot has not run.
    auto* ungeladen = new Hauptspiel(t.programm);
    for (const EntwurfBild& e : kSchiffUndSchuss)
        pruefeBild(*ungeladen, e);
}

// The bitmap at its own size in the top left corner, red to its right and
// below it; checked wherever no control lies over the background.
TEST(HauptspielEntwurf, theBackgroundPictureLiesOnRed)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    // grab paints the whole screen. Both images are converted to RGB32 so that pixels compare as
    // plain QRgb values.
    const QImage gemalt = spiel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage bild = QImage(QString::fromStdString(t.programm.Datei("hintergrund.bmp").string()))
                            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bild.size(), kHintergrundbild);
    ASSERT_GT(gemalt.width(), kHintergrundbild.width());
    ASSERT_GT(gemalt.height(), kHintergrundbild.height());

    const QRegion controls = controlsDarauf(*spiel);
    int falsch = 0;
    QString erstes;
    for (int y = 0; y < gemalt.height(); ++y) {
        for (int x = 0; x < gemalt.width(); ++x) {
            const QPoint p(x, y);
            if (controls.contains(p))
                continue;
            // Inside the 1024 x 768 rectangle at the origin the bitmap's pixel is expected,
            // elsewhere pure red. Example: (10, 10) must match the bitmap at 10, 10, and (1030,
            // 10) must be red.
            const QRgb soll = QRect(QPoint(), kHintergrundbild).contains(p) ? bild.pixel(p) : kRot.rgb();
            // Every mismatch is counted, but only the first is described, since falsch++ yields 0
            // only then.
            if (gemalt.pixel(p) != soll && falsch++ == 0)
                erstes = QStringLiteral("%1,%2 is %3, not %4")
                             .arg(x)
                             .arg(y)
                             .arg(gemalt.pixel(p), 8, 16)
                             .arg(soll, 8, 16);
        }
    }
    // The message names the first wrong pixel, and the comparison shows how many were wrong.
    EXPECT_EQ(falsch, 0) << erstes.toStdString();
}
