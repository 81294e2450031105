#pragma once

#include <QRect>

#include <cmath>

namespace toolkit {

// Places and sizes on the screens are twips, held as float exactly as set;
// they become pixels only when drawn.
inline constexpr double kTwipsProPixel = 15.0;
inline constexpr double kTwipsProPunkt = 20.0;

struct Ort {
    float left;
    float top;
    float width;
    float height;
};

inline int zuPixeln(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsProPixel));
}

inline QRect zuPixeln(const Ort& ort)
{
    return {zuPixeln(ort.left), zuPixeln(ort.top), zuPixeln(ort.width), zuPixeln(ort.height)};
}

inline float zuTwips(int pixels)
{
    return static_cast<float>(pixels * kTwipsProPixel);
}

// Font sizes are given in points, 20 twips to the point.
inline int punkteZuPixeln(double punkte)
{
    return zuPixeln(punkte * kTwipsProPunkt);
}

} // namespace toolkit
