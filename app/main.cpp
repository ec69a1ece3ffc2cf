// Peilwerk: grid locators, great-circle distance and bearing, optionally with a GPS receiver.
// The program takes no arguments; everything it needs is in the per-user settings store.
#include "platform/LockFileSingleInstance.h"
#include "platform/QSettingsStore.h"
#include "platform/QtMessageService.h"
#include "ui/FrmMain.h"
#include "ui/Startup.h"
#include "ui/SvgIconEngine.h"
#include "ui/UiResources.h"
#include "ui/WindowRoutines.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Peilwerk"));
    // The desktop entry of an installed program; Wayland matches the window to it by this name.
    QApplication::setDesktopFileName(QStringLiteral("de.peilwerk.Peilwerk"));
    QApplication::setOrganizationName(QStringLiteral("Peilwerk"));
    QApplication::setApplicationVersion(QStringLiteral(PEILWERK_VERSION));
    pw::RegisterUiResources();
    QApplication::setWindowIcon(pw::SvgIcon(QStringLiteral(":/icons/peilwerk.svg")));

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
        return 0;
    return QApplication::exec();
}
