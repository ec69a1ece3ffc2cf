#include "ui/MapCommand.h"

#include "calculation/ResultTexts.h"
#include "geodesy/GreatCircle.h"
#include "geodesy/LocatorCodec.h"
#include "geodesy/LocatorLengths.h"
#include "settings/AppSettings.h"
#include "ui/FrmMain.h"
#include "ui/FrmMap.h"

#include <QObject>
#include <QTimer>

#include <cmath>

namespace pw {

namespace {

// The remote station the GPS poll writes when none is given: not a station to draw. The
// locator is a cell of 5 by 2 km at the south pole's antimeridian, where no station sits.
const QString GpsPlaceholderLocator = QStringLiteral("AA00AA");

// The own station of a locator text alone, before any calculation.
std::optional<LonLat> DecodeOwnLocator(const QString& text)
{
    const Checked<LonLat> own = ReadLocator(text.trimmed().toUpper(), LocatorLengths::FiveToTen);
    if (!own)
        return std::nullopt;
    return *own;
}

// The map window of one main window, made at the first "Karte".
class MapController final : public QObject {
public:
    explicit MapController(FrmMain& window) : QObject(&window), window_(window)
    {
        setObjectName(QStringLiteral("MapController"));
        // Several labels change in one calculation; the map is drawn once, after it.
        refresh_.setSingleShot(true);
        refresh_.setInterval(0);
        connect(&refresh_, &QTimer::timeout, this, &MapController::Refresh);
        connect(&window, &FrmMain::resultChanged, this, [this] {
            if (map_ && map_->isVisible())
                refresh_.start();
        });
    }

    void Open()
    {
        if (!map_) {
            map_ = new FrmMap(window_.store(), window_.messages(), &window_);
            map_->RestoreGeometry(&window_);
            connect(map_, &FrmMap::picked, this, &MapController::Pick);
        }
        Refresh();
        map_->show();
        map_->raise();
        map_->activateWindow();
    }

    FrmMap* map() const { return map_; }

private:
    void Refresh()
    {
        if (!map_)
            return;
        map_->setTenCharacterLocators(window_.settings().tenCharacterLocators);
        map_->setScene(SceneOf(window_));
    }

    // As if typed into tbFremdLoc and Enter pressed there.
    void Pick(const QString& locator)
    {
        window_.setText(Field::FremdLoc, locator);
        window_.calculate();
    }

    FrmMain& window_;
    FrmMap* map_ = nullptr;
    QTimer refresh_;
};

MapController* ControllerOf(FrmMain& window)
{
    return window.findChild<MapController*>(QStringLiteral("MapController"), Qt::FindDirectChildrenOnly);
}

} // namespace

MapScene SceneOf(FrmMain& window)
{
    MapScene scene;
    const double radius = RadiusFromText(window.radiusText());
    if (radius > 0 && std::isfinite(radius))
        scene.earthRadiusKm = radius;

    // A shown result comes from the positions the calculation used, and the labels from them:
    // when one calculation acted on only one of two edits, a field may show a locator the
    // result was not computed from.
    if (const std::optional<BearingPair>& shown = window.shownResult()) {
        const bool tenCharacters = window.settings().tenCharacterLocators;
        if (shown->radiusKm > 0 && std::isfinite(shown->radiusKm))
            scene.earthRadiusKm = shown->radiusKm;
        scene.own = MapStation{{shown->myLon, shown->myLat},
                               CoordToLocator(shown->myLon, shown->myLat, tenCharacters)};
        if (shown->remote.locator.trimmed() != GpsPlaceholderLocator)
            scene.remote = MapStation{{shown->remoteLon, shown->remoteLat},
                                      CoordToLocator(shown->remoteLon, shown->remoteLat, tenCharacters)};
        return scene;
    }
    const QString own = window.text(Field::MyLoc).trimmed().toUpper();
    if (const std::optional<LonLat> position = DecodeOwnLocator(own))
        scene.own = MapStation{*position, own};
    return scene;
}

void ConnectMap(FrmMain& window)
{
    auto* controller = new MapController(window);
    window.connectCommand(FrmMain::Command::Map, [controller] { controller->Open(); });
}

FrmMap* MapOf(FrmMain& window)
{
    MapController* controller = ControllerOf(window);
    return controller ? controller->map() : nullptr;
}

} // namespace pw
