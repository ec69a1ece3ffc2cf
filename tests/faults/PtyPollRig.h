#pragma once
// The poll cycle over the real serial service, with the real capture and calculation and the
// in-memory window. The test maps its port number to a device, a pseudo-terminal or none.
#include "ui/CalculationApplier.h"
#include "gps/AltitudeHistogram.h"
#include "gps/GpsCapture.h"
#include "gps/GpsPoller.h"
#include "platform/QtSerialPort.h"
#include "settings/AppSettings.h"
#include "support/FakeMainView.h"
#include "support/FakeMessages.h"
#include "support/FakeStore.h"

namespace pw::test {

template <typename ClockType>
struct PtyPollRig {
    FakeStore store;
    QtSerialPort port{store};
    ClockType clock;
    FakeMessages messages;
    FakeMainView view;
    AppSettings settings;
    RuntimeValues values;
    AltitudeHistogram altitudes;
    GpsCapture capture{port, clock, messages, view, values};
    CalculationApplier calculator{view, messages, settings};
    GpsPoller poller{{capture, port, clock, messages, view, [this] { calculator.Calculate(); }, altitudes, settings, values}};
};

} // namespace pw::test
