#include "ui/FrmOptions.h"

#include "calculation/MainView.h"
#include "numbertexts/NumberRules.h"
#include "gps/GpsdProtocol.h"
#include "platform/GpsdConnection.h"
#include "platform/SerialPort.h"
#include "platform/SettingsStore.h"
#include "settings/AppSettings.h"
#include "settings/ProgramTexts.h"
#include "settings/Settings.h"
#include "rotator/RotctldClient.h"
#include "rotator/RotorTexts.h"
#include "ui/FixedDialog.h"
#include "ui/PortListDelegate.h"
#include "ui/Twips.h"
#include "ui/TypedComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractItemView>
#include <QRadioButton>

#include <algorithm>

namespace pw {

namespace {

constexpr int ClientWidth = 4656;   // twips
// The column of the receiver's source right of the Part's controls.
constexpr int SourceColumnWidth = 6720; // twips
// The rotator's row lies between the home locator and the buttons, which move down by it.
constexpr int RotorRowTop = 3480;
constexpr int RotorRowHeight = 900;
constexpr int ClientHeight = 4128 + RotorRowHeight;
constexpr int ButtonTop = 3540 + RotorRowHeight;
constexpr int DialogOffsetLeft = 700;  // twips right of the main window's stored left edge
constexpr int DialogOffsetTop = 600;
constexpr int HomeLocatorLength = 10;
constexpr int MinIntervalSeconds = 10;
constexpr int MaxIntervalSeconds = 65;
constexpr int MsPerSecond = 1000;

const QString Caption = QStringLiteral("Grundeinstellungen Peilwerk");
const QString LineSettingsTail = QStringLiteral(",N,8,1");
const QString PortPrefix = QStringLiteral("Com");
const QString ClearedCaption = QStringLiteral("Peilwerk ");

// Combo2: the baud rates, then the empty text. Index 2 (4800) stands for every other rate.
const QStringList BaudRates{QStringLiteral("1200"),  QStringLiteral("2400"),
                            QStringLiteral("4800"),  QStringLiteral("9600"),
                            QStringLiteral("19200"), QStringLiteral("38400"),
                            QStringLiteral("57600"), QStringLiteral("115200"), QString()};
constexpr int DefaultBaudIndex = 2;

// Combo3: seconds between two polls (no 55).
const QList<int> Intervals{10, 15, 20, 25, 30, 35, 40, 45, 50, 60};

} // namespace

FrmOptions::FrmOptions(Context context, QWidget* owner)
    : QDialog(owner, FixedDialogFlags),
      ctx_(context)
{
    SetUpFixedDialog(*this, "frmOptions", Caption, owner);
    createControls();
    Load();
}

QRect FrmOptions::twipsRect(int left, int top, int width, int height) const
{
    return TwipsRect(*this, left, top, width, height);
}

namespace {

// A caption that the system font makes wider than its place may use the free room to the
// right inside its frame, up to the next control, so that no letter is cut off.
void fitWidth(QWidget* w)
{
    int room = w->parentWidget()->width() - w->x() - 2;
    for (const QWidget* other : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != w && other->x() > w->x() && other->geometry().bottom() >= w->y() &&
            other->y() <= w->geometry().bottom())
            room = std::min(room, other->x() - w->x());
    const int wanted = std::min(w->sizeHint().width(), room);
    if (wanted > w->width())
        w->resize(wanted, w->height());
}

// Tab into a group of option buttons lands on the selected one, as on every desktop: only
// that one is a tab stop (the first while none is selected); the arrow keys move within.
void TabStopOnSelected(const QList<QRadioButton*>& group)
{
    auto update = [group] {
        const bool any = std::any_of(group.begin(), group.end(),
                                     [](const QRadioButton* o) { return o->isChecked(); });
        for (QRadioButton* o : group) {
            const bool stop = any ? o->isChecked() : o == group.front();
            o->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QRadioButton* o : group)
        QObject::connect(o, &QRadioButton::toggled, o, update);
    update();
}

} // namespace

void FrmOptions::createControls()
{
    setFixedSize(twipsRect(0, 0, ClientWidth + SourceColumnWidth, ClientHeight).size());
    QFont bold = font();
    bold.setBold(true);
    // Set explicitly: a font without its weight set would take the frame's bold caption.
    QFont plain = font();
    plain.setBold(false);

    auto label = [this](QWidget* parent, const char* name, const QString& text, QRect rect,
                        Qt::Alignment align) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(rect);
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    auto combo = [this](const char* name, const QString& spoken, const QString& tip, QRect rect) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        KeepTypedText(*c, spoken);  // typed text is taken as it is, not completed or listed
        c->setToolTip(tip);
        c->setGeometry(rect);
        return c;
    };
    auto frame = [this, &bold](const char* name, const QString& title, QRect rect) {
        auto* g = new QGroupBox(title, this);
        g->setObjectName(QString::fromLatin1(name));
        g->setGeometry(rect);
        g->setFont(bold);
        return g;
    };
    auto option = [&plain](QWidget* parent, const char* name, int index, const QString& text,
                           const QString& tip, QRect rect) {
        auto* o = new QRadioButton(text, parent);
        o->setObjectName(QString::fromLatin1(name));
        if (index >= 0)
            o->setProperty("index", index);
        o->setToolTip(tip);
        o->setFont(plain);
        o->setGeometry(rect);
        return o;
    };

    auto* label1 = label(this, "Label1", QStringLiteral("Daten vom GPS-Empfänger im NMEA 0183-Protokoll"),
                         twipsRect(210, 60, 4215, 210), Qt::AlignHCenter);
    label1->setFont(bold);
    // The bold heading can be wider than its place in the system font; centred, it may take the
    // dialog's whole width.
    if (label1->sizeHint().width() > label1->width())
        label1->setGeometry(0, label1->y(), twipsRect(0, 0, ClientWidth, 0).width(), label1->height());
    auto* label4 = label(this, "Label4", QStringLiteral("all&e"), twipsRect(1020, 480, 435, 255),
                         Qt::AlignRight);
    combo3_ = combo("Combo3", QStringLiteral("GPS-Dateninterval (Sekunden)"),
                    QStringLiteral(" GPS-Dateninterval "), twipsRect(1680, 420, 972, 288));
    label(this, "Label5", QStringLiteral("Sekunden"), twipsRect(2760, 480, 915, 255), Qt::AlignLeft);
    auto* label2 = label(this, "Label2", QStringLiteral("&Schnittstelle:"),
                         twipsRect(480, 1020, 1035, 255), Qt::AlignRight);
    combo1_ = combo("Combo1", QStringLiteral("Schnittstelle"), QStringLiteral(" Com1...Com29 "),
                    twipsRect(1680, 960, 972, 288));
    // Label3 begins inside Combo1 (2640 < 1680 + 972); its text is right-aligned, so it starts
    // where the box ends and the two do not overlap.
    QRect label3Rect = twipsRect(2640, 1020, 855, 255);
    label3Rect.setLeft(std::max(label3Rect.left(), combo1_->geometry().right() + 1));
    auto* label3 = label(this, "Label3", QStringLiteral("&Baudrate:"), label3Rect, Qt::AlignRight);
    combo2_ = combo("Combo2", QStringLiteral("Baudrate"), QStringLiteral(" Bit pro Sekunde "),
                    twipsRect(3540, 960, 915, 315));
    label4->setBuddy(combo3_);
    label2->setBuddy(combo1_);
    label3->setBuddy(combo2_);

    // Line2 grey over Line1 white: an engraved rule across the dialog.
    const struct {
        const char* name;
        int y;
        QPalette::ColorRole role;
    } rules[] = {{"Line2", 1370, QPalette::Mid}, {"Line1", 1380, QPalette::Light}};
    for (const auto& r : rules) {
        auto* line = new QFrame(this);
        line->setObjectName(QString::fromLatin1(r.name));
        // The rule runs to 4680, past the 4656 wide client area: it ends at the dialog's edge.
        QRect rect = twipsRect(0, r.y, 4680, 15) & QRect(0, 0, width(), height());
        rect.setHeight(1);
        line->setGeometry(rect);
        line->setAutoFillBackground(true);
        QPalette p = line->palette();
        p.setColor(QPalette::Window, palette().color(r.role));
        line->setPalette(p);
    }

    auto* frame1 = frame("Frame1", QStringLiteral("GPS-Empfang"), twipsRect(180, 1560, 1335, 1815));
    option1_[0] = option(frame1, "Option1", 0, QStringLiteral("&Ein"),
                         QStringLiteral(" GPS-Empfänger übermittelt Daten "), twipsRect(240, 240, 855, 315));
    option1_[1] = option(frame1, "Option1", 1, QStringLiteral("A&us"),
                         QStringLiteral(" GPS-Empfänger nicht aktiv "), twipsRect(240, 840, 795, 255));
    check1_ = new QCheckBox(QStringLiteral("GPS-&Zeit"), frame1);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setToolTip(QStringLiteral(" GPS-Zeit (Min/Sek) übernehmen "));
    check1_->setFont(plain);
    check1_->setGeometry(twipsRect(240, 1380, 975, 315));

    auto* frame2 = frame("Frame2", QStringLiteral("Graddarstellung"), twipsRect(1680, 1560, 2775, 615));
    option3_ = option(frame2, "Option3", -1, QStringLiteral("&Grd/Min/Sek"),
                      QStringLiteral(" in Grad, Minuten u. Sekunden "), twipsRect(240, 240, 1275, 255));
    option4_ = option(frame2, "Option4", -1, QStringLiteral("&Dezimal"),
                      QStringLiteral(" Dezimal mit Komma "), twipsRect(1620, 240, 1035, 255));

    auto* frame3 = frame("Frame3", QStringLiteral("Locatordarstellung"), twipsRect(1680, 2280, 2775, 615));
    option2_[0] = option(frame3, "Option2", 0, QStringLiteral("&6 st."), QStringLiteral(" normal "),
                         twipsRect(240, 240, 1215, 255));
    option2_[1] = option(frame3, "Option2", 1, QStringLiteral("&10 st."),
                         QStringLiteral(" hohe Genauigkeit "), twipsRect(1620, 240, 1035, 255));

    auto* label6 = label(this, "Label6", QStringLiteral("My &Home - Loc:"),
                         twipsRect(1740, 3120, 1275, 255), Qt::AlignRight);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(HomeLocatorLength);
    text1_->setToolTip(QStringLiteral(" Eigener Locator/Vorgabe  "));
    text1_->setGeometry(twipsRect(3120, 3060, 1335, 315));
    label6->setBuddy(text1_);

    auto* label7 = label(this, "Label7", QStringLiteral("&Rotor:"), twipsRect(480, RotorRowTop + 60, 1035, 255),
                         Qt::AlignRight);
    text2_ = new QLineEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setToolTip(QStringLiteral(" Rotor-Dienst rotctld als Rechner:Port, leer = kein Rotor "));
    text2_->setPlaceholderText(QStringLiteral("localhost:4533"));
    text2_->setGeometry(twipsRect(1680, RotorRowTop, 1755, 315));
    label7->setBuddy(text2_);
    cmdPruefen_ = new QPushButton(QStringLiteral("&Prüfen"), this);
    cmdPruefen_->setObjectName(QStringLiteral("cmdPruefen"));
    cmdPruefen_->setToolTip(QStringLiteral(" Verbindung zum Rotor-Dienst prüfen "));
    cmdPruefen_->setGeometry(twipsRect(3540, RotorRowTop - 15, 915, 345));
    cmdPruefen_->setAutoDefault(false);
    connect(cmdPruefen_, &QPushButton::clicked, this, &FrmOptions::CheckRotor);
    lblRotorStatus_ = label(this, "lblRotorStatus", QString(), twipsRect(180, RotorRowTop + 390, 4275, 540),
                            Qt::AlignLeft);
    lblRotorStatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblRotorStatus_->setWordWrap(true);
    lblRotorStatus_->setTextFormat(Qt::PlainText);

    command2_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setToolTip(QStringLiteral(" Einstellungen bleiben unverändert "));
    command2_->setGeometry(twipsRect(1680, ButtonTop, 1335, 495));
    command2_->setAutoDefault(false);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);  // Escape as well

    command1_ = new QPushButton(QStringLiteral("&OK"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setToolTip(QStringLiteral(" Änderungen werden übernommen "));
    command1_->setGeometry(twipsRect(3120, ButtonTop, 1335, 495));
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &FrmOptions::Apply);

    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             option1_[0], option1_[1], check1_, option3_, option4_, option2_[0], option2_[1]})
        fitWidth(b);
    TabStopOnSelected({option1_[0], option1_[1]});
    TabStopOnSelected({option3_, option4_});
    TabStopOnSelected({option2_[0], option2_[1]});

    createSourceControls(bold);
    TabStopOnSelected({option5_[0], option5_[1]});

    // The focus order; the dialog opens on "&Abbrechen".
    const QList<QWidget*> order{command2_,   command1_,   combo3_, combo1_,     combo2_,
                                option1_[0], option1_[1], check1_, option3_,    option4_,
                                option2_[0], option2_[1], text1_,     text2_,
                                cmdPruefen_, option5_[0], option5_[1], gpsdAddress_, check2_,
                                command3_};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    command2_->setFocus();
}

void FrmOptions::createSourceControls(const QFont& bold)
{
    auto* frame4 = new QGroupBox(QStringLiteral("GPS-Quelle"), this);
    frame4->setObjectName(QStringLiteral("Frame4"));
    // Right of the rules under the port row, which reach 4680 twips.
    frame4->setGeometry(twipsRect(ClientWidth + 60, 60, SourceColumnWidth - 240, ClientHeight - 120));
    frame4->setFont(bold);
    // Only the frame's caption is bold: its controls say so explicitly, or they would inherit it.
    QFont plain = font();
    plain.setBold(false);
    const auto inFrame = [this, plain](QWidget* w, const char* name, int left, int top, int width, int height) {
        w->setObjectName(QString::fromLatin1(name));
        w->setFont(plain);
        w->setGeometry(twipsRect(left, top, width, height));
    };

    option5_[0] = new QRadioButton(QStringLiteral("Sch&nittstelle (Kabel, USB, Bluetooth)"), frame4);
    inFrame(option5_[0], "Option5", 240, 300, 6180, 285);
    option5_[0]->setProperty("index", 0);
    option5_[0]->setToolTip(QStringLiteral(" Der Empfänger an der gewählten Schnittstelle "));
    option5_[1] = new QRadioButton(QStringLiteral("gpsd-D&ienst unter"), frame4);
    inFrame(option5_[1], "Option5", 240, 720, 2280, 285);
    option5_[1]->setProperty("index", 1);
    option5_[1]->setToolTip(QStringLiteral(" Die Sätze, die der Dienst gpsd von seinen Empfängern weitergibt "));
    gpsdAddress_ = new QLineEdit(frame4);
    inFrame(gpsdAddress_, "Text3", 2580, 690, 2400, 315);
    gpsdAddress_->setToolTip(QStringLiteral(" Adresse des gpsd als RECHNER:PORT, Vorgabe localhost:2947 "));
    gpsdAddress_->setPlaceholderText(QStringLiteral("localhost:2947"));

    check2_ = new QCheckBox(QStringLiteral("A&lle Satellitensysteme ($GN, $GL, $GA, $GB, $BD, $GQ)"), frame4);
    inFrame(check2_, "Check2", 240, 1200, 6180, 285);
    check2_->setToolTip(QStringLiteral(" Position auch aus GGA-, RMC- und GLL-Sätzen von GLONASS, Galileo, BeiDou,"
                                       " QZSS und Mehrsystem-Empfängern ($GN) übernehmen, nicht nur aus $GP "));

    command3_ = new QPushButton(QStringLiteral("Schni&ttstellen prüfen"), frame4);
    inFrame(command3_, "Command3", 240, 1680, 2400, 400);
    command3_->setToolTip(QStringLiteral(" Schnittstellen und gpsd neu suchen "));
    command3_->setAutoDefault(false);
    gpsdStatus_ = new QLabel(frame4);
    inFrame(gpsdStatus_, "Label8", 240, 2160, 6180, 1560);
    gpsdStatus_->setWordWrap(true);
    gpsdStatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(option5_[1], &QRadioButton::toggled, this, &FrmOptions::SourceChanged);
    connect(command3_, &QPushButton::clicked, this, [this] {
        const QString port = combo1_->currentText();
        FillComPortList();
        combo1_->setEditText(port);
        ProbeGpsd();
    });

    // Each port's device beside its name; the list is as wide as its longest entry.
    combo1_->setItemDelegate(new PortListDelegate(DeviceRole, combo1_));
}

void FrmOptions::SourceChanged()
{
    // The port and its baud rate mean nothing while gpsd owns the receiver.
    const bool serial = !option5_[1]->isChecked();
    for (const char* name : {"Label2", "Label3"})
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(name)))
            l->setEnabled(serial);
    combo1_->setEnabled(serial);
    combo2_->setEnabled(serial);
}

void FrmOptions::ProbeGpsd()
{
    if (!ctx_.gpsd) {
        gpsdStatus_->clear();
        return;
    }
    const QString address = gpsdAddress_->text().trimmed().isEmpty() ? gpsdAddress_->placeholderText() : gpsdAddress_->text().trimmed();
    if (!ParseGpsdAddress(address)) {
        gpsdStatus_->setText(QStringLiteral("Keine gültige gpsd-Adresse: ") + address
                         + QStringLiteral(" (erwartet RECHNER:PORT)"));
        return;
    }
    ctx_.view.setBusyCursor(true);
    ctx_.gpsd->setAddress(address);
    const GpsdStatus status = ctx_.gpsd->probe(GpsdProbeMs);
    ctx_.view.setBusyCursor(false);
    if (!status.answered) {
        gpsdStatus_->setText(GpsdUnreachableText(address) + QLatin1Char('.'));
        return;
    }
    QStringList devices;
    for (const GpsdDevice& d : status.devices) {
        QStringList details;
        if (!d.driver.isEmpty())
            details << d.driver;
        if (d.bps > 0)
            details << QString::number(d.bps) + QStringLiteral(" Bd");
        devices << (details.isEmpty() ? d.path : d.path + QStringLiteral(" (") + details.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    const QString daemon = QStringLiteral("gpsd ") + status.release + QStringLiteral(" unter ") + address;
    gpsdStatus_->setText(devices.isEmpty() ? daemon + QStringLiteral(" antwortet, bedient aber keinen Empfänger.")
                                       : daemon + QStringLiteral(" bedient: ") + devices.join(QStringLiteral(", ")));
}

void FrmOptions::Load()
{
    const AppSettings& s = ctx_.settings;
    // Placed from the main window's stored position, not its present one.
    const double left = ReadWindowTwips(ctx_.store, QStringLiteral("MainLeft")) + DialogOffsetLeft;
    const double top = ReadWindowTwips(ctx_.store, QStringLiteral("MainTop")) + DialogOffsetTop;
    move(TwipsToPixels(left, logicalDpiX()), TwipsToPixels(top, logicalDpiY()));

    text1_->setText(s.homeLocator);
    text2_->setText(s.rotatorAddress);

    combo2_->addItems(BaudRates);
    const int64_t baud = RoundHalfEven(LeadingNumber(s.serialSettings));
    const qsizetype baudIndex = BaudRates.indexOf(QString::number(baud));
    combo2_->setCurrentIndex(baudIndex >= 0 ? static_cast<int>(baudIndex) : DefaultBaudIndex);

    for (int seconds : Intervals)
        combo3_->addItem(QString::number(seconds));
    const qsizetype intervalIndex = Intervals.indexOf(s.pollIntervalSeconds);
    if (intervalIndex >= 0) {
        combo3_->setCurrentIndex(static_cast<int>(intervalIndex));
    } else {
        combo3_->addItem(QString::number(s.pollIntervalSeconds));
        combo3_->setCurrentIndex(combo3_->count() - 1);
    }

    option1_[s.gpsStatus == GpsStatus::On ? 0 : 1]->setChecked(true);
    (s.decimalDegrees ? option4_ : option3_)->setChecked(true);
    check1_->setChecked(s.clockFollowsGps);
    option2_[s.tenCharacterLocators ? 1 : 0]->setChecked(true);
    option5_[s.gpsSource == SourceGpsd ? 1 : 0]->setChecked(true);
    gpsdAddress_->setText(s.gpsdAddress);
    check2_->setChecked(s.allTalkers);
    SourceChanged();

    FillComPortList();
    ProbeGpsd();
}

void FrmOptions::FillComPortList()
{
    RuntimeValues& v = ctx_.values;
    SerialPort& port = ctx_.port;
    ctx_.view.setBusyCursor(true);
    const int16_t saved = v.portNumber;
    combo1_->clear();
    int failures = 0;
    int code = 0;
    int number = 0;

    // Records a failure; true when it is the one that ends the probe.
    auto failed = [&](const SerialError& e) {
        if (!e.failed())
            return false;
        code = e.number;
        if (code == serial_errors::PortAlreadyOpen)
            v.busyPortNumber = static_cast<int16_t>(number);
        return ++failures >= MaxProbeFailures;
    };
    auto addEntry = [&] {
        const QString device = port.deviceDescription(number);
        combo1_->addItem(PortPrefix + QString::number(number));
        combo1_->setItemData(combo1_->count() - 1, device, Qt::ToolTipRole);
        combo1_->setItemData(combo1_->count() - 1, device, DeviceRole);
    };

    // The passes over ports 1 to 29; true when a failure ended the probe early.
    const bool stopped = [&] {
        for (number = 1; number <= HighestPort; ++number) {
            code = 0;
            if (failed(port.setPortNumber(number)) || failed(port.open()))
                return true;
            if (code == serial_errors::PortAlreadyOpen) {
                addEntry();  // in use: listed, never chosen
            } else if (code != serial_errors::InvalidPortNumber &&
                       code != serial_errors::DeviceNotOpen) {
                addEntry();
                if (failed(port.close()))
                    return true;
                combo1_->setCurrentIndex(combo1_->count() - 1);
                v.portNumber = static_cast<int16_t>(number);
            }
        }
        return false;
    }();

    if (stopped) {
        if (v.portNumber != saved)
            v.portNumber = saved;
    } else {
        // A saved port above every usable one falls back to the highest usable port.
        if (saved <= v.portNumber)
            v.portNumber = saved;
        if (combo1_->count() > 0)
            combo1_->setCurrentIndex(combo1_->count() - 1);
    }

    // Receivers under their stable names, after the ports: choosing one makes its path the
    // port's override, so it is found again in another USB socket.
    for (const StableDevice& d : port.stableDevices()) {
        if (d.portNumber < 1)
            continue;
        const QString name = d.description.isEmpty() ? d.stablePath.section(QLatin1Char('/'), -1) : d.description;
        combo1_->addItem(PortPrefix + QString::number(d.portNumber));
        const int i = combo1_->count() - 1;
        combo1_->setItemData(i, name + QStringLiteral(" – fester Name"), DeviceRole);
        combo1_->setItemData(i, d.stablePath + QStringLiteral(" → ") + d.device, Qt::ToolTipRole);
        combo1_->setItemData(i, d.stablePath, StablePathRole);
    }
    combo1_->view()->setMinimumWidth(combo1_->view()->sizeHintForColumn(0));
    ctx_.view.setBusyCursor(false);
}

void FrmOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        Activate();
    }
}

void FrmOptions::Activate()
{
    combo1_->setEditText(ctx_.settings.portName);
    combo2_->setEditText(GeneralNumber(LeadingNumber(ctx_.settings.serialSettings)));
}

void FrmOptions::Apply()
{
    AppSettings& s = ctx_.settings;
    MainView& view = ctx_.view;

    s.portName = combo1_->currentText();
    ctx_.values.portNumber = PortNumberFromName(s.portName);
    // A receiver chosen by its stable name: that name becomes the port's device.
    const int chosen = combo1_->currentIndex();
    if (chosen >= 0 && combo1_->itemText(chosen) == s.portName) {
        const QString stable = combo1_->itemData(chosen, StablePathRole).toString();
        if (!stable.isEmpty())
            ctx_.store.write(QStringLiteral("Ports"), PortPrefix + QString::number(ctx_.values.portNumber), stable);
    }
    s.gpsSource = option5_[1]->isChecked() ? SourceGpsd : SourceSerial;
    s.gpsdAddress = gpsdAddress_->text().trimmed().isEmpty() ? AppSettings().gpsdAddress : gpsdAddress_->text().trimmed();
    s.allTalkers = check2_->isChecked();
    s.serialSettings = combo2_->currentText() + LineSettingsTail;

    const int64_t seconds = std::clamp<int64_t>(RoundHalfEven(LeadingNumber(combo3_->currentText())),
                                                MinIntervalSeconds, MaxIntervalSeconds);
    s.pollIntervalSeconds = static_cast<int32_t>(seconds);
    view.setTimerInterval(s.pollIntervalSeconds * MsPerSecond);

    s.homeLocator = text1_->text().toUpper();
    s.rotatorAddress = text2_->text().trimmed();

    if (option1_[0]->isChecked()) {
        if (s.gpsStatus != GpsStatus::On) // a switch-on: the next poll starts afresh
            ++ctx_.values.receptionStarts;
        s.gpsStatus = GpsStatus::On;
        view.setTimerEnabled(true);
    } else {
        s.gpsStatus = GpsStatus::Off;
        view.setTimerEnabled(false);
        if (ctx_.port.isOpen())
            ctx_.port.close();
        view.setInfoText(QString());
        view.setCaption(ClearedCaption);
    }

    const bool wasDecimal = s.decimalDegrees;
    const bool wasLong = s.tenCharacterLocators;
    s.decimalDegrees = option4_->isChecked();
    s.clockFollowsGps = check1_->checkState() == Qt::Checked;
    s.tenCharacterLocators = option2_[1]->isChecked();
    if (s.decimalDegrees != wasDecimal || s.tenCharacterLocators != wasLong) {
        // Coordinates in the old form would be read wrongly; the locators keep their text.
        for (Field f : {Field::MyLg, Field::MyBr, Field::FremdLg, Field::FremdBr})
            view.setText(f, QString());
    }

    ctx_.store.write(SettingsSection, QStringLiteral("MyHomeLoc"), s.homeLocator);
    accept();
}

void FrmOptions::CheckRotor()
{
    const QString text = text2_->text().trimmed();
    const std::optional<RotorAddress> address = ParseRotorAddress(text);
    if (!address) {
        lblRotorStatus_->setText(text.isEmpty() ? QStringLiteral("Kein Rotor eingestellt.")
                                                : QStringLiteral("Keine gültige Adresse; erwartet wird "
                                                                 "Rechner:Port, zum Beispiel localhost:4533."));
        return;
    }
    // One client per check, asked once: the answer arrives while the dialog stays usable.
    auto* client = new RotctldClient(this);
    client->setAddress(*address);
    cmdPruefen_->setEnabled(false);
    lblRotorStatus_->setText(QStringLiteral("Prüfe ") + RotorAddressText(*address) + QStringLiteral(" …"));
    const auto done = [this, client](const QString& status) {
        lblRotorStatus_->setText(status);
        cmdPruefen_->setEnabled(true);
        client->deleteLater();
    };
    connect(client, &RotctldClient::probed, this,
            [done](const RotorProbe& p) { done(RotorProbeText(p)); });
    connect(client, &RotctldClient::failed, this,
            [done](const RotorFailure& f) { done(RotorFailureText(f)); });
    client->probe();
}

} // namespace pw
