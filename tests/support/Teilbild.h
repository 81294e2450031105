#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <gtest/gtest.h>

// A colour that no screen paints: what a paint leaves of it was never painted.
inline const QColor kUnberuehrt{255, 0, 255};

// The widget asked to paint only `region`, as a window repaints what changed.
inline void teilweiseMalen(QWidget& widget, const QRegion& region, QImage& bild)
{
    QPainter painter(&bild);
    // render() puts the region's top-left corner at the offset it is given.
    widget.render(&painter, region.boundingRect().topLeft(), region);
}

inline QImage nurGemalt(QWidget& widget, const QRegion& region)
{
    QImage bild(widget.size(), QImage::Format_RGB32);
    bild.fill(kUnberuehrt);
    teilweiseMalen(widget, region, bild);
    return bild;
}

// Squares of the given size, every other one, from the top-left corner.
inline QRegion schachbrett(QSize groesse, int schritt)
{
    QRegion region;
    for (int y = 0; y < groesse.height(); y += schritt)
        for (int x = (y / schritt) % 2 * schritt; x < groesse.width(); x += 2 * schritt)
            region += QRect(x, y, schritt, schritt);
    return region;
}

// Names the first pixel that differs, which plain image equality would not.
inline ::testing::AssertionResult gleicheBilder(const QImage& ist, const QImage& soll)
{
    if (ist.size() != soll.size())
        return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < soll.height(); ++y)
        for (int x = 0; x < soll.width(); ++x)
            if (ist.pixel(x, y) != soll.pixel(x, y))
                return ::testing::AssertionFailure()
                    << "pixel " << x << "," << y << " is " << QColor(ist.pixel(x, y)).name().toStdString()
                    << ", should be " << QColor(soll.pixel(x, y)).name().toStdString();
    return ::testing::AssertionSuccess();
}
