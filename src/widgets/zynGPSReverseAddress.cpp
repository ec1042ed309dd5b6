/*
 * Polls the map service for a position, asks it for the nearest address unless only the position
 * is wanted, and hands the outcome to the listener. The constructor merely sets a timer;
 * `tryForFix` repeats itself through the same timer, which `askForAddress` then reuses as its time
 * limit. Every ending goes through `finish`, where the first result wins.
 */
#include "widgets/zynGPSReverseAddress.h"

#include "platform/spinner.h"
#include "platform/stage.h"
#include "widgets/pickerFrame.h"

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

using Code = GPSAddressResult::Code;

// The first try comes at once, so eleven tries with pauses of a second give up about ten seconds
// after the start.
constexpr int mostTries = 11;
constexpr Millis pauseBetweenTries = 1s;
constexpr Millis longestWaitForAddress = 15s;
constexpr double regionSpan = 0.01;

GPSAddressResult resultAt(Coordinate fix, const std::optional<PostalAddress>& address = {})
{
    const PostalAddress parts = address.value_or(PostalAddress{});
    return {.errorcode = address ? Code::address : Code::positionOnly,
            .latitude = fix.latitude,
            .longitude = fix.longitude,
            .address1 = parts.street,
            .address2 = parts.streetDetail,
            .city = parts.city,
            .region = parts.region,
            .country = parts.country,
            .postalcode = parts.postalCode};
}

} // namespace

GPSAddressLookup::GPSAddressLookup(Node& parent, Options options)
    : Node(parent, {}), options_(std::move(options)), map_(stage().device().newMapView())
{
    stage().releaseKeyboardFocus();
    Rect& backdrop = addBackdrop(*this);
    if (options_.cancelar)
        backdrop.onRelease([this] { finish({.errorcode = Code::cancelled}); });

    auto& spinner = add<Spinner>(
        {.id = u"spinner"_s, .file = u"images/loader-blue.png"_s, .at = stage().area().center()});
    stage().onResize(spinner, [this, &spinner] { spinner.setPos(stage().area().center()); });

    waiting_ = clock().after(*this, 0ms, [this] { tryForFix(); });
}

void GPSAddressLookup::tryForFix()
{
    if (!map_) {
        finish({.errorcode = Code::cancelled});
        return;
    }

    // A service that has no fix yet may also answer with zeros.
    const Coordinate fix = map_->userLocation().value_or(Coordinate{});
    if (fix != Coordinate{}) {
        if (options_.soloGPS)
            finish(resultAt(fix));
        else
            askForAddress(fix);
    } else if (++failedTries_ < mostTries) {
        waiting_ = clock().after(*this, pauseBetweenTries, [this] { tryForFix(); });
    } else {
        finish({.errorcode = Code::noFix});
    }
}

void GPSAddressLookup::askForAddress(Coordinate fix)
{
    // Set before the request, so that an answer given at once still finds this timer to cancel. If
    // it runs out, the position is reported without an address.
    waiting_ = clock().after(*this, longestWaitForAddress, [this, fix] { finish(resultAt(fix)); });
    const auto found = [this, fix](const std::optional<PostalAddress>& address) {
        finish(resultAt(fix, address));
    };
    map_->setRegion(fix, regionSpan);
    map_->nearestAddress(fix, guard(found));
}

void GPSAddressLookup::finish(const GPSAddressResult& result)
{
    waiting_.cancel();
    // The listener is taken out before it is called: it may remove this node, and an address that
    // arrives after a timeout or a cancel must not reach it again.
    notify(std::exchange(options_.listener, {}), result);
}

} // namespace tallyra
