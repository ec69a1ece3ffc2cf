#pragma once
// Window geometry is kept in twips (1/1440 inch); pixels follow from the logical DPI.
#include <QtGlobal>
#include <cmath>

namespace pw {

inline constexpr double TwipsPerInch = 1440.0;

inline int TwipsToPixels(double twips, double logicalDpi)
{
    return static_cast<int>(std::lround(twips * logicalDpi / TwipsPerInch));
}

inline double PixelsToTwips(int pixels, double logicalDpi)
{
    return pixels * TwipsPerInch / logicalDpi;
}

} // namespace pw
