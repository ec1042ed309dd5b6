#pragma once

#include "platform/device.h"

class QObject;

namespace tallyra {

/// The system's positioning service. It lives in a module of its own, loaded at the first question
/// about a position, so that a start does not load the service and what it links.
class Positioning {
public:
    virtual ~Positioning() = default;

    [[nodiscard]] virtual bool offersLocation() const = 0;
    /// Each fix, or none for an error, until the listener gives false. Ends with `owner`.
    virtual void listen(QObject& owner, Device::LocationListener listener) = 0;
    /// None without a source of positions.
    [[nodiscard]] virtual std::unique_ptr<MapView> newMapView() = 0;

    /// The module's file, and the one function that it exports, which gives its service.
    static constexpr auto module = "tallyra-positioning";
    static constexpr auto entry = "tallyraPositioning";
};

/// The service, or none when its module cannot be loaded. The module is looked for beside the
/// binary, then where it is installed, and loaded once.
[[nodiscard]] Positioning* loadedPositioning();

} // namespace tallyra
