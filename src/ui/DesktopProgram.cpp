#include "ui/DesktopProgram.h"

#include "platform/LockFileSingleInstance.h"
#include "platform/QSettingsStore.h"
#include "platform/QtMessageService.h"
#include "ui/FrmMain.h"
#include "ui/QtGermanTexts.h"
#include "ui/Startup.h"
#include "ui/SvgIconEngine.h"
#include "ui/UiResources.h"
#include "ui/WindowRoutines.h"

#include <QApplication>

namespace pw {

void SetUpDesktopApplication()
{
    RegisterUiResources();
    InstallQtGermanTexts(*QCoreApplication::instance());
    QApplication::setWindowIcon(SvgIcon(QStringLiteral(":/icons/peilwerk.svg")));
}

int RunDesktopProgram()
{
    SetUpDesktopApplication();

    ProgramState state;
    QSettingsStore store;
    QtMessageService messages;
    LockFileSingleInstance instance;
    const StartupServices services{store, messages, instance, [&messages](FrmMain& w) {
                                       messages.setParent(&w);
                                       ConnectWindowRoutines(w);
                                   }};
    const auto window = StartMainWindow(state, services);
    if (!window)
        return 0;
    return QApplication::exec();
}

} // namespace pw
