#include "ui/DesktopProgram.h"

#include "platform/LockFileSingleInstance.h"
#include "platform/QSettingsStore.h"
#include "platform/QtMessageService.h"
#include "ui/FrmMain.h"
#include "ui/Startup.h"
#include "ui/SvgIconEngine.h"
#include "ui/UiResources.h"
#include "ui/WindowRoutines.h"

#include <QApplication>

namespace pw {

int RunDesktopProgram()
{
    RegisterUiResources();
    QApplication::setWindowIcon(SvgIcon(QStringLiteral(":/icons/peilwerk.svg")));

    ProgramState state;
    QSettingsStore store;
    QtMessageService messages;
    LockFileSingleInstance instance;
    const StartupServices services{store, messages, instance, [&messages](FrmMain& w) {
                                       messages.setParent(&w);
                                       ConnectWindowRoutines(w);
                                   }};
    const auto window = Main(state, services);
    if (!window)
        return 0;
    return QApplication::exec();
}

} // namespace pw
