/*
 * Turns the rotator to the short-path bearing of the result on display and keeps an optional
 * details window in step with that result. A turn begins in TurnTo, whether asked for by the
 * command or by the details window, and ends when the client signals a final report or a failure.
 * Between the two busy_ is true, which makes the command a stop and arms Esc. busy_ changes in
 * setBusy alone, so that the shortcut, the command and the details buttons agree.
 */
#include "ui/FrmMainRotator.h"

#include "platform/MessageService.h"
#include "rotator/RotorTexts.h"
#include "settings/AppSettings.h"
#include "ui/FrmMain.h"
#include "ui/FrmPeilung.h"

#include <QShortcut>

namespace pw {

namespace {
const QString wiringName = QStringLiteral("FrmMainRotator");
} // namespace

FrmMainRotator::FrmMainRotator(FrmMain& window)
    : QObject(&window), window_(window), client_(this)
{
    setObjectName(wiringName);
    window.connectCommand(FrmMain::Command::BearingDetails, [this] { ShowDetails(); });
    window.connectCommand(FrmMain::Command::TurnRotator, [this] { TurnOrStop(); });
    // While it turns the command stops it; otherwise it needs a rotator and a bearing.
    window.setCommandCondition(FrmMain::Command::TurnRotator,
                               [this] { return busy_ || (rotorSet() && shortBearing()); });

    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    // Disabled while nothing turns, so Esc keeps its usual meaning in the window.
    escape_->setEnabled(false);
    connect(escape_, &QShortcut::activated, this, &FrmMainRotator::Stop);

    connect(&window, &FrmMain::resultChanged, this, &FrmMainRotator::resultChanged);
    connect(&client_, &RotctldClient::turnReport, this, &FrmMainRotator::turnReport);
    connect(&client_, &RotctldClient::failed, this, &FrmMainRotator::failed);
}

bool FrmMainRotator::rotorSet() const { return !window_.settings().rotatorAddress.trimmed().isEmpty(); }

// Works from the coordinates of the shown result, not from the label's text. Empty when no result
// is shown or when the calculation yields no bearing, which also disables the command.
std::optional<double> FrmMainRotator::shortBearing() const
{
    const std::optional<BearingPair>& pair = window_.shownResult();
    if (!pair)
        return std::nullopt;
    const std::optional<Qrb> qrb =
        GreatCircleQrb({pair->myLon, pair->myLat}, {pair->remoteLon, pair->remoteLat}, pair->radiusKm);
    return qrb ? qrb->bearingDeg : std::nullopt;
}

void FrmMainRotator::ShowDetails()
{
    // The window deletes itself on closing and the QPointer then turns null, so the next call
    // builds a new one.
    if (!details_) {
        FrmPeilung::Rotator rotator{[this] { return rotorSet(); },
                                    [this](double bearing) { TurnTo(bearing); },
                                    [this] { return busy_; }, [this] { Stop(); }};
        details_ = new FrmPeilung(std::move(rotator), &window_);
        details_->setAttribute(Qt::WA_DeleteOnClose);
        // Beside the main window rather than over its fields.
        details_->move(window_.frameGeometry().topRight() + QPoint(8, 0));
    }
    // A new window has missed earlier result signals and is filled here before it appears.
    resultChanged();
    details_->show();
    details_->raise();
    details_->activateWindow();
}

void FrmMainRotator::resultChanged()
{
    if (!details_)
        return;
    const std::optional<BearingPair>& pair = window_.shownResult();
    details_->showDetails(pair ? DetailsOf(*pair) : std::nullopt);
}

void FrmMainRotator::TurnOrStop()
{
    if (busy_) {
        Stop();
        return;
    }
    if (const std::optional<double> bearing = shortBearing())
        TurnTo(*bearing);
}

// The address is parsed for each turn, so a changed setting applies to the next one. An invalid
// address returns before busy_ is touched.
void FrmMainRotator::TurnTo(double bearingDeg)
{
    const AppSettings& s = window_.settings();
    const std::optional<RotorAddress> address = ParseRotorAddress(s.rotatorAddress);
    if (!address) {
        window_.messages().show(QStringLiteral("Die Rotor-Adresse „") + s.rotatorAddress +
                                    QStringLiteral("“ ist ungültig; erwartet wird Rechner:Port, "
                                                   "zum Beispiel localhost:4533."),
                                RotorMessageTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    client_.setAddress(*address);
    // Must come before turnTo: if the client failed at once, setting it afterwards would leave
    // busy_ true with no turn under way.
    setBusy(true);
    client_.turnTo(bearingDeg, s.rotatorElevation);
}

void FrmMainRotator::Stop()
{
    if (!busy_)
        return;
    // busy_ stays true until the client reports the end or a failure.
    client_.stop();
}

void FrmMainRotator::turnReport(const RotorTurn& turn)
{
    window_.setInfoText(RotorTurnText(turn));
    // Any phase other than these two counts as the end, so a new intermediate phase has to be
    // added here.
    if (turn.phase != RotorTurn::Phase::Started && turn.phase != RotorTurn::Phase::Moving)
        setBusy(false);
}

void FrmMainRotator::failed(const RotorFailure& failure)
{
    // Comes before the message box, whose event loop would otherwise run with Esc still armed and
    // the command still a stop.
    setBusy(false);
    window_.setInfoText(RotorFailureLine(failure));
    window_.messages().show(RotorFailureText(failure), RotorMessageTitle, MsgButtons::Ok,
                            MsgIcon::Exclamation);
}

void FrmMainRotator::setBusy(bool busy)
{
    // Set first, because the command's condition reads it during refreshCommands.
    busy_ = busy;
    escape_->setEnabled(busy);
    window_.refreshCommands();
    if (details_)
        details_->refreshButtons();
}

FrmMainRotator& ConnectDetailsAndRotator(FrmMain& window)
{
    return *new FrmMainRotator(window);
}

FrmMainRotator* RotatorOf(FrmMain& window)
{
    return window.findChild<FrmMainRotator*>(wiringName, Qt::FindDirectChildrenOnly);
}

} // namespace pw
