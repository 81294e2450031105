#pragma once

#include "toolkit/Label.h"
#include "toolkit/Screen.h"

#include <QFontInfo>
#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// One label as the design lays it out.
struct EntwurfLabel {
    const char* name;
    int left, top, width, height; // twips, all multiples of 15
    const char* caption;          // UTF-8
    int schriftPixel;             // the font's points * 20 / 15
    QColor farbe;
};

inline const QColor kWeiss{255, 255, 255};
inline const QColor kGelb{255, 255, 0};
inline const QColor kSchwarz{0, 0, 0};

inline QRect inPixeln(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

// Drawn text is the colour blended into black: every pixel a multiple of
// the colour, the colour itself somewhere, and black background somewhere.
inline ::testing::AssertionResult inFarbeAufSchwarz(const QImage& bild, const QColor& farbe)
{
    bool farbeGesehen = false;
    bool schwarzGesehen = false;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor p = bild.pixelColor(x, y);
            const bool anteilig = p.red() * farbe.green() == p.green() * farbe.red()
                && p.green() * farbe.blue() == p.blue() * farbe.green()
                && p.red() * farbe.blue() == p.blue() * farbe.red();
            if (!anteilig)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << p.red() << ","
                                                     << p.green() << "," << p.blue();
            farbeGesehen = farbeGesehen || p == farbe;
            schwarzGesehen = schwarzGesehen || p == kSchwarz;
        }
    }
    if (!farbeGesehen || !schwarzGesehen)
        return ::testing::AssertionFailure() << "colour seen " << farbeGesehen << ", black seen " << schwarzGesehen;
    return ::testing::AssertionSuccess();
}

inline void pruefeLabel(toolkit::Label& label, const EntwurfLabel& e)
{
    EXPECT_EQ(label.geometry(), inPixeln(e.left, e.top, e.width, e.height));
    if (e.caption) { // nullptr: a long text, checked on its own
        EXPECT_EQ(label.Caption(), QString::fromUtf8(e.caption));
    }
    const QFontInfo schrift(label.font());
    EXPECT_THAT(schrift.family().toStdString(), ::testing::AnyOf("Liberation Sans", "Arial"));
    EXPECT_TRUE(schrift.bold());
    EXPECT_FALSE(schrift.italic());
    EXPECT_FALSE(label.font().underline());
    EXPECT_FALSE(label.font().strikeOut());
    EXPECT_EQ(label.font().pixelSize(), e.schriftPixel);
    if (!label.Caption().trimmed().isEmpty()) {
        EXPECT_TRUE(inFarbeAufSchwarz(label.grab().toImage(), e.farbe));
    }
}

// Every label of the table, found by name, where the design puts it.
template <std::size_t N>
void pruefeLabels(toolkit::Screen& screen, const EntwurfLabel (&entwurf)[N])
{
    for (const EntwurfLabel& e : entwurf) {
        SCOPED_TRACE(e.name);
        auto* label = screen.findChild<toolkit::Label*>(QString::fromUtf8(e.name));
        ASSERT_NE(label, nullptr);
        pruefeLabel(*label, e);
    }
}

// Open maximised with the given title on a black background.
inline void pruefeFenster(toolkit::Screen& screen, const char* titel)
{
    EXPECT_TRUE(screen.isMaximized());
    EXPECT_EQ(screen.windowTitle(), QString::fromUtf8(titel));
    EXPECT_EQ(screen.grab(QRect(0, 0, 4, 4)).toImage().pixelColor(2, 2), kSchwarz);
}
