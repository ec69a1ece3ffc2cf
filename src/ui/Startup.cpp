#include "ui/Startup.h"

#include "platform/SettingsStore.h"
#include "settings/ProgramTexts.h"
#include "settings/Settings.h"
#include "ui/FrmMain.h"

#include <QApplication>
#include <QWidget>

namespace pw {

std::unique_ptr<FrmMain> StartMainWindow(ProgramState& state, const StartupServices& services)
{
    // 1. The window object, not yet loaded or shown. 2. LineBreak and 4. KleinfeldTable are
    // constants of the program.
    auto window = std::make_unique<FrmMain>(FrmMain::Context{state.settings, state.values,
                                                             services.store, services.messages,
                                                             services.instance});
    if (services.connectRoutines)
        services.connectRoutines(*window);
    SettingsStore& store = services.store;
    window->setUnloadHandler([w = window.get(), &store] { UnloadMainWindow(*w, store); });

    // 3.
    LoadSettings(services.store, state.settings, state.values);
    // 5.
    if (!window->load())
        return nullptr;
    window->setInfoText(QString());
    // 6. LoadSettings has capped the interval to at most 65 s.
    window->setTimerInterval(state.settings.pollIntervalSeconds * 1000);
    window->selectRadius(state.settings.radiusIndex);
    // 7. Reception on: the timer runs.
    window->setTimerEnabled(state.settings.gpsStatus == GpsStatus::On);
    // 8.
    if (window->text(Field::MyLoc).isEmpty())
        window->setText(Field::MyLoc, state.settings.homeLocator.trimmed());
    // 9. Showing raises Resize and Activate.
    window->show();
    // 10.
    QCoreApplication::processEvents();
    return window;
}

void UnloadMainWindow(FrmMain& window, SettingsStore& store)
{
    SaveSettings(store, window.settings(), static_cast<int16_t>(window.radiusIndex()),
                 window.isMinimized(), window.leftTwips(), window.topTwips());
    store.sync();
    // Every other window of the program is closed; the main window itself stays.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w != &window && w->isWindow() && w->windowType() != Qt::Popup &&
            w->windowType() != Qt::ToolTip)
            w->close();
    }
}

} // namespace pw
