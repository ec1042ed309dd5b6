/*
 * Runs the whole app on a temporary folder and checks what its starts do to the database and the
 * preferences. The usual path is to prepare files through `app.folder`, start, and then compare
 * three views of the result: the screen, the preferences in memory and the files on disk. Files
 * are changed while the app is stopped, except where a test is about a change under a running app.
 * The last tests go below the driver, to the store's preparation and to the built program as a
 * process of its own.
 */
#include "core/day.h"
#include "shell/rebote.h"
#include "testing.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyra {
namespace {

struct StartUp : testing::Test {
    // Follows the first id in the active day's stored row to its person, so it fails if either the
    // row or the link between the tables is wrong. The day must have a study.
    [[nodiscard]] QString studyOfTheDay() const
    {
        return present(must(app.store().getPersona(app.storedDay().estudiantes.at(0)))).nombre;
    }

    // Blank, so no app exists until a test calls `start`. Until then only the folder, the device
    // and the stage can be used, since `store()` and `prefs()` go through pointers that are still
    // null.
    AppDriver app{{.blank = true}};
};

TEST_F(StartUp, AFirstRunLeavesBothFilesInTheDevicesLanguage)
{
    app.device.languageTag = "es_MX";
    app.start();
    // The second start finds files already there. It must neither change the language nor add a
    // second row to `idiomas`.
    app.restart();
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"Día", "Mes", "Año", "Cursos", "Ajustes"}));
    // `sql` gives only the first column, so id and name are joined into one: id 1 and "Español"
    // read as "1Español".
    EXPECT_THAT(app.folder.sql("SELECT id || nombreidioma FROM idiomas"), ElementsAre("1Español"));

    QFile file(SOURCE_DIR "/tests/shell/firstRun.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject expected = QJsonDocument::fromJson(file.readAll()).object();
    // Both sides are written out again by QJsonDocument, so the spacing and the order of keys in
    // the expected file do not matter.
    EXPECT_EQ(QString(QJsonDocument(app.folder.prefs()).toJson()),
              QString(QJsonDocument(expected).toJson()));
}

TEST_F(StartUp, AStartWorksWithoutTheFirstLanguageAndTheNextOneGivesIt)
{
    app.start();
    app.stop();
    // Deleted before writes are refused, because the triggers would refuse this delete too.
    app.folder.sql("DELETE FROM idiomas");
    app.folder.refuseWrites("idiomas");
    app.start();
    // The row cannot be inserted, yet the start must still reach the day screen.
    EXPECT_EQ(app.screen(), view1Scene);
    EXPECT_THAT(app.folder.sql("SELECT nombreidioma FROM idiomas"), IsEmpty());
    app.stop();
    app.folder.refuseWrites("idiomas", false);
    app.start();
    EXPECT_THAT(app.folder.sql("SELECT nombreidioma FROM idiomas"), ElementsAre("English"));
}

TEST_F(StartUp, AFileWithoutALanguageTakesTheDevicesOne)
{
    app.start();
    app.stop();
    QJsonObject prefs = app.folder.prefs();
    // Only this key goes. The device's language changes as well, so Spanish texts can come only
    // from the device and not from the earlier English start.
    prefs.remove("langInUse");
    app.folder.writePrefs(prefs);
    app.device.languageTag = "es_MX";
    app.start();
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"Día", "Mes", "Año"}));
    EXPECT_EQ(app.folder.prefs()["langInUse"], "es");
}

TEST_F(StartUp, ChecksCountsAndSavesOnlyOnceTheDayScreenIsShown)
{
    Preferences returning = Preferences::firstRun();
    returning.showTutorial = false;
    returning.arranquesLimpieza = 3;
    app.folder.writePrefs(returning.toJson());
    // With the window hidden the app starts and builds its screen, but the work that waits for a
    // shown screen stays undone: the count is still 3 in memory and on disk. Showing the window
    // and settling makes it 4 in both.
    app.stage().window().hide();
    app.start();
    EXPECT_EQ(app.screen(), view1Scene);
    EXPECT_EQ(app.prefs().arranquesLimpieza, 3);
    EXPECT_EQ(app.folder.prefs()["arranquesLimpieza"], 3);
    app.stage().window().show();
    app.settle();
    EXPECT_EQ(app.prefs().arranquesLimpieza, 4);
    EXPECT_EQ(app.folder.prefs()["arranquesLimpieza"], 4);

    app.stop();
    QFile::remove(app.folder.path("myprefs.json"));
    // `stop` has put a new stage in place, so the new window has to be hidden again.
    app.stage().window().hide();
    app.start();
    // A start that was never shown must not even create the file. Once shown, it writes one with a
    // count of 1.
    EXPECT_FALSE(QFile::exists(app.folder.path("myprefs.json")));
    app.stage().window().show();
    app.settle();
    EXPECT_EQ(app.folder.prefs()["arranquesLimpieza"], 1);
}

TEST_F(StartUp, AnUpgradeKeepsEveryRecordAndWhoWasStudiedWith)
{
    app.folder.writeFilesOfVersion1();
    app.start();
    EXPECT_EQ(app.folder.prefs()["version"], "1.6.1");
    EXPECT_FALSE(app.prefs().isCounterActive || app.prefs().showTutorial);
    // The old row is for 15 March 2018, the day on the driver's clock, so its 7 is on the screen
    // straight away.
    EXPECT_EQ(app.textOf("pub"), "7");
    EXPECT_EQ(studyOfTheDay(), "Bob");
    // The old `notas1` becomes `estudiapublicacion` and `notas2` becomes `historia`: 'Book' and
    // 'Kind' for Ana.
    EXPECT_EQ(must(app.store().getTablaEstudiantes()).front(),
              (Persona{.id = 1,
                       .nombre = "Ana",
                       .estudiobiblico = true,
                       .estudiapublicacion = "Book",
                       .historia = "Kind"}));
    EXPECT_EQ(present(must(app.store().getMonthData(2018, 1))).notas, "old note");
    // Neither the old table nor one with a name starting in "old" may remain, since a leftover of
    // that kind makes a migration fail.
    EXPECT_THAT(
        app.folder.sql(
            "SELECT name FROM sqlite_master WHERE name LIKE 'old%' OR name = 'estudiantes'"),
        IsEmpty());
}

TEST_F(StartUp, AMigratedPersonWhoseIdIsTakenIsStillTheDaysStudy)
{
    app.folder.writeFilesOfVersion1();
    Database db(app.folder.path("data.db"));
    // Files of version 1 have no `personas` table, so the database is opened first to give the
    // insert below a table to go into.
    must(db.openDatabase());
    // Takes id 3, which is Bob's in the old table and the one that the old day names as '[3]'. Bob
    // needs another id and the day has to follow him, or the day would show "Already here".
    app.folder.sql("INSERT INTO personas (id, nombre) VALUES (3, 'Already here')");
    app.start();
    EXPECT_EQ(studyOfTheDay(), "Bob");
    EXPECT_EQ(must(db.getNumberEstudiantes()), 3);
}

TEST_F(StartUp, AFailedMigrationChangesNothingAndIsTriedAgain)
{
    app.folder.writeFilesOfVersion1();
    // A table with a name that the migration needs makes it fail. It is added before `before` is
    // read, so it counts as part of the unchanged state.
    app.folder.sql("CREATE TABLE oldperiod (inTheWay)");
    // Joins the bytes of both files, so one comparison covers the database and the preferences.
    const auto files = [&] { return app.folder.read("data.db") + app.folder.read("myprefs.json"); };
    const QByteArray before = files();
    app.start();
    app.answer();
    EXPECT_TRUE(app.gaveUp());
    EXPECT_TRUE(files() == before);

    app.folder.sql("DROP TABLE oldperiod");
    // The retry works only because the failed attempt left the old tables and the old preferences
    // as they were.
    app.restart();
    EXPECT_EQ(studyOfTheDay(), "Bob");
}

TEST_F(StartUp, ACurrentDatabaseLosesNoColumnToAFileWithoutAVersion)
{
    app.start();
    app.storeDay({.horas2 = 2, .minutos2 = 5, .notas = "note", .otros1 = "spare"});
    must(app.store().saveMonthData(2018, 1, {.horas2 = 9, .otros2 = "spare"}));
    // Reads both tables whole, so a loss in any column that they carry shows up, not just in those
    // filled above.
    const auto records = [&] {
        return std::pair(must(app.store().getTablaPeriod()), must(app.store().getTablaYear()));
    };
    const auto before = records();
    app.stop();
    // Writes an empty object. The preferences of version 1 have no version either, so a missing
    // version alone must not be taken to mean that the tables are old.
    app.folder.writePrefs({});
    app.start();
    EXPECT_EQ(records(), before);
}

TEST_F(StartUp, UnreadablePreferencesAreKeptAndTheDaysKeepTheirMonth)
{
    app.start();
    app.storeDay({.month = 2, .day = 28, .videos = 3});
    app.stop();
    // Ends in the middle of a string, so no JSON parser can accept it.
    app.folder.write("myprefs.json", R"({"version": "1.6)");
    app.start();
    EXPECT_EQ(app.folder.read("myprefs.json.bad"), R"({"version": "1.6)");
    // The clock is in March and the preferences are lost, so February can come only from the
    // stored row.
    EXPECT_EQ(app.folder.prefs()["periodMonth"], 2);
    EXPECT_EQ(app.title(), "28 February 2018");
    EXPECT_EQ(app.textOf("vid"), "3");
}

/// Which file is at the path, and its size.
std::pair<ino_t, off_t> identityOf(const QString& path)
{
    struct stat status {};
    // `lstat` does not follow a symbolic link, so a link put at the path would not pass for the
    // file. If the call fails, the test is marked as failed and zeros are returned. A rename keeps
    // inode and size, while a copy made beside the original gets another inode.
    EXPECT_EQ(lstat(qPrintable(path), &status), 0) << path.toStdString();
    return {status.st_ino, status.st_size};
}

TEST(DamagedPreferences, AreSetAsideAndTheUserIsToldOnceWhereTheyAre)
{
    struct Case {
        const char* what;
        std::function<void(const QString& path)> make;
    };
    // Puts the damage in the last value, behind settings that are readable by themselves. The
    // checks further down for language "en", `precuMode` 1 and an empty address thus show that
    // nothing is taken from the sound part of a damaged file.
    const auto withTheirSettings = [](const QByteArray& goal) {
        return R"({"version": "1.6.1", "langInUse": "es", "precuMode": 4, "sendEMail": "elder@example.org", "precuModePersonal": )"
               + goal + "}";
    };
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        // A fatal assertion leaves only this lambda, not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    };
    const std::vector<Case> cases{
        {"a number that is none",
         [&](const QString& path) { write(path, withTheirSettings("NaN")); }},
        {"arrays nested 100,000 deep",
         [&](const QString& path) {
             // The brackets are balanced, so the depth alone is at fault. At just over 200,000
             // bytes the file is still small enough for its content to be compared below.
             write(path, withTheirSettings(QByteArray(100'000, '[') + QByteArray(100'000, ']')));
         }},
        // For a file of 2 GB, which took 7 s and 4.7 GB to read whole under the sanitizers: far
        // larger than any preferences all the same.
        {"64 MiB of zeros",
         [](const QString& path) {
             const int file = open(qPrintable(path), O_WRONLY | O_CREAT | O_TRUNC, 0600);
             ASSERT_GE(file, 0);
             // Extends the emptied file to 64 × 1,048,576 = 67,108,864 bytes without writing them;
             // the gap reads as zeros.
             EXPECT_EQ(ftruncate(file, off_t(64) << 20), 0);
             close(file);
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        AppDriver app{{.blank = true}};
        app.start();
        // Declines the tour that a first run offers, which would otherwise still be open when the
        // day is stored.
        app.answer("NO");
        app.storeDay({.videos = 3});
        app.stop();
        const QString path = app.folder.path("myprefs.json");
        make(path);
        const auto before = identityOf(path);
        // Content is read only below 1 MiB (1 << 20 bytes). The file of zeros gives an empty array
        // here, which skips the comparison of bytes later and leaves it to inode and size.
        const QByteArray bytes = before.second < (1 << 20) ? app.folder.read("myprefs.json") : "";

        app.start();
        EXPECT_EQ(app.alertTitle(), app.text("prefsSetAside", 1));
        // The steps after this one read and answer that alert, so without it they would act on
        // something else. The next case begins with an app and a folder of its own.
        if (app.alertTitle() != app.text("prefsSetAside", 1))
            continue;
        EXPECT_EQ(app.alert().message(), app.text("prefsSetAside", 2) + "\n\n" + path + ".bad");
        // Same inode and size: the file was moved, not copied.
        EXPECT_EQ(identityOf(path + ".bad"), before);
        if (!bytes.isEmpty()) {
            EXPECT_EQ(app.folder.read("myprefs.json.bad"), bytes);
        }
        app.answer();
        // The rest is as on a first run, the tour's offer with it, but for the records.
        EXPECT_EQ(app.alertTitle(), app.text("deseaTutorial", 1));
        app.answer("NO");
        EXPECT_EQ(app.alertCount(), 0);
        EXPECT_EQ(app.title(), "Today, 15 March 2018");
        EXPECT_EQ(app.textOf("vid"), "3");
        EXPECT_EQ(app.prefs().precuModePersonal, 20);
        EXPECT_EQ(app.prefs().precuMode, 1);
        EXPECT_EQ(app.prefs().sendEMail, "");
        EXPECT_EQ(app.folder.prefs()["langInUse"], "en");

        // The notice must not come back, and a second start must leave the file that was set aside
        // alone.
        app.restart();
        EXPECT_EQ(app.alertCount(), 0);
        EXPECT_EQ(identityOf(path + ".bad"), before);
    }
}

TEST(DamagedPreferences, PutInTheirPlaceWhileTheAppRunsAreSetAsideAndTheSettingsInUseStay)
{
    AppDriver app;
    app.prefs().precuModePersonal = 35;
    must(app.myGlobal().savePreferences());
    // Made beside it and moved in, as another program would.
    app.folder.write("damaged.json", "{");
    // A rename replaces the old file in one step, so the app can never meet a half-written one.
    ASSERT_EQ(std::rename(qPrintable(app.folder.path("damaged.json")),
                          qPrintable(app.folder.path("myprefs.json"))),
              0);
    // The tap leads to a save, and that is when the app meets the damaged file.
    app.tap("pubMas");
    EXPECT_EQ(app.alertTitle(), app.text("prefsSetAside", 1));
    EXPECT_EQ(app.alert().message(),
              app.text("prefsSetAside", 3) + "\n\n" + app.folder.path("myprefs.json.bad"));
    EXPECT_EQ(app.folder.read("myprefs.json.bad"), "{");
    // Unlike at a start, the settings are still in memory. The new file therefore holds the 35
    // from before and the one publication just tapped.
    EXPECT_EQ(app.folder.prefs()["precuModePersonal"], 35);
    EXPECT_EQ(app.folder.prefs()["hoyPublicaciones"], 1);
}

TEST_F(StartUp, ADamagedWorkingCopyDoesNotOverwriteAStoredDay)
{
    // Each set contradicts itself in its own way: text where a number belongs, a running counter
    // on day 0, and an unsaved open day on day 0.
    const std::vector<QJsonObject> damages{
        {{"isCounterActive", true}, {"hoyVideos", "x"}},
        {{"isCounterActive", true}, {"activeDay", 0}},
        {{"isDayActive", true}, {"hoyGuardado", false}, {"activeDay", 0}},
    };
    for (const QJsonObject& damage : damages) {
        // Starts the app in the first round and later clears what the round before left in memory.
        // The folder stays the same, so days 10 and 15 are stored over again and two rows are
        // expected each time.
        app.restart();
        // The 10th is what a damaged day reads as.
        app.storeDay({.day = 10, .videos = 2});
        app.openDay({.day = 15, .videos = 7});
        QJsonObject prefs = app.folder.prefs();
        prefs["timeStartedAtHour"] = "09";
        for (const QString& key : damage.keys())
            prefs[key] = damage[key];
        app.stop();
        app.folder.writePrefs(prefs);

        app.start();
        app.pressKey(Qt::Key_Escape);
        // Changes the day after the damaged start. If the damaged copy were taken for the 10th or
        // the 15th, this is where it would replace the 2 or the 7.
        app.tap("pubMas");
        EXPECT_THAT(app.folder.sql("SELECT videos FROM period ORDER BY day"),
                    ElementsAre("2", "7"));
    }
}

TEST_F(StartUp, AFileThatIsNoDatabaseIsNamedAndLeftAlone)
{
    // 12 characters × 100 make 1,200 bytes, longer than the 100-byte header of an SQLite file, so
    // it is the content that gives it away and not its length.
    const QByteArray letter = QByteArray("Dear diary. ").repeated(100);
    app.folder.write("data.db", letter);
    app.start();
    EXPECT_TRUE(app.alert().message().endsWith(app.folder.path("data.db")));
    // The app ends only once the alert has been answered, so the user gets to read which file it
    // is.
    EXPECT_FALSE(app.gaveUp());
    app.answer();
    EXPECT_TRUE(app.gaveUp());
    EXPECT_EQ(app.folder.read("data.db"), letter);
}

// A save changes the row and the preferences, which are two files. The new preferences wait in
// `myprefs.json.next`, and the row decides at the next start whether they count.
TEST_F(StartUp, AnInterruptedSaveCountsOnlyIfItsRowWasStored)
{
    for (const bool rowWasStored : {false, true}) {
        app.restart();
        Preferences& prefs = app.prefs();
        prefs.autoSave = false;
        prefs.hoyVideos = 1;
        prefs.minutesRemainLastPeriod = 40;
        markChanged(prefs);
        must(app.myGlobal().savePreferences());
        // The preferences from before the save, with 40 minutes still to be carried over and the
        // day not yet saved.
        const QByteArray before = app.folder.read("myprefs.json");

        // Put the files back as they were just before the preferences took the new ones' place.
        must(saveActiveDay(app.store()));
        app.stop();
        // The finished preferences go back to their waiting name and the old ones return to their
        // place, as if the last rename had not happened.
        app.folder.write("myprefs.json.next", app.folder.read("myprefs.json"));
        app.folder.write("myprefs.json", before);
        if (!rowWasStored)
            app.folder.sql("DELETE FROM period");

        app.start();
        EXPECT_EQ(app.prefs().hoyGuardado, rowWasStored);
        // With the row, the waiting file wins: the 40 minutes are in the day and none remain.
        // Without it, the old file stands: 40 remain and the day has 0. Taking the wrong one would
        // lose the minutes or count them twice.
        EXPECT_EQ(app.prefs().minutesRemainLastPeriod, rowWasStored ? 0 : 40);
        EXPECT_EQ(app.prefs().hoyMinutos, rowWasStored ? 40 : 0);
        EXPECT_FALSE(QFile::exists(app.folder.path("myprefs.json.next")));
    }
}

TEST_F(StartUp, TheIosThemeSetsTheStatusBarAndLeavesRoomForIt)
{
    app.folder.writePrefs(
        {{"version", "1.5"}, {"theme", "IOS"}, {"statusBar", 2}, {"advancedMode", true}});
    app.start();
    // The file holds the number 2, which has to reach the device as this value.
    EXPECT_EQ(app.device.statusBar, Device::StatusBar::translucent);
    EXPECT_EQ(app.stage().theme(), ControlTheme::ios);
    EXPECT_NEAR(app.centerOf("title").y(), 20 + 25, 0.01);
    EXPECT_FALSE(app.prefs().advancedMode);
}

TEST_F(StartUp, EveryStartSwitchesTheAdvancedAreaAndTheNewsOffAndLabelsTheTabs)
{
    // Each value is the opposite of what the start must leave, so a start that did nothing would
    // fail here.
    app.folder.writePrefs(
        {{"version", "1.5"}, {"advancedMode", true}, {"showNews", true}, {"navBarType", 2}});
    app.start();
    EXPECT_FALSE(app.prefs().advancedMode);
    EXPECT_FALSE(app.prefs().showNews);
    EXPECT_EQ(app.prefs().navBarType, 1);
    EXPECT_EQ(app.prefs().version, currentVersion);
}

using Shell = AppTest;

TEST_F(Shell, ASizeChangeMovesTheTabBarAndKeepsItsHighlight)
{
    app.tap("tab2");
    app.open(view1Scene);
    app.rotate();
    // Opening the day screen without its tab moves the highlight from 2 to 1. The rotation must
    // then carry over the 1, and further down the 2.
    EXPECT_EQ(app.myGlobal().tabBar()->selected(), 1);
    EXPECT_EQ(app.myGlobal().tabBar()->frame(), QRectF(0, 310, 640, 52));

    app.tap("tab2");
    app.rotate();
    EXPECT_EQ(app.myGlobal().tabBar()->selected(), 2);
}

TEST_F(Shell, TheRelayScreenBuildsAScreenAfresh)
{
    app.prefs().ldc = true;
    app.open(reboteScene, {.escena = dayTabScene});
    EXPECT_TRUE(app.shows("minMasLDC"));
    // The relay must be gone once it has passed on to the screen it was given.
    EXPECT_FALSE(app.myGlobal().scenes.isLoaded(reboteScene));
}

TEST_F(Shell, ListensForAPositionUntilItHasAGoodOne)
{
    app.myGlobal().gpsMiPocision();
    // The listener's result says whether to go on listening: true after 0, 0, and false after the
    // position that is kept.
    EXPECT_TRUE(app.device.locationListener(Coordinate{0, 0}));
    app.answer("Okay");
    EXPECT_FALSE(app.device.locationListener(Coordinate{40.5, -3.5}));
    EXPECT_EQ(app.folder.prefs()["userLongitude"], -3.5);
}

TEST(StorePreparation, MakesAFirstRunsTablesAndKeepsTheirLogForTheStore)
{
    const Folder folder;
    Store store(folder.path());
    {
        StorePreparation preparation(folder.path());
        // The tables are made apart from this thread, so they can be looked for only after the
        // wait.
        preparation.waitUntilReady();
        EXPECT_THAT(folder.sql("SELECT name FROM sqlite_master"),
                    testing::IsSupersetOf({"year", "period", "personas", "idiomas", "territorios",
                                           "subterritorios"}));
        // The last connection to close would fold the log into the file and remove it.
        EXPECT_TRUE(QFile::exists(folder.path("data.db-wal")));
        // The store opens before the preparation is told so. One of the two thus always has the
        // database open, and the log outlives the preparation at the end of this block.
        must(store.open("en"));
        preparation.storeOpened();
    }
    EXPECT_TRUE(QFile::exists(folder.path("data.db-wal")));
    EXPECT_THAT(folder.sql("SELECT nombreidioma FROM idiomas"), ElementsAre("English"));

    // Nothing changes where a database is.
    store.closeDB();
    const QByteArray before = folder.read("data.db");
    StorePreparation(folder.path()).waitUntilReady();
    EXPECT_EQ(folder.read("data.db"), before);
}

TEST(Binary, ReadsTheFontConfigurationOnlyOnce)
{
    // Fontconfig reads it all again for a thread that asks while another is still reading. With
    // no cache of its own, as after new fonts are installed, it reads every font for a while.
    const Folder home;
    home.write("fonts.conf", "<fontconfig><dir>/usr/share/fonts</dir><cachedir>"
                                 + home.path("fonts").toUtf8() + "</cachedir></fontconfig>");
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FONTCONFIG_FILE", home.path("fonts.conf"));
    environment.insert("XDG_DATA_HOME", home.path());
    environment.insert("XDG_CACHE_HOME", home.path("cache"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The leak check of the sanitizer cannot run in a process that is being traced, and would make
    // the app fail as it exits.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess strace;
    strace.setProcessEnvironment(environment);
    // `-f` follows threads and child processes too; without it a second reading on another thread
    // would go unseen.
    strace.start("strace", {"-f", "-e", "trace=openat", "-o", home.path("calls"), TALLYRA});
    // The images of the first frame are kept once it is shown.
    for (const QDeadlineTimer deadline(60s);
         !QFile::exists(home.path("cache/tallyra/images")) && !deadline.hasExpired();)
        QThread::msleep(50);
    // Traced, the app is strace's child, and strace ends with it.
    QFile children(u"/proc/%1/task/%1/children"_qs.arg(strace.processId()));
    ASSERT_TRUE(children.open(QIODevice::ReadOnly));
    // The list holds ids separated by spaces. More than one would not convert and would give 0.
    const int app = children.readAll().trimmed().toInt();
    // `kill` with 0 would signal the whole process group, this test included.
    ASSERT_GT(app, 0);
    ::kill(app, SIGKILL);
    EXPECT_TRUE(strace.waitForFinished());

    const QStringList calls = QString(home.read("calls")).split('\n');
    // Where the calls of other threads come between, a call's result is on a later line.
    const QStringList reads =
        calls.filter(u"openat(AT_FDCWD, \"%1\""_qs.arg(home.path("fonts.conf")));
    EXPECT_EQ(reads.size(), 1) << reads.join('\n').toStdString();
}

} // namespace
} // namespace tallyra
