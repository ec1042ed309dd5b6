/*
 * Checks how preferences are read from JSON: what is filled in, what is replaced, and which files
 * are taken for preferences at all. The inputs are small JSON objects, mostly written as text, and
 * the results are compared key by key or as a single field.
 */
#include "testing.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tallyra {
namespace {

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

TEST(PreferencesJson, AnOlderFileIsFilledInAndUnsoundValuesAreReplaced)
{
    // A wrong type or an impossible value falls back to the default, such as month 13 or a count
    // of 1e30. A list of persons loses only its bad entry, but a colour with too few parts is
    // replaced whole. Unknown keys are kept.
    const QJsonObject read = Preferences::fromJson(json(R"({
        "dbLimpieza": 3, "sendPhoneNumber": 0, "langInUse": "xx", "activeMonth": 13,
        "minutesSkip": "5", "hoyVideos": -1, "hoyRevisitas": 1e30, "roundToHours": 0,
        "userFontColor": [0.5], "userLineColor": [0.1, 0.2, 0.3], "timeStartedAtHour": "08",
        "hoyEstudiantes": [3, "x", 5], "colorTheme": "blue", "fromTheFuture": {"a": [1]}})"))
                                 .toJson();
    const QJsonObject expected = json(R"({
        "version": "1.0", "autoSave": true, "showTutorial": true, "userLine": false,
        "dbLimpieza": 10, "arranquesLimpieza": 0, "dbBackup": 2, "sendPhoneNumber": "",
        "langInUse": "en", "activeMonth": 1, "minutesSkip": 10, "hoyVideos": 0, "hoyRevisitas": 0,
        "roundToHours": true, "userFontColor": [0, 0, 0, 1], "userLineColor": [0.1, 0.2, 0.3],
        "timeStartedAtHour": "08", "hoyEstudiantes": [3, 5], "colorTheme": 0,
        "fromTheFuture": {"a": [1]}})");
    // Text that fails to parse gives an empty object, and the loop below would then check nothing.
    ASSERT_FALSE(expected.isEmpty());
    for (const QString& key : expected.keys())
        EXPECT_EQ(read[key], expected[key]) << key.toStdString();
    EXPECT_FALSE(read.contains("showAdvertencias"));
}

TEST(PreferencesJson, AStoredPhoneNumberKeepsItsDigits)
{
    // A number 0 means no phone number, while the text "0" is kept. The eleven digits of
    // 34612345678 do not fit in 32 bits and must survive unchanged. Negative and fractional
    // numbers give an empty text.
    const std::vector<std::pair<QJsonValue, QString>> cases{
        {0, ""},  {"0", "0"}, {612345678, "612345678"}, {qint64{34612345678}, "34612345678"},
        {-5, ""}, {1.5, ""},  {"+34 612", "+34 612"},   {QJsonValue::Null, ""},
    };
    for (const auto& [stored, number] : cases) {
        EXPECT_EQ(Preferences::fromJson({{"sendPhoneNumber", stored}}).sendPhoneNumber, number)
            << QJsonDocument(QJsonArray{stored}).toJson(QJsonDocument::Compact).toStdString();
    }
}

TEST(PreferencesJson, AFileWithoutALanguageTakesTheDevicesOne)
{
    EXPECT_EQ(Preferences::fromJson({}, "pt-BR").langInUse, "pt");
    // A device language that is not offered falls back to English. A stored language wins over the
    // device's, and an unknown stored one also gives English, not the device's.
    EXPECT_EQ(Preferences::fromJson({}, "nb-NO").langInUse, "en");
    EXPECT_EQ(Preferences::fromJson({{"langInUse", "ka"}}, "pt-BR").langInUse, "ka");
    EXPECT_EQ(Preferences::fromJson({{"langInUse", "xx"}}, "pt-BR").langInUse, "en");
}

TEST(PreferencesJson, OnlyTheAppsOwnFilesAreTakenForPreferences)
{
    QJsonObject older = Preferences::firstRun().toJson();
    // What versions before the fill-in's keys wrote, with a phone number as digits.
    for (const char* key : {"version", "efecto3D", "statusBar", "userFontColor2", "showTutorial",
                            "navBarType", "autoSave", "dbLimpieza", "dbBackup", "advancedMode"})
        older.remove(QLatin1String(key));
    older["sendPhoneNumber"] = 0;
    // This copy differs from the accepted one in a single value, so the wrong type alone is what
    // gets it refused.
    QJsonObject mistyped = older;
    mistyped["autoSave"] = "yes";

    // A short file passes if its keys are known and of the right type. Sharing a key such as
    // version or langInUse is not enough when the rest is foreign, and an empty object is refused.
    const std::vector<std::pair<QJsonObject, bool>> cases{
        {Preferences::firstRun().toJson(), true},
        {older, true},
        {json(R"({"langInUse": "de", "hoyVideos": 2, "userLine": false})"), true},
        {mistyped, false},
        {json(R"({"name": "tool", "version": "2.1.0", "scripts": {}, "private": true})"), false},
        {json(R"({"version": "1.6.1", "theme": "IOS"})"), false},
        {json(R"({"version": "1", "theme": "x", "langInUse": "en", "a": 1, "b": 2, "c": 3})"),
         false},
        {{}, false},
    };
    for (const auto& [stored, own] : cases) {
        EXPECT_EQ(Preferences::arePreferences(stored), own)
            << QJsonDocument(stored).toJson(QJsonDocument::Compact).first(80).toStdString();
    }
}

} // namespace
} // namespace tallyra
