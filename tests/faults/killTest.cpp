#include "testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>
#include <set>

namespace tallyra {
namespace {

/// The app, run by the actor under strace.
struct Traced : testing::Test {
    /// Runs the actor on the folder, and gives it a copy of the starting files unless it is
    /// missing.
    void trace(QProcess& strace, const QString& folder, const QStringList& options) const
    {
        // The starting app is open, and the log beside the database holds its latest commits.
        for (const QString file : {"data.db", "data.db-wal", "myprefs.json"}) {
            if (QFileInfo(folder).isDir() && QFileInfo::exists(start.folder.path(file)))
                Folder(folder).write(file, start.folder.read(file));
        }
        auto environment = QProcessEnvironment::systemEnvironment();
        // The leak checker cannot work in a process that is being traced.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        strace.setProcessEnvironment(environment);
        strace.start("strace",
                     options + QStringList{ACTOR, folder, date.toString(Qt::ISODate)} + taps);
        EXPECT_TRUE(strace.waitForFinished(120'000));
    }

    QDate date{2018, 3, 15};
    QStringList taps;
    AppDriver start;
};

/// Kills the whole app at each call that makes something last, and looks at what a restart finds.
struct Killed : Traced {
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

    /// The calls of an undisturbed run that touch the folder, each as strace's order to kill there.
    [[nodiscard]] QStringList placesToKill() const
    {
        const Folder folder;
        QProcess strace;
        trace(strace, folder.path(),
              {"-y", "-e", "trace=/^(f(data)?sync|rename.*|(un)?link(at)?)$"});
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
            trace(strace, app.folder.path(), {"-o", "/dev/null", "-e", place});
            EXPECT_EQ(strace.exitCode(), SIGKILL) << place.toStdString();
            app.start();
            states.insert(stateOf(app));
        }
        std::cout << "Killed at " << places.size() << " places\n";
        return states;
    }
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

/// Another program reads the database while the app runs, as a backup tool or a user's own SQLite
/// client would: it opens the file, reads it and closes it. The app started as it does, its store
/// made ready on a thread of its own.
struct ReadFromOutside : testing::Test {
    struct Case {
        const char* what;
        /// Makes what the start finds in the documents folder, given its path.
        std::function<void(const QString& documents)> prepare;
        /// Below the folder of the test, where the documents folder is.
        QString documents = "tallyra";
        /// Placements on the day before the taps.
        int before = 0;
    };

    /// The placements that the day of the run holds after a tap, a read from outside, three taps
    /// and a kill.
    [[nodiscard]] int keptAfterAKill(const QString& documents) const
    {
        QProcess actor;
        actor.start(ACTOR, {documents, date.toString(Qt::ISODate), "--prepared", "--answer",
                            "pubMas", "--pause", "pubMas", "pubMas", "pubMas", "--hold"});
        const auto waitFor = [&](const QByteArray& word) {
            QByteArray said;
            while (!said.contains(word + '\n') && actor.waitForReadyRead(60'000))
                said += actor.readAllStandardOutput();
            EXPECT_TRUE(said.contains(word + '\n')) << said.toStdString();
        };
        waitFor("pause");
        QProcess reader;
        reader.start(ACTOR, {"--read", documents + "/data.db"});
        EXPECT_TRUE(reader.waitForFinished(60'000));
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardOutput().toStdString();
        actor.write("go\n");
        waitFor("held");
        actor.kill();
        EXPECT_TRUE(actor.waitForFinished(60'000));
        const QStringList kept = Folder(documents).sql(
            u"SELECT publicaciones FROM period WHERE year = '%1' AND month = '%2' AND day = '%3'"_qs
                .arg(date.year())
                .arg(date.month())
                .arg(date.day()));
        return kept.value(0).toInt();
    }

    QDate date{2018, 3, 15};
};

TEST_F(ReadFromOutside, TakesNoneOfTheTapsOnAnyStart)
{
    const auto startOnce = [](const QString& documents) {
        AppDriver app({.blank = true, .folder = documents});
        app.start();
        while (app.alertCount() > 0)
            app.answer("NO");
    };
    const auto linkTo = [](const QString& target) {
        return [target](const QString& documents) {
            ASSERT_TRUE(
                QFile::link(QDir(documents).absoluteFilePath(target), documents + "/data.db"));
        };
    };
    const std::vector<Case> cases{
        {"a first run", [](const QString& /*documents*/) {}},
        {"a first run in a folder that it makes", {}, "new/tallyra"},
        {"a later start", startOnce},
        {"an upgrade from version 1.0",
         [](const QString& documents) { Folder(documents).writeFilesOfVersion1(); }, "tallyra", 7},
        {"a start that compacts the file",
         [&](const QString& documents) {
             startOnce(documents);
             QJsonObject prefs = Folder(documents).prefs();
             prefs["dbBackup"] = 0;
             prefs["arranquesLimpieza"] = prefs["dbLimpieza"];
             Folder(documents).writePrefs(prefs);
         }},
        {"a first run through a link to nothing yet", linkTo("../records.db")},
        {"a later start through a link to its own file",
         [&](const QString& documents) {
             linkTo("../records.db")(documents);
             startOnce(documents);
         }},
        {"a start that sets aside a link to another file",
         [&](const QString& documents) {
             startOnce(documents);
             QFile::remove(documents + "/data.db");
             Folder(documents + "/..").write("letter.txt", "Dear diary.");
             linkTo("../letter.txt")(documents);
         }},
    };
    for (const auto& [what, prepare, documents, before] : cases) {
        SCOPED_TRACE(what);
        const Folder folder;
        const QString path = folder.path(documents);
        if (prepare) {
            ASSERT_TRUE(QDir().mkpath(path));
            prepare(path);
        }
        EXPECT_EQ(keptAfterAKill(path), before + 4);
    }
}

/// What a run does to the names and the contents of files, in order: one list for the start, one
/// for each tap, and one for the end. A path is relative to the documents folder, which is ".".
struct Synced : Traced {
    [[nodiscard]] std::vector<QStringList> stepsIn(const QString& folder) const
    {
        QProcess strace;
        trace(
            strace, folder,
            {"-y", "-e",
             "trace=openat,mkdir,fsync,fdatasync,rename,renameat,renameat2,unlink,unlinkat,write"});
        const QString calls = strace.readAllStandardError();
        EXPECT_TRUE(calls.contains("exited with 0")) << calls.toStdString();

        // The folder that a call starts from shows as AT_FDCWD</its/path>.
        static const QString from = "(?:AT_FDCWD(?:<[^>]*>)?, )?";
        static const std::vector<std::pair<QString, QRegularExpression>> kinds{
            {"sync", QRegularExpression(R"x(^f(?:data)?sync\(\d+<(.+)>\))x")},
            {"create",
             QRegularExpression(R"x(^openat\()x" + from + R"x("(.+?)", [A-Z_|]*O_EXCL)x")},
            {"make", QRegularExpression(R"x(^mkdir(?:at)?\()x" + from + R"x("(.+?)")x")},
            {"rename", QRegularExpression(R"x(^rename(?:at2?)?\()x" + from + R"x("(.+?)", )x" + from
                                          + R"x("(.+?)")x")},
            {"remove", QRegularExpression(R"x(^unlink(?:at)?\()x" + from + R"x("(.+?)")x")},
        };
        const QDir documents(folder);
        const auto relative = [&](const QString& written) -> std::optional<QString> {
            const QString path = QDir::cleanPath(written);
            if (path != folder && !folder.startsWith(path + '/') && !path.startsWith(folder + '/'))
                return std::nullopt;
            return QDir::cleanPath(documents.relativeFilePath(path));
        };

        std::vector<QStringList> steps(1);
        for (const QString& line : calls.split('\n')) {
            if (line.startsWith("write(1<"))
                steps.emplace_back();
            if (line.contains(" = -1 "))
                continue;
            for (const auto& [kind, pattern] : kinds) {
                const QRegularExpressionMatch match = pattern.match(line);
                QStringList event{kind};
                for (int path = 1; match.hasMatch() && path <= match.lastCapturedIndex(); ++path)
                    event << relative(match.captured(path)).value_or(QString());
                if (match.hasMatch() && !event.contains(QString()))
                    steps.back() << event.join(' ');
            }
        }
        return steps;
    }

    /// Every name that the app makes, changes or removes reaches the disk with its folder.
    static void expectNamesSynced(const QStringList& step)
    {
        const auto folderOf = [](const QString& name) { return QDir::cleanPath(name + "/.."); };
        for (qsizetype at = 0; at < step.size(); ++at) {
            const QStringList event = step[at].split(' ');
            const QString& last = event.back();
            const QStringList next = step.mid(at + 1, 2);
            const std::string where = step.join(", ").toStdString();
            if (event[0] == "create") {
                EXPECT_THAT(next, ElementsAre("sync " + last, "sync " + folderOf(last))) << where;
            } else if (event[0] == "rename"
                       || (event[0] == "remove" && last.startsWith("myprefs"))) {
                EXPECT_THAT(next, Contains("sync " + folderOf(last))) << where;
            } else if (event[0] == "make") {
                EXPECT_THAT(step.mid(at), Contains("sync " + folderOf(last))) << where;
            }
        }
    }

    /// The staged preferences are on the disk before the database commits, and take the place of
    /// the file after it.
    static void expectCommitOrder(const QStringList& step)
    {
        const qsizetype staged = step.indexOf("create myprefs.json.next");
        const qsizetype promoted = step.indexOf("rename myprefs.json.next myprefs.json");
        ASSERT_LT(staged, promoted) << step.join(", ").toStdString();
        EXPECT_THAT(step.mid(staged + 3, promoted - staged - 3), Contains("sync data.db-wal"));
    }

    [[nodiscard]] static qsizetype syncsIn(const QStringList& step)
    {
        return std::ranges::count_if(
            step, [](const QString& event) { return event.startsWith("sync "); });
    }

    Folder folder;
};

TEST_F(Synced, ATapTakesFourSyncsAndEachOfItsFilesReachesTheDiskBeforeItCounts)
{
    taps = QStringList{"pubMas", "pubMas"};
    // Killed, the app leaves its last commits in the log beside the database; closed, it folds the
    // log into the database and removes it. Either way, the first tap costs what the next does.
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "after a clean close" : "after a kill");
        if (closed)
            start.stop();
        const Folder documents;
        const std::vector<QStringList> steps = stepsIn(documents.path());
        ASSERT_EQ(steps.size(), 4U);
        for (const QStringList& tap : {steps[1], steps[2]}) {
            EXPECT_THAT(tap, ElementsAre("create myprefs.json.next", "sync myprefs.json.next",
                                         "sync .", "sync data.db-wal",
                                         "rename myprefs.json.next myprefs.json", "sync ."));
        }
        // SQLite syncs the folder at its first commit after opening the file, and the header of a
        // new log too: the start has done both.
        EXPECT_THAT(steps[0], testing::IsSupersetOf({"sync data.db-wal", "sync ."}));
        EXPECT_EQ(steps[0].filter("sync data.db-wal").size(), closed ? 2 : 1)
            << steps[0].join(", ").toStdString();
        // The log is written into the database and removed at a clean close.
        EXPECT_THAT(steps[3], testing::IsSupersetOf({"remove data.db-wal", "remove data.db-shm"}));
        for (const QStringList& step : steps)
            expectNamesSynced(step);
    }
}

TEST_F(Synced, AClosingCommitsBothFilesInOrder)
{
    start.storeDay({.day = 2, .horas = 5});
    date = {2018, 4, 2};
    taps = QStringList{"OK", "tab2", "rightButton", "YES"};
    const std::vector<QStringList> steps = stepsIn(folder.path());
    ASSERT_EQ(steps.size(), 6U);
    for (const QStringList& step : steps)
        expectNamesSynced(step);
    expectCommitOrder(steps[4]);
}

TEST_F(Synced, AMigrationAndAFirstRunReachTheDiskBeforeTheNewVersionDoes)
{
    const QString firstRun = folder.path("new/tallyra");
    start.stop();
    QFile::remove(start.folder.path("data.db"));
    start.folder.writeFilesOfVersion1();
    for (const QString& documents : {folder.path(), firstRun}) {
        const QStringList step = stepsIn(documents).at(0);
        const qsizetype version = step.indexOf("rename myprefs.json.next myprefs.json");
        ASSERT_GE(version, 0) << step.join(", ").toStdString();
        const auto databaseSyncs = [](const QStringList& events) {
            return events.filter(QRegularExpression("^sync data\\.db")).size();
        };
        EXPECT_GT(databaseSyncs(step.first(version)), 0);
        EXPECT_EQ(databaseSyncs(step.sliced(version)), 0) << step.join(", ").toStdString();
        expectNamesSynced(step);
    }
}

TEST_F(Synced, AFirstRunMakesItsTablesAndItsFirstLanguageInOneCommit)
{
    const QStringList start = stepsIn(folder.path("new/tallyra")).at(0);
    // The first sync of a new log writes its header.
    EXPECT_EQ(start.filter("sync data.db-wal").size(), 2) << start.join(", ").toStdString();
}

} // namespace
} // namespace tallyra
