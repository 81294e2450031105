/*
 * Drives the start screen through a fresh Testprogramm per test. It checks the layout against the
 * design table, checks that typed keys land in the name box whatever else is clicked, and checks
 * that Enter or clicks on the texts open nothing. A click on Spielstart must copy the box's text
 * into module1.AktuellerSpieler, reset Punktestand and leave only the play field shown. Keys go
 * through tippe and druecke to whichever window holds the focus, so the name box must own the
 * keyboard from the moment the screen opens.
 */
#include "screens/Startseite.h"

#include "playfield/Hauptspiel.h"
#include "screens/Entwuerfe.h"
#include "support/Testprogramm.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The layout test checks every entry of this design table against the opened screen.
const auto& kLabels = entwurf::kStartseite;

QString einleitung(Startseite& s)
{
    // The label must exist under this object name; findChild returns nullptr otherwise.
    return s.findChild<toolkit::Label*>(QStringLiteral("Einleitung"))->Caption();
}

// The bytes of a name as the highscore file keeps it.
std::string hex(const std::string& bytes)
{
    std::string aus;
    // Each byte is read as unsigned char so that a byte above 127 prints as two hex digits, e.g.
    // 200 becomes "C8 ", rather than as a sign-extended value.
    for (unsigned char b : bytes)
        aus += QString::asprintf("%02X ", b).toStdString();
    return aus;
}

// The whole text as the screen shows it.
const char* const kGeschichte =
    "In einer weit, weit entfernten Galaxis gibt es nur noch wenige Menschen. Nur wenige von "
    "ihnen können auch mit einem Lasermesser umgehen, die sogenannten Jetis. Das "
    "Kuchenperium will nun den letzten Jeti-Planeten mit seinen Tee-Fightern angreifen. "
    "Zufällig kommt eine Repellen-Einheit vorbei: ein X-Ding-Fighter. Das Kuchenperium hat "
    "die Macht über die Galaxie. Jetzt liegt es an dir, ob die Repellen-Einheit das "
    "Kuchenperium besiegt (und die Jetis rettet) oder nicht. Möge die Kraft mit dir sein.";

} // namespace

// The name box is expected at its designed place and empty, with the length limit of a default
// QLineEdit, so no cap is set on it.
TEST(StartseiteLayout, opensMaximisedUntitledWithTheControlsOfTheDesign)
{
    Testprogramm t;
    auto* start = toolkit::oeffnen<Startseite>(t.programm);
    pruefeFenster(*start, "");
    pruefeLabels(*start, kLabels);
    EXPECT_EQ(start->Spielername->objectName(), "Spielername");
    EXPECT_EQ(start->Spielername->geometry(), inPixeln(1995, 420, 7365, 330));
    EXPECT_EQ(start->Spielername->Text(), "");
    EXPECT_EQ(start->Spielername->maxLength(), QLineEdit().maxLength());
}

// Checks the story label alone against its design entry, then compares the whole caption with
// kGeschichte so that a cut text fails.
TEST(StartseiteLayout, theStoryTextIsWhole)
{
    Testprogramm t;
    auto* start = toolkit::oeffnen<Startseite>(t.programm);
    pruefeLabels(*start, {EntwurfLabel{"Einleitung", 315, 1365, 11670, 5265, nullptr, 29, kGelb}});
    const QString text = einleitung(*start);
    EXPECT_EQ(text, QString::fromUtf8(kGeschichte));
}

TEST(Startseite, typingGoesIntoTheNameBoxAtOnce)
{
    Testprogramm t;
    auto* start = toolkit::oeffnen<Startseite>(t.programm);
    // No click comes before the typing, so the name box must hold the keyboard focus as soon as
    // the screen opens.
    tippe("Ada");
    EXPECT_EQ(start->Spielername->Text(), "Ada");
}

TEST(Startseite, aClickElsewhereLeavesTheKeyboardWithTheNameBox)
{
    Testprogramm t;
    auto* start = toolkit::oeffnen<Startseite>(t.programm);
    tippe("Ad");
    // These clicks go through the window system, as the player's would, on both texts and then at
    // point 2,2 of the window; typing "a" completes "Ada" only if none of them took the focus from
    // the name box.
    klickeImFenster(*start, "Label3");
    klickeImFenster(*start, "Einleitung");
    QTest::mouseClick(start->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    tippe("a");
    EXPECT_EQ(start->Spielername->Text(), "Ada");
}

TEST(Startseite, enterInTheNameBoxStartsNothing)
{
    Testprogramm t;
    toolkit::oeffnen<Startseite>(t.programm);
    tippe("Ada");
    // Both the main Return key and the keypad Enter are tried, and AktuellerSpieler staying empty
    // shows that neither acts as Spielstart.
    druecke(Qt::Key_Return);
    druecke(Qt::Key_Enter);
    EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Startseite"});
    EXPECT_EQ(t.programm.module1.AktuellerSpieler, "");
}

TEST(Startseite, clicksOnTheTextsDoNothing)
{
    Testprogramm t;
    auto* start = toolkit::oeffnen<Startseite>(t.programm);
    // klicke delivers straight to the widget, so this checks the labels' own handlers rather than
    // focus.
    klicke(*start, "Einleitung");
    klicke(*start, "Label3");
    QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Startseite"});
}

// One name case: a label for the test name, the text put into the box and the bytes
// AktuellerSpieler must hold afterwards.
struct Namensfall {
    const char* fall;
    const char* getippt; // UTF-8
    std::string bytes;   // Windows-1252
};

// Makes gtest report a case by its label instead of a byte dump of the struct.
void PrintTo(const Namensfall& f, std::ostream* os)
{
    *os << f.fall;
}

class SpielstartMitNamen : public ::testing::TestWithParam<Namensfall> {};

TEST_P(SpielstartMitNamen, copiesTheNameUnchangedAndOpensThePlayField)
{
    Testprogramm t;
    // Preset values show that Spielstart overwrites the player and resets the score to 0.
    t.programm.module1.AktuellerSpieler = "vorher";
    t.programm.module1.Punktestand = 7;
    auto* start = toolkit::oeffnen<Startseite>(t.programm);
    // The text is set directly rather than typed, because tippe sends one key per byte and could
    // not enter characters of more than one byte.
    start->Spielername->setText(QString::fromUtf8(GetParam().getippt));

    klicke(*start, "Spielstart");

    // Compared as hex so that a mismatch shows each byte's value; blanks and the empty name are
    // kept as they are, and a character with no single-byte form arrives as "?".
    EXPECT_EQ(hex(t.programm.module1.AktuellerSpieler), hex(GetParam().bytes));
    EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Hauptspiel"});
    auto* spiel = offenerScreen<Hauptspiel>();
    ASSERT_NE(spiel, nullptr);
    EXPECT_TRUE(spiel->isMaximized());
    EXPECT_EQ(t.programm.module1.Punktestand, 0);
    // The play field starts its countdown at 120 with the time timer running.
    EXPECT_EQ(spiel->Restzeit, 120);
    EXPECT_TRUE(spiel->Zeittimer->Enabled());
}

// Each case becomes its own test named by fall, e.g.
// Namen/SpielstartMitNamen.copiesTheNameUnchangedAndOpensThePlayField/umlaut.
INSTANTIATE_TEST_SUITE_P(
    Namen, SpielstartMitNamen,
    ::testing::Values(Namensfall{"plain", "Ada", "Ada"}, Namensfall{"blanksKept", "  Ada  ", "  Ada  "},
                      Namensfall{"empty", "", ""},
                      Namensfall{"umlaut", "J\xC3\xBCrgen", "\x4A\xFC\x72\x67\x65\x6E"},
                      Namensfall{"euro", "\xE2\x82\xAC" "uro", "\x80uro"},
                      Namensfall{"sharpSAndAmpersand", "Stra\xC3\x9F" "e & Co", "Stra\xDF" "e & Co"},
                      Namensfall{"notInWindows1252", "\xE6\x97\xA5" "X", "?X"},
                      Namensfall{"longerThanTheBox",
                                 "Ein sehr langer Name, der weit \xC3\xBC" "ber das Feld hinausgeht und noch weiter",
                                 "Ein sehr langer Name, der weit \xFC" "ber das Feld hinausgeht und noch weiter"}),
    [](const ::testing::TestParamInfo<Namensfall>& info) { return std::string(info.param.fall); });

TEST(Startseite, theNameThatCountsIsTheOneInTheBoxAtTheClick)
{
    Testprogramm t;
    auto* start = toolkit::oeffnen<Startseite>(t.programm);
    tippe("Luke");
    // Four backspaces erase all of "Luke", so the click must read the box as it stands then,
    // "Leia".
    for (int i = 0; i < 4; ++i)
        druecke(Qt::Key_Backspace);
    tippe("Leia");
    klicke(*start, "Spielstart");
    EXPECT_EQ(t.programm.module1.AktuellerSpieler, "Leia");
}

TEST(Startseite, closingItsWindowLeavesNoScreenOpen)
{
    Testprogramm t;
    auto* start = toolkit::oeffnen<Startseite>(t.programm);
    // Closing through the QWindow, as the window system does, must also hide the Screen widget, so
    // offeneScreens finds none visible.
    start->windowHandle()->close();
    EXPECT_TRUE(offeneScreens().empty());
}
