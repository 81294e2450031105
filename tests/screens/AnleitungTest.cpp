/*
 * Checks the instructions screen against the shared design table: its window and labels, the full
 * instruction text, that the back label closes it, and that clicks anywhere else leave it open.
 */
#include "screens/Anleitung.h"

#include "screens/Entwuerfe.h"
#include "support/Testprogramm.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The Label1 entry here has a nullptr caption, so pruefeLabels checks only its box, font and
// colour; its text is compared whole in theInstructionsTextIsWhole.
const auto& kLabels = entwurf::kAnleitung;

// The whole text as the screen shows it.
const char* const kAnleitung =
    "Du musst mit deinem X-Ding-Fighter die Kuchenperium Einheiten besiegen. Um sie "
    "abzuschießen, musst du die Leertaste drücken. Um deinen X-Ding-Fighter nach links und "
    "rechts zu bewegen, drückst du die Pfeiltasten. Jede besiegte Kuchenperium Einheit gibt "
    "dir einen Punkt. Wenn eine Kuchenperium Einheit an dir vorbeikommt, greift er den "
    "Jeti-Planeten an und du verlierst. Wenn du verloren hast kannst du neu starten und den "
    "Jeti-Planeten wieder verteidigen oder du kannst das Spiel beenden und die Jetis dem "
    "riesigen Angriff des Kuchenperiums überlassen.";

} // namespace

TEST(AnleitungLayout, opensMaximisedUntitledWithTheControlsOfTheDesign)
{
    Testprogramm t;
    auto* anleitung = toolkit::oeffnen<Anleitung>();
    pruefeFenster(*anleitung, "");
    pruefeLabels(*anleitung, kLabels);
    // No control takes the focus; the keys go to the screen itself.
    EXPECT_THAT(anleitung->focusWidget(), ::testing::AnyOf(nullptr, anleitung));
}

TEST(AnleitungLayout, theInstructionsTextIsWhole)
{
    Testprogramm t;
    auto* anleitung = toolkit::oeffnen<Anleitung>();
    // The label is looked up by object name, and its caption is compared in UTF-8 so that umlauts
    // and ß in the expected text match exactly.
    const QString text = anleitung->findChild<toolkit::Label*>(QStringLiteral("Label1"))->Caption();
    EXPECT_EQ(text, QString::fromUtf8(kAnleitung));
}

TEST(Anleitung, theBackLabelClosesIt)
{
    Testprogramm t;
    auto* anleitung = toolkit::oeffnen<Anleitung>();
    klicke(*anleitung, "Zurück");
    // Closing the only open screen leaves the list of open screens empty.
    EXPECT_TRUE(offeneScreens().empty());
}

TEST(Anleitung, clicksOnTheTextOrTheBackgroundDoNothing)
{
    Testprogramm t;
    auto* anleitung = toolkit::oeffnen<Anleitung>();
    // Label1 is the text itself; the points (2,2) and (1000,1000) fall outside both label boxes of
    // the design table, so they hit plain background.
    klicke(*anleitung, "Label1");
    QTest::mouseClick(anleitung, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseClick(anleitung, Qt::LeftButton, Qt::NoModifier, QPoint(1000, 1000));
    EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Anleitung"});
}
