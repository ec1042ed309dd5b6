#pragma once

#include "platform/clock.h"
#include "platform/device.h"

#include <QObject>

namespace tallyra {

/// A Linux desktop or phone: links go to the handlers that are registered with the desktop.
class DesktopDevice final : public Device {
public:
    /// Waits for the desktop on the clock's time.
    explicit DesktopDevice(Clock& clock) : clock_(clock) {}

    [[nodiscard]] static QString mailUrl(const Mail& mail);
    [[nodiscard]] static QString smsUrl(const Sms& sms);

    [[nodiscard]] QString platformName() const override;
    [[nodiscard]] QString platformVersion() const override;
    [[nodiscard]] QString language() const override;
    [[nodiscard]] bool isOnMobileNetwork() const override;

    /// The desktop's panel lies outside the window.
    [[nodiscard]] double statusBarHeight() const override { return 0; }
    void setStatusBar(StatusBar /*style*/) override {}

    [[nodiscard]] bool offersLocation() const override;
    void listenForLocation(LocationListener listener) override;
    [[nodiscard]] std::unique_ptr<MapView> newMapView() override;

protected:
    void handMail(const Mail& mail, Answer answer) override { handUrl(mailUrl(mail), answer); }
    void handSms(const Sms& sms, Answer answer) override { handUrl(smsUrl(sms), answer); }
    void handUrl(const QString& url, Answer answer) override;

private:
    /// Asks the desktop, without waiting, whether an app takes the scheme now.
    void askForHandler(const QString& scheme, const std::function<void(Outcome)>& answer);

    Clock& clock_;
    /// Which the waits for the desktop belong to.
    Owner waits_;
    QObject locationSources_;
    /// Goes first, so that no query answers into a device half destroyed.
    QObject queries_;
};

} // namespace tallyra
