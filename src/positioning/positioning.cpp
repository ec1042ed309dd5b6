// The module that holds the system's positioning service, loaded when a position is first asked
// for.

#include "platform/positioning.h"

#include <QGeoPositionInfoSource>

namespace tallyra {
namespace {

// An invalid fix turns into nullopt, the same value that a reported error delivers, so listeners
// meet one form of "no position".
std::optional<Coordinate> coordinateOf(const QGeoPositionInfo& fix)
{
    if (!fix.isValid())
        return std::nullopt;
    return Coordinate{fix.coordinate().latitude(), fix.coordinate().longitude()};
}

/// Knows the position, but no addresses: a Linux desktop has no service for them.
class DesktopMapView final : public MapView {
public:
    // Takes over the source and starts it at once, after connecting, so that the first fix is not
    // missed. Until one arrives, userLocation returns nullopt.
    explicit DesktopMapView(std::unique_ptr<QGeoPositionInfoSource> source)
        : source_(std::move(source))
    {
        QObject::connect(source_.get(), &QGeoPositionInfoSource::positionUpdated,
                         [this](const QGeoPositionInfo& fix) { latest_ = coordinateOf(fix); });
        source_->startUpdates();
    }

    std::optional<Coordinate> userLocation() override { return latest_; }
    void setRegion(Coordinate /*center*/, double /*spanInDegrees*/) override {}

    void nearestAddress(Coordinate /*position*/,
                        std::function<void(std::optional<PostalAddress>)> answer) override
    {
        // The answer is queued, so it comes after this call has returned, and it is dropped if the
        // source is destroyed before then.
        QMetaObject::invokeMethod(
            source_.get(), [answer = std::move(answer)] { answer(std::nullopt); },
            Qt::QueuedConnection);
    }

private:
    std::optional<Coordinate> latest_;
    // Declared after latest_ and therefore destroyed before it, so no update can write to a member
    // that is gone.
    std::unique_ptr<QGeoPositionInfoSource> source_;
};

class QtPositioning final : public Positioning {
public:
    [[nodiscard]] bool offersLocation() const override
    {
        return !QGeoPositionInfoSource::availableSources().isEmpty();
    }

    void listen(QObject& owner, Device::LocationListener listener) override
    {
        // The owner becomes the source's parent, so the updates end with the owner at the latest.
        auto* source = QGeoPositionInfoSource::createDefaultSource(&owner);
        if (source == nullptr) {
            listener(std::nullopt);
            return;
        }
        // A listener that returns false ends the updates. This runs inside a signal of the source,
        // so the deletion has to wait for the event loop. With no source at all, the listener is
        // called once, before listen returns, and its result is not used.
        const auto deliver = [source,
                              listener = std::move(listener)](std::optional<Coordinate> fix) {
            if (!listener(fix)) {
                source->disconnect();
                source->deleteLater();
            }
        };
        QObject::connect(source, &QGeoPositionInfoSource::positionUpdated,
                         [deliver](const QGeoPositionInfo& fix) { deliver(coordinateOf(fix)); });
        QObject::connect(source, &QGeoPositionInfoSource::errorOccurred,
                         [deliver] { deliver(std::nullopt); });
        source->startUpdates();
    }

    [[nodiscard]] std::unique_ptr<MapView> newMapView() override
    {
        std::unique_ptr<QGeoPositionInfoSource> source(
            QGeoPositionInfoSource::createDefaultSource(nullptr));
        // Null when the system offers no default source.
        return source ? std::make_unique<DesktopMapView>(std::move(source)) : nullptr;
    }
};

} // namespace
} // namespace tallyra

extern "C" Q_DECL_EXPORT tallyra::Positioning* tallyraPositioning()
{
    // Created on the first call and shared by later ones. The module keeps ownership, so callers
    // must not delete it.
    static tallyra::QtPositioning service;
    return &service;
}
