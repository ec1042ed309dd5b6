#pragma once

#include "platform/device.h"
#include "platform/node.h"

namespace tallyra {

struct GPSAddressResult {
    enum class Code {
        address = 0,
        noFix = 1,
        /// No address was asked for, or none was found.
        positionOnly = 2,
        /// Also when the device has no map service.
        cancelled = 9,
    };

    Code errorcode = Code::cancelled;
    /// Both are there with `address` and `positionOnly`, and neither otherwise.
    std::optional<double> latitude;
    std::optional<double> longitude;
    QString address1; ///< The street.
    QString address2; ///< The street detail.
    QString city;
    QString region;
    QString country;
    QString postalcode;

    bool operator==(const GPSAddressResult&) const = default;
};

/// Finds the device's position and the address nearest to it, behind a backdrop with a spinner.
/// It hands over one result, never from its constructor, and stays until the listener removes it.
class GPSAddressLookup : public Node {
public:
    struct Options {
        /// A touch on the backdrop cancels the lookup.
        bool cancelar = false;
        /// The position alone, without its address.
        bool soloGPS = false;
        std::function<void(const GPSAddressResult&)> listener;
    };

    GPSAddressLookup(Node& parent, Options options);

private:
    void tryForFix();
    void askForAddress(Coordinate fix);
    void finish(const GPSAddressResult& result);

    Options options_;
    std::unique_ptr<MapView> map_;
    int failedTries_ = 0;
    /// The next try, or the end of the wait for the address.
    Timer waiting_;
};

inline GPSAddressLookup& getGPSAddress(Node& parent, GPSAddressLookup::Options options)
{
    return parent.add<GPSAddressLookup>(std::move(options));
}

} // namespace tallyra
