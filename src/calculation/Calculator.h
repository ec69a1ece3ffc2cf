#pragma once
// Calculate: reads the six entry fields, works out what changed since the last calculation,
// derives the missing form of each station and shows distance and bearing.
#include "calculation/CoordText.h"
#include "calculation/MainView.h"

#include <QString>
#include <functional>

namespace pw {

class MessageService;
struct AppSettings;

// Whether two positions can be scored: closer than a metre in both directions they count as one
// point, and differences beyond a whole globe cannot come from two real positions.
enum class PairCheck { Ok, CoincidentPoints, OutOfRange };
PairCheck CheckStationPair(double dLon, double dLat);

// lbInfo's note when the earth radius is no radius a sphere of the earth's kind can have: the
// distance then overflows or means nothing, and no result is shown.
inline const QString RadiusOverflowNote =
    QStringLiteral("Rechenüberlauf ! Erlaubt ist ein Erdradius über 0 bis 1000000 km");

// The record of the last calculation.
struct CalcMemory {
    QString lastFremdLoc;
    QString lastMyLoc;
    QString lastMyLg;
    QString lastMyBr;
    QString lastFremdLg;
    QString lastFremdBr;
    double myLon = 0;
    double remoteLon = 0;
    double myLat = 0;
    double remoteLat = 0;
    // Whether the numbers above hold a station's position yet: 0 degrees is a position too.
    bool myKnown = false;
    bool remoteKnown = false;
};

class Calculator {
public:
    Calculator(MainView& view, const AppSettings& settings, MessageService& messages);

    // The GPS log entry (WriteGpsLog) called at the calculation's log points, only while
    // GPSStatus is "GPS an" and Protokoll is set. A hook that cannot write its line throws a
    // std::exception; the calculation then ends through its failure path.
    void setGpsLogHook(std::function<void()> hook) { writeGpsLog_ = std::move(hook); }

    void Calculate();

    const CalcMemory& memory() const { return memory_; }

private:
    // How a step ends: Go on with the next step; Done after the normal recording; Ended by the
    // "+" exit (nothing recorded); Rejected after a rejection's message (nothing recorded, the
    // fields as they were); or one of the failures.
    enum class Outcome { Go, Done, Ended, Rejected, CoincidentPoints, OutOfRange, Overflow, Fault };
    enum class Station { Own, Remote };

    // The working values of one calculation.
    struct Run {
        QString fremdLoc, myLoc, myLg, myBr, fremdLg, fremdBr;  // the trimmed start texts
        QString locator;                                        // the current locator text
        Station station = Station::Remote;
        LonLat decoded;
    };

    Outcome RunCalculation(Run& run);
    Outcome OwnCoordinatesChanged(Run& run);
    Outcome RemoteCoordinatesChanged(Run& run);
    Outcome ResolveOwnStation(Run& run);
    Outcome ResolveRemoteStation(Run& run);
    Outcome DecodeAndShow(Run& run);
    Outcome ComputeDistance(const Run& run);
    void DispatchFailure(Outcome failure);
    void StoreOwn(LonLat position);
    void StoreRemote(LonLat position);

    std::optional<LonLat> ParseStation(const QString& lonText, const QString& latText);
    QString Locator(double lon, double lat) const;
    void RecordOwn(bool capitals);
    void RecordRemote(bool capitals);
    void RecordAll(bool capitals);
    void LogPoint();
    QString Trimmed(Field field) const;

    MainView& view_;
    const AppSettings& settings_;
    MessageService& messages_;
    std::function<void()> writeGpsLog_;
    CalcMemory memory_;
};

} // namespace pw
