/*
 * Tests the loss screen: the layout of its labels and its earth picture, the full loss text, that
 * Nochmal or closing the window ends the modal wait, that other clicks change nothing, and that a
 * click on the earth ends the whole process. Modal cases first register what to do inside the
 * screen and then open it with oeffnenModal, which returns only once that screen has closed.
 */
#include "screens/Gameover.h"

#include "screens/Entwuerfe.h"
#include "support/Testprogramm.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const auto& kLabels = entwurf::kGameover;

// Points inside a box of the given pixel size: the middle, and the corners
// where no letter is.
std::vector<QPoint> ueberallIn(const QSize& box)
{
    // For the Nochmal box, 4215 x 1065 twips gives 281 x 71 pixels and the points (140,35), (0,0),
    // (280,70) and (280,0). For the earth's 150 x 150 pixel box, the points are (75,75), (0,0),
    // (149,149) and (149,0).
    return {QPoint(box.width() / 2, box.height() / 2), QPoint(0, 0), QPoint(box.width() - 1, box.height() - 1),
            QPoint(box.width() - 1, 0)};
}

// The whole text as the screen shows it.
const char* const kVerlusttext =
    "Leider verloren. Das Kuchenperium hat den letzten Jeti Planeten verwüstet und keinen "
    "Jeti übrig gelassen. Nun gehört dem Kuchenperium die ganze Galaxie. Willst du es "
    "nochmal versuchen? Dann geh auf den Knopf \"Nochmal\". Wenn du die Jetis im Stich lassen "
    "willst und aufhören möchtest, dann klick auf die Erde.";

} // namespace

TEST(GameoverLayout, opensMaximisedUntitledWithTheControlsOfTheDesign)
{
    Testprogramm t;
    auto* verloren = toolkit::oeffnen<Gameover>(t.programm);
    pruefeFenster(*verloren, "");
    pruefeLabels(*verloren, kLabels);
    auto* erde = verloren->findChild<toolkit::Image*>(QStringLiteral("Image1"));
    ASSERT_NE(erde, nullptr);
    // 2250 twips over 15 gives a 150-pixel square at 469,434; Width and Height report the size in
    // twips as float.
    EXPECT_EQ(erde->geometry(), inPixeln(7035, 6510, 2250, 2250));
    EXPECT_EQ(erde->Width(), 2250.0f);
    EXPECT_EQ(erde->Height(), 2250.0f);
    EXPECT_THAT(verloren->focusWidget(), ::testing::AnyOf(nullptr, verloren));
}

TEST(GameoverLayout, theLossTextIsWholeWithNochmalInQuotationMarks)
{
    Testprogramm t;
    auto* verloren = toolkit::oeffnen<Gameover>(t.programm);
    const QString text = verloren->findChild<toolkit::Label*>(QStringLiteral("Label1"))->Caption();
    EXPECT_EQ(text, QString::fromUtf8(kVerlusttext));
}

TEST(Gameover, nochmalAnywhereInItsBoxEndsTheModalWait)
{
    Testprogramm t;
    // Only the size is used, because the click points are taken relative to the label.
    const QSize box = inPixeln(0, 0, 4215, 1065).size();
    for (const QPoint& punkt : ueberallIn(box)) {
        SCOPED_TRACE(std::to_string(punkt.x()) + "," + std::to_string(punkt.y()));
        // The handler is registered before oeffnenModal, since that call blocks until the screen
        // closes and the handler runs inside that wait.
        imModalenScreen([&](toolkit::Screen& s) {
            EXPECT_EQ(s.objectName(), "Gameover");
            auto* nochmal = s.findChild<QWidget*>(QStringLiteral("Label2"));
            QTest::mouseClick(nochmal, Qt::LeftButton, Qt::NoModifier, punkt);
        });
        toolkit::oeffnenModal<Gameover>(t.programm);
        EXPECT_TRUE(offeneScreens().empty());
    }
}

TEST(Gameover, closingTheWindowActsLikeNochmal)
{
    Testprogramm t;
    // The screen is closed through its QWindow, as the window's own close control would close it.
    imModalenScreen([](toolkit::Screen& s) { s.windowHandle()->close(); });
    toolkit::oeffnenModal<Gameover>(t.programm);
    EXPECT_TRUE(offeneScreens().empty());
}

TEST(Gameover, clicksOnTheTextOrTheBackgroundChangeNothing)
{
    Testprogramm t;
    auto* verloren = toolkit::oeffnen<Gameover>(t.programm);
    klicke(*verloren, "Label1");
    QTest::mouseClick(verloren, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseClick(verloren, Qt::LeftButton, Qt::NoModifier, QPoint(1000, 300));
    EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Gameover"});
}

TEST(GameoverDeathTest, theEarthAnywhereInItsBoxEndsTheProgramAtOnce)
{
    // The threadsafe style runs the body in a freshly started child process, so the parent's Qt
    // state does not carry into it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const QPoint& punkt : ueberallIn(QSize(150, 150))) {
        SCOPED_TRACE(std::to_string(punkt.x()) + "," + std::to_string(punkt.y()));
        // Only the earth click itself can produce exit code 0: code 2 means the click returned,
        // and code 3 means the modal wait returned.
        EXPECT_EXIT(
            {
                Testprogramm t;
                imModalenScreen([&](toolkit::Screen& s) {
                    auto* erde = s.findChild<QWidget*>(QStringLiteral("Image1"));
                    QTest::mouseClick(erde, Qt::LeftButton, Qt::NoModifier, punkt);
                    std::_Exit(2); // the click returned
                });
                toolkit::oeffnenModal<Gameover>(t.programm);
                std::_Exit(3); // the modal wait returned
            },
            ::testing::ExitedWithCode(0), "");
    }
}
