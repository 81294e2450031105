#include "toolkit/Screen.h"

#include "support/Teilbild.h"
#include "toolkit/Testscreen.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr QSize kFenster{400, 300};
constexpr QSize kBild{300, 200}; // smaller than the window: the colour shows right and below

enum class Bild { keins, deckend, durchsichtig };

// Every pixel different, so a part drawn at the wrong place shows; the
// transparent kind lets the colour through in its left third.
QPixmap bild(Bild art)
{
    if (art == Bild::keins)
        return {};
    QImage bild(kBild, QImage::Format_ARGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgba(x % 256, y, (x * 7 + y * 3) % 256,
                                      art == Bild::durchsichtig && x < kBild.width() / 3 ? 0 : 255));
    if (art == Bild::deckend)
        bild = bild.convertToFormat(QImage::Format_RGB32);
    return QPixmap::fromImage(bild);
}

// The whole window painted the plain way: the colour everywhere, then the
// whole picture from the top-left corner.
QImage ganzGemalt(const QPixmap& bild)
{
    QImage fenster(kFenster, QImage::Format_RGB32);
    QPainter painter(&fenster);
    painter.fillRect(fenster.rect(), toolkit::kSchwarz);
    painter.drawPixmap(0, 0, bild);
    return fenster;
}

QImage erwartet(const QPixmap& bild, const QRegion& region)
{
    QImage fenster(kFenster, QImage::Format_RGB32);
    fenster.fill(kUnberuehrt);
    QPainter painter(&fenster);
    painter.setClipRegion(region);
    painter.drawImage(0, 0, ganzGemalt(bild));
    return fenster;
}

struct Aenderung {
    const char* name;
    QRegion region;
};

const Aenderung kAenderungen[] = {
    {"inside the picture", QRect(10, 20, 50, 40)},
    {"across the picture's right edge", QRect(280, 50, 60, 30)},
    {"across its lower right corner", QRect(290, 190, 50, 50)},
    {"beside and below it", QRegion(320, 10, 50, 250) + QRegion(0, 220, 200, 50)},
    {"two apart, one in and one beside", QRegion(5, 5, 20, 20) + QRegion(350, 250, 20, 20)},
    {"many small rectangles", schachbrett(kFenster, 17)},
    {"the whole window", QRect(QPoint(0, 0), kFenster)},
};

} // namespace

TEST(ScreenMalen, eachChangedRectangleLooksAsTheWholeWindowPaintedThePlainWay)
{
    for (Bild art : {Bild::keins, Bild::deckend, Bild::durchsichtig}) {
        SCOPED_TRACE(art == Bild::keins ? "no picture" : art == Bild::deckend ? "opaque picture" : "transparent part");
        Testscreen screen;
        screen.resize(kFenster);
        screen.setHintergrundbild(bild(art));
        for (const Aenderung& aenderung : kAenderungen) {
            SCOPED_TRACE(aenderung.name);
            EXPECT_TRUE(gleicheBilder(nurGemalt(screen, aenderung.region), erwartet(bild(art), aenderung.region)));
        }
    }
}
