#include "geodesy/LongPath.h"

#include <cmath>
#include <numbers>

namespace pw {

PathLeg LongPathOf(const Qrb& shortPath, double radiusKm)
{
    PathLeg leg;
    leg.distanceKm = 2 * std::numbers::pi * radiusKm - shortPath.distanceKm;
    if (shortPath.bearingDeg) {
        double b = std::fmod(*shortPath.bearingDeg + 180, 360);
        if (b < 0)
            b += 360;
        // fmod of a value a hair below 360 can round up to 360 itself.
        if (b >= 360)
            b = 0;
        leg.bearingDeg = b;
    }
    return leg;
}

} // namespace pw
