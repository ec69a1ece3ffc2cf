#include "ui/OptionsCommand.h"

#include "calculation/MainView.h"
#include "settings/AppSettings.h"
#include "settings/ProgramTexts.h"

#include <QWidget>

namespace pw {

void RunOptionsCommand(const OptionsCommandContext& context)
{
    const AppSettings& s = context.dialog.settings;
    MainView& view = context.dialog.view;

    // No poll may run inside the dialog's event processing.
    if (s.gpsStatus == GpsStatus::On && view.timerEnabled())
        view.setTimerEnabled(false);
    view.processEvents();
    {
        FrmOptions dialog(context.dialog, context.mainWindow);
        dialog.exec();
    }
    view.processEvents();
    view.setStatusPanel(1, StatusPanelText(s));
    if (s.gpsStatus == GpsStatus::On) {
        view.setTimerEnabled(true);  // Apply may have enabled it already
        if (context.lockedPoll)
            context.lockedPoll();
    }
    if (context.mainWindow && context.mainWindow->isVisible())
        view.focus(Field::FremdLoc);
}

} // namespace pw
