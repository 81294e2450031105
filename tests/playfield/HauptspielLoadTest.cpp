/*
 * Opens the play field over a stored score of 7 and checks the state loading sets up: ship and
 * visible parked shot in place, step and score zeroed, 120 seconds left, bare labels, the shot
 * timer off and the countdown and falling timers on.
 */
#include "playfield/Hauptspiel.h"
#include "support/Testprogramm.h"

#include <gtest/gtest.h>

TEST(HauptspielLoad, placesShipAndShotAndResetsTheGame)
{
    Testprogramm t;
    t.programm.module1.Punktestand = 7;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);

    EXPECT_EQ(spiel->XFighter->Top(), 9000.0f);
    EXPECT_EQ(spiel->XFighter->Left(), 4800.0f);
    // The parked shot sits 7.5 twips left of the ship's left edge and 765 above its top.
    EXPECT_EQ(spiel->Schuss->Left(), 4792.5f);
    EXPECT_EQ(spiel->Schuss->Top(), 8235.0f);
    EXPECT_TRUE(spiel->Schuss->Visible());
    EXPECT_EQ(spiel->Schussgeschwindigkeit, 0);
    EXPECT_EQ(spiel->Restzeit, 120);
    EXPECT_EQ(t.programm.module1.Punktestand, 0);
    EXPECT_EQ(spiel->Zeitanzeige->Caption(), "Zeit:");
    EXPECT_EQ(spiel->Punkteanzeige->Caption(), "Punkte:");
    EXPECT_FALSE(spiel->Schiesser->Enabled());
    EXPECT_TRUE(spiel->Zeittimer->Enabled());
    EXPECT_TRUE(spiel->TieFighterFaller->Enabled());
    // 1280 pixels of test screen at 15 twips each.
    EXPECT_EQ(spiel->ScaleWidth(), 1280 * 15.0f);
}
