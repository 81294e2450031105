#include "toolkit/Image.h"

#include "support/Testprogramm.h"
#include "toolkit/Testscreen.h"

#include <QTest>

#include <gtest/gtest.h>

using toolkit::Ort;

namespace {

// erde.jpg is 150 x 150 pixels, 2250 x 2250 twips.
constexpr Ort kEntwurf{7035, 6510, 600, 300};

} // namespace

TEST(Image, withoutStretchTakesThePicturesSize)
{
    Testprogramm t;
    auto* screen = new Testscreen;
    toolkit::Image* bild =
        screen->image(QStringLiteral("Bild"), toolkit::BildLaden(t.programm.Datei("erde.jpg")), kEntwurf, false);
    EXPECT_EQ(bild->Width(), 2250.0f);
    EXPECT_EQ(bild->Height(), 2250.0f);
    EXPECT_EQ(bild->geometry(), QRect(469, 434, 150, 150));
}

TEST(Image, withStretchKeepsTheDesignSize)
{
    Testprogramm t;
    auto* screen = new Testscreen;
    toolkit::Image* bild =
        screen->image(QStringLiteral("Bild"), toolkit::BildLaden(t.programm.Datei("erde.jpg")), kEntwurf, true);
    EXPECT_EQ(bild->Width(), 600.0f);
    EXPECT_EQ(bild->Height(), 300.0f);
    EXPECT_EQ(bild->geometry(), QRect(469, 434, 40, 20));
}

TEST(Image, aMissingPictureKeepsTheDesignSizeAndIsReportedOnce)
{
    for (bool stretch : {false, true}) {
        SCOPED_TRACE(stretch ? "stretch" : "no stretch");
        Testprogramm t;
        auto* screen = toolkit::oeffnen<Testscreen>();
        ::testing::internal::CaptureStderr();
        toolkit::Image* bild = screen->image(
            QStringLiteral("Bild"), toolkit::BildLaden(t.programm.Datei("fehlt.jpg")), kEntwurf, stretch);
        bild->show();
        QImage gemalt = screen->grab().toImage(); // painting without a picture must not crash
        const std::string meldung = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(bild->Width(), 600.0f);
        EXPECT_EQ(bild->Height(), 300.0f);
        EXPECT_EQ(bild->geometry(), QRect(469, 434, 40, 20));
        const auto erste = meldung.find("fehlt.jpg");
        ASSERT_NE(erste, std::string::npos) << meldung;
        EXPECT_EQ(meldung.find("fehlt.jpg", erste + 1), std::string::npos) << meldung;
        EXPECT_FALSE(gemalt.isNull());
    }
}

TEST(Image, keepsItsPlaceInTwipsExactlyAsSet)
{
    Testprogramm t;
    auto* screen = new Testscreen;
    toolkit::Image* bild =
        screen->image(QStringLiteral("Bild"), toolkit::BildLaden(t.programm.Datei("erde.jpg")), kEntwurf, true);
    bild->setLeft(4792.5f);
    bild->setTop(-2145.0f);
    EXPECT_EQ(bild->Left(), 4792.5f);
    EXPECT_EQ(bild->Top(), -2145.0f);
    EXPECT_EQ(bild->pos(), QPoint(320, -143));
}

TEST(Image, visibilityCanBeReadAndSet)
{
    Testprogramm t;
    auto* screen = new Testscreen;
    toolkit::Image* bild = screen->image(QStringLiteral("Bild"), QPixmap(), kEntwurf, true);
    screen->Zeigen();
    EXPECT_TRUE(bild->Visible());
    bild->hide();
    EXPECT_FALSE(bild->Visible());
    bild->show();
    EXPECT_TRUE(bild->Visible());
}
