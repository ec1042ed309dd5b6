#pragma once

#include "platform/device.h"

#include <QObject>

namespace tallyra {

/// A Linux desktop or phone: links go to the handlers that are registered with the desktop.
class DesktopDevice final : public Device {
public:
    [[nodiscard]] static QString mailUrl(const Mail& mail);
    [[nodiscard]] static QString smsUrl(const Sms& sms);

    [[nodiscard]] QString platformName() const override;
    [[nodiscard]] QString platformVersion() const override;
    [[nodiscard]] QString language() const override;
    [[nodiscard]] bool isOnMobileNetwork() const override;

    /// The desktop's panel lies outside the window.
    [[nodiscard]] double statusBarHeight() const override { return 0; }
    void setStatusBar(StatusBar /*style*/) override {}

    [[nodiscard]] bool showMail(const Mail& mail) override { return openUrl(mailUrl(mail)); }
    [[nodiscard]] bool showSms(const Sms& sms) override { return openUrl(smsUrl(sms)); }
    bool openUrl(const QString& url) override;

    [[nodiscard]] bool offersLocation() const override;
    void listenForLocation(LocationListener listener) override;
    [[nodiscard]] std::unique_ptr<MapView> newMapView() override;

private:
    QObject locationSources_;
};

} // namespace tallyra
