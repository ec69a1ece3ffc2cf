#pragma once
// The bearing details and the rotator on the main window: "Peilung im Detail" (F4) opens
// frmPeilung and keeps it up to date; "Rotor drehen" (Ctrl+D) turns the rotator on rotctld to
// the shown short-path bearing, and while it turns, the command again or Esc stops it. The
// progress goes to lbInfo, failures into a message box. Nothing here turns the rotator but the
// user's command: a new result, from a GPS poll or a calculation, only refreshes what is shown.
#include "rotator/RotctldClient.h"
#include "ui/FrmPeilung.h"

#include <QObject>
#include <QPointer>

class QShortcut;

namespace pw {

class FrmMain;


class FrmMainRotator final : public QObject {
    Q_OBJECT
public:
    // Connects to the window's commands; a child of the window.
    explicit FrmMainRotator(FrmMain& window);

    void ShowDetails();
    // Ctrl+D: turn to the short path, or stop a turn under way.
    void TurnOrStop();
    void TurnTo(double bearingDeg);
    void Stop();

    bool busy() const { return busy_; }
    bool rotorSet() const;
    RotctldClient& client() { return client_; }
    FrmPeilung* details() const { return details_; }

private:
    void resultChanged();
    void turnReport(const RotorTurn& turn);
    void failed(const RotorFailure& failure);
    void setBusy(bool busy);
    std::optional<double> shortBearing() const;

    FrmMain& window_;
    RotctldClient client_;
    QShortcut* escape_ = nullptr;
    QPointer<FrmPeilung> details_;
    bool busy_ = false;  // from the command until the turn ends, is stopped or fails
};

// Creates the wiring of the details window and the rotator.
FrmMainRotator& ConnectDetailsAndRotator(FrmMain& window);
// The window's wiring, or nullptr before ConnectDetailsAndRotator.
FrmMainRotator* RotatorOf(FrmMain& window);

} // namespace pw
