/*
 * Checks that a label draws its caption in its box the way QPainter would, wrapped and aligned top
 * left, and that it shows whole lines but hides a line the box cuts off. It also checks that a box
 * lower than its font and a lone ampersand still draw. Each case compares a grab of the label with
 * an unclipped reference drawn in the label's own font and size.
 */
#include "toolkit/Label.h"

#include "support/Testprogramm.h"
#include "toolkit/Testscreen.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const char* const kLangerText =
    "Leider verloren. Das Kuchenperium hat den letzten Jeti Planeten verwüstet und keinen "
    "Jeti übrig gelassen. Nun gehört dem Kuchenperium die ganze Galaxie.";

// The caption as QPainter draws it unclipped: wrapped, left and top aligned.
QImage ungeschnitten(toolkit::Label& label, const QColor& farbe)
{
    // A black ground in the same format the grab is converted to, so the two images can be
    // compared directly.
    QImage bild(label.size(), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter painter(&bild);
    painter.setFont(label.font());
    painter.setPen(farbe);
    painter.drawText(bild.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.Caption());
    return bild;
}

// Scans from the bottom up for the lowest row that holds a non-black pixel; -1 means nothing was
// drawn.
int letzteFarbigeZeile(const QImage& bild)
{
    for (int y = bild.height() - 1; y >= 0; --y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != Qt::black)
                return y;
    return -1;
}

struct Kasten {
    const char* name;
    double punkte;
    toolkit::Ort ort;
    int zeilen; // the lines that fit wholly into the box; 0: all of them
};

// The second box is 1200 twips, that is 80 pixels, high at 21.75 points: two whole lines fit, and
// a third is cut off.
const Kasten kKaesten[] = {
    {"loss text box, all lines fit", 24, {945, 315, 9780, 5055}, 0},
    {"two and a half lines high", 21.75, {945, 630, 4320, 1200}, 2},
};

} // namespace

TEST(Label, showsTheWholeLinesOfItsCaptionAndHidesALineTheBoxCutsOff)
{
    for (const Kasten& k : kKaesten) {
        SCOPED_TRACE(k.name);
        Testprogramm t;
        auto* screen = new Testscreen;
        toolkit::Label* label = screen->label({"Text", kLangerText, k.punkte, toolkit::kGelb, k.ort});
        screen->Zeigen();
        const QImage gezeigt = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage voll = ungeschnitten(*label, toolkit::kGelb);
        if (k.zeilen == 0) {
            EXPECT_EQ(gezeigt, voll);
            continue;
        }
        // The height of the drawn text. Up to it the shown label must match the reference, while
        // the reference must draw further down.
        const int ganzeHoehe = letzteFarbigeZeile(gezeigt) + 1;
        EXPECT_GT(ganzeHoehe, 0);
        EXPECT_EQ(gezeigt.copy(0, 0, gezeigt.width(), ganzeHoehe), voll.copy(0, 0, voll.width(), ganzeHoehe));
        EXPECT_GT(letzteFarbigeZeile(voll) + 1, ganzeHoehe) << "nothing was cut off";
        const int zeilenabstand = QFontMetrics(label->font()).lineSpacing();
        // The last line shown must end within line zeilen; for 2 lines, that is between one and
        // two line spacings.
        EXPECT_GT(ganzeHoehe, (k.zeilen - 1) * zeilenabstand);
        EXPECT_LE(ganzeHoehe, k.zeilen * zeilenabstand);
    }
}

TEST(Label, aBoxLowerThanItsFontStillShowsTheFirstLine)
{
    Testprogramm t;
    auto* screen = new Testscreen;
    // 330 twips make a box 22 pixels high, yet at least one row of it must be coloured.
    toolkit::Label* label = screen->label({"Zeit", "Zeit:119s", 15.75, toolkit::kGelb, {0, 4515, 1380, 330}});
    screen->Zeigen();
    EXPECT_GE(letzteFarbigeZeile(label->grab().toImage()), 0);
}

TEST(Label, anAmpersandShowsAsItself)
{
    Testprogramm t;
    auto* screen = new Testscreen;
    toolkit::Label* label = screen->label({"Name", "&", 21.75, toolkit::kGelb, {945, 630, 4320, 540}});
    screen->Zeigen();
    EXPECT_GE(letzteFarbigeZeile(label->grab().toImage()), 0);
    // The caption is kept and drawn as given, not taken as a mnemonic marker.
    EXPECT_EQ(label->Caption(), "&");
}
