#pragma once

#include "core/language.h"
#include "core/preferences.h"
#include "core/records.h"

namespace tallyra {

/// The report of one month, in the form of each way to send it.
class Report {
public:
    Report(const MonthData& month, const Preferences& prefs, const Language& language)
        : month_(month), prefs_(prefs), language_(language)
    {}

    /// Always three, of which any may be empty.
    [[nodiscard]] QStringList mailRecipients() const;
    [[nodiscard]] QString mailHtml() const;
    [[nodiscard]] QString smsText() const { return plainText(prefs_.sendPhoneText); }
    [[nodiscard]] QString whatsAppUrl() const;

private:
    [[nodiscard]] QString plainText(const QString& message) const;
    /// Each with its label.
    [[nodiscard]] QStringList figures() const;
    [[nodiscard]] QString extraHours() const;

    const MonthData& month_;
    const Preferences& prefs_;
    const Language& language_;
};

/// For the query of a link. Only ASCII letters and digits stand for themselves.
[[nodiscard]] QString urlEncode(QString text);

} // namespace tallyra
