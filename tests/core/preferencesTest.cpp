#include "testing.h"

#include <QJsonDocument>

#include <csignal>
#include <sys/resource.h>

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

TEST(PreferencesFileOnDisk, AFullDiskLeavesTheOldFileAndSavingWorksAgainAfterwards)
{
    const Folder folder;
    PreferencesFile file(folder.path());
    Preferences prefs = Preferences::firstRun();
    must(file.save(prefs));
    const QByteArray before = folder.read("myprefs.json");

    // A limit on the size of files fails a write part of the way through, as a full disk does.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    prefs.hoyVideos = 5;
    const bool saved = bool(file.save(prefs));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(folder.read("myprefs.json"), before);
    must(file.save(prefs));
    EXPECT_EQ(PreferencesFile(folder.path()).load(), prefs);
}

} // namespace
} // namespace tallyra
