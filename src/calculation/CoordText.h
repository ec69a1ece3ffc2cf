#pragma once
// Coordinate text: the decimal and the degrees-minutes-seconds form, read with their limits and
// messages, and written back.
#include <QString>
#include <cstdint>
#include <optional>

namespace pw {

class MessageService;

struct LonLat {
    double lon = 0;
    double lat = 0;
};

// Reads one station's longitude and latitude text (longitude read and checked first). A
// rejection shows " Falsche Gradeingabe !" (no beep) and gives nullopt.
std::optional<LonLat> ParseCoordText(const QString& lonText, const QString& latText,
                                     bool gradDezimal, MessageService& messages);

// Display text of one coordinate: "-13,375" / "- 13° 22' 30\"" style, by gradDezimal.
QString FormatCoordText(double degrees, bool gradDezimal);

struct Dms {
    int16_t deg = 0;
    int16_t min = 0;
    float sec = 0;
};
// Whole degrees, whole minutes, seconds in single precision, with the two carries.
Dms SplitDms(double nonNegativeDegrees);

} // namespace pw
