#pragma once
// Calculate: reads the six entry fields, works out what changed since the last calculation,
// derives the missing form of each station and shows distance and bearing.
#include <QString>
#include <functional>

namespace pw {

class MainView;
class MessageService;
struct AppSettings;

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
};

class Calculator {
public:
    Calculator(MainView& view, const AppSettings& settings, MessageService& messages);

    // The GPS log entry (WriteGpsLog) called at the calculation's log points.
    void setGpsLogHook(std::function<void()> hook) { writeGpsLog_ = std::move(hook); }

    void Calculate();

    const CalcMemory& memory() const { return memory_; }

private:
    MainView& view_;
    const AppSettings& settings_;
    MessageService& messages_;
    std::function<void()> writeGpsLog_;
    CalcMemory memory_;
};

} // namespace pw
