#pragma once

#include "platform/device.h"

#include <vector>

namespace tallyra {

/// A device that notes what it is asked to do, and answers as a test has set it to.
struct RecordingDevice final : Device {
    using AddressAnswer = std::function<void(std::optional<PostalAddress>)>;

    QString languageTag = "en-GB";
    bool hasHandlers = true;
    /// Whether the device says in time if an app takes what it is handed.
    bool answersInTime = true;
    /// Holds each answer back until `answer` gives it, as a desktop that is slow to tell does.
    bool answersLater = false;
    bool hasLocation = true;
    bool hasMap = true;
    bool mobile = false;
    double statusBarRoom = 20;
    std::optional<Coordinate> fix;

    /// Mails, messages and links handed over, taken or not.
    int asked = 0;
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
    [[nodiscard]] bool offersLocation() const override { return hasLocation; }
    void listenForLocation(LocationListener listener) override { locationListener = listener; }

    std::unique_ptr<MapView> newMapView() override
    {
        return hasMap ? std::make_unique<Map>(*this) : nullptr;
    }

    /// Gives the answer that was held back, as `hasHandlers` and `answersInTime` now say.
    void answer()
    {
        if (const Answer held = std::exchange(heldAnswer_, {}))
            held(outcome());
    }

    void answerAddress(const std::optional<PostalAddress>& address)
    {
        if (const AddressAnswer answer = std::exchange(pendingAddress, {}))
            answer(address);
    }

protected:
    void handMail(const Mail& mail, Answer answer) override { record(mails, mail, answer); }
    void handSms(const Sms& sms, Answer answer) override { record(messages, sms, answer); }
    void handUrl(const QString& url, Answer answer) override { record(urls, url, answer); }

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

    [[nodiscard]] Outcome outcome() const
    {
        return !answersInTime ? Outcome::noAnswer : hasHandlers ? Outcome::taken : Outcome::noApp;
    }

    void record(auto& list, const auto& item, const Answer& answer)
    {
        ++asked;
        Answer deliver = [&list, item, answer](Outcome outcome) {
            if (outcome == Outcome::taken)
                list.push_back(item);
            answer(outcome);
        };
        if (answersLater)
            heldAnswer_ = std::move(deliver);
        else
            deliver(outcome());
    }

    Answer heldAnswer_;
};

} // namespace tallyra
