/*
 * Checks toolkit::Control's click rule on a label placed on a Testscreen. A Click handler runs
 * only when the left button is pressed and released inside the label's 100 x 50 box. A stray
 * release or a release outside counts for nothing, and a label without a handler takes clicks
 * without effect.
 */
#include "toolkit/Control.h"

#include "support/Testprogramm.h"
#include "toolkit/Label.h"
#include "toolkit/Testscreen.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The design's box comes out at 100 x 50 pixels, the size the mouse paths rely on.
const toolkit::Label::Design kKnopf{"Knopf", "Nochmal", 24, toolkit::kWeiss, {1500, 1500, 1500, 750}};

struct Mausweg {
    const char* name;
    Qt::MouseButton taste;
    QPoint druck;     // in the label; outside its 100 x 50 box where negative or beyond
    QPoint loslassen;
    int klicks;
};

// The last row inside is y 49, so a release at 50,50 is just outside.
const Mausweg kMauswege[] = {
    {"press and release in the middle", Qt::LeftButton, {50, 25}, {50, 25}, 1},
    {"press and release at the corners", Qt::LeftButton, {0, 0}, {99, 49}, 1},
    {"release outside the box", Qt::LeftButton, {50, 25}, {120, 25}, 0},
    {"release just beyond the bottom edge", Qt::LeftButton, {50, 25}, {50, 50}, 0},
    {"right button", Qt::RightButton, {50, 25}, {50, 25}, 0},
    {"middle button", Qt::MiddleButton, {50, 25}, {50, 25}, 0},
};

} // namespace

TEST(Control, aClickNeedsPressAndReleaseOfTheLeftButtonInsideTheBox)
{
    for (const Mausweg& weg : kMauswege) {
        SCOPED_TRACE(weg.name);
        Testprogramm t;
        // The Testprogramm is made so that its destructor removes this screen after each path.
        auto* screen = toolkit::oeffnen<Testscreen>();
        toolkit::Label* knopf = screen->label(kKnopf);
        knopf->show();
        // The paths' coordinates only hold for this size, so a different size stops the loop.
        ASSERT_EQ(knopf->size(), QSize(100, 50));
        int klicks = 0;
        knopf->Click = [&] { ++klicks; };
        QTest::mousePress(knopf, weg.taste, Qt::NoModifier, weg.druck);
        QTest::mouseRelease(knopf, weg.taste, Qt::NoModifier, weg.loslassen);
        EXPECT_EQ(klicks, weg.klicks);
    }
}

TEST(Control, aReleaseWithoutAPressInsideIsNoClick)
{
    Testprogramm t;
    auto* screen = toolkit::oeffnen<Testscreen>();
    toolkit::Label* knopf = screen->label(kKnopf);
    knopf->show();
    int klicks = 0;
    knopf->Click = [&] { ++klicks; };
    QTest::mouseRelease(knopf, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    // A press that did not end in a click leaves nothing behind for the next release.
    QTest::mousePress(knopf, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    // A press inside with a release outside is no click, and the later release inside must not
    // complete it.
    QTest::mouseRelease(knopf, Qt::LeftButton, Qt::NoModifier, QPoint(150, 25));
    QTest::mouseRelease(knopf, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    EXPECT_EQ(klicks, 0);
}

TEST(Control, aControlWithoutHandlerIgnoresClicks)
{
    Testprogramm t;
    auto* screen = toolkit::oeffnen<Testscreen>();
    toolkit::Label* text = screen->label(kKnopf);
    text->show();
    // Without a Click handler the click must neither crash nor close the screen.
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    EXPECT_TRUE(screen->isVisible());
}
