// Every screen as a screen reader reads it through Qt's accessibility layer.
#include "screens/Anleitung.h"
#include "screens/Gameover.h"
#include "screens/Gewonnen.h"
#include "screens/Highscore.h"
#include "screens/Startseite.h"

#include "playfield/Hauptspiel.h"
#include "screens/Entwuerfe.h"
#include "screens/Oeffner.h"
#include "support/Testprogramm.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// A control that is not a label, or is named otherwise than its caption.
struct Zugang {
    std::string control;
    QAccessible::Role rolle;
    // Empty for pictures, which are read without a name.
    std::string name;
};

// One screen's expected reading: its window title, how to open it, the design labels it must
// contain and the entries that override the label rule.
struct Screenzugang {
    const char* screen;
    const char* titel;
    Oeffnen oeffnen;
    std::vector<EntwurfLabel> labels;
    std::set<std::string> knoepfe; // the labels that act as buttons
    // erwartet checks these first, so they win over a design label of the same object name.
    std::vector<Zugang> weitere;
};

template <std::size_t N>
std::vector<EntwurfLabel> alle(const EntwurfLabel (&labels)[N])
{
    // N comes from the array type, so a design table of any length copies whole.
    return {std::begin(labels), std::end(labels)};
}

// Returns the caption of the named design label, or an empty string when no label has that name.
template <std::size_t N>
std::string beschriftung(const EntwurfLabel (&labels)[N], const char* name)
{
    for (const EntwurfLabel& e : labels)
        if (std::string(e.name) == name)
            return e.caption;
    return {};
}

// The play field's two labels, and its pictures as graphics without a name.
std::vector<Zugang> spielfeld()
{
    // The enemy names built below must match the enemies' object names exactly, e.g. TieFighter(0)
    // up to TieFighter(kFeinde - 1).
    std::vector<Zugang> controls{{"Zeitanzeige", QAccessible::StaticText, "Zeit:"},
                                 {"Punkteanzeige", QAccessible::StaticText, "Punkte:"},
                                 {"Schuss", QAccessible::Graphic, ""},
                                 {"XFighter", QAccessible::Graphic, ""}};
    for (int i = 0; i < Hauptspiel::kFeinde; ++i)
        controls.push_back({"TieFighter(" + std::to_string(i) + ")", QAccessible::Graphic, ""});
    return controls;
}

// Highscore and Gewonnen read "Form1" as the window's name, the others nothing; the name box is
// read with Label3's caption, Image1 on both result screens is a button named Erde, and the play
// field lists no design labels, only spielfeld().
const Screenzugang kScreens[] = {
    {"Startseite", "", oeffner<Startseite>(), alle(entwurf::kStartseite), {"Spielstart", "Label1", "Label2"},
     {{"Spielername", QAccessible::EditableText, beschriftung(entwurf::kStartseite, "Label3")}}},
    {"Anleitung", "", oeffner<Anleitung>(), alle(entwurf::kAnleitung), {"Zurück"}, {}},
    {"Highscore", "Form1", oeffner<Highscore>(), alle(entwurf::kHighscore), {"Label2"}, {}},
    {"Gameover", "", oeffner<Gameover>(), alle(entwurf::kGameover), {"Label2"},
     {{"Image1", QAccessible::Button, "Erde"}}},
    {"Gewonnen", "Form1", oeffner<Gewonnen>(), alle(entwurf::kGewonnen), {"Label2", "Label1"},
     {{"Image1", QAccessible::Button, "Erde"}}},
    {"Hauptspiel", "", oeffner<Hauptspiel>(), {}, {}, spielfeld()},
};

QAccessibleInterface* zugang(QObject* objekt)
{
    // Qt's interface for the object, or nullptr when none exists for it.
    return QAccessible::queryAccessibleInterface(objekt);
}

std::string name(QAccessibleInterface* iface)
{
    return iface->text(QAccessible::Name).toStdString();
}

QAccessibleActionInterface* aktionen(QObject* control)
{
    QAccessibleInterface* iface = zugang(control);
    // Null when the control has no accessible interface or its interface offers no actions.
    return iface ? iface->actionInterface() : nullptr;
}

// What the screen reader finds for one child of a screen: the entry that
// the table gives for it, or else a label read as its caption.
Zugang erwartet(const Screenzugang& s, QObject* control)
{
    const std::string objekt = control->objectName().toStdString();
    // A table entry comes first; e.g. Spielername on the start screen gets EditableText and
    // Label3's caption.
    for (const Zugang& z : s.weitere)
        if (z.control == objekt)
            return z;
    // The role depends only on membership in knoepfe: a label listed there reads as Button, any
    // other as StaticText.
    const bool knopf = s.knoepfe.count(objekt) > 0;
    const auto rolle = knopf ? QAccessible::Button : QAccessible::StaticText;
    // A design label without a caption falls through to the caption the label shows at run time.
    for (const EntwurfLabel& e : s.labels)
        if (e.name == objekt && e.caption)
            return {objekt, rolle, e.caption};
    auto* label = qobject_cast<toolkit::Label*>(control);
    // A child that is neither in the table nor a toolkit::Label expects the name "?", so its
    // comparison fails and the trace names it.
    return {objekt, rolle, label ? label->Caption().toStdString() : "?"};
}

// Presses as a screen reader would; a failed ASSERT here returns only from this helper, so the
// calling test goes on.
void druecke(QObject* control)
{
    QAccessibleActionInterface* a = aktionen(control);
    ASSERT_NE(a, nullptr);
    a->doAction(QAccessibleActionInterface::pressAction());
    // The press clicks from the event loop, as the mouse does; deliver it.
    QCoreApplication::sendPostedEvents(control, QEvent::MetaCall);
}

} // namespace

// Each accessible child of every screen's window must have the role and name erwartet gives it; a
// Button must offer exactly the press action and anything else none, and every design label and
// table entry must turn up once among the children.
TEST(Zugaenglichkeit, everyControlOfEveryScreenHasTheRoleAndNameOfTheDesign)
{
    for (const Screenzugang& s : kScreens) {
        SCOPED_TRACE(s.screen);
        Testprogramm t;
        toolkit::Screen* screen = s.oeffnen(t.programm);
        QAccessibleInterface* fenster = zugang(screen);
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fenster->role(), QAccessible::Window);
        EXPECT_EQ(name(fenster), s.titel);

        // The object names seen let the loops below catch expected controls that Qt did not expose
        // as children.
        std::set<std::string> gefunden;
        for (int i = 0; i < fenster->childCount(); ++i) {
            QAccessibleInterface* kind = fenster->child(i);
            ASSERT_NE(kind, nullptr);
            const Zugang z = erwartet(s, kind->object());
            SCOPED_TRACE(z.control);
            gefunden.insert(z.control);
            EXPECT_EQ(kind->role(), z.rolle);
            EXPECT_EQ(name(kind), z.name);
            // A child without an action interface counts as having no actions.
            const QStringList namen = kind->actionInterface() ? kind->actionInterface()->actionNames() : QStringList{};
            if (z.rolle == QAccessible::Button) {
                EXPECT_EQ(namen, QStringList{QAccessibleActionInterface::pressAction()});
            } else {
                EXPECT_FALSE(namen.contains(QAccessibleActionInterface::pressAction()));
            }
        }
        for (const EntwurfLabel& e : s.labels)
            EXPECT_EQ(gefunden.count(e.name), 1u) << e.name << " missing";
        for (const Zugang& z : s.weitere)
            EXPECT_EQ(gefunden.count(z.control), 1u) << z.control << " missing";
    }
}

// Every row's name and score label must read as static text named by its caption. The fresh folder
// holds no highscore file, so the first row reads Tolbern with 250.
TEST(Zugaenglichkeit, theHighscoreRowsReadAsTheListShowsThem)
{
    Testprogramm t;
    auto* liste = toolkit::oeffnen<Highscore>(t.programm);
    for (int k = 0; k < morvedan::kZeilen; ++k) {
        SCOPED_TRACE("row " + std::to_string(k + 1));
        for (toolkit::Label* label : {liste->Spielername[k], liste->Spielerpunkte[k]}) {
            EXPECT_EQ(zugang(label)->role(), QAccessible::StaticText);
            EXPECT_EQ(name(zugang(label)), label->Caption().toStdString());
        }
    }
    EXPECT_EQ(name(zugang(liste->Spielername[0])), "Tolbern");
    EXPECT_EQ(name(zugang(liste->Spielerpunkte[0])), "250");
}

TEST(Zugaenglichkeit, theNameBoxReadsAsEditableTextWithWhatWasTyped)
{
    Testprogramm t;
    auto* start = toolkit::oeffnen<Startseite>(t.programm);
    // keyClicks delivers straight to the widget, so no window needs the focus.
    QTest::keyClicks(start->Spielername, "Ada");
    QAccessibleInterface* box = zugang(start->Spielername);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_EQ(box->text(QAccessible::Value), "Ada");
    ASSERT_NE(box->textInterface(), nullptr);
    EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()), "Ada");
}

// A clock tick takes the time from 120 to 119, and the caption follows. Every enemy is then moved
// out of the way except the first, placed where the shot fired by KeyDown(32, 0) must hit it on
// the first shooter tick, scoring 1.
TEST(Zugaenglichkeit, theTimeAndScoreLabelsAreReadWithTheirNewCaptions)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    QAccessibleInterface* zeit = zugang(spiel->Zeitanzeige);
    QAccessibleInterface* punkte = zugang(spiel->Punkteanzeige);
    EXPECT_EQ(name(zeit), "Zeit:");

    spiel->Zeittimer_Timer();
    EXPECT_EQ(name(zeit), "Zeit:119s");

    for (toolkit::Image* feind : spiel->TieFighter)
        feind->setLeft(100000);
    spiel->TieFighter[0]->setLeft(4800);
    spiel->TieFighter[0]->setTop(8000);
    spiel->KeyDown(32, 0);
    spiel->Schiesser_Timer();
    EXPECT_EQ(name(punkte), "Punkte:1");
}

namespace {

// One way to a control's click: the mouse, or the screen reader's press.
struct Ausloeser {
    const char* name;
    std::function<void(toolkit::Screen&, const char*)> ausloesen;
};

// The click goes through klicke, the press through druecke on the direct child of that name, so
// both reach the same control.
const Ausloeser kAusloeser[] = {
    {"click", [](toolkit::Screen& s, const char* control) { klicke(s, control); }},
    {"press action",
     [](toolkit::Screen& s, const char* control) {
         druecke(s.findChild<QWidget*>(QString::fromUtf8(control), Qt::FindDirectChildrenOnly));
     }},
};

// One control on one screen; modal and zurueck are null when the control opens no modal screen.
struct Knopffall {
    const char* screen;
    Oeffnen oeffnen;
    const char* control;
    const char* modal;  // the screen that opens modally, closed by its back label
    const char* zurueck;
    std::vector<std::string> danach; // the screens shown afterwards
};

// danach lists the screens still shown, e.g. Label1 on the start screen opens Anleitung modally,
// its Zurück closes it and only Startseite stays; on the result screens nothing stays shown.
const Knopffall kKnopffaelle[] = {
    {"Startseite", oeffner<Startseite>(), "Spielstart", nullptr, nullptr, {"Hauptspiel"}},
    {"Startseite", oeffner<Startseite>(), "Label1", "Anleitung", "Zurück", {"Startseite"}},
    {"Startseite", oeffner<Startseite>(), "Label2", "Highscore", "Label2", {"Startseite"}},
    {"Anleitung", oeffner<Anleitung>(), "Zurück", nullptr, nullptr, {}},
    {"Highscore", oeffner<Highscore>(), "Label2", nullptr, nullptr, {}},
    {"Gameover", oeffner<Gameover>(), "Label2", nullptr, nullptr, {}},
    {"Gewonnen", oeffner<Gewonnen>(), "Label2", "Highscore", "Label2", {}},
    {"Gewonnen", oeffner<Gewonnen>(), "Label1", nullptr, nullptr, {}},
};

} // namespace

TEST(Zugaenglichkeit, thePressActionDoesWhatTheClickDoes)
{
    for (const Knopffall& f : kKnopffaelle) {
        for (const Ausloeser& a : kAusloeser) {
            SCOPED_TRACE(std::string(f.screen) + " " + f.control + " by " + a.name);
            Testprogramm t;
            toolkit::Screen* screen = f.oeffnen(t.programm);
            std::string modal;
            // The step must be queued before the trigger, because the handler opens the modal
            // screen and waits; only the queued step can then close it through its back label.
            if (f.modal) {
                imModalenScreen([&](toolkit::Screen& m) {
                    modal = m.objectName().toStdString();
                    klicke(m, f.zurueck);
                });
            }
            a.ausloesen(*screen, f.control);
            // modal stays empty when the case expects no modal screen.
            EXPECT_EQ(modal, f.modal ? f.modal : "");
            EXPECT_EQ(offeneScreens(), f.danach);
        }
    }
}

// While Anleitung is modal over the start screen, a press on Spielstart must open nothing. Both
// screens stay shown, sorted because offeneScreens has no order, and the queued step then closes
// Anleitung.
TEST(Zugaenglichkeit, aScreenBeneathAModalScreenTakesNoPressAsItTakesNoClick)
{
    Testprogramm t;
    auto* start = toolkit::oeffnen<Startseite>(t.programm);
    std::vector<std::string> waehrenddessen;
    imModalenScreen([&](toolkit::Screen& anleitung) {
        druecke(start->findChild<QWidget*>(QStringLiteral("Spielstart")));
        waehrenddessen = offeneScreens();
        klicke(anleitung, "Zurück");
    });
    // This click opens Anleitung and starts the modal wait in which the queued step runs.
    klicke(*start, "Label1");
    std::sort(waehrenddessen.begin(), waehrenddessen.end());
    EXPECT_EQ(waehrenddessen, (std::vector<std::string>{"Anleitung", "Startseite"}));
    EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Startseite"});
}

// A press on Image1 of either result screen must end the process with code 0 before druecke
// returns; reaching _Exit(2) means the press came back, and the expectation fails.
TEST(ZugaenglichkeitDeathTest, pressingTheEarthEndsTheProgramAtOnce)
{
    // The threadsafe style re-executes the test binary for each death statement instead of only
    // forking the current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<const char*, Oeffnen> ergebnisscreens[] = {
        {"Gameover", oeffner<Gameover>()},
        {"Gewonnen", oeffner<Gewonnen>()},
    };
    for (const auto& [screen, oeffnen] : ergebnisscreens) {
        SCOPED_TRACE(screen);
        EXPECT_EXIT(
            {
                Testprogramm t;
                toolkit::Screen* s = oeffnen(t.programm);
                druecke(s->findChild<QWidget*>(QStringLiteral("Image1")));
                std::_Exit(2); // the press came back
            },
            ::testing::ExitedWithCode(0), "");
    }
}
