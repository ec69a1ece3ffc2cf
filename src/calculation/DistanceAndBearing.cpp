#include "calculation/DistanceAndBearing.h"

#include "calculation/MainView.h"
#include "geodesy/GreatCircle.h"

namespace pw {

bool DistanceAndBearing(MainView& view, double myLat, double remoteLat, double myLon,
                        double remoteLon)
{
    const double radiusKm = RadiusFromText(view.radiusText());
    const std::optional<Qrb> qrb = GreatCircleQrb(myLat, remoteLat, myLon, remoteLon, radiusKm);
    if (!qrb)
        return false;
    view.setDistanceCaption(DistanceText(qrb->distanceKm));
    view.setBearingCaption(BearingText(qrb->bearingDeg));
    return true;
}

} // namespace pw
