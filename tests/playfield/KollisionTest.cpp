/*
 * Checks Hauptspiel::Kollision on a fixed shot rectangle against 100 by 100 targets placed around
 * it, one parameterized case per placement. Edges that meet count as a hit. The just-apart cases
 * move a target one float step off a touching position, so the boundary is tested exactly.
 */
#include "playfield/Hauptspiel.h"

#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// The shot spans 1000..1100 across and 1000..1050 down; every target is 100 x 100.
constexpr toolkit::Ort kSchuss{1000, 1000, 100, 50};
constexpr float kSeite = 100;

float knappDrunter(float wert)
{
    // Gives the next representable float toward minus infinity. For example, 900 becomes the
    // largest float below 900, so the target clears the shot by the smallest possible gap.
    return std::nextafter(wert, -std::numeric_limits<float>::infinity());
}

float knappDrueber(float wert)
{
    return std::nextafter(wert, std::numeric_limits<float>::infinity());
}

struct Kollisionsfall {
    const char* name;
    float zielLinks;
    float zielOben;
    bool treffer;
};

const Kollisionsfall kFaelle[] = {
    {"overlapping", 1050, 1020, true},
    {"touchingAbove", 1000, 900, true},
    {"touchingBelow", 1000, 1050, true},
    {"touchingOnTheLeft", 900, 1000, true},
    {"touchingOnTheRight", 1100, 1000, true},
    {"touchingAtACorner", 1100, 900, true},
    {"justApartAbove", 1000, knappDrunter(900), false},
    {"justApartBelow", 1000, knappDrueber(1050), false},
    {"justApartOnTheLeft", knappDrunter(900), 1000, false},
    {"justApartOnTheRight", knappDrueber(1100), 1000, false},
    {"farAway", 5000, 5000, false},
};

// Lets gtest print a failing case by its name and placement instead of raw bytes.
void PrintTo(const Kollisionsfall& f, std::ostream* os)
{
    *os << f.name << " (target at " << f.zielLinks << ", " << f.zielOben << (f.treffer ? ": hit)" : ": no hit)");
}

class Kollision : public testing::TestWithParam<Kollisionsfall> {};

} // namespace

TEST_P(Kollision, countsTouchingEdgesAsAHit)
{
    const Kollisionsfall& fall = GetParam();
    QWidget screen;
    const toolkit::Image schuss(&screen, QStringLiteral("Schuss"), QPixmap(), kSchuss, true);
    const toolkit::Image ziel(&screen, QStringLiteral("TieFighter(0)"), QPixmap(), {fall.zielLinks, fall.zielOben, kSeite, kSeite},
                              true);

    EXPECT_EQ(Hauptspiel::Kollision(schuss, ziel), fall.treffer);
}

// Each instance is named after its name field, so that field must be unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(Hauptspiel, Kollision, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Kollisionsfall>& info) { return info.param.name; });
