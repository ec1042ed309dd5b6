#include "testing.h"

#include <QFile>
#include <QProcess>

#include <csignal>
#include <set>

namespace tallyra {
namespace {

/// Kills the whole app at each call that makes something last, and looks at what a restart finds.
struct Killed : testing::Test {
    /// All that a user would miss, or have twice.
    static QString stateOf(const AppDriver& app)
    {
        const Preferences& prefs = app.prefs();
        const auto rows = [&](const QString& query) { return app.folder.sql(query).join(", "); };
        return u"%1; %2; carried %3; days [%4]; months [%5]; persons [%6]"_qs.arg(
            app.folder.prefs()["version"].toString(), prefs.isPeriodActive ? u"open" : u"closed",
            QString::number(prefs.minutesRemainLastPeriod),
            rows("SELECT printf('%s: %s at %s:%s %s', day, publicaciones, horas, minutos, "
                 "estudiantes) FROM period"),
            rows("SELECT printf('%s: %s:%s', month, horas, minutos) FROM year"),
            rows("SELECT id || nombre FROM personas"));
    }

    /// Runs the actor under strace on a copy of the starting files.
    void trace(QProcess& strace, const Folder& folder, const QStringList& options) const
    {
        for (const QString file : {"data.db", "myprefs.json"})
            folder.write(file, start.folder.read(file));
        auto environment = QProcessEnvironment::systemEnvironment();
        // The leak checker cannot work in a process that is being traced.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        strace.setProcessEnvironment(environment);
        strace.start("strace", options
                                   + QStringList{ACTOR, folder.path(), date.toString(Qt::ISODate)}
                                   + taps);
        EXPECT_TRUE(strace.waitForFinished(120'000));
    }

    /// The calls of an undisturbed run that touch the folder, each as strace's order to kill there.
    [[nodiscard]] QStringList placesToKill() const
    {
        const Folder folder;
        QProcess strace;
        trace(strace, folder, {"-y", "-e", "trace=/^(f(data)?sync|rename.*|(un)?link(at)?)$"});
        const QString calls = strace.readAllStandardError();
        EXPECT_TRUE(calls.contains("exited with 0")) << calls.toStdString();

        QStringList places;
        std::map<QString, int> counts;
        for (const QString& line : calls.split('\n')) {
            const QString call = line.section('(', 0, 0);
            const int number = ++counts[call];
            if (line.contains(folder.path()) && !line.contains("ENOENT"))
                places << u"inject=%1:signal=KILL:when=%2"_qs.arg(call).arg(number);
        }
        return places;
    }

    /// The different states that restarts find.
    [[nodiscard]] std::set<QString> statesAfterKills() const
    {
        std::set<QString> states;
        const QStringList places = placesToKill();
        for (const QString& place : places) {
            AppDriver app({.now = {date, QTime(10, 5)}, .blank = true});
            QProcess strace;
            trace(strace, app.folder, {"-o", "/dev/null", "-e", place});
            EXPECT_EQ(strace.exitCode(), SIGKILL) << place.toStdString();
            app.start();
            states.insert(stateOf(app));
        }
        std::cout << "Killed at " << places.size() << " places\n";
        return states;
    }

    QDate date{2018, 3, 15};
    QStringList taps;
    AppDriver start;
};

TEST_F(Killed, ATapAddsItsCarriedMinutesExactlyOnce)
{
    start.prefs().minutesRemainLastPeriod = 40;
    must(start.myGlobal().savePreferences());
    taps = QStringList{"pubMas"};
    EXPECT_THAT(
        statesAfterKills(),
        ElementsAre("1.6.1; closed; carried 40; days []; months []; persons []",
                    "1.6.1; open; carried 0; days [15: 1 at 0:40 []]; months []; persons []"));
}

TEST_F(Killed, ASaveByHandStoresTheDayAndTheCarryTogether)
{
    start.prefs().autoSave = false;
    start.prefs().minutesRemainLastPeriod = 40;
    start.openDay({.horas = 2});
    start.tap("pubMas");
    taps = QStringList{"rightButton"};
    EXPECT_THAT(
        statesAfterKills(),
        ElementsAre("1.6.1; open; carried 0; days [15: 1 at 2:40 []]; months []; persons []",
                    "1.6.1; open; carried 40; days [15: 0 at 2:0 []]; months []; persons []"));
}

TEST_F(Killed, AMonthIsOpenWithItsDaysOrClosedWithItsRecordAndItsMinutes)
{
    start.storeDay({.day = 2, .horas = 5});
    start.storeDay({.day = 9, .horas = 7, .minutos = 35});
    date = {2018, 4, 2};
    taps = QStringList{"OK", "tab2", "rightButton", "YES"};
    EXPECT_THAT(statesAfterKills(),
                ElementsAre("1.6.1; closed; carried 35; days []; months [3: 12:0]; persons []",
                            "1.6.1; open; carried 0; days [2: 0 at 5:0 [], 9: 0 at 7:35 []]; "
                            "months []; persons []"));
}

TEST_F(Killed, AMigrationIsFinishedByTheNextStart)
{
    start.stop();
    QFile::remove(start.folder.path("data.db"));
    start.folder.writeFilesOfVersion1();
    EXPECT_THAT(statesAfterKills(),
                ElementsAre("1.6.1; open; carried 0; days [15: 7 at 1:0 [3]]; months [1: 3:4]; "
                            "persons [1Ana, 3Bob]"));
}

} // namespace
} // namespace tallyra
