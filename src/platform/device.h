#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tallyra {

/// In degrees.
struct Coordinate {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const Coordinate&) const = default;
};

/// Any part may be empty.
struct PostalAddress {
    QString street;
    QString streetDetail;
    QString city;
    QString region;
    QString country;
    QString postalCode;
};

/// The device's map service. It is never shown, and stops locating when it is deleted.
class MapView {
public:
    virtual ~MapView() = default;

    /// Answers at once, with none while there is no fix.
    [[nodiscard]] virtual std::optional<Coordinate> userLocation() = 0;
    virtual void setRegion(Coordinate center, double spanInDegrees) = 0;
    /// Answers once, later, with none for an error; and not at all after the view's deletion.
    virtual void nearestAddress(Coordinate position,
                                std::function<void(std::optional<PostalAddress>)> answer) = 0;
};

/// All that the app asks of the device and of other apps.
class Device {
public:
    struct Mail {
        QStringList to;
        QString subject;
        QString htmlBody;
    };

    struct Sms {
        QStringList to;
        QString body;
    };

    enum class StatusBar { dark, translucent };

    /// Gets each fix, or none for an error, and returns whether it wants more.
    using LocationListener = std::function<bool(std::optional<Coordinate>)>;
    /// What became of a request: an app took it, none would, or the device did not say in time.
    enum class Outcome { taken, noApp, noAnswer };
    /// It may come at once, or later.
    using Answer = std::function<void(Outcome outcome)>;

    virtual ~Device() = default;

    [[nodiscard]] virtual QString platformName() const = 0;
    [[nodiscard]] virtual QString platformVersion() const = 0;
    /// A language tag such as "pt-BR"; may be empty.
    [[nodiscard]] virtual QString language() const = 0;
    [[nodiscard]] virtual bool isOnMobileNetwork() const = 0;

    [[nodiscard]] virtual double statusBarHeight() const = 0;
    virtual void setStatusBar(StatusBar style) = 0;

    /// Each of these hands its request to the app that takes it, and then answers. A request made
    /// before the one in hand is answered is dropped, so that a second tap does not send twice.
    void showMail(const Mail& mail, Answer answer)
    {
        ask(&Device::handMail, mail, std::move(answer));
    }
    void showSms(const Sms& sms, Answer answer) { ask(&Device::handSms, sms, std::move(answer)); }
    void openUrl(const QString& url, Answer answer = {})
    {
        ask(&Device::handUrl, url, std::move(answer));
    }

    [[nodiscard]] virtual bool offersLocation() const = 0;
    virtual void listenForLocation(LocationListener listener) = 0;
    /// Null on a device without a map service.
    [[nodiscard]] virtual std::unique_ptr<MapView> newMapView() = 0;

protected:
    /// Each answers exactly once.
    virtual void handMail(const Mail& mail, Answer answer) = 0;
    virtual void handSms(const Sms& sms, Answer answer) = 0;
    virtual void handUrl(const QString& url, Answer answer) = 0;

private:
    template <class Request>
    void ask(void (Device::*hand)(const Request&, Answer), const Request& request, Answer answer)
    {
        if (std::exchange(asking_, true))
            return;
        (this->*hand)(request, [this, answer = std::move(answer)](Outcome outcome) {
            asking_ = false;
            if (answer)
                answer(outcome);
        });
    }

    bool asking_ = false;
};

} // namespace tallyra
