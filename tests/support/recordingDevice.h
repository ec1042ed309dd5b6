#pragma once

#include "platform/device.h"

#include <vector>

namespace tallyra {

/// A device that notes what it is asked to do, and answers as a test has set it to.
struct RecordingDevice final : Device {
    using AddressAnswer = std::function<void(std::optional<PostalAddress>)>;

    QString languageTag = "en-GB";
    bool hasHandlers = true;
    bool hasLocation = true;
    bool hasMap = true;
    bool mobile = false;
    double statusBarRoom = 20;
    std::optional<Coordinate> fix;

    std::vector<Mail> mails;
    std::vector<Sms> messages;
    QStringList urls;
    std::optional<StatusBar> statusBar;
    LocationListener locationListener;
    int locationQueries = 0;
    /// The answer that a map view is waiting for, if one is.
    AddressAnswer pendingAddress;

    [[nodiscard]] QString platformName() const override { return "TestOS"; }
    [[nodiscard]] QString platformVersion() const override { return "7"; }
    [[nodiscard]] QString language() const override { return languageTag; }
    [[nodiscard]] bool isOnMobileNetwork() const override { return mobile; }
    [[nodiscard]] double statusBarHeight() const override { return statusBarRoom; }
    void setStatusBar(StatusBar style) override { statusBar = style; }
    bool showMail(const Mail& mail) override { return record(mails, mail); }
    bool showSms(const Sms& sms) override { return record(messages, sms); }
    bool openUrl(const QString& url) override { return record(urls, url); }
    [[nodiscard]] bool offersLocation() const override { return hasLocation; }
    void listenForLocation(LocationListener listener) override { locationListener = listener; }

    std::unique_ptr<MapView> newMapView() override
    {
        return hasMap ? std::make_unique<Map>(*this) : nullptr;
    }

    void answerAddress(const std::optional<PostalAddress>& address)
    {
        if (const AddressAnswer answer = std::exchange(pendingAddress, {}))
            answer(address);
    }

private:
    struct Map final : MapView {
        explicit Map(RecordingDevice& owner) : device(owner) {}
        ~Map() override { device.pendingAddress = {}; }

        std::optional<Coordinate> userLocation() override
        {
            ++device.locationQueries;
            return device.fix;
        }
        void setRegion(Coordinate /*center*/, double /*spanInDegrees*/) override {}
        void nearestAddress(Coordinate /*position*/, AddressAnswer answer) override
        {
            device.pendingAddress = std::move(answer);
        }

        RecordingDevice& device;
    };

    bool record(auto& list, const auto& item) const
    {
        if (hasHandlers)
            list.push_back(item);
        return hasHandlers;
    }
};

} // namespace tallyra
