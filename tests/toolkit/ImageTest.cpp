/*
 * Checks how a picture control sizes, places, paints and hides itself on a test screen, with
 * places given in twips at 15 twips per pixel. One test writes a small icon file byte by byte into
 * the test program's folder and checks that its masked half lets the screen colour through. The
 * others load erde.jpg and compare Width, Height, Left, Top and the pixel geometry with and
 * without stretch, for a missing file, and while hidden. Each test sets up a Testprogramm before
 * it makes any screen.
 */
#include "toolkit/Image.h"

#include "support/Testprogramm.h"
#include "toolkit/Testscreen.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using toolkit::Ort;

namespace {

// erde.jpg is 150 x 150 pixels, 2250 x 2250 twips.
constexpr Ort kEntwurf{7035, 6510, 600, 300};

// A 16 x 16 icon of 256 colours whose 1-bit mask lets the left half through.
constexpr int kIconSeite = 16;
// The icon's colour 1, written into the palette below; the test expects exactly this colour in the
// icon's right half.
const QColor kIconFarbe{0, 255, 0};
// The screen's background in the icon and hiding tests, so any pixel the picture leaves undrawn
// reads as blue.
const QColor kBlau{0, 0, 255};

// Appends the lowest bytes of wert, low byte first, as the icon format stores its numbers; for
// example, wert 40 with bytes 4 gives 28 00 00 00.
void anhaengen(QByteArray& daten, quint32 wert, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        daten.append(char((wert >> (8 * i)) & 0xFF));
}

// Builds a whole 8-bit icon file in this order: a directory with one entry, a 40-byte bitmap
// header, a 256-entry palette, the picture rows, then the 1-bit mask rows. The entry's size and
// offset must match what follows.
QByteArray halbDurchsichtigesIcon()
{
    constexpr int kFarben = 256;
    constexpr int kMaskenzeile = 4; // 16 bits, padded to 32
    constexpr int kBitmapKopf = 40;
    constexpr int kDateiKopf = 6 + 16;
    // The size of everything after the directory: 40 + 4 * 256 + 16 * 16 + 16 * 4 = 1384 bytes.
    const int bildBytes = kBitmapKopf + 4 * kFarben + kIconSeite * kIconSeite + kIconSeite * kMaskenzeile;
    QByteArray d;
    anhaengen(d, 0, 2); // icon directory
    anhaengen(d, 1, 2);
    anhaengen(d, 1, 2);
    anhaengen(d, kIconSeite, 1); // its one entry
    anhaengen(d, kIconSeite, 1);
    anhaengen(d, 0, 1);
    anhaengen(d, 0, 1);
    anhaengen(d, 1, 2);
    anhaengen(d, 8, 2);
    // The size and offset (22, right after the 6-byte directory and the 16-byte entry) must agree
    // with the bitmap data that follows.
    anhaengen(d, bildBytes, 4);
    anhaengen(d, kDateiKopf, 4);
    anhaengen(d, kBitmapKopf, 4); // the bitmap, twice as high for picture and mask
    anhaengen(d, kIconSeite, 4);
    // Height 32, because an icon bitmap counts the picture rows and the mask rows together.
    anhaengen(d, 2 * kIconSeite, 4);
    anhaengen(d, 1, 2);
    anhaengen(d, 8, 2);
    // Compression, image size, both resolutions and both colour counts are zero: uncompressed,
    // with the full 256-entry palette.
    for (int i = 0; i < 6; ++i)
        anhaengen(d, 0, 4);
    for (int farbe = 0; farbe < kFarben; ++farbe) // blue, green, red, 0
        anhaengen(d, farbe == 1 ? quint32(kIconFarbe.rgb() & 0xFFFFFF) : 0, 4);
    for (int y = 0; y < kIconSeite; ++y) // the picture: black left, colour 1 right
        for (int x = 0; x < kIconSeite; ++x)
            d.append(char(x < kIconSeite / 2 ? 0 : 1));
    // Each mask row is 16 bits padded to 4 bytes. 0xFF sets the bits of pixels 0 to 7, the left
    // half, which the icon format treats as transparent.
    for (int y = 0; y < kIconSeite; ++y) { // the mask: set on the left half
        d.append(char(0xFF));
        d.append(char(0x00));
        anhaengen(d, 0, kMaskenzeile - 2);
    }
    return d;
}

} // namespace

TEST(Image, whereTheIconsMaskIsSetTheScreenShowsThrough)
{
    Testprogramm t;
    // The icon is written into the test program's own folder so that it is loaded from a real
    // file.
    const QString datei = QDir(QString::fromStdString(t.ordner().string())).filePath("halb.ico");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(halbDurchsichtigesIcon());
    f.close();
    auto* screen = toolkit::oeffnen<Testscreen>(kBlau);
    toolkit::Image* bild = screen->image(QStringLiteral("Bild"), toolkit::BildLaden(datei.toStdString()),
                                         {150, 150, 0, 0}, false);
    bild->show();
    ASSERT_EQ(bild->geometry(), QRect(10, 10, kIconSeite, kIconSeite));

    const QImage gemalt = screen->grab(bild->geometry()).toImage();

    // Rows top, middle and bottom. Columns 0 and 7 are the outer and inner masked pixels, and 8
    // and 15 the first and last coloured ones, so a half shifted by one pixel fails.
    for (int y : {0, kIconSeite / 2, kIconSeite - 1}) {
        EXPECT_EQ(gemalt.pixelColor(0, y), kBlau) << y;
        EXPECT_EQ(gemalt.pixelColor(kIconSeite / 2 - 1, y), kBlau) << y;
        EXPECT_EQ(gemalt.pixelColor(kIconSeite / 2, y), kIconFarbe) << y;
        EXPECT_EQ(gemalt.pixelColor(kIconSeite - 1, y), kIconFarbe) << y;
    }
}

// Hidden, a picture stays a shown widget (so that hiding and showing it
// never waits on the X server), but it draws nothing, takes no click and
// reads as invisible; shown again, it is all back.
TEST(Image, hiddenItDrawsNothingTakesNoClickAndReadsInvisible)
{
    Testprogramm t;
    auto* screen = toolkit::oeffnen<Testscreen>(kBlau);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
    toolkit::Image* bild =
        screen->image(QStringLiteral("Bild"), toolkit::BildLaden(t.programm.Datei("erde.jpg")), kEntwurf, false);
    bild->show();
    int klicks = 0;
    bild->Click = [&klicks] { ++klicks; };
    const QPoint mitte = bild->geometry().center();
    // Clicks the picture's centre in the coordinates of the screen's window, which match the
    // picture's geometry because the screen is the window.
    const auto klicken = [&] { QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, mitte); };
    const auto nurBlau = [&] {
        const QImage gemalt = screen->grab(bild->geometry()).toImage();
        for (int y = 0; y < gemalt.height(); ++y)
            for (int x = 0; x < gemalt.width(); ++x)
                if (gemalt.pixelColor(x, y) != kBlau)
                    return false;
        return true;
    };

    bild->hide();
    EXPECT_FALSE(bild->Visible());
    EXPECT_FALSE(bild->isHidden());
    EXPECT_TRUE(nurBlau());
    klicken();
    EXPECT_EQ(klicks, 0);
    // The accessible state has to follow Visible(), since the widget itself stays shown.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(bild)->state().invisible);

    bild->show();
    EXPECT_TRUE(bild->Visible());
    // Once shown again, at least one pixel of erde.jpg must differ from the blue background.
    EXPECT_FALSE(nurBlau());
    klicken();
    EXPECT_EQ(klicks, 1);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(bild)->state().invisible);
}

TEST(Image, withoutStretchTakesThePicturesSize)
{
    Testprogramm t;
    auto* screen = new Testscreen;
    toolkit::Image* bild =
        screen->image(QStringLiteral("Bild"), toolkit::BildLaden(t.programm.Datei("erde.jpg")), kEntwurf, false);
    // Without stretch the size is the picture's: 150 pixels times 15 gives 2250 twips. The place
    // still comes from kEntwurf: 7035 / 15 = 469 and 6510 / 15 = 434.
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
    // Stretched, the design size stays: 600 x 300 twips is 40 x 20 pixels.
    EXPECT_EQ(bild->Width(), 600.0f);
    EXPECT_EQ(bild->Height(), 300.0f);
    EXPECT_EQ(bild->geometry(), QRect(469, 434, 40, 20));
}

TEST(Image, aMissingPictureKeepsTheDesignSizeAndIsReportedOnce)
{
    // Both stretch settings must fall back to the design size when the file is missing.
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
        // A search that starts past the first hit must find no second mention of the file, so it
        // is reported exactly once.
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
    // 4792.5 / 15 = 319.5 gives pixel 320, and -2145 / 15 = -143. Left and Top must still return
    // the exact twips, not values worked back from the pixels.
    bild->setLeft(4792.5f);
    bild->setTop(-2145.0f);
    EXPECT_EQ(bild->Left(), 4792.5f);
    EXPECT_EQ(bild->Top(), -2145.0f);
    EXPECT_EQ(bild->pos(), QPoint(320, -143));
}
