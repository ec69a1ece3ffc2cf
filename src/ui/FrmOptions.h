#pragma once
// frmOptions, "Grundeinstellungen Peilwerk": GPS reception, GPS time, poll interval, serial port
// and baud rate, degree display, locator length and home locator. It edits AppSettings in
// memory; only the home locator goes to the store at once.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pw {

struct AppSettings;
struct RuntimeValues;
class MainView;
class SerialPort;
class SettingsStore;
class GpsdConnection;

class FrmOptions final : public QDialog {
    Q_OBJECT
public:
    // The program-wide state and the main window's parts the dialog reaches (its serial port
    // MSComm1 among them); all outlive the dialog.
    struct Context {
        AppSettings& settings;
        RuntimeValues& values;
        SettingsStore& store;
        SerialPort& port;
        MainView& view;
        GpsdConnection* gpsd; // the probe asks it; nullptr: no gpsd to ask
    };

    // Loads the dialog: position, the controls from the settings, the port probe.
    explicit FrmOptions(Context context, QWidget* owner = nullptr);

    // The port probe: ports 1 to 29 in Combo1, the busy one noted in BusyComPort.
    void FillComPortList();

    // Whether a gpsd answers at the address in Text2, and which receivers it serves, in Label7.
    void ProbeGpsd();

    // Command1 "&OK".
    void Apply();

    // cmdPruefen "&Prüfen": asks the rotator daemon in Text2 for its model and position; the
    // answer or the failure appears in lblRotorStatus.
    void CheckRotor();

    // Most failures one probe tolerates.
    static constexpr int MaxProbeFailures = 40;
    static constexpr int HighestPort = 29;
    // Longest wait for gpsd's answer in the probe.
    static constexpr int GpsdProbeMs = 1500;
    // Combo1's item data: the stable device path a receiver entry stores as its port's override.
    static constexpr int StablePathRole = Qt::UserRole + 1;
    // Combo1's item data: the device shown beside the port's name.
    static constexpr int DeviceRole = Qt::UserRole + 2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createSourceControls(const QFont& bold);
    void SourceChanged();
    void Load();
    void Activate();
    QRect twipsRect(int left, int top, int width, int height) const;

    Context ctx_;
    bool activated_ = false;

    QComboBox* combo1_ = nullptr;  // port
    QComboBox* combo2_ = nullptr;  // baud rate
    QComboBox* combo3_ = nullptr;  // seconds between polls
    QRadioButton* option1_[2] = {}; // GPS on, off
    QCheckBox* check1_ = nullptr;  // GPS time
    QRadioButton* option3_ = nullptr; // degrees, minutes, seconds
    QRadioButton* option4_ = nullptr; // decimal
    QRadioButton* option2_[2] = {}; // 6, 10 characters
    QLineEdit* text1_ = nullptr;   // home locator
    QLineEdit* text2_ = nullptr;   // rotator daemon, HOST:PORT
    QPushButton* cmdPruefen_ = nullptr;
    QLabel* lblRotorStatus_ = nullptr;
    QRadioButton* option5_[2] = {}; // source: serial port, gpsd
    QLineEdit* gpsdAddress_ = nullptr; // gpsd's address
    QCheckBox* check2_ = nullptr;  // every satellite system's talker
    QPushButton* command3_ = nullptr; // probe again
    QLabel* gpsdStatus_ = nullptr; // what the gpsd probe found
    QPushButton* command1_ = nullptr; // OK
    QPushButton* command2_ = nullptr; // Abbrechen
};

} // namespace pw
