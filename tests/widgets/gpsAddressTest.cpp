/*
 * Runs address lookups against a simulated device whose position, map service and address answers
 * the tests set by hand, on a clock that moves only through ui.advance(). A lookup first polls for
 * a position, then asks for its address, and gives its listener one result: an address, the
 * position alone, no fix or cancelled. The fixture collects the results in a list, so a second
 * delivery would show up as an extra element.
 */
#include "testing.h"
#include "widgets/zynGPSReverseAddress.h"

namespace tallyra {
namespace {

using Code = GPSAddressResult::Code;

struct GPSAddress : StageTest {
    /// The listener leaves the lookup standing, so that a second result would show.
    GPSAddressLookup& start(GPSAddressLookup::Options options = {})
    {
        options.listener = [this](const GPSAddressResult& result) { results.push_back(result); };
        return getGPSAddress(layer, options);
    }

    static constexpr Coordinate madrid{40.4, -3.7};
    const GPSAddressResult positionOnly{Code::positionOnly, 40.4, -3.7};
    std::vector<GPSAddressResult> results;
};

TEST_F(GPSAddress, ALateFixStillGetsItsAddress)
{
    start();
    ui.advance(2500ms);
    // The cancelar option is not set here, so the tap on the backdrop must not end the lookup.
    ui.tap("backdrop");
    ui.device.fix = madrid;
    ui.advance(1s);
    EXPECT_THAT(results, IsEmpty());

    ui.device.answerAddress(PostalAddress{"Calle Mayor", "5", "Madrid", "", "Spain", "28013"});
    // Enough time for the lookup's own time limits to pass, none of which may add a second result.
    ui.advance(20s);
    EXPECT_THAT(results, ElementsAre(GPSAddressResult{Code::address, 40.4, -3.7, "Calle Mayor", "5",
                                                      "Madrid", "", "Spain", "28013"}));
}

TEST_F(GPSAddress, ThePositionAloneComesOnlyOnceTheCallerHoldsTheLookup)
{
    ui.device.fix = madrid;
    start({.soloGPS = true});
    // Even with a position ready, start() returns before the listener is called. Its caller can so
    // store the lookup before a result arrives.
    EXPECT_THAT(results, IsEmpty());
    ui.advance(0ms);
    EXPECT_THAT(results, ElementsAre(positionOnly));
    EXPECT_FALSE(ui.device.pendingAddress);
}

TEST_F(GPSAddress, AnAddressThatFailsOrTakesTooLongLeavesThePosition)
{
    ui.device.fix = madrid;
    start();
    ui.advance(0ms);
    ui.device.answerAddress(std::nullopt);
    // Taking the results out leaves an empty list for the second lookup.
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(positionOnly));

    start();
    ui.advance(14900ms);
    EXPECT_THAT(results, IsEmpty());
    // The wait for an address ends at 15 seconds in all. The answer that arrives afterwards is
    // ignored.
    ui.advance(100ms);
    ui.device.answerAddress(PostalAddress{});
    EXPECT_THAT(results, ElementsAre(positionOnly));
}

TEST_F(GPSAddress, ZerosAreNoFixAndTheEleventhTryIsTheLast)
{
    // A position of exactly 0, 0 counts as none, so the polling goes on.
    ui.device.fix = Coordinate{0, 0};
    start();
    ui.advance(9900ms);
    EXPECT_THAT(results, IsEmpty());
    ui.advance(5s);
    EXPECT_THAT(results, ElementsAre(GPSAddressResult{Code::noFix}));
    EXPECT_EQ(ui.device.locationQueries, 11);
}

TEST_F(GPSAddress, ACancelAndAMissingMapServiceAnswerAlike)
{
    start({.cancelar = true});
    ui.advance(0ms);
    ui.tap("backdrop");
    ui.tap("backdrop");
    // The lookup had asked once before the tap and asks no more after it. The second tap finds
    // nothing left to cancel.
    EXPECT_EQ(ui.device.locationQueries, 1);

    ui.device.hasMap = false;
    start();
    ui.advance(0ms);
    const GPSAddressResult cancelled{Code::cancelled};
    // One result from each lookup. The second was never tapped, so its result comes from the
    // missing map service.
    EXPECT_THAT(results, ElementsAre(cancelled, cancelled));
}

TEST_F(GPSAddress, NothingArrivesAfterRemoval)
{
    ui.device.fix = madrid;
    GPSAddressLookup& lookup = start();
    ui.advance(0ms);
    lookup.remove();
    ui.device.answerAddress(PostalAddress{});
    ui.advance(20s);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(ui.shows("spinner"));
}

} // namespace
} // namespace tallyra
