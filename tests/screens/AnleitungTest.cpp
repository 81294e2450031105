#include "screens/Anleitung.h"

#include "screens/Entwuerfe.h"
#include "support/Testprogramm.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const auto& kLabels = entwurf::kAnleitung;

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
    const QString text = anleitung->findChild<toolkit::Label*>(QStringLiteral("Label1"))->Caption();
    EXPECT_EQ(text.size(), 551);
    EXPECT_TRUE(text.startsWith("Du musst mit deinem X-Ding-Fighter die Kuchenperium Einheiten besiegen."));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Um sie abzuschießen, musst du die Leertaste drücken.")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("drückst du die Pfeiltasten.")));
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("dem riesigen Angriff des Kuchenperiums überlassen.")));
}

TEST(Anleitung, theBackLabelClosesIt)
{
    Testprogramm t;
    auto* anleitung = toolkit::oeffnen<Anleitung>();
    klicke(*anleitung, "Zurück");
    EXPECT_TRUE(offeneScreens().empty());
}

TEST(Anleitung, clicksOnTheTextOrTheBackgroundDoNothing)
{
    Testprogramm t;
    auto* anleitung = toolkit::oeffnen<Anleitung>();
    klicke(*anleitung, "Label1");
    QTest::mouseClick(anleitung, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseClick(anleitung, Qt::LeftButton, Qt::NoModifier, QPoint(1000, 1000));
    EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Anleitung"});
}
