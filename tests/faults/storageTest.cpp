/*
 * Puts obstacles in the way of the app's files, from a full disk and locks held by others to
 * damaged bytes, links, pipes and folders, and checks that the user is told the cause and that
 * what was there before is kept. A test sets up the obstacle, acts by a tap or a start, and then
 * looks at the alerts, the database and the folder from outside the app. Some obstacles change the
 * whole process, such as its limit on file sizes or its effective user, so they have to end before
 * the test reads or writes files itself.
 */
#include "core/lockWait.h"
#include "support/sampleRecords.h"
#include "testing.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tallyra {
namespace {

/// Something that keeps the app from writing, from `begin` to `end`.
struct Obstacle {
    virtual ~Obstacle() = default;
    // Returns void, as does end, because the ASSERT macros of GoogleTest may stand only in
    // functions that return nothing. A failed one leaves this function, not the test that called
    // it.
    virtual void begin(const Folder& folder) = 0;
    virtual void end(const Folder& folder) = 0;
    /// What a notice of the failure says.
    [[nodiscard]] virtual QString cause(const AppDriver& app) const = 0;
};

/// A limit on the size of files fails a write part of the way through, as a full disk does.
struct FullDisk final : Obstacle {
    // Sets the soft limit alone and never asks for more than the hard one, so that a process
    // without privileges can raise it again. The limit holds for every file that this process
    // writes, the test's own included, until it is lifted.
    static void limitFiles(rlim_t bytes)
    {
        // A write past the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write fails with an error that the app can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // A write that starts below byte 100 is cut short there, and one that starts at or beyond it
    // fails. Files that are longer already keep their bytes but cannot be written past that point.
    void begin(const Folder& /*folder*/) override { limitFiles(100); }
    void end(const Folder& /*folder*/) override { limitFiles(RLIM_INFINITY); }
    [[nodiscard]] QString cause(const AppDriver& app) const override
    {
        return app.text("storageCause", 1);
    }
};

// Takes the write permission from the folder, so that no new file can be made in it. When root
// runs the tests, only the effective user changes with it; the real user stays root, which lets
// end take the rights back.
struct ReadOnlyFolder final : Obstacle {
    void begin(const Folder& folder) override
    {
        chmod(qPrintable(folder.path()), 0555);
        // Root may write anywhere.
        constexpr uid_t nobody = 65534;
        // An ordinary user is bound by the mode 0555 already and skips the change of user.
        ASSERT_TRUE(getuid() != 0 || seteuid(nobody) == 0);
    }
    void end(const Folder& folder) override
    {
        // The user has to come back before the chmod below, which only the folder's owner or root
        // may do. For an ordinary user this sets the same user again and changes nothing.
        ASSERT_EQ(seteuid(getuid()), 0);
        // The change of user has shut out the leak checker.
        prctl(PR_SET_DUMPABLE, 1);
        chmod(qPrintable(folder.path()), 0700);
    }
    [[nodiscard]] QString cause(const AppDriver& app) const override
    {
        return app.text("storageCause", 2) + "\n\n" + app.folder.path();
    }
};

// The holder is a second connection within the test's own process. SQLite keeps the locks of two
// connections apart even there, so the app meets it as it would meet another program.
struct LockedDatabase final : Obstacle {
    void begin(const Folder& folder) override
    {
        // Under write-ahead logging this keeps out writers. It keeps out readers too, but only
        // when no one else has the file open: the program then keeps it to itself.
        Connection& connection = otherProgram.emplace(folder.path("data.db"));
        // The mode has to be chosen before the transaction begins, since it decides how the locks
        // of that transaction are taken and how long they are kept.
        must(connection.run("PRAGMA locking_mode = EXCLUSIVE"));
        if (connection.run("BEGIN EXCLUSIVE")) {
            must(connection.run("SELECT count(*) FROM sqlite_master"));
        } else {
            // The first try fails when another connection has the file open. The mode is set back
            // before the second try, which would otherwise ask for the same sole use again.
            must(connection.run("PRAGMA locking_mode = NORMAL"));
            must(connection.run("BEGIN EXCLUSIVE"));
        }
    }
    void end(const Folder& /*folder*/) override { otherProgram.reset(); }
    [[nodiscard]] QString cause(const AppDriver& app) const override
    {
        return app.text("storageCause", 3) + "\n\n" + app.folder.path("data.db");
    }

    // Holds a connection only from begin to end. Dropping it gives up the open transaction, and
    // with it the locks.
    std::optional<Connection> otherProgram;
};

/// Another program has the database open and holds every lock of the log index beside it, as one
/// does that is stuck in its own work on the file. SQLite then neither reads nor writes, and left
/// alone it would try again for ten seconds.
struct LockedLogIndex final : Obstacle {
    LockedLogIndex() = default;
    // One object owns the child process. A copy would kill and await the same process a second
    // time.
    LockedLogIndex(const LockedLogIndex&) = delete;
    LockedLogIndex& operator=(const LockedLogIndex&) = delete;
    // Ends the child even when a failed ASSERT leaves the test before it has called end.
    ~LockedLogIndex() override { stop(); }

    void begin(const Folder& folder) override
    {
        // The child reports through this pipe once it has tried for its locks. Without the wait
        // for that byte, the test could tap before the locks are held.
        std::array<int, 2> ready{};
        ASSERT_EQ(pipe(ready.data()), 0);
        // Both names are encoded before the fork, so that the child needs only system calls. A
        // child that allocated memory could hang on a lock that another thread held at the moment
        // of the fork.
        const QByteArray database = QFile::encodeName(folder.path("data.db"));
        const QByteArray index = QFile::encodeName(folder.path("data.db-shm"));
        otherProgram = fork();
        if (otherProgram == 0) {
            // A lock belongs to a process, and keeps out only others.
            const auto lock = [](const char* path, short type, off_t start, off_t length) {
                // The file stays open on purpose: closing it would give up the lock just taken.
                const int file = open(path, O_RDWR | O_CREAT, 0600);
                struct flock range {};
                range.l_type = type;
                range.l_whence = SEEK_SET;
                range.l_start = start;
                range.l_len = length;
                // F_SETLK does not wait. If someone else holds any part of the range it fails at
                // once, and the child reports 'n'.
                return file >= 0 && fcntl(file, F_SETLK, &range) == 0;
            };
            // What SQLite holds of each file: a reader's share of the database, so that no one
            // takes it to be the last user and removes the index, and the index's eight locks.
            constexpr off_t readers = 0x4000'0002;
            constexpr off_t readerBytes = 510;
            constexpr off_t firstIndexLock = 120;
            // Starting at 120, eight locks of one byte each cover bytes 120 to 127 of the index.
            constexpr off_t indexLocks = 8;
            const char held =
                lock(database.constData(), F_RDLCK, readers, readerBytes)
                        && lock(index.constData(), F_WRLCK, firstIndexLock, indexLocks)
                    ? 'y'
                    : 'n';
            std::ignore = write(ready[1], &held, 1);
            // The child sleeps here with its locks until stop kills it.
            pause();
            // Leaves without the exit handlers and destructors that the child has copied from the
            // test program.
            _exit(0);
        }
        char held = 0;
        std::ignore = read(ready[0], &held, 1);
        close(ready[0]);
        close(ready[1]);
        ASSERT_EQ(held, 'y');
    }
    void end(const Folder& /*folder*/) override { stop(); }
    void stop()
    {
        // Only a real process id may reach kill: 0 would signal the test's whole process group,
        // and -1, which a failed fork leaves here, every process that the user may signal.
        if (otherProgram > 0) {
            kill(otherProgram, SIGKILL);
            // The system frees the locks as the process ends, so the wait makes sure that they
            // have gone before the test goes on. It also clears the dead child from the process
            // table.
            waitpid(otherProgram, nullptr, 0);
        }
        // Lets the destructor call stop again after end without any effect.
        otherProgram = 0;
    }
    [[nodiscard]] QString cause(const AppDriver& app) const override
    {
        return app.text("storageCause", 3) + "\n\n" + app.folder.path("data.db");
    }

    pid_t otherProgram = 0;
};

// Gives each test a fresh app and a fresh obstacle for every type in the list below.
template <class T>
struct Obstructed : AppTest {
    T obstacle;
};

using Obstacles = testing::Types<FullDisk, ReadOnlyFolder, LockedDatabase, LockedLogIndex>;
// The empty last argument leaves the names of the types to GoogleTest; without the comma, strict
// compilers may warn about a variadic macro.
TYPED_TEST_SUITE(Obstructed, Obstacles, );

TYPED_TEST(Obstructed, ATapGetsANoticeAndIsSavedOnceTheCauseHasGone)
{
    // The base class depends on the type parameter here, so its members are found only through
    // this.
    AppDriver& app = this->app;
    app.openDay({.publicaciones = 5});
    // Closed before the obstacle begins, so that the tap cannot go on with a connection from
    // earlier and has to open the database while the obstacle stands.
    app.store().closeDB();

    this->obstacle.begin(app.folder);
    app.tap("pubMas");
    // Ended before the checks, as the queries and reads below would run into the same obstacle.
    this->obstacle.end(app.folder);
    EXPECT_EQ(app.alertTitle(), app.text("saveError", 1));
    EXPECT_EQ(app.alert().message(), this->obstacle.cause(app));
    EXPECT_EQ(app.alertCount(), 1);
    // Asks the file and not the app: the failed save has left the row at the 5 it had before the
    // tap.
    EXPECT_THAT(app.folder.sql("SELECT publicaciones FROM period"), ElementsAre("5"));
    EXPECT_EQ(app.folder.prefs()["periodMonth"], 3);

    app.answer();
    app.tap("pubMas");
    EXPECT_EQ(app.alertCount(), 0);
    app.restart();
    // 5 at first, one for the tap that failed and one for the tap after it make 7. The restart
    // shows that the number comes from the disk and not from memory.
    EXPECT_EQ(app.storedDay().publicaciones, 7);
}

TYPED_TEST(Obstructed, AClosingLeavesTheMonthOpenAndCanBeRepeated)
{
    AppDriver& app = this->app;
    app.storeDay({.month = 2, .horas = 3, .minutos = 10});
    app.tap("tab2");
    app.tap("rightButton");

    this->obstacle.begin(app.folder);
    app.answer("YES");
    this->obstacle.end(app.folder);
    EXPECT_EQ(app.alertTitle(), app.text("saveError", 1));
    EXPECT_EQ(app.alert().message(), this->obstacle.cause(app));
    // Gives the hours of each open row and a 0 for each closed month. A lone 3 therefore proves
    // two things at once: the day is still in the period, and nothing has reached the year table.
    EXPECT_THAT(app.folder.sql("SELECT horas FROM period UNION ALL SELECT 0 FROM year"),
                ElementsAre("3"));

    app.answer();
    app.tap("rightButton");
    app.answer("YES");
    // The day of 3 hours and 10 minutes is split by the closing: whole hours go to the year table,
    // and the 10 minutes left over are carried in the preferences.
    EXPECT_THAT(app.folder.sql("SELECT horas FROM year"), ElementsAre("3"));
    EXPECT_EQ(app.folder.prefs()["minutesRemainLastPeriod"], 10);
}

// Takes only the obstacles that are locks, since those are the ones that SQLite would answer by
// waiting.
template <class T>
struct HeldByAnother : AppTest {
    T otherProgram;
};

using Holders = testing::Types<LockedDatabase, LockedLogIndex>;
TYPED_TEST_SUITE(HeldByAnother, Holders, );

/// SQLite would wait for the other program, a second or ten. The window does not: each tap waits a
/// few frames at most, whatever the load of the machine, and then says who holds the records.
TYPED_TEST(HeldByAnother, AReadOrASaveWaitsAFewFramesAtMostAndSaysWhyItFailed)
{
    AppDriver& app = this->app;
    app.storeDay({.publicaciones = 5});
    app.store().closeDB();
    this->otherProgram.begin(app.folder);
    struct Case {
        const char* tap;
        const char* noticeKey;
    };
    // The order counts: tab1 brings back the screen on which pubMas is then tapped.
    for (const auto& [tap, noticeKey] :
         {Case{"tab2", "readError"}, Case{"tab1", "readError"}, Case{"pubMas", "saveError"}}) {
        SCOPED_TRACE(tap);
        const Pauses before = pausesOnThisThread();
        app.tap(tap);
        const Pauses after = pausesOnThisThread();
        // Both values are differences between running totals of this thread, so the pauses of
        // earlier taps do not count. The lower bound makes sure that the tap did try for a while
        // and did not give up at the first refusal.
        EXPECT_GE(after.asked - before.asked, lockWait);
        EXPECT_LE(after.taken - before.taken, lockWait);
        EXPECT_EQ(app.alertTitle(), app.text(noticeKey, 1));
        EXPECT_EQ(app.alert().message(), this->otherProgram.cause(app));
        app.answer();
    }
    this->otherProgram.end(app.folder);
    app.tap("pubMas");
    EXPECT_EQ(app.alertCount(), 0);
    // The tap that failed is kept in the working copy, and stored with this one.
    EXPECT_EQ(app.storedDay().publicaciones, 7);
}

TEST(Start, AFullDiskOrALockedDatabaseIsNamedAsTheCause)
{
    AppDriver firstRun{{.blank = true}};
    FullDisk fullDisk;
    fullDisk.begin(firstRun.folder);
    // The driver is started only now, so that the first run has to make its database under the
    // limit.
    firstRun.start();
    fullDisk.end(firstRun.folder);
    EXPECT_EQ(firstRun.alertTitle(), firstRun.text("databaseError", 1));
    EXPECT_TRUE(firstRun.alert().message().startsWith(fullDisk.cause(firstRun) + "\n\n"))
        << firstRun.alert().message().toStdString();

    AppDriver app;
    // This driver is running already. It is stopped so that the lock can be taken before the app
    // opens the file again.
    app.stop();
    LockedDatabase locked;
    locked.begin(app.folder);
    app.start();
    locked.end(app.folder);
    EXPECT_EQ(app.alertTitle(), app.text("databaseError", 1));
    // A further paragraph stands between the cause and the path, so the two ends of the message
    // are checked one by one.
    EXPECT_TRUE(app.alert().message().startsWith(app.text("storageCause", 3) + "\n\n"));
    EXPECT_TRUE(app.alert().message().endsWith(app.folder.path("data.db")));
}

TEST_F(AppTest, AScreenThatCannotReadSaysSoAndReadsAgainNextTime)
{
    storeSampleRecords(app);
    struct Case {
        SceneName screen;
        // The text for a screen that truly has no rows. It must not appear after a failed read, or
        // the user would take the records for lost.
        const char* emptyKey;
        int emptyItem;
    };
    for (const auto& [screen, emptyKey, emptyItem] :
         {Case{view2Scene, "noDatos", 2}, Case{view3Scene, "noDatos", 3},
          Case{view4simpleScene, "noDatos", 4}, Case{seleccionaEstudiantesScene, "noDatos", 4},
          Case{seleccionaDia1Scene, "noDatos", 1}}) {
        SCOPED_TRACE(screen.toString().toStdString());
        // Each round starts from view1Scene, so that opening the screen under test is a change of
        // scene that has to read its rows again.
        app.open(view1Scene);
        app.store().closeDB();
        LockedDatabase locked;
        locked.begin(app.folder);
        app.open(screen);
        EXPECT_EQ(app.alertTitle(), app.text("readError", 1));
        EXPECT_EQ(app.alert().message(), locked.cause(app));
        app.answer();
        EXPECT_TRUE(app.shows(app.text("notRead", 1)));
        EXPECT_FALSE(app.shows(app.text(emptyKey, emptyItem)));
        EXPECT_FALSE(app.shows("list"));
        // Nothing acts on the rows that could not be read: neither a closing nor a report.
        if (screen == view2Scene || screen == view3Scene) {
            // The button may be hidden or may do nothing; either will do, as long as no question
            // and no choice of how to share comes up.
            if (app.shows("rightButton"))
                app.tap("rightButton");
            EXPECT_EQ(app.alertCount(), 0);
            EXPECT_FALSE(app.shows(app.text("shareBy", 1)));
        }
        locked.end(app.folder);

        app.open(screen);
        EXPECT_EQ(app.alertCount(), 0);
        EXPECT_FALSE(app.shows(app.text("notRead", 1)));
        if (screen != seleccionaDia1Scene) {
            EXPECT_TRUE(app.shows("list"));
        }
    }
}

TEST_F(AppTest, AMonthThatCannotBeReadIsNeitherSavedNorDeletedAndIsReadAgainNextTime)
{
    storeSampleRecords(app);
    const MonthEditor::EditParams december{.mes = 12, .year = 2017};
    // Whole rows are read through the folder and not through the app, so a change in any column
    // shows, whatever the app itself believes.
    const auto stored = [&] { return app.folder.sql("SELECT * FROM year"); };
    const QStringList before = stored();
    app.open(view3Scene);
    app.store().closeDB();
    LockedDatabase locked;
    locked.begin(app.folder);
    app.open(editMonthScene, december);
    EXPECT_EQ(app.alertTitle(), app.text("readError", 1));
    app.answer();
    // The lock ends while the screen is still open. From here on the app could write, so leaving
    // the screen puts to the test that it does not save or delete a month it never read.
    locked.end(app.folder);
    EXPECT_EQ(app.screen(), editMonthScene);
    EXPECT_TRUE(app.shows(app.text("notRead", 1)));
    EXPECT_FALSE(app.shows("pubMas"));
    EXPECT_FALSE(app.shows("rightButton"));
    // One button has two roles, told apart here by its image: with nothing read it just goes back,
    // and after a good read below it carries the other image.
    EXPECT_EQ(app.imageOf("leftButtonIcon"), "images/cancel_.png");
    app.tap("leftButton");
    EXPECT_EQ(app.screen(), view3Scene);
    EXPECT_EQ(app.alertCount(), 0);
    EXPECT_EQ(stored(), before);

    app.open(editMonthScene, december);
    EXPECT_EQ(app.alertCount(), 0);
    EXPECT_FALSE(app.shows(app.text("notRead", 1)));
    EXPECT_EQ(app.imageOf("leftButtonIcon"), "images/trush_on_.png");
    // The casts compare year and month as numbers even if a column holds text: CAST('03' AS
    // INTEGER) is 3.
    const QStringList placements =
        app.folder.sql("SELECT publicaciones FROM year WHERE CAST(year AS INTEGER) = 2017 AND "
                       "CAST(month AS INTEGER) = 12");
    ASSERT_EQ(placements.size(), 1);
    EXPECT_EQ(app.textOf("pub"), placements.front());
}

TEST_F(AppTest, ADamagedDatabaseIsNamedAsSuch)
{
    storeSampleRecords(app);
    // The page where the table's tree begins. Damage there leaves the first page whole, with its
    // header and schema, so the app can still open the file and finds the fault only when it reads
    // this table.
    const int page =
        app.folder.sql("SELECT rootpage FROM sqlite_master WHERE name = 'year'").value(0).toInt();
    const int pageSize = app.folder.sql("PRAGMA page_size").value(0).toInt();
    // Stopped first, so that no connection of the app has the file open while its bytes are
    // replaced.
    app.stop();
    QByteArray file = app.folder.read("data.db");
    // SQLite counts pages from 1. With page 5 and pages of 4096 bytes, the damage starts at byte 4
    // * 4096 = 16384 and covers exactly one page.
    file.replace(qsizetype(page - 1) * pageSize, pageSize, QByteArray(pageSize, '\x7f'));
    app.folder.write("data.db", file);
    // The check can list the faults that it finds or fail as a query; both count as not passing.
    const auto passesCheck = [&] {
        try {
            return app.folder.sql("PRAGMA integrity_check") == QStringList{"ok"};
        } catch (const std::exception&) {
            return false;
        }
    };
    // Proves that the overwritten page really is damage, without which the rest of the test would
    // show nothing.
    EXPECT_FALSE(passesCheck());

    app.start();
    app.tap("tab3");
    EXPECT_EQ(app.alertTitle(), app.text("readError", 1));
    EXPECT_EQ(app.alert().message(),
              app.text("storageCause", 4) + "\n\n" + app.folder.path("data.db"));
}

struct Damaged : AppTest {
    // Records and settings are stored while the files are still sound. The app is then stopped, so
    // that each test can damage them with no one holding them, and starts it again through
    // lookAround.
    Damaged()
    {
        storeSampleRecords(app);
        Preferences& prefs = app.prefs();
        prefs.ldc = prefs.precuModePersonalYearActive = true;
        prefs.protectedMode = false;
        must(app.myGlobal().savePreferences());
        app.stop();
    }

    void dismissDialogs()
    {
        // Answering one alert may bring up the next, so this goes on until none is left. It relies
        // on every alert giving way to Escape.
        while (app.alertCount() > 0)
            app.pressKey(Qt::Key_Escape);
        if (app.shows("backdrop"))
            app.tapAt({5, 5});
    }

    /// Looks at each tab, touches its rows, and opens what its left button leads to.
    void lookAround()
    {
        app.start();
        dismissDialogs();
        // Damaged files may make the app give up at the start or on the way, and then the tour of
        // the tabs ends.
        for (int tab = 1; tab <= 5 && !app.gaveUp(); ++tab) {
            app.tap(u"tab%1"_qs.arg(tab));
            dismissDialogs();
            if (tab != 5)
                app.tapAt({100, 200});
            dismissDialogs();
            app.tap("leftButton");
            dismissDialogs();
        }
    }

    [[nodiscard]] QStringList history() const
    {
        // The text is put together by SQLite, which prints NULL as nothing, so damaged rows can be
        // compared as well as sound ones.
        return app.folder.sql("SELECT printf('%s-%s %s', year, month, horas) FROM year");
    }
};

TEST_F(Damaged, NonsenseInEveryPreferenceHarmsNoScreenAndNoRecord)
{
    const QJsonObject sound = app.folder.prefs();
    const QStringList before = history();
    for (const QJsonValue nonsense :
         QJsonArray{1e18, -7, 0, 13, 9'999'999, "x", true, QJsonArray{0.5}}) {
        // Each round starts from the sound copy again, so one kind of nonsense does not mix with
        // the one before.
        QJsonObject damaged = sound;
        for (const QString& key : sound.keys())
            damaged[key] = nonsense;
        // Stopped before the file is replaced, so that a save by the running app cannot land on
        // top of the damage. In the first round the fixture has done this already.
        app.stop();
        app.folder.writePrefs(damaged);
        lookAround();
        // This preference was overwritten along with the others, so the month 3 cannot have come
        // from the damaged value.
        EXPECT_EQ(app.prefs().periodMonth, 3);
        EXPECT_EQ(history(), before);
        EXPECT_THAT(app.folder.sql("SELECT sum(publicaciones) FROM period"), ElementsAre("16"));
    }
}

TEST_F(Damaged, NonsenseInEveryColumnHarmsNoScreen)
{
    // These are SQL literals, with their quotes: text too large for a number, values out of range,
    // no value and bytes that are not text.
    for (const QString nonsense :
         {"'99999999999999999999'", "'-5'", "'0'", "'13'", "NULL", "x'ff00'"}) {
        for (const QString table : {"period", "year", "personas"}) {
            // Lets SQLite write the assignments from the table's own columns. A word in double
            // quotes that names no column is read as a string, so for the column horas and the
            // literal '-5' the row reads horas = '-5'. Columns of the primary key are left out, as
            // the update below picks its rows by id.
            const QStringList settings = app.folder.sql(
                u"SELECT name || ' = ' || %1 FROM pragma_table_info('%2') WHERE pk = 0 AND name != "
                "'estudiobiblico'"_qs.arg('"' + nonsense + '"', table));
            // Only rows with an even id are changed, so sound and damaged rows stand side by side.
            // The space in "% 2" matters: QString::arg would take "%2" for a place to fill.
            app.folder.sql(u"UPDATE %1 SET %2 WHERE id % 2 = 0"_qs.arg(table, settings.join(", ")));
        }
        // Taken after the damage: the app is expected to leave the nonsense as it found it, not to
        // mend it.
        const QStringList before = history();
        app.stop();
        lookAround();
        EXPECT_FALSE(app.gaveUp());
        EXPECT_EQ(history(), before);
    }
}

TEST_F(Damaged, MissingColumnsStillShowAndAWriteSaysThatItFailed)
{
    for (const QString drop : {"period DROP COLUMN videos", "year DROP COLUMN minutos",
                               "personas DROP COLUMN datospersona"})
        app.folder.sql("ALTER TABLE " + drop);
    lookAround();
    // The tabs could be shown without the missing columns, but a save of the day needs the one
    // taken from period and has to fail aloud.
    app.tap("tab1");
    app.tap("pubMas");
    EXPECT_EQ(app.alertTitle(), app.text("saveError", 1));
}

TEST_F(Damaged, ATruncatedDatabaseIsLeftAsItIs)
{
    const QByteArray whole = app.folder.read("data.db");
    // 50 bytes end within the header of 100 bytes that an SQLite file starts with. The two larger
    // sizes keep the header but lose pages that it counts.
    for (const qsizetype size : {qsizetype(50), qsizetype(5000), whole.size() / 2}) {
        app.stop();
        app.folder.write("data.db", whole.first(size));
        lookAround();
        EXPECT_TRUE(app.gaveUp());
        // Compared within EXPECT_TRUE, as EXPECT_EQ would print both files in full on a failure.
        EXPECT_TRUE(app.folder.read("data.db") == whole.first(size));
    }
}

/// Someone keeps the files elsewhere, and has linked to them from the documents folder.
struct Linked : testing::Test {
    // The links are made before the first start and lead to names that do not exist yet, so the
    // app has to create both files through them.
    Linked()
    {
        QFile::link(elsewhere.path("prefs.json"), app.folder.path("myprefs.json"));
        QFile::link(elsewhere.path("records.db"), app.folder.path("data.db"));
    }

    /// Defaults, written where a link leads, offer the tour.
    void start()
    {
        app.start();
        if (app.alertCount() > 0)
            app.answer("NO");
    }

    [[nodiscard]] static QStringList filesIn(const Folder& folder)
    {
        // QDir::System brings in pipes and links that lead nowhere, which QDir::Files alone would
        // leave out.
        return QDir(folder.path()).entryList(QDir::Files | QDir::System, QDir::Name);
    }

    [[nodiscard]] bool linksStand() const
    {
        // The target is empty for anything that is not a link, so a plain file in place of the
        // link fails here too.
        return QFileInfo(app.folder.path("myprefs.json")).symLinkTarget()
                   == elsewhere.path("prefs.json")
               && QFileInfo(app.folder.path("data.db")).symLinkTarget()
                      == elsewhere.path("records.db");
    }

    // Declared before the app, and so destroyed after it, when the app no longer uses the files in
    // it.
    Folder elsewhere;
    AppDriver app{{.blank = true}};
};

TEST_F(Linked, EveryWriteGoesWhereTheLinksLeadAndTheyStay)
{
    start();
    app.tap("pubMas");
    app.stop();
    // A second run is needed: the first creates the files behind the links, the second writes over
    // files that are there.
    start();
    app.tap("pubMas");
    EXPECT_TRUE(linksStand());
    // The links are checked on both sides of the stop, as the last writes on the way out could
    // also put a file in place of one.
    app.stop();
    EXPECT_TRUE(linksStand());
    // The exact lists show as well that neither folder keeps a log, an index or a staged copy
    // after the stop.
    EXPECT_THAT(filesIn(elsewhere), ElementsAre("prefs.json", "records.db"));
    EXPECT_THAT(filesIn(app.folder), ElementsAre("data.db", "myprefs.json"));

    start();
    EXPECT_EQ(app.storedDay().publicaciones, 2);
    EXPECT_EQ(app.prefs().hoyPublicaciones, 2);
}

/// The title and the message of every alert, from the front, each answered.
std::vector<std::pair<QString, QString>> answerAll(AppDriver& app)
{
    std::vector<std::pair<QString, QString>> alerts;
    // An alert that an answer brings up is met by the next round, so the list holds those too. The
    // texts are copied before the answer takes the alert away.
    while (app.alertCount() > 0) {
        alerts.emplace_back(app.alertTitle(), app.alert().message());
        const QStringList buttons = app.alert().buttons();
        // The tour that a first run offers.
        app.answer(buttons.contains("NO") ? QString("NO") : buttons.front());
    }
    return alerts;
}

/// What another program keeps, where a link in place of one of the app's files may lead.
struct Foreign {
    // The app's file that the link stands in for; the next field is the name of the link's target
    // in the other folder.
    const char* file;
    const char* name;
    std::function<void(const QString& path)> make;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// Everything at the path, as it would be seen from outside: its kind and its bytes.
QByteArray lookOf(const QString& path)
{
    struct stat status {};
    // lstat looks at the entry itself, so a link is reported as a link and is not followed.
    if (lstat(qPrintable(path), &status) != 0)
        return "missing";
    // Anything but a plain file is told by its kind and never opened. Opening a pipe to read it
    // would wait for a writer that does not come.
    if (!S_ISREG(status.st_mode))
        return "kind " + QByteArray::number(status.st_mode & S_IFMT);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable";
}

TEST(LinkedFile, NothingThatIsNotTheAppsIsWrittenThroughALink)
{
    const auto letter = [](const QString& path) { writeFile(path, "Dear diary."); };
    const auto pipe = [](const QString& path) { ASSERT_EQ(mkfifo(qPrintable(path), 0600), 0); };
    const std::vector<Foreign> foreign{
        {"myprefs.json", "letter.txt", letter},
        {"myprefs.json", "package.json",
         [](const QString& path) {
             writeFile(path, R"({"name": "tool", "version": "1.2.0", "private": true})");
         }},
        {"myprefs.json", "pipe", pipe},
        {"data.db", "notes.db",
         [](const QString& path) {
             Connection otherProgram(path);
             must(otherProgram.run("CREATE TABLE notes (body)"));
             must(otherProgram.run("INSERT INTO notes VALUES ('mine')"));
         }},
        {"data.db", "letter.txt", letter},
        {"data.db", "pipe", pipe},
    };
    for (const auto& [file, name, make] : foreign) {
        // Each link is met in two ways: by a start, and by a running app whose file has been
        // exchanged under it.
        for (const bool whileRunning : {false, true}) {
            SCOPED_TRACE(u"%1 to %2%3"_qs.arg(file, name, whileRunning ? " while running" : "")
                             .toStdString());
            const Folder elsewhere;
            const QString target = elsewhere.path(name);
            make(target);
            const QByteArray before = lookOf(target);
            AppDriver app{{.blank = true}};
            const QString link = app.folder.path(file);
            if (whileRunning) {
                app.start();
                answerAll(app);
                // A connection still open would go on with the removed file, which lives on
                // without a name. Closed, it has to be opened again by name, and so meets the
                // link.
                app.store().closeDB();
                QFile::remove(link);
            }
            ASSERT_TRUE(QFile::link(target, link));
            if (whileRunning)
                app.tap("pubMas");
            else
                app.start();
            const auto alerts = answerAll(app);

            EXPECT_EQ(lookOf(target), before);
            // The list of files counts as well as the bytes: SQLite could leave a journal or a log
            // beside a database that it had merely opened.
            EXPECT_EQ(QDir(elsewhere.path())
                          .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                      QStringList{name});
            // It is the link that gets the new name, still leading to the same target, while a
            // plain file of the app's own takes the old name.
            EXPECT_EQ(QFileInfo(link + ".bad").symLinkTarget(), target);
            EXPECT_TRUE(QFileInfo(link).isFile() && !QFileInfo(link).isSymLink());
            const auto setAside = std::ranges::count_if(alerts, [&](const auto& alert) {
                return alert.first == app.text("linkSetAside", 1)
                       && alert.second.contains(link + ".bad") && alert.second.contains(target);
            });
            EXPECT_EQ(setAside, 1);
            // The app goes on with a file of its own.
            app.tap("pubMas");
            EXPECT_EQ(app.alertCount(), 0);
            app.restart();
            answerAll(app);
            // While running, one tap came before the exchange was noticed and one after it, and
            // both are kept. With the link in place from the start, there was only the later tap.
            EXPECT_EQ(app.storedDay().publicaciones, whileRunning ? 2 : 1);
            EXPECT_EQ(app.prefs().hoyPublicaciones, whileRunning ? 2 : 1);
        }
    }
}

TEST(LinkedFile, WhatIsInThePlaceOfThePreferencesIsNamedAtTheSave)
{
    const Folder elsewhere;
    struct Case {
        const char* what;
        std::function<void(const QString& prefs)> make;
        int cause;
        // Empty when the notice is to name the path of the preferences itself.
        QString path;
    };
    // The loop is a link that leads to itself, which the system refuses to follow. For the missing
    // folder the notice names that folder, not the link that leads into it.
    const std::vector<Case> cases{
        {"a loop", [](const QString& prefs) { ASSERT_TRUE(QFile::link(prefs, prefs)); }, 6, {}},
        {"a link into a missing folder",
         [&](const QString& prefs) {
             ASSERT_TRUE(QFile::link(elsewhere.path("gone/prefs.json"), prefs));
         },
         7, elsewhere.path("gone")},
        {"a folder", [](const QString& prefs) { ASSERT_TRUE(QDir().mkdir(prefs)); }, 8, {}},
    };
    for (const auto& [what, make, cause, path] : cases) {
        SCOPED_TRACE(what);
        AppDriver app;
        app.openDay({.publicaciones = 5});
        const QString prefs = app.folder.path("myprefs.json");
        // The app is running and has saved once. Its file is taken away under it, so that the
        // obstacle is met by the next save and not by a start.
        QFile::remove(prefs);
        make(prefs);
        app.tap("pubMas");
        EXPECT_EQ(app.alertTitle(), app.text("saveError", 1));
        EXPECT_EQ(app.alert().message(),
                  app.text("storageCause", cause) + "\n\n" + (path.isEmpty() ? prefs : path));
        // The staged copy must not stay behind when it could not take the place of the
        // preferences.
        EXPECT_FALSE(QFileInfo::exists(app.folder.path("myprefs.json.next")));
        app.answer();

        // One of these two does the work: the first for the links, the second for the folder.
        QFile::remove(prefs);
        QDir(prefs).removeRecursively();
        app.tap("pubMas");
        EXPECT_EQ(app.alertCount(), 0);
        EXPECT_EQ(app.folder.prefs()["hoyPublicaciones"], 7);
    }
}

TEST(SetAside, EachFileKeepsANameOfItsOwnAndIsNamedInItsNotice)
{
    const Folder elsewhere;
    const QString letter = elsewhere.path("letter.txt");
    const QString notes = elsewhere.path("notes.txt");
    writeFile(letter, "Dear diary.");
    writeFile(notes, "Milk, bread.");
    AppDriver app{{.blank = true}};
    app.start();
    answerAll(app);
    app.stop();

    struct Step {
        const char* file;
        /// The bytes of a damaged file, or else where a link in its place leads.
        QByteArray damaged;
        QString target;
        const char* setAsideAs;
    };
    // The steps build on one another in one folder. Numbers begin with the second file set aside,
    // and damaged files and links share one count, so the third for myprefs.json ends in .bad-3,
    // while data.db has a count of its own.
    const std::vector<Step> steps{
        {"myprefs.json", R"({"version": "1.6.1", "meta": NaN})", {}, "myprefs.json.bad"},
        {"myprefs.json", {}, letter, "myprefs.json.bad-2"},
        {"myprefs.json", "[[[[", {}, "myprefs.json.bad-3"},
        {"data.db", {}, letter, "data.db.bad"},
        {"data.db", {}, notes, "data.db.bad-2"},
    };
    for (const auto& [file, damaged, target, setAsideAs] : steps) {
        SCOPED_TRACE(setAsideAs);
        const QString path = app.folder.path(file);
        // The start before this step has left a file of the app's own at the path, so there must
        // be one to remove.
        ASSERT_TRUE(QFile::remove(path));
        if (target.isEmpty())
            writeFile(path, damaged);
        else
            ASSERT_TRUE(QFile::link(target, path));
        app.start();
        const auto alerts = answerAll(app);
        const QString now = app.folder.path(setAsideAs);
        // The two kinds of notice are built differently: the new name ends the message about a
        // damaged file, while in the one about a link more text follows it.
        const auto namesIt = [&](const auto& alert) {
            return target.isEmpty() ? alert.first == app.text("prefsSetAside", 1)
                                          && alert.second.endsWith("\n\n" + now)
                                    : alert.first == app.text("linkSetAside", 1)
                                          && alert.second.contains("\n\n" + now + "\n\n");
        };
        EXPECT_EQ(std::ranges::count_if(alerts, namesIt), 1);
        app.stop();
    }
    // Nothing that was set aside has been replaced by what came after it.
    for (const auto& [file, damaged, target, setAsideAs] : steps) {
        SCOPED_TRACE(setAsideAs);
        const QString now = app.folder.path(setAsideAs);
        if (target.isEmpty()) {
            EXPECT_EQ(lookOf(now), damaged);
        } else {
            EXPECT_EQ(QFileInfo(now).symLinkTarget(), target);
        }
    }
    EXPECT_EQ(lookOf(letter), "Dear diary.");
    EXPECT_EQ(lookOf(notes), "Milk, bread.");
}

/// What a test puts in one of the places where the app keeps something.
enum class Thing { linkToAFile, linkToAFolder, linkToALargeFile, pipe, largeFile, folder };

const char* nameOf(Thing thing)
{
    // There is no default case, so that a compiler can warn when a new Thing has been given no
    // name.
    switch (thing) {
    case Thing::linkToAFile:
        return "a link to a file";
    case Thing::linkToAFolder:
        return "a link to a folder";
    case Thing::linkToALargeFile:
        return "a link to a file of 2 GB";
    case Thing::pipe:
        return "a pipe";
    case Thing::largeFile:
        return "a file of 2 GB";
    case Thing::folder:
        return "a folder";
    }
    return "";
}

// The 2 is widened before the shift, because 2 << 30 is 2147483648, one more than a 32-bit int can
// hold.
constexpr off_t twoGigabytes = off_t(2) << 30;

/// A file of 2 GB that takes no room on the disk.
void makeLargeFile(const QString& path)
{
    // O_EXCL refuses a name that is already taken, so this can never stretch a file that something
    // else has made.
    const int file = open(qPrintable(path), O_WRONLY | O_CREAT | O_EXCL, 0640);
    ASSERT_GE(file, 0);
    EXPECT_EQ(ftruncate(file, twoGigabytes), 0);
    close(file);
}

/// A thing that the test made, as it was.
struct Made {
    QString path;
    struct stat status {};
    QByteArray bytes;
    QStringList entries;

    explicit Made(QString madeAt) : path(std::move(madeAt))
    {
        EXPECT_EQ(lstat(qPrintable(path), &status), 0) << path.toStdString();
        // A file of 2 GB is judged by its status alone. Reading its bytes here would raise the
        // very peak of memory by which the test finds out whether the app read them.
        if (S_ISREG(status.st_mode) && status.st_size < twoGigabytes)
            bytes = lookOf(path);
        if (S_ISDIR(status.st_mode))
            entries = QDir(path).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    }

    /// Where it is now, in the folder where it was made, under whatever name.
    [[nodiscard]] QString foundIn(const QString& folder) const
    {
        for (const QFileInfo& entry :
             QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            struct stat now {};
            // A rename keeps the inode and the device, so the thing is known again under a name
            // such as one ending in .bad. A copy made in its place would not match.
            if (lstat(qPrintable(entry.filePath()), &now) == 0 && now.st_ino == status.st_ino
                && now.st_dev == status.st_dev)
                return entry.filePath();
        }
        return {};
    }
};

/// What the user is told: a notice of that title, which names that cause and that place.
struct Told {
    // Null when no notice is due; expectTold then checks that none of the failure titles came up.
    const char* title = nullptr;
    // 0 leaves the cause out of the check.
    int cause = 0;
};

/// One thing in one place, and what comes of it.
struct Case {
    const char* place;
    Thing thing;
    Told told;
    /// Refused until what is in the way has gone, and then the taps are kept.
    bool refused = false;
    /// What is in the place is the app's to replace, not to keep: its staged preferences.
    bool replaced = false;
};

/// Where the app keeps something under a home folder, as a start lays them out.
const QString dataFolder = "share/tallyra";
const QString imageCache = "cache/tallyra/images";

long peakMemoryKiB()
{
    // This is the highest use in the life of the process and never falls again, so a difference
    // between two calls shows only a new peak. Linux counts it in KiB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Puts the thing at the path, and gives what it leads to, if anything.
QString put(Thing thing, const QString& at, const Folder& elsewhere)
{
    // Stays empty for the kinds that are made at the path itself. For the others the target is
    // made elsewhere first, and the link to it is set at the end.
    QString target;
    switch (thing) {
    case Thing::linkToAFile:
        target = elsewhere.path("letter.txt");
        writeFile(target, "Dear diary.");
        // The app gives its own files the mode 0600, so a change of mode made through the link
        // would show against 0640.
        chmod(qPrintable(target), 0640);
        break;
    case Thing::linkToAFolder:
        target = elsewhere.path("shared");
        EXPECT_TRUE(QDir().mkdir(target));
        writeFile(target + "/note.txt", "Mine.");
        // Set by chmod because the umask would take bits from the mode that mkdir asks for. The
        // group's rights are there so that their loss would be noticed.
        chmod(qPrintable(target), 02775);
        break;
    case Thing::linkToALargeFile:
        target = elsewhere.path("large");
        makeLargeFile(target);
        break;
    case Thing::pipe:
        EXPECT_EQ(mkfifo(qPrintable(at), 0600), 0);
        break;
    case Thing::largeFile:
        makeLargeFile(at);
        break;
    case Thing::folder:
        EXPECT_TRUE(QDir().mkdir(at));
        writeFile(at + "/note.txt", "Mine.");
        break;
    }
    if (!target.isEmpty()) {
        EXPECT_TRUE(QFile::link(target, at));
    }
    return target;
}

/// That a notice said so, naming the path; or, when nothing is to be told, that no notice said
/// that the files could not be read or written.
void expectTold(const AppDriver& app, const std::vector<std::pair<QString, QString>>& alerts,
                const Told& told, const QString& path)
{
    if (told.title == nullptr) {
        for (const auto& [title, message] : alerts) {
            for (const char* failure : {"saveError", "readError", "databaseError"})
                EXPECT_NE(title, app.text(failure, 1)) << message.toStdString();
        }
        return;
    }
    const auto named = std::ranges::count_if(alerts, [&](const auto& alert) {
        const QString& message = alert.second;
        const bool namesCause =
            told.cause == 0 || message.contains(app.text("storageCause", told.cause));
        return alert.first == app.text(told.title, 1) && namesCause && message.contains(path);
    });
    // At least one and not exactly one, because the alerts of the start and of the tap are
    // searched together and both may name the same cause.
    EXPECT_GE(named, 1);
}

/// That what the test made is as it was: in place, or moved aside within its folder.
void expectUntouched(const Made& before, const QString& at, bool sameEntries)
{
    SCOPED_TRACE(before.path.toStdString());
    // Only what stood at the app's own place may have been renamed, and only within its folder.
    // The target of a link has to be where it was.
    const QString now =
        before.path == at ? before.foundIn(QFileInfo(at).absolutePath()) : before.path;
    ASSERT_FALSE(now.isEmpty());
    const Made after(now);
    EXPECT_EQ(after.status.st_ino, before.status.st_ino);
    EXPECT_EQ(after.status.st_mode, before.status.st_mode);
    EXPECT_EQ(after.status.st_size, before.status.st_size);
    EXPECT_TRUE(after.bytes == before.bytes);
    // False for the data folder itself: if it is a link to a folder, the app's own files rightly
    // join what was in there.
    if (sameEntries) {
        EXPECT_EQ(after.entries, before.entries);
    }
}

/// That the tap made, and one more once what is in the way at `refusedBy` has gone, are kept.
void expectTapsKept(AppDriver& app, const QString& refusedBy)
{
    // One tap has been made if the app got as far as running. If its save was refused, the tap
    // below makes it 2; if the start was refused, the count begins again at 0 and ends at 1.
    int taps = 1;
    if (!refusedBy.isEmpty()) {
        // The order matters: a link is removed as a link, so the recursive removal after it finds
        // nothing and cannot follow it into someone else's folder.
        QFile::remove(refusedBy);
        QDir(refusedBy).removeRecursively();
        if (app.gaveUp()) {
            app.start();
            answerAll(app);
            taps = 0;
        }
        app.tap("pubMas");
        ++taps;
        EXPECT_EQ(app.alertCount(), 0);
    }
    app.restart();
    answerAll(app);
    EXPECT_FALSE(app.gaveUp());
    EXPECT_EQ(app.storedDay().publicaciones, taps);
    EXPECT_EQ(app.prefs().hoyPublicaciones, taps);
}

/// Whatever stands at a place where the app keeps its files, its folders or its cache, it changes
/// nothing that is not its own, through a link or in place, reads no more than it needs to judge
/// what it is, says what keeps it from its work, and keeps the taps.
TEST(EveryPlace, KeepsWhatIsNotTheAppsAsItIsAndTheTapsThatFollow)
{
    const Told nothing;
    const Told setAside{"linkSetAside"};
    const auto startRefused = [](int cause) { return Told{"databaseError", cause}; };
    const auto saveRefused = [](int cause) { return Told{"saveError", cause}; };
    // These three are numbers of the storageCause texts, by which expectTold looks up what the
    // notice has to contain.
    constexpr int notAFile = 8;
    constexpr int notAFolder = 10;
    constexpr int damaged = 4;
    const std::vector<Case> cases{
        // A link in place of the data folder is the user's choice of a folder.
        {"share/tallyra", Thing::linkToAFile, startRefused(notAFolder), true},
        {"share/tallyra", Thing::linkToAFolder, nothing},
        {"share/tallyra", Thing::pipe, startRefused(notAFolder), true},
        {"share/tallyra", Thing::largeFile, startRefused(notAFolder), true},
        {"share/tallyra/myprefs.json", Thing::linkToAFile, setAside},
        {"share/tallyra/myprefs.json", Thing::linkToAFolder, setAside},
        {"share/tallyra/myprefs.json", Thing::linkToALargeFile, setAside},
        {"share/tallyra/myprefs.json", Thing::pipe, saveRefused(notAFile), true},
        // Set aside as damaged, before the first save.
        {"share/tallyra/myprefs.json", Thing::largeFile, nothing},
        {"share/tallyra/myprefs.json", Thing::folder, saveRefused(notAFile), true},
        {"share/tallyra/myprefs.json.next", Thing::linkToAFile, nothing, false, true},
        {"share/tallyra/myprefs.json.next", Thing::linkToAFolder, nothing, false, true},
        {"share/tallyra/myprefs.json.next", Thing::pipe, nothing, false, true},
        {"share/tallyra/myprefs.json.next", Thing::largeFile, nothing, false, true},
        {"share/tallyra/myprefs.json.next", Thing::folder, saveRefused(notAFile), true},
        {"share/tallyra/data.db", Thing::linkToAFile, setAside},
        {"share/tallyra/data.db", Thing::linkToAFolder, setAside},
        {"share/tallyra/data.db", Thing::linkToALargeFile, setAside},
        {"share/tallyra/data.db", Thing::pipe, startRefused(notAFile), true},
        {"share/tallyra/data.db", Thing::largeFile, startRefused(damaged), true},
        {"share/tallyra/data.db", Thing::folder, startRefused(notAFile), true},
        // A cache in the way of which anything stands is left out of use, and the start renders
        // afresh.
        {"cache/tallyra", Thing::linkToAFile, nothing},
        {"cache/tallyra", Thing::linkToAFolder, nothing},
        {"cache/tallyra", Thing::pipe, nothing},
        {"cache/tallyra", Thing::largeFile, nothing},
        {"cache/tallyra/images", Thing::linkToAFile, nothing},
        {"cache/tallyra/images", Thing::linkToAFolder, nothing},
        {"cache/tallyra/images", Thing::linkToALargeFile, nothing},
        {"cache/tallyra/images", Thing::pipe, nothing},
        {"cache/tallyra/images", Thing::largeFile, nothing},
        {"cache/tallyra/images", Thing::folder, nothing},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(u"%1 at %2"_qs.arg(nameOf(each.thing), each.place).toStdString());
        const long memoryBefore = peakMemoryKiB();
        const Folder home;
        const Folder elsewhere;
        const QString at = home.path(each.place);
        // Makes the folders above the place but not the place itself, which has to be free for
        // put.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(at).absolutePath()));
        const QString target = put(each.thing, at, elsewhere);
        std::vector<Made> made;
        // For a link two things are watched, the target and the link itself, since either could be
        // changed without the other.
        if (!target.isEmpty())
            made.emplace_back(target);
        made.emplace_back(at);

        AppDriver app{
            {.blank = true, .folder = home.path(dataFolder), .imageCache = home.path(imageCache)}};
        app.start();
        auto alerts = answerAll(app);
        if (!app.gaveUp()) {
            app.tap("pubMas");
            std::ranges::move(answerAll(app), std::back_inserter(alerts));
        }
        // The title is compared as a pointer, which works because those cases hold copies of
        // setAside. That notice is looked up by the link's target, the others by the place.
        expectTold(app, alerts, each.told, each.told.title == setAside.title ? target : at);
        for (const Made& before : made) {
            // Staged preferences may be replaced, so the thing at that place is not checked. What
            // a link there leads to still is.
            if (!each.replaced || before.path != at)
                expectUntouched(before, at, QString(each.place) != dataFolder);
        }
        // The bound of 512 * 1024 KiB is 512 MiB, a quarter of the large file, so reading that
        // file whole into memory would go well past it.
        EXPECT_LT(peakMemoryKiB() - memoryBefore, 512 * 1024) << "A file of 2 GB was read";
        expectTapsKept(app, each.refused ? at : QString());
    }
}

TEST(Start, WhatIsInThePlaceOfTheDatabaseIsNamed)
{
    struct Case {
        const char* what;
        std::function<void(const QString& database)> make;
        int cause;
    };
    const std::vector<Case> cases{
        {"a folder", [](const QString& database) { ASSERT_TRUE(QDir().mkdir(database)); }, 8},
        {"a pipe",
         [](const QString& database) { ASSERT_EQ(mkfifo(qPrintable(database), 0600), 0); }, 8},
        {"a loop", [](const QString& database) { ASSERT_TRUE(QFile::link(database, database)); },
         6},
    };
    for (const auto& [what, make, cause] : cases) {
        SCOPED_TRACE(what);
        AppDriver app{{.blank = true}};
        const QString database = app.folder.path("data.db");
        make(database);
        app.start();
        EXPECT_EQ(app.alertTitle(), app.text("databaseError", 1));
        EXPECT_EQ(app.alert().message(), QStringList({app.text("storageCause", cause),
                                                      app.text("databaseError", 2), database})
                                             .join("\n\n"));
    }
}

/// Whether this process holds any of the system's locks on the file, as SQLite does on a database
/// that one of its connections has open.
bool holdsALockOn(const QString& path)
{
    // stat follows links, unlike lstat, because the locks are held on the file that a link leads
    // to.
    struct stat status {};
    if (stat(qPrintable(path), &status) != 0)
        return false;
    QFile locks("/proc/locks");
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pid = QByteArray::number(getpid());
    // The colon in front makes the whole number count: without it, inode 711 would also match a
    // line that ends in 4711.
    const QByteArray inode = ':' + QByteArray::number(quint64(status.st_ino));
    return std::ranges::any_of(locks.readAll().split('\n'), [&](const QByteArray& line) {
        // A line such as "1: POSIX ADVISORY READ 812 08:01:4711 128 128" gives the process in
        // field 4 and the device and inode in field 5. Runs of blanks are reduced to one first, or
        // the split would yield empty fields.
        const QList<QByteArray> fields = line.simplified().split(' ');
        return fields.size() > 5 && fields[4] == pid && fields[5].endsWith(inode);
    });
}

TEST(Start, NoConnectionTakesTheLocksOfAnotherThatHoldsTheFile)
{
    const Folder folder;
    const Folder elsewhere;
    const QString link = folder.path("data.db");
    ASSERT_TRUE(QFile::link(elsewhere.path("records.db"), link));
    // As on a first run: one connection makes the tables, and holds the file while the store opens.
    Database preparing(link);
    must(preparing.openDatabase());
    // Without a lock to lose, the checks that follow would prove nothing.
    ASSERT_TRUE(holdsALockOn(link));
    Database store(link);
    must(store.openDatabase());
    EXPECT_TRUE(holdsALockOn(link));
    // The first connection is still open, and this close must leave its locks in place.
    store.closeDB();
    EXPECT_TRUE(holdsALockOn(link));
    // A statement that fails closes the connection, and the next opens it again.
    must(store.saveDayData(2018, 3, 15, {.publicaciones = 1}));
    // Writes to the table are refused until the call with false, so the save in between has to
    // fail.
    folder.refuseWrites("period");
    EXPECT_FALSE(store.saveDayData(2018, 3, 15, {.publicaciones = 2}));
    folder.refuseWrites("period", false);
    must(store.saveDayData(2018, 3, 15, {.publicaciones = 3}));
    store.compact();
    EXPECT_TRUE(holdsALockOn(link));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), elsewhere.path("records.db"));
}

TEST(HeldOpen, NoOtherNameOfTheDatabaseOrItsIndexIsOpenedBesideSQLite)
{
    // Closing a descriptor of a file drops every lock that the process holds on it, by whatever
    // name the file was reached: the preferences' name is one that a user may point anywhere.
    for (const char* held : {"data.db", "data.db-shm"}) {
        for (const bool hardLink : {false, true}) {
            SCOPED_TRACE(std::string(held) + (hardLink ? " by a second name" : " through a link"));
            AppDriver app{{.blank = true}};
            app.start();
            answerAll(app);
            const QString database = app.folder.path("data.db");
            const QString index = app.folder.path("data.db-shm");
            ASSERT_TRUE(holdsALockOn(database) && holdsALockOn(index));
            const QString prefs = app.folder.path("myprefs.json");
            ASSERT_TRUE(QFile::remove(prefs));
            const QString target = app.folder.path(held);
            // A hard link has no target to look up. The two names share one inode, and that alone
            // tells that the preferences' name is the database.
            ASSERT_EQ(hardLink ? ::link(qPrintable(target), qPrintable(prefs))
                               : ::symlink(qPrintable(target), qPrintable(prefs)),
                      0);
            app.tap("pubMas");
            answerAll(app);
            EXPECT_TRUE(holdsALockOn(database));
            EXPECT_TRUE(holdsALockOn(index));
            app.tap("pubMas");
            // The tap made while the name led to the held file is kept too, so the two taps make
            // 2.
            EXPECT_EQ(app.storedDay().publicaciones, 2);
        }
    }
}

TEST(LinkedFile, ADatabaseIsNotJudgedByItsFileAloneWhileALogBesideItMayHoldTables)
{
    const Folder elsewhere;
    const QString target = elsewhere.path("notes.db");
    // Another program that is running keeps its table in the log beside its file.
    QProcess otherProgram;
    otherProgram.start(ACTOR, {"--keep", target});
    // The word on its output says that the table has been written. Linking to the file any earlier
    // could find it without its log.
    ASSERT_TRUE(otherProgram.waitForReadyRead(60'000));
    ASSERT_EQ(otherProgram.readAllStandardOutput(), "kept\n");
    // Reading opens and closes these files in this process, which can drop only locks of its own
    // and not those of the other program.
    const auto looks = [&] {
        QStringList files;
        for (const QString& name :
             QDir(elsewhere.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            files << name + ' '
                         + QString::fromLatin1(
                             QCryptographicHash::hash(lookOf(elsewhere.path(name)),
                                                      QCryptographicHash::Sha1)
                                 .toHex());
        return files;
    };
    const QStringList before = looks();
    // The database, its log and its index, which stand as long as the other program has the
    // database open.
    ASSERT_EQ(before.size(), 3);

    AppDriver app{{.blank = true}};
    const QString link = app.folder.path("data.db");
    ASSERT_TRUE(QFile::link(target, link));
    app.start();
    const auto alerts = answerAll(app);
    EXPECT_TRUE(std::ranges::any_of(
        alerts, [&](const auto& alert) { return alert.first == app.text("linkSetAside", 1); }));
    EXPECT_EQ(QFileInfo(link + ".bad").symLinkTarget(), target);
    EXPECT_EQ(looks(), before);
    EXPECT_FALSE(holdsALockOn(target));
    otherProgram.kill();
    otherProgram.waitForFinished();

    // The app's own file, whose tables are still only in its log after a kill, stays its own.
    const Folder killed;
    QProcess first;
    first.start(ACTOR, {killed.path(), "2018-03-15", "--answer", "pubMas", "--hold"});
    QByteArray said;
    // Output may arrive in pieces, so it is gathered until the closing word. A minute without any,
    // or the end of the process, ends the loop too.
    while (!said.endsWith("held\n") && first.waitForReadyRead(60'000))
        said += first.readAllStandardOutput();
    // Killed outright, the program has no chance to move its log into the database on the way out.
    first.kill();
    first.waitForFinished();
    // 4096 bytes leave no room for tables, while the log beside the file does hold something, so
    // the case is the intended one.
    ASSERT_EQ(QFileInfo(killed.path("data.db")).size(), 4096);
    ASSERT_GT(QFileInfo(killed.path("data.db-wal")).size(), 0);
    AppDriver linked{{.now = {{2018, 3, 15}, QTime(10, 5)}, .blank = true}};
    // With preferences of its own the app does not take this for a first run, so neither the tour
    // nor any other alert is due.
    linked.folder.write("myprefs.json", killed.read("myprefs.json"));
    ASSERT_TRUE(QFile::link(killed.path("data.db"), linked.folder.path("data.db")));
    linked.start();
    EXPECT_THAT(answerAll(linked), IsEmpty());
    EXPECT_EQ(linked.storedDay().publicaciones, 1);
    EXPECT_FALSE(QFileInfo::exists(linked.folder.path("data.db.bad")));
}

TEST(Start, WhatIsInThePlaceOfTheLogOrItsIndexIsNamedAndLeftAsItIs)
{
    for (const QString file : {"data.db-wal", "data.db-shm", "data.db-journal"}) {
        for (const bool folderThere : {false, true}) {
            SCOPED_TRACE((file + (folderThere ? " folder" : " link")).toStdString());
            const Folder elsewhere;
            const QString letter = elsewhere.path("letter.txt");
            writeFile(letter, "Dear diary.");
            AppDriver app;
            app.openDay({.publicaciones = 4});
            app.stop();
            const QString path = app.folder.path(file);
            // After a stop the log and its index may be gone already, so it does not matter
            // whether this finds a file.
            QFile::remove(path);
            ASSERT_TRUE(folderThere ? QDir().mkdir(path) : QFile::link(letter, path));
            app.start();
            EXPECT_EQ(app.alertTitle(), app.text("databaseError", 1));
            // The path named is that of the log, index or journal and not that of the database,
            // since it is the thing that the user has to move away.
            EXPECT_EQ(app.alert().message(),
                      QStringList({app.text("storageCause", 8), app.text("databaseError", 2), path})
                          .join("\n\n"));
            app.answer();
            EXPECT_TRUE(app.gaveUp());
            EXPECT_EQ(lookOf(letter), "Dear diary.");

            QFile::remove(path);
            QDir(path).removeRecursively();
            app.start();
            EXPECT_EQ(app.alertCount(), 0);
            EXPECT_EQ(app.storedDay().publicaciones, 4);
        }
    }
}

TEST(Start, AFolderThatCannotBeMadeIsNamedForItsCause)
{
    struct Case {
        const char* what;
        std::function<void(const QString& share)> make;
        bool asNobody;
        int cause;
    };
    const std::vector<Case> cases{
        {"a file", [](const QString& share) { writeFile(share, "Mine."); }, false, 10},
        {"a folder that may not be written",
         [](const QString& share) {
             ASSERT_TRUE(QDir().mkdir(share));
             chmod(qPrintable(share), 0555);
         },
         true, 2},
    };
    for (const auto& [what, make, asNobody, cause] : cases) {
        SCOPED_TRACE(what);
        const Folder home;
        // Lets another user pass through the home folder. Otherwise the run as nobody would fail
        // there, one level above the folder under test.
        chmod(qPrintable(home.path()), 0755);
        const QString share = home.path("share");
        make(share);
        AppDriver app{{.blank = true,
                       .folder = home.path("share/tallyra"),
                       .imageCache = home.path("cache/tallyra/images")}};
        // Root may write anywhere.
        constexpr uid_t nobody = 65534;
        // Fails only if the change of user was needed and did not work.
        ASSERT_TRUE(!asNobody || getuid() != 0 || seteuid(nobody) == 0);
        app.start();
        if (asNobody && getuid() == 0) {
            ASSERT_EQ(seteuid(0), 0);
            // The change of user has shut out the leak checker.
            prctl(PR_SET_DUMPABLE, 1);
        }
        EXPECT_EQ(app.alertTitle(), app.text("databaseError", 1));
        // Not allowed to write is said of the folder where the records go, and the file that
        // would be made in it is named; anything else is named itself.
        const QStringList message =
            cause == 2
                ? QStringList{app.text("storageCause", cause), share, app.text("databaseError", 2),
                              app.folder.path("data.db")}
                : QStringList{app.text("storageCause", cause), app.text("databaseError", 2), share};
        EXPECT_EQ(app.alert().message(), message.join("\n\n"));
        app.answer();
        EXPECT_TRUE(app.gaveUp());
        EXPECT_EQ(lookOf(share), asNobody ? "kind " + QByteArray::number(S_IFDIR) : "Mine.");
    }
}

/// Takes the right to read the file away from the user, who may be root, until it ends.
struct Unreadable {
    // Takes a reference to the folder, which must outlive this object, as the destructor uses it
    // again.
    Unreadable(const Folder& folder, const QString& name) : folder(folder), name(name)
    {
        chmod(qPrintable(folder.path(name)), 0);
        if (getuid() != 0)
            return;
        // Root may read anything: the files become another user's, who then runs the app.
        const QStringList files = QDir(folder.path()).entryList(QDir::Files) << ".";
        // The dot stands for the folder itself: its new owner may also make files in it, so that
        // only the one file without rights is in the way.
        for (const QString& file : files)
            EXPECT_EQ(chown(qPrintable(folder.path(file)), nobody, nobody), 0);
        EXPECT_EQ(seteuid(nobody), 0);
    }
    ~Unreadable()
    {
        if (getuid() == 0) {
            // The user comes back first, since the rights to the file are then restored by root.
            // The files keep their new owner, which does not hinder root.
            EXPECT_EQ(seteuid(0), 0);
            // The change of user has shut out the leak checker.
            prctl(PR_SET_DUMPABLE, 1);
        }
        chmod(qPrintable(folder.path(name)), 0600);
    }
    Unreadable(const Unreadable&) = delete;
    Unreadable& operator=(const Unreadable&) = delete;

    static constexpr uid_t nobody = 65534;
    const Folder& folder;
    QString name;
};

TEST(Start, AFileThatMayNotBeReadIsNamedAndLeftAsItIs)
{
    for (const QString file : {"myprefs.json", "data.db"}) {
        SCOPED_TRACE(file.toStdString());
        AppDriver app;
        app.openDay({.publicaciones = 4});
        app.store().closeDB();
        app.stop();
        // The bytes are given as hex, so that a failure can print a database without unreadable
        // characters.
        const auto files = [&] {
            QStringList looks;
            for (const QString& name :
                 QDir(app.folder.path()).entryList(QDir::Files | QDir::System))
                looks << name + ": " + QString::fromLatin1(lookOf(app.folder.path(name)).toHex());
            return looks;
        };
        const QStringList before = files();
        {
            // Lives for this block only, so the right to read is back when the files are compared
            // below.
            const Unreadable unreadable(app.folder, file);
            app.start();
            EXPECT_EQ(app.alertTitle(), app.text("databaseError", 1));
            EXPECT_EQ(app.alert().message(),
                      QStringList({app.text("storageCause", 9), app.text("databaseError", 2),
                                   app.folder.path(file)})
                          .join("\n\n"));
            app.answer();
            EXPECT_TRUE(app.gaveUp());
        }
        EXPECT_EQ(files(), before);

        app.start();
        EXPECT_EQ(app.alertCount(), 0);
        EXPECT_EQ(app.textOf("pub"), "4");
        EXPECT_EQ(app.storedDay().publicaciones, 4);
    }
}

TEST(Causes, FollowTheSystemsErrorNumber)
{
    const QString file = "/data/tallyra/myprefs.json";
    const QString folder = "/data/tallyra";
    struct Case {
        int error;
        Cause written;
        Cause read;
        // Empty where the failure is to name no path. It is compared only where writing and
        // reading have the same cause, so the case of EACCES leaves it unused and has its own
        // checks after the loop.
        QString path;
    };
    for (const auto& [error, written, read, path] : {
             Case{ENOSPC, Cause::noSpace, Cause::noSpace, {}},
             Case{EACCES, Cause::notWritable, Cause::notReadable, {}},
             Case{EROFS, Cause::readOnly, Cause::readOnly, folder},
             Case{ENOTDIR, Cause::notAFolder, Cause::notAFolder, folder},
             Case{ELOOP, Cause::linkLoop, Cause::linkLoop, file},
             Case{ENOENT, Cause::missingFolder, Cause::missingFolder, folder},
             Case{EISDIR, Cause::notAFile, Cause::notAFile, file},
             Case{EIO, Cause::unknown, Cause::unknown, {}},
         }) {
        SCOPED_TRACE(strerror(error));
        EXPECT_EQ(failureFromErrno(error, file).cause, written);
        EXPECT_EQ(readFailureFromErrno(error, file).cause, read);
        if (written == read) {
            EXPECT_EQ(failureFromErrno(error, file).path, path);
        }
    }
    // Not allowed to write is the folder's doing, not allowed to read the file's.
    EXPECT_EQ(failureFromErrno(EACCES, file).path, folder);
    EXPECT_EQ(readFailureFromErrno(EACCES, file).path, file);
}

TEST(Causes, OfAFailedWriteOfTheDatabaseAreThoseOfThatWrite)
{
    const Folder folder;
    Database database(folder.path("data.db"));
    must(database.openDatabase());
    must(database.saveDayData(2018, 3, 15, {.publicaciones = 1}));
    // The log may not grow: its next frame fails to be written, as on a full disk.
    FullDisk::limitFiles(rlim_t(QFileInfo(folder.path("data.db-wal")).size()));
    const Result<Saved> saved = database.saveDayData(2018, 3, 16, {.publicaciones = 2});
    // Lifted before anything is asserted. A failed ASSERT would leave the test at once, and the
    // limit would then hold for every test after it.
    FullDisk::limitFiles(RLIM_INFINITY);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.failure().cause, Cause::noSpace);
}

TEST(Files, AreTheUsersAloneWhateverTheUmask)
{
    // The old mask can be learned only by setting a new one. At 0 it takes away no rights, so the
    // files show the modes that the app itself asks for. The name hides the function, hence the
    // leading colons.
    const mode_t umask = ::umask(0);
    AppDriver app;
    app.tap("pubMas");
    ::umask(umask);
    // Equality also rules out any right for the group or for others. Qt reports the rights of the
    // running user beside the owner's, and here the two are the same.
    for (const QString file : {"data.db", "data.db-wal", "data.db-shm", "myprefs.json"})
        EXPECT_EQ(QFileInfo(app.folder.path(file)).permissions(),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser)
            << file.toStdString();
}

} // namespace
} // namespace tallyra
