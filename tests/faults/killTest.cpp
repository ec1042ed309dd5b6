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

    /// False when the app got to its end before that call.
    static bool killAt(const QString& call, int number, const QStringList& actorArguments)
    {
        QProcess strace;
        auto environment = QProcessEnvironment::systemEnvironment();
        // The leak checker cannot work in a process that is being traced.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        strace.setProcessEnvironment(environment);
        strace.start("strace",
                     QStringList{"-o", "/dev/null", "-e", "trace=" + call, "-e",
                                 u"inject=%1:signal=KILL:when=%2"_qs.arg(call).arg(number), ACTOR}
                         + actorArguments);
        EXPECT_TRUE(strace.waitForFinished(120'000));
        const bool killed = strace.exitStatus() == QProcess::CrashExit;
        EXPECT_EQ(strace.exitCode(), killed ? SIGKILL : 0) << strace.readAllStandardError().data();
        return killed;
    }

    /// The different states that restarts find.
    [[nodiscard]] std::set<QString> statesAfterKills(QDate date, const QStringList& taps) const
    {
        std::set<QString> states;
        // Those with a "?" exist on some processors only.
        for (const QString call : {"fsync", "fdatasync", "?rename", "?renameat", "renameat2",
                                   "linkat", "?unlink", "unlinkat"}) {
            for (int number = 1;; ++number) {
                AppDriver app({.now = {date, QTime(10, 5)}, .blank = true});
                for (const QString file : {"data.db", "myprefs.json"})
                    app.folder.write(file, start.folder.read(file));
                const bool killed =
                    killAt(call, number,
                           QStringList{app.folder.path(), date.toString(Qt::ISODate)} + taps);
                app.start();
                states.insert(stateOf(app));
                if (!killed)
                    break;
            }
        }
        return states;
    }

    AppDriver start;
};

TEST_F(Killed, ATapAddsItsCarriedMinutesExactlyOnce)
{
    start.prefs().minutesRemainLastPeriod = 40;
    must(start.myGlobal().savePreferences());
    EXPECT_THAT(
        statesAfterKills({2018, 3, 15}, {"pubMas"}),
        ElementsAre("1.6.1; closed; carried 40; days []; months []; persons []",
                    "1.6.1; open; carried 0; days [15: 1 at 0:40 []]; months []; persons []"));
}

TEST_F(Killed, ASaveByHandStoresTheDayAndTheCarryTogether)
{
    start.prefs().autoSave = false;
    start.prefs().minutesRemainLastPeriod = 40;
    start.openDay({.horas = 2});
    start.tap("pubMas");
    EXPECT_THAT(
        statesAfterKills({2018, 3, 15}, {"rightButton"}),
        ElementsAre("1.6.1; open; carried 0; days [15: 1 at 2:40 []]; months []; persons []",
                    "1.6.1; open; carried 40; days [15: 0 at 2:0 []]; months []; persons []"));
}

TEST_F(Killed, AMonthIsOpenWithItsDaysOrClosedWithItsRecordAndItsMinutes)
{
    start.storeDay({.day = 2, .horas = 5});
    start.storeDay({.day = 9, .horas = 7, .minutos = 35});
    EXPECT_THAT(statesAfterKills({2018, 4, 2}, {"OK", "tab2", "rightButton", "YES"}),
                ElementsAre("1.6.1; closed; carried 35; days []; months [3: 12:0]; persons []",
                            "1.6.1; open; carried 0; days [2: 0 at 5:0 [], 9: 0 at 7:35 []]; "
                            "months []; persons []"));
}

TEST_F(Killed, AMigrationIsFinishedByTheNextStart)
{
    start.stop();
    QFile::remove(start.folder.path("data.db"));
    start.folder.writeFilesOfVersion1();
    EXPECT_THAT(statesAfterKills({2018, 3, 15}, {}),
                ElementsAre("1.6.1; open; carried 0; days [15: 7 at 1:0 [3]]; months [1: 3:4]; "
                            "persons [1Ana, 3Bob]"));
}

} // namespace
} // namespace tallyra
