#pragma once
// frmAbout, the about box "Info Peilwerk": product name, version, description and legal notice
// from the program's version information, the wiring warning, and the system-information button.
#include <QDialog>

class QLabel;
class QPushButton;

namespace pw {

class HelpRoutines;

class FrmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(HelpRoutines& help, QWidget* owner = nullptr);

private:
    void createControls();
    void Load();
    QRect twipsRect(int left, int top, int width, int height) const;

    HelpRoutines& help_;
    QLabel* picIcon_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblBeschreibung_ = nullptr;
    QLabel* lblDescription_ = nullptr;
    QLabel* lblAchtung_ = nullptr;
    QLabel* lblDisclaimer_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdSysInfo_ = nullptr;
};

} // namespace pw
