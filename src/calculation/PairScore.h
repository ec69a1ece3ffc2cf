#pragma once
// Two known positions scored as the calculation scores them: closer than a metre in both
// directions they count as one point, differences beyond a whole globe cannot come from two
// real positions, and an earth radius out of range gives no result.
#include "geodesy/GreatCircle.h"
#include "geodesy/LongPath.h"
#include "geodesy/LonLat.h"
#include "geodesy/Rejection.h"

namespace pw {

struct ScoredPair {
    Qrb shortPath;     // from the own station
    PathLeg longPath;  // the other way round the globe
};

// The pair from `own` to `remote` on a sphere of `radiusKm`, or CoincidentPoints,
// BeyondTheGlobe or RadiusOverflow (each without a text).
Checked<ScoredPair> ScorePair(LonLat own, LonLat remote, double radiusKm);

} // namespace pw
