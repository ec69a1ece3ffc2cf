#include "ui/FrmAbout.h"

#include "platform/VersionInfo.h"
#include "ui/HelpRoutines.h"
#include "ui/FixedDialog.h"
#include "ui/Twips.h"
#include "ui/UiResources.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace pw {

namespace {

// The client area and the controls, in twips (left, top, width, height).
constexpr int ClientWidth = 5652;
constexpr int ClientHeight = 3624;
constexpr int TitlePoints = 16;

const QString Caption = QStringLiteral("Info Peilwerk");
const QString Achtung = QStringLiteral("Achtung:");
const QString Disclaimer = QStringLiteral(
    "Bei Fehlern in der Beschaltung der Schnittstelle (Anschlusskabel) kann es zeitweise zum "
    "Hängenbleiben des Betriebssystems kommen !");

} // namespace

FrmAbout::FrmAbout(HelpRoutines& help, QWidget* owner)
    : QDialog(owner, FixedDialogFlags),
      help_(help)
{
    SetUpFixedDialog(*this, "frmAbout", Caption, owner);
    createControls();
    Load();
}

QRect FrmAbout::twipsRect(int left, int top, int width, int height) const
{
    return TwipsRect(*this, left, top, width, height);
}

void FrmAbout::createControls()
{
    setFixedSize(twipsRect(0, 0, ClientWidth, ClientHeight).size());

    auto label = [this](const char* name, QRect rect, Qt::Alignment align, bool wrap) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(rect);
        l->setAlignment(align);
        l->setWordWrap(wrap);
        l->setTextFormat(Qt::PlainText);
        return l;
    };

    picIcon_ = label("picIcon", twipsRect(240, 240, 432, 432), Qt::AlignCenter, false);
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) {
        RegisterUiResources();
        icon = QIcon(QStringLiteral(":/icons/peilwerk.svg"));
    }
    picIcon_->setPixmap(icon.pixmap(picIcon_->size()));

    lblTitle_ = label("lblTitle", twipsRect(1050, 210, 3885, 660), Qt::AlignCenter, false);
    QFont big = font();
    big.setPointSize(TitlePoints);
    big.setBold(true);
    lblTitle_->setFont(big);

    lblVersion_ = label("lblVersion", twipsRect(1050, 900, 3885, 225), Qt::AlignCenter, false);
    lblBeschreibung_ =
        label("lblBeschreibung", twipsRect(1050, 1260, 3885, 735), Qt::AlignCenter, true);
    lblDescription_ =
        label("lblDescription", twipsRect(1050, 2040, 3885, 240), Qt::AlignCenter, false);

    // Line1: an engraved rule, grey over white.
    const QColor lineColors[] = {palette().color(QPalette::Mid), palette().color(QPalette::Light)};
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1"));
        const int x = i == 0 ? 225 : 240;
        QRect r = twipsRect(x, 2430 + 15 * i, 5450 - x, 15);
        r.setHeight(1);
        line->setGeometry(r);
        line->setAutoFillBackground(true);
        QPalette p = line->palette();
        p.setColor(QPalette::Window, lineColors[i]);
        line->setPalette(p);
    }

    lblAchtung_ = label("lblAchtung", twipsRect(240, 2640, 732, 252), Qt::AlignLeft | Qt::AlignTop,
                        false);
    lblAchtung_->setText(Achtung);
    lblDisclaimer_ = label("lblDisclaimer", twipsRect(1032, 2628, 3096, 828),
                           Qt::AlignLeft | Qt::AlignTop, true);
    lblDisclaimer_->setText(Disclaimer);
    // The warning keeps its place and width; where the system font runs to a further line the
    // label grows down into the free margin below it rather than cutting the last line off.
    const int needed = lblDisclaimer_->heightForWidth(lblDisclaimer_->width());
    const int room = height() - lblDisclaimer_->y();
    if (needed > lblDisclaimer_->height())
        lblDisclaimer_->resize(lblDisclaimer_->width(), std::min(needed, room));

    // OK is the default (Enter) and the cancel button (Escape, through QDialog's reject).
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(twipsRect(4245, 2625, 1260, 345));
    cmdOK_->setDefault(true);
    cmdOK_->setAutoDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    cmdSysInfo_ = new QPushButton(QStringLiteral("&Systeminfo..."), this);
    cmdSysInfo_->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo_->setGeometry(twipsRect(4260, 3075, 1245, 345));
    cmdSysInfo_->setAutoDefault(false);
    connect(cmdSysInfo_, &QPushButton::clicked, this, [this] { help_.LaunchSystemInfo(); });

    setTabOrder(cmdOK_, cmdSysInfo_);
    cmdOK_->setFocus();
}

void FrmAbout::Load()
{
    const VersionInfo& v = ProgramVersion();
    lblVersion_->setText(QStringLiteral("Version %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    lblTitle_->setText(v.productName);
    lblDescription_->setText(v.legalCopyright);
    lblBeschreibung_->setText(v.fileDescription);
}

} // namespace pw
