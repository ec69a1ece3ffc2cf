// Peilwerk's start-up as the program runs it (settings store, single instance, Main), ended at
// the main window's first paint.
#include "FirstPaint.h"

#include "platform/LockFileSingleInstance.h"
#include "platform/QSettingsStore.h"
#include "platform/QtMessageService.h"
#include "ui/FrmMain.h"
#include "ui/Startup.h"
#include "ui/SvgIconEngine.h"
#include "ui/UiResources.h"
#include "ui/WindowRoutines.h"


int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Peilwerk"));
    QApplication::setOrganizationName(QStringLiteral("Peilwerk"));
    pw::RegisterUiResources();
    QApplication::setWindowIcon(pw::SvgIcon(QStringLiteral(":/icons/peilwerk.svg")));
    pw::bench::FirstPaint done(QStringLiteral("frmMain"));

    pw::ProgramState state;
    pw::QSettingsStore store;
    pw::QtMessageService messages;
    pw::LockFileSingleInstance instance;
    const pw::StartupServices services{store, messages, instance, [&messages](pw::FrmMain& w) {
                                           messages.setParent(&w);
                                           pw::ConnectWindowRoutines(w);
                                       }};
    const auto window = pw::Main(state, services);
    if (!window)
        return 1;
    return QApplication::exec();
}
