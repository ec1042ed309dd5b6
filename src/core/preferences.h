#pragma once

#include "core/colorSets.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace tallyra {

/// The layout version of the stored files.
inline const QString currentVersion = QStringLiteral("1.6.1");

/// An hour or a minute of the clock: a number in a new file, two digits of text once written.
struct ClockDigits {
    int value = 0;
    bool isText = false;

    bool operator==(const ClockDigits&) const = default;
};

/// The pages of the people tab's advanced mode, as `personasPage` numbers them.
enum class PersonasPage { studies = 1, returnVisits, territories };

/// One field for each key of myprefs.json, under the key's own name. The first-run values and the
/// ranges are in one table in preferences.cpp.
struct Preferences : Colors {
    [[nodiscard]] static Preferences firstRun();
    /// Takes what is sound in a stored file and fills in the rest. A file without a language
    /// takes the device's, as a first run does.
    [[nodiscard]] static Preferences fromJson(QJsonObject stored,
                                              const QString& deviceLanguage = {});
    [[nodiscard]] QJsonObject toJson() const;
    /// Whether a JSON object is preferences written by this app or an earlier version: most of
    /// its keys are the app's, and each of those holds a value of its type. Any JSON object would
    /// do for `fromJson`, another program's too.
    [[nodiscard]] static bool arePreferences(QJsonObject stored);

    [[nodiscard]] bool hasIosTheme() const { return theme == u"IOS"; }

    // Start-up and housekeeping
    QString version;
    QString langInUse;
    QString userFontOwn;
    QString userFontOwnBold;
    QString theme;
    int statusBar{};
    int navBarType{};
    bool advancedMode{};
    bool showNews{};
    bool showTutorial{};
    int dbLimpieza{};        ///< Starts between two compactions of the database.
    int arranquesLimpieza{}; ///< Starts since the last one.
    int dbBackup{};          ///< Above 0, no compaction runs at start.
    int arranquesBackup{};

    // Display, besides the colours
    int colorTheme{};
    bool efecto3D{};
    bool userLine{};
    bool userLeftHand{};
    QString userCalendarWeekStart;
    double userFontSize{};

    // Day screen
    bool autoSave{};
    bool calculator{};
    bool bigCronometro{};
    int minutesSkip{};
    int maxCounterTime{};                 ///< In hours.
    std::optional<bool> showAdvertencias; ///< Warnings after a manual save; off while missing.

    // Month, year and goals
    int precuMode{};         ///< The service mode.
    int precuModePersonal{}; ///< The monthly goal in hours.
    bool precuModePersonalActive{};
    int precuModePersonalYear{};
    bool precuModePersonalYearActive{};
    bool roundToHours{};
    bool ordenInverso{};
    bool protectedMode{};
    int yearStartMonth{};

    // The extra hours category
    bool ldc{};
    QString textoLDC;
    QString descripLDC;

    // Reports
    QString sendEMail;
    QString sendEMailTextAsunto;
    QString sendEmailTextMensaje;
    QString sendPhoneNumber;
    QString sendPhoneText;
    QString sendWAppText;

    // The month in progress
    bool isPeriodActive{};
    int periodMonth{};
    int periodYear{};
    int minutesRemainLastPeriod{}; ///< Held back at the last closing, for the next saved day.

    // The working copy of the day being edited
    int activeDay{};
    int activeMonth{};
    int activeYear{};
    bool isDayActive{}; ///< Held: the day screen's next entry keeps this day.
    bool hoyGuardado{}; ///< Saved: the working copy equals its stored row.
    int hoyPublicaciones{};
    int hoyVideos{};
    int hoyHoras{};
    int hoyMinutos{};
    int hoyRevisitas{};
    std::vector<int> hoyEstudiantes;
    int hoyEstudios{};
    int hoyHorasLDC{};
    int hoyMinutosLDC{};

    // The work timer
    bool isCounterActive{};
    ClockDigits timeStartedAtHour;
    ClockDigits timeStartedAtMinute;

    // People tab
    int personasPage{};
    std::optional<QString> filEstOrden;
    std::optional<double> userLatitude;
    std::optional<double> userLongitude;

    /// Keys of the stored file that this version does not know. They are written back as they came.
    QJsonObject unknownKeys;

    bool operator==(const Preferences&) const = default;
};

} // namespace tallyra
