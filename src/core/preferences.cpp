/*
 * Converts the preferences to and from JSON by way of one table, forEachKey, which hands each
 * key's name, field, first-run value and any range to a callback. First-run values, loading, the
 * test for a preferences file and writing are callbacks over that table, so a new row takes part
 * in all of them. Loading first fills in old files, then takes the known keys out; what remains is
 * kept and written back. The read and written overloads are chosen by the field's type and must
 * agree on its stored form.
 */
#include "core/preferences.h"

#include "core/language.h"
#include "core/records.h"
#include "core/values.h"

#include <QJsonArray>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

// Both ends are included. A row that names no range gets this one, so a negative number is refused
// there.
struct Range {
    double min = 0;
    double max = largestNumber;
};

/// The table of keys: JSON name, field, first-run value and, where it matters, range.
void forEachKey(auto& p, auto key)
{
    constexpr Range minutes{0, 59};
    constexpr Range hours{0, 24};
    constexpr Range months{1, 12};
    constexpr Range years{1, 9999};
    constexpr Range goals{0, 9999};
    // The first-run colours come from the first set, in step with the first-run colorTheme of 1
    // below. Change them together.
    const Colors& colors = colorSets.front().colors;

    // Field and first-run value must have the same type in every row, because fromJson deduces one
    // T from both. Hence QString() for an empty text, and 10.0 rather than 10 for the font size.
    key("version", p.version, currentVersion);
    key("langInUse", p.langInUse, u"en"_s);
    key("userFontOwn", p.userFontOwn, u"default"_s);
    key("userFontOwnBold", p.userFontOwnBold, u"default"_s);
    key("theme", p.theme, u"ANDROID"_s);
    key("statusBar", p.statusBar, 1);
    key("navBarType", p.navBarType, 1);
    key("advancedMode", p.advancedMode, true);
    key("showNews", p.showNews, false);
    key("showTutorial", p.showTutorial, true);
    key("dbLimpieza", p.dbLimpieza, 10);
    key("arranquesLimpieza", p.arranquesLimpieza, 0);
    key("dbBackup", p.dbBackup, 0);
    key("arranquesBackup", p.arranquesBackup, 0);

    key("colorTheme", p.colorTheme, 1);
    key("userFontColor", p.userFontColor, colors.userFontColor);
    key("userBackGroundColor", p.userBackGroundColor, colors.userBackGroundColor);
    key("userNavBarBackGroundColor", p.userNavBarBackGroundColor, colors.userNavBarBackGroundColor);
    key("userNavBarFontColor", p.userNavBarFontColor, colors.userNavBarFontColor);
    key("userCellColorSelected", p.userCellColorSelected, colors.userCellColorSelected);
    key("userCellColor", p.userCellColor, colors.userCellColor);
    key("userCellLineColor", p.userCellLineColor, colors.userCellLineColor);
    key("userCellFontColor", p.userCellFontColor, colors.userCellFontColor);
    key("userCellFontColorData", p.userCellFontColorData, colors.userCellFontColorData);
    key("userEstadColor", p.userEstadColor, colors.userEstadColor);
    key("userEstadFontColor", p.userEstadFontColor, colors.userEstadFontColor);
    key("userLineColor", p.userLineColor, colors.userLineColor);
    key("userCalendarColorEnd", p.userCalendarColorEnd, colors.userCalendarColorEnd);
    key("userCalendarColorSelect", p.userCalendarColorSelect, colors.userCalendarColorSelect);
    key("userCalendarColorTextSelect", p.userCalendarColorTextSelect,
        colors.userCalendarColorTextSelect);
    key("userFontColor2", p.userFontColor2, colors.userFontColor2);
    key("efecto3D", p.efecto3D, false);
    key("userLine", p.userLine, true);
    key("userLeftHand", p.userLeftHand, false);
    key("userCalendarWeekStart", p.userCalendarWeekStart, u"mon"_s);
    key("userFontSize", p.userFontSize, 10.0, Range{4, 40});

    key("autoSave", p.autoSave, true);
    key("calculator", p.calculator, false);
    key("bigCronometro", p.bigCronometro, false);
    key("minutesSkip", p.minutesSkip, 10, Range{1, 30});
    key("maxCounterTime", p.maxCounterTime, 15, Range{1, 24});
    // True on a first run, but empty after loading a file that lacks the key, so that the two
    // cases can be told apart.
    key("showAdvertencias", p.showAdvertencias, std::optional(true));

    key("precuMode", p.precuMode, 1, Range{1, 9});
    key("precuModePersonal", p.precuModePersonal, 20, goals);
    key("precuModePersonalActive", p.precuModePersonalActive, true);
    key("precuModePersonalYear", p.precuModePersonalYear, 120, goals);
    key("precuModePersonalYearActive", p.precuModePersonalYearActive, false);
    key("roundToHours", p.roundToHours, true);
    key("ordenInverso", p.ordenInverso, false);
    key("protectedMode", p.protectedMode, true);
    key("yearStartMonth", p.yearStartMonth, 9, months);

    key("ldc", p.ldc, false);
    key("textoLDC", p.textoLDC, QString());
    key("descripLDC", p.descripLDC, QString());
    key("sendEMail", p.sendEMail, QString());
    key("sendEMailTextAsunto", p.sendEMailTextAsunto, QString());
    key("sendEmailTextMensaje", p.sendEmailTextMensaje, QString());
    key("sendPhoneNumber", p.sendPhoneNumber, QString());
    key("sendPhoneText", p.sendPhoneText, QString());
    key("sendWAppText", p.sendWAppText, QString());

    key("isPeriodActive", p.isPeriodActive, false);
    key("periodMonth", p.periodMonth, 1, months);
    key("periodYear", p.periodYear, 2018, years);
    key("minutesRemainLastPeriod", p.minutesRemainLastPeriod, 0, minutes);
    key("activeDay", p.activeDay, 10, Range{1, 31});
    key("activeMonth", p.activeMonth, 1, months);
    key("activeYear", p.activeYear, 2018, years);
    key("isDayActive", p.isDayActive, false);
    key("hoyGuardado", p.hoyGuardado, true);
    key("hoyPublicaciones", p.hoyPublicaciones, 0);
    key("hoyVideos", p.hoyVideos, 0);
    key("hoyHoras", p.hoyHoras, 0, hours);
    key("hoyMinutos", p.hoyMinutos, 0, minutes);
    key("hoyRevisitas", p.hoyRevisitas, 0);
    key("hoyEstudiantes", p.hoyEstudiantes, std::vector<int>());
    key("hoyEstudios", p.hoyEstudios, 0);
    key("hoyHorasLDC", p.hoyHorasLDC, 0, hours);
    key("hoyMinutosLDC", p.hoyMinutosLDC, 0, minutes);

    key("isCounterActive", p.isCounterActive, false);
    key("timeStartedAtHour", p.timeStartedAtHour, ClockDigits{12}, Range{0, 23});
    key("timeStartedAtMinute", p.timeStartedAtMinute, ClockDigits{30}, minutes);

    key("personasPage", p.personasPage, 1);
    // This and the two coordinates start empty, and toJson writes no key for them until they have
    // a value.
    key("filEstOrden", p.filEstOrden, std::optional<QString>());
    key("userLatitude", p.userLatitude, std::optional<double>(), Range{-90, 90});
    key("userLongitude", p.userLongitude, std::optional<double>(), Range{-180, 180});
}

// Each `read` takes a stored value if it is sound, and otherwise leaves the field as it is.

bool read(const QJsonValue& stored, bool& field, Range /*range*/)
{
    // There is no conversion from 0, 1 or "true": for anything but a JSON boolean, toBool gives
    // back the field's own value.
    field = stored.toBool(field);
    return stored.isBool();
}

bool read(const QJsonValue& stored, QString& field, Range /*range*/)
{
    field = stored.toString(field);
    return stored.isString();
}

bool read(const QJsonValue& stored, double& field, Range range)
{
    const double number = stored.toDouble();
    const bool sound = stored.isDouble() && number >= range.min && number <= range.max;
    if (sound)
        field = number;
    return sound;
}

bool read(const QJsonValue& stored, int& field, Range range)
{
    // The range is tested before the fraction is cut off: for minutes, 58.9 becomes 58, but 59.5
    // is refused.
    double number = 0;
    const bool sound = read(stored, number, range);
    if (sound)
        field = int(number);
    return sound;
}

bool read(const QJsonValue& stored, ClockDigits& field, Range range)
{
    // The digits may be stored as text or as a number. "07" spells 7 and is tested as a number; a
    // stored 7 gives an empty text here, spells nothing and is read directly.
    bool spellsNumber = false;
    const int spelled = stored.toString().toInt(&spellsNumber);
    const bool sound = read(spellsNumber ? QJsonValue(spelled) : stored, field.value, range);
    // Remembers the stored form, so that written gives text back as text and a number as a number.
    field.isText = sound && spellsNumber;
    return sound;
}

bool read(const QJsonValue& stored, StoredColor& field, Range /*range*/)
{
    const QJsonArray list = stored.toArray();
    // The channels are gathered here first, so one bad channel leaves the whole colour as it was.
    // Each must lie in 0 to 1, whatever range the caller passes.
    std::array<double, 4> channels{};
    bool sound = list.size() == 3 || list.size() == 4;
    for (int i = 0; sound && i < list.size(); ++i)
        sound = read(list[i], channels.at(std::size_t(i)), Range{0, 1});
    if (sound) {
        const auto [r, g, b, a] = channels;
        // A list of three leaves the alpha empty instead of 0, and is written back as three.
        field = {r, g, b, list.size() == 4 ? std::optional(a) : std::nullopt};
    }
    return sound;
}

bool read(const QJsonValue& stored, std::vector<int>& field, Range /*range*/)
{
    field = idsFromJson(stored.toArray());
    // Only a value that is no array is reported as unsound; the ids inside do not affect the
    // answer.
    return stored.isArray();
}

template <class T>
bool read(const QJsonValue& stored, std::optional<T>& field, Range range)
{
    // Reading into a separate value keeps an empty field empty when the stored one is refused,
    // such as a latitude of 91.
    T value{};
    const bool sound = read(stored, value, range);
    if (sound)
        field = value;
    return sound;
}

QJsonValue written(const auto& field)
{
    return field;
}

QJsonValue written(const ClockDigits& field)
{
    return field.isText ? QJsonValue(twoDigits(field.value)) : QJsonValue(field.value);
}

QJsonValue written(const StoredColor& field)
{
    QJsonArray list{field.r, field.g, field.b};
    if (field.a)
        list.append(*field.a);
    return list;
}

QJsonValue written(const std::vector<int>& field)
{
    return idsToJson(field);
}

template <class T>
QJsonValue written(const std::optional<T>& field)
{
    // Inserting an undefined value into a QJsonObject removes the key, so an empty field leaves no
    // trace in the JSON.
    return field ? QJsonValue(*field) : QJsonValue(QJsonValue::Undefined);
}

bool isMissing(const QJsonValue& stored)
{
    // A stored null counts as missing, not as damaged.
    return stored.isUndefined() || stored.isNull();
}

/// Older versions stored a phone number typed as digits alone as a number, and none as 0.
void readPhoneNumberAsText(QJsonObject& stored)
{
    const QJsonValue number = stored.value(u"sendPhoneNumber"_s);
    // toInteger is used because a phone number may exceed an int. A fraction or a negative number
    // is left as it is, and is later refused for not being text.
    if (const qint64 digits = number.toInteger(-1); number.isDouble() && digits >= 0)
        stored[u"sendPhoneNumber"_s] = digits == 0 ? QString() : QString::number(digits);
}

/// Gives the keys that older versions did not have their values, where a missing key would
/// otherwise read as something else.
void fillIn(QJsonObject& stored, const QString& deviceLanguage)
{
    const auto lacks = [&](const char* name) {
        return isMissing(stored.value(QLatin1String(name)));
    };
    // Must come before the table is read, where a missing language would become the first-run
    // "en".
    if (lacks("langInUse"))
        stored[u"langInUse"_s] = languageFor(deviceLanguage);
    readPhoneNumberAsText(stored);
    // fromJson reads a missing switch as off, so those that should be on for an older file are set
    // here.
    for (const char* name : {"showTutorial", "autoSave", "showNews"}) {
        if (lacks(name))
            stored[QLatin1String(name)] = true;
    }
    // Otherwise the file would pass for one of the current version, which is the first-run value.
    if (lacks("version"))
        stored[u"version"_s] = u"1.0"_s;
    // The two keys go together: if either is missing both are set, so a stored value is not
    // combined with a filled-in one.
    if (lacks("dbLimpieza") || lacks("arranquesLimpieza")) {
        stored[u"dbLimpieza"_s] = 10;
        stored[u"arranquesLimpieza"_s] = 0;
    }
    if (lacks("dbBackup") || lacks("arranquesBackup")) {
        // This differs from the first-run value, which is 0.
        stored[u"dbBackup"_s] = 2;
        stored[u"arranquesBackup"_s] = 0;
    }
    // Set 0 is none, and the one after it is the first.
    if (!lacks("colorTheme") && stored.value(u"colorTheme"_s).toInt(-1) < 0)
        stored[u"colorTheme"_s] = 0;
}

} // namespace

Preferences Preferences::firstRun()
{
    Preferences prefs;
    // The default argument lets one callback serve the rows with a range and those without.
    forEachKey(prefs, [](const char*, auto& field, auto value, Range = {}) { field = value; });
    return prefs;
}

Preferences Preferences::fromJson(QJsonObject stored, const QString& deviceLanguage)
{
    fillIn(stored, deviceLanguage);
    Preferences prefs;
    QStringList damaged;
    forEachKey(prefs, [&]<class T>(const char* name, T& field, T firstRunValue, Range range = {}) {
        constexpr bool isSwitch = std::is_same_v<T, bool> || std::is_same_v<T, std::optional<bool>>;
        // Taking each known key out leaves only the unknown ones in stored, which are kept below.
        const QJsonValue value = stored.take(QLatin1String(name));
        // The fallback is set first and stays unless read accepts the value. With userLine
        // missing, the result is false; with userLine stored as a text, it is the first-run true,
        // and the name is noted as damaged. A minutesSkip of 45 is outside 1 to 30 and gives 10.
        field = isSwitch && isMissing(value) ? T{} : firstRunValue;
        if (!read(value, field, range) && !isMissing(value))
            damaged << QString::fromLatin1(name);
    });
    // A working copy that has lost its date must not be saved over another day.
    for (const char* name : {"activeDay", "activeMonth", "activeYear"})
        prefs.hoyGuardado = prefs.hoyGuardado || damaged.contains(QLatin1String(name));
    prefs.unknownKeys = stored;
    // Any text passes read, so a language code that is not in the index is replaced here.
    if (!langIndex.contains(prefs.langInUse))
        prefs.langInUse = u"en"_s;
    return prefs;
}

bool Preferences::arePreferences(QJsonObject stored)
{
    // Another program's file may share a key or two, such as a "version" of its own.
    constexpr int fewestKeys = 3;
    // Numbers are judged by type and not by range: a minutesSkip of 45 does not disqualify a file,
    // since fromJson replaces it. Colours still have to keep to 0 to 1.
    constexpr Range anyNumber{std::numeric_limits<double>::lowest(),
                              std::numeric_limits<double>::max()};
    // Without this, an older file with a numeric phone number would fail the test of types.
    readPhoneNumberAsText(stored);
    int ours = 0;
    bool typed = true;
    Preferences scratch;
    forEachKey(scratch, [&]<class T>(const char* name, T& field, T /*firstRunValue*/, Range = {}) {
        const QJsonValue value = stored.take(QLatin1String(name));
        if (isMissing(value))
            return;
        ++ours;
        // One key of the wrong type rejects the whole file. The value goes into scratch, which is
        // thrown away.
        typed = typed && read(value, field, anyNumber);
    });
    // By now stored holds only foreign keys, and ours must outnumber them: five against four
    // passes, five against five does not. Keys stored as null count on neither side.
    return typed && ours >= fewestKeys && ours > stored.size();
}

QJsonObject Preferences::toJson() const
{
    // Starting from the unknown keys carries them through a load and a save; a known key of the
    // same name would overwrite them.
    QJsonObject json = unknownKeys;
    forEachKey(*this, [&](const char* name, const auto& field, const auto&, Range = {}) {
        json.insert(QLatin1String(name), written(field));
    });
    return json;
}

} // namespace tallyra
