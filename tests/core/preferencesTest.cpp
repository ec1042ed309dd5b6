#include "testing.h"

#include <QJsonDocument>

namespace tallyra {
namespace {

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

TEST(PreferencesJson, AnOlderFileIsFilledInAndUnsoundValuesAreReplaced)
{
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
    ASSERT_FALSE(expected.isEmpty());
    for (const QString& key : expected.keys())
        EXPECT_EQ(read[key], expected[key]) << key.toStdString();
    EXPECT_FALSE(read.contains("showAdvertencias"));
}

} // namespace
} // namespace tallyra
