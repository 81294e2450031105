/*
 * Tests the win screen: its layout under the title Form1, the full closing story, the earth
 * picture and its effect, and the ways out. The highscore label opens the list modally over the
 * still visible win screen, fed from a file the test writes; closing that list, by its back label
 * or by its window, closes the win screen as well. Nochmal and the window close control also end
 * the screen, while the earth ends the whole process.
 */
#include "screens/Gewonnen.h"

#include "screens/Entwuerfe.h"
#include "screens/Highscore.h"
#include "screens/Highscoredatei.h"
#include "support/Testprogramm.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

const auto& kLabels = entwurf::kGewonnen;

// Each row k is named Spieler k and scored 90 - 10k, so row 3 has 60 and row 9 has 0. Row 3 then
// gets a name with one single byte above 127, which shows how the list turns stored names into
// UTF-8 captions.
morvedan::HighscoreTabelle kleineZeilen()
{
    morvedan::HighscoreTabelle tabelle;
    for (int k = 0; k < morvedan::kZeilen; ++k) {
        tabelle.HighscoreNamen[k] = "Spieler " + std::to_string(k);
        tabelle.HighscorePunkte[k] = static_cast<std::int16_t>(90 - 10 * k);
    }
    tabelle.HighscoreNamen[3] = "M\xFCller";
    return tabelle;
}

// One way to close the highscore list, with a name for the trace.
struct Listenschluss {
    const char* name;
    std::function<void(toolkit::Screen&)> schliessen;
};

const Listenschluss kListenschluesse[] = {
    {"back label", [](toolkit::Screen& liste) { klicke(liste, "Label2"); }},
    {"window close control", [](toolkit::Screen& liste) { liste.windowHandle()->close(); }},
};

// The whole text as the screen shows it.
const char* const kSchlussgeschichte =
    "Die Zeit ist um. Dem Kuchenperium-Teerator Doof Wader hast du es aber gezeigt. Nochmal "
    "wird er so schnell nicht mehr den Jeti-Planeten angereifen. Die Jetis hast du nun auch "
    "so lange beschützt, dass sie sich neue Raumschiffe gebaut haben und damit das "
    "Kuchenperium von allen Planeten der Galaxie vertreiben wollen. Wenn du sehen möchtest, "
    "ob jemand schon mehr Tee-Fighter als du in der vorgeschriebenen Zeit besiegt hat klick "
    "auf \"Highscore\". Wenn du es nochmal versuchen willst, klick auf \"Nochmal\". Du hast "
    "deinen Spaß gehabt und willst die Jetis alleine die Galaxie erobern lassen? Dann klick "
    "auf die Erde. Die Tee-Fighter geben sicherlich nicht so schnell auf, denn es ist ja nur "
    "noch ein Planet nicht vom Kuchenpeium besetzt...";

} // namespace

TEST(GewonnenLayout, opensMaximisedAsForm1WithTheControlsOfTheDesign)
{
    Testprogramm t;
    auto* gewonnen = toolkit::oeffnen<Gewonnen>(t.programm);
    pruefeFenster(*gewonnen, "Form1");
    pruefeLabels(*gewonnen, kLabels);
    auto* erde = gewonnen->findChild<toolkit::Image*>(QStringLiteral("Image1"));
    ASSERT_NE(erde, nullptr);
    EXPECT_EQ(erde->geometry(), inPixeln(7350, 8085, 2250, 2250));
    EXPECT_THAT(gewonnen->focusWidget(), ::testing::AnyOf(nullptr, gewonnen));
}

TEST(GewonnenLayout, theClosingStoryIsWholeWithBothQuotedWords)
{
    Testprogramm t;
    auto* gewonnen = toolkit::oeffnen<Gewonnen>(t.programm);
    const QString text = gewonnen->findChild<toolkit::Label*>(QStringLiteral("Einleitung"))->Caption();
    EXPECT_EQ(text, QString::fromUtf8(kSchlussgeschichte));
}

TEST(Gewonnen, highscoreShowsTheListFromTheFileAndClosingItClosesTheWinScreenToo)
{
    for (const Listenschluss& schluss : kListenschluesse) {
        SCOPED_TRACE(schluss.name);
        Testprogramm t;
        // A fresh Testprogramm for each way gives every pass its own file and screens.
        highscoreDateiSchreiben(t.highscoreDatei(), alsDatei(kleineZeilen()));
        bool listeGesehen = false;
        imModalenScreen([&](toolkit::Screen& gewonnen) {
            EXPECT_EQ(gewonnen.objectName(), "Gewonnen");
            // This handler is set up inside the win screen's handler, so it catches the list that
            // the Label2 click below opens.
            imModalenScreen([&](toolkit::Screen& s) {
                listeGesehen = true;
                auto* liste = qobject_cast<Highscore*>(&s);
                ASSERT_NE(liste, nullptr);
                // The win screen stays visible under the modal list.
                EXPECT_TRUE(gewonnen.isVisible());
                EXPECT_EQ(liste->Spielername[3]->Caption(), QString::fromUtf8("Müller"));
                EXPECT_EQ(liste->Spielerpunkte[3]->Caption(), "60");
                EXPECT_EQ(liste->Spielername[9]->Caption(), "Spieler 9");
                EXPECT_EQ(liste->Spielerpunkte[9]->Caption(), "0");
                schluss.schliessen(s);
            });
            // Label2 is Highscore on this screen; the click blocks until the list has closed.
            klicke(gewonnen, "Label2");
        });
        toolkit::oeffnenModal<Gewonnen>(t.programm);
        EXPECT_TRUE(listeGesehen);
        // Both screens are gone once the list closes, whichever way it was closed.
        EXPECT_TRUE(offeneScreens().empty());
    }
}

TEST(Gewonnen, nochmalOrTheWindowsCloseControlClosesIt)
{
    const std::function<void(toolkit::Screen&)> wege[] = {
        [](toolkit::Screen& s) { klicke(s, "Label1"); },
        [](toolkit::Screen& s) { s.windowHandle()->close(); },
    };
    for (const auto& schliessen : wege) {
        Testprogramm t;
        imModalenScreen(schliessen);
        toolkit::oeffnenModal<Gewonnen>(t.programm);
        EXPECT_TRUE(offeneScreens().empty());
    }
}

TEST(Gewonnen, aClickOnTheStoryChangesNothing)
{
    Testprogramm t;
    auto* gewonnen = toolkit::oeffnen<Gewonnen>(t.programm);
    // Einleitung is the story label; neither it nor the background at (2,2) reacts to a click.
    klicke(*gewonnen, "Einleitung");
    QTest::mouseClick(gewonnen, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Gewonnen"});
}

TEST(GewonnenDeathTest, theEarthEndsTheProgramAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // As on the loss screen, exit code 0 proves the program ended inside the earth click, because
    // codes 2 and 3 mark the click or the modal wait returning.
    EXPECT_EXIT(
        {
            Testprogramm t;
            imModalenScreen([](toolkit::Screen& s) {
                klicke(s, "Image1");
                std::_Exit(2); // the click returned
            });
            toolkit::oeffnenModal<Gewonnen>(t.programm);
            std::_Exit(3); // the modal wait returned
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Gewonnen, theEarthIsTheSamePictureAsOnTheLossScreen)
{
    Testprogramm t;
    auto* gewonnen = toolkit::oeffnen<Gewonnen>(t.programm);
    auto* erde = gewonnen->findChild<toolkit::Image*>(QStringLiteral("Image1"));
    const QImage bild = erde->grab().toImage();
    // The grabbed widget is compared pixel for pixel with erde.jpg from the program's files. The
    // file image is first converted to the grab's format, so that format alone cannot cause a
    // mismatch; equality still needs both images to have the same size.
    const QImage datei = QImage(QString::fromStdString(t.programm.Datei("erde.jpg").string()))
                             .convertToFormat(bild.format());
    EXPECT_EQ(bild, datei);
}
