#pragma once
// Great-circle distance and initial bearing on a sphere, and their display texts.
#include <QString>
#include <optional>

namespace pw {

// The angle in radians (0 to pi) whose cosine is x, for x strictly between -1 and 1.
double ArcCos(double x);

struct Qrb {
    double distanceKm = 0;               // R times the central angle
    std::optional<double> bearingDeg;    // none at 0 km or from the bearing limit on
};

// The numeric kernel: own latitude, remote latitude, own longitude, remote longitude in degrees
// (this order), radius in km. nullopt on an arithmetic overflow (a result that is not finite).
std::optional<Qrb> GreatCircleQrb(double myLat, double remoteLat, double myLon, double remoteLon,
                                  double radiusKm);

// The radius of an earth-radius text: CommaToPoint, then the leading-number rule.
double RadiusFromText(const QString& radiusText);

// "  " + m "0.0" + " m" below 10 km, " " + km "0.00" + " km" otherwise, "   " + m "0.00" + " m"
// below 1 km.
QString DistanceText(double distanceKm);
// "-" without a bearing, else the bearing "##0.0##" followed by " °".
QString BearingText(std::optional<double> bearingDeg);

} // namespace pw
