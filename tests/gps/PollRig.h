#pragma once
// The poll cycle wired to fakes: a simulated serial line and clock, the in-memory window and
// the real calculation.
#include "GpsFakes.h"
#include "Sentences.h"
#include "ui/CalculationApplier.h"
#include "gps/AltitudeHistogram.h"
#include "gps/GpsCapture.h"
#include "gps/GpsPoller.h"
#include "settings/AppSettings.h"
#include "settings/ProgramTexts.h"
#include "support/FakeMainView.h"
#include "support/FakeMessages.h"

namespace pw::test {

struct PollRig {
    SimTime time;
    FakeClock clock{time};
    FakeSerial port{time};
    FakeMessages messages;
    FakeMainView view;
    AppSettings settings;
    RuntimeValues values;
    AltitudeHistogram altitudes;
    GpsCapture capture{port, clock, messages, view, values};
    CalculationApplier calculator{view, messages, settings};
    GpsPoller poller{{capture, port, clock, messages, view, [this] { calculator.Calculate(); }, altitudes, settings, values}};

    PollRig()
    {
        settings.gpsStatus = GpsStatus::On;
        values.portNumber = 1;
        view.timerOn = true;
    }

    // One locked poll; `text` arrives as the port opens (padded past the read threshold).
    void poll(const QByteArray& text = {})
    {
        if (!text.isEmpty())
            port.feedAt(time.seconds, Padded(text));
        view.lockInputs();
        poller.PollGps(values.portNumber, settings.serialSettings);
    }
};

} // namespace pw::test
