/*
 * Checks how a month's days are added up and how closing the month turns them into one record. The
 * fixture keeps a real store in a folder, so tests can make writes fail, swap the files on disk
 * and open the store again. Closing touches both the database and the preferences file, and
 * several tests compare the two to show that they change together or not at all.
 */
#include "core/month.h"

#include "core/day.h"
#include "testing.h"

#include <memory>
#include <stdexcept>

namespace tallyra {
namespace {

const QDate fifthOfNovember(2018, 11, 5);

/// October 2018 is in progress, without a day so far.
struct Closing : testing::Test {
    Closing()
    {
        restart();
        must(holdDay(*store, {2018, 10, 31}));
        must(saveActiveDay(*store));
    }

    void restart()
    {
        // The old store must be gone before another opens the same folder; assigning the new one
        // directly would build it while the old one still existed.
        store.reset();
        store = std::make_unique<Store>(folder.path());
        must(store->open("en"));
    }

    void storeDay(const DayData& day, int month = 10)
    {
        must(store->saveDayData(2018, month, day.day, day));
    }

    MonthData october()
    {
        std::optional<MonthData> month = must(store->getMonthData(2018, 10));
        // Throwing ends the test with a clear message instead of reading an empty optional.
        if (!month)
            throw std::runtime_error("October has no record");
        return *month;
    }

    Folder folder;
    std::unique_ptr<Store> store;
};

TEST(PeriodTotals, CarryEachTimeApartAndCountAPersonOnce)
{
    // Each time carries its own minutes: 0:50 + 0:40 = 1:30, and 2:45 + 1:30 = 4:15. Persons 10
    // and 2 are each listed on two days but count once. The third day has no time and still counts
    // as a day of service.
    const MonthData totals = periodTotals({
        {.publicaciones = 2, .minutos = 50, .estudiantes = {10, 2}, .horas2 = 2, .minutos2 = 45},
        {.videos = 3, .minutos = 40, .estudiantes = {2}, .horas2 = 1, .minutos2 = 30},
        {.publicaciones = 5, .revisitas = 4, .estudiantes = {10}},
    });
    EXPECT_EQ(totals, (MonthData{.publicaciones = 7,
                                 .videos = 3,
                                 .horas = 1,
                                 .minutos = 30,
                                 .revisitas = 4,
                                 .numestudios = 2,
                                 .diasservicio = 3,
                                 .horas2 = 4,
                                 .minutos2 = 15}));
}

TEST_F(Closing, HoldsBackOddMinutesOnlyFromAWholeHour)
{
    // With rounding on, 12:35 is recorded as 12:00 and 35 minutes are held back. A total under one
    // hour is recorded whole, since rounding it down would leave nothing. The extra time of 3:20
    // is not rounded in any case.
    const std::vector<std::tuple<bool, Time, Time, int>> cases{
        {true, {12, 35}, {12, 0}, 35},
        {true, {0, 45}, {0, 45}, 0},
        {true, {12, 0}, {12, 0}, 0},
        {false, {12, 35}, {12, 35}, 0},
    };
    for (const auto& [rounds, logged, recorded, heldBack] : cases) {
        store->prefs.roundToHours = rounds;
        // A leftover value that no case expects shows that closing overwrites it, also with 0.
        store->prefs.minutesRemainLastPeriod = 20;
        storeDay({.day = 1,
                  .horas = logged.hours(),
                  .minutos = logged.minutes(),
                  .horas2 = 3,
                  .minutos2 = 20});
        EXPECT_EQ(must(closePeriod(*store, fifthOfNovember)), heldBack);
        EXPECT_EQ(october().time(), recorded);
        EXPECT_EQ(october().extraTime(), Time(3, 20));
        EXPECT_EQ(folder.prefs()["minutesRemainLastPeriod"], heldBack);
    }
    // October was closed once per case, yet has a single record: closing again replaces it.
    EXPECT_EQ(must(store->getTablaYear()).size(), 1U);
}

TEST_F(Closing, IsRefusedForTheFirstReasonThatApplies)
{
    Preferences& prefs = store->prefs;
    const auto refusal = [&](QDate today) {
        return QString(closingRefusal(prefs, today).value_or(""));
    };
    // An unsaved flag and a running counter do not block closing as long as no day is active.
    prefs.hoyGuardado = false;
    prefs.isCounterActive = true;
    EXPECT_EQ(refusal(fifthOfNovember), "");
    // The same month number a year later counts as later, so the year takes part in the
    // comparison.
    EXPECT_EQ(refusal({2019, 10, 5}), "");

    // From here the obstacles pile up without being cleared, so each new answer must outrank the
    // one before: an unfinished month comes first, then an unsaved day, then the lack of a month
    // in progress.
    prefs.isPeriodActive = false;
    EXPECT_EQ(refusal(fifthOfNovember), "notPeriodActive");
    prefs.isDayActive = true;
    EXPECT_EQ(refusal(fifthOfNovember), "dayNotSaved");
    EXPECT_EQ(refusal({2018, 10, 31}), "notPeriodFinish");
}

TEST_F(Closing, ChangesNothingWhenEitherWriteOrTheReadFails)
{
    storeDay({.day = 1, .horas = 2, .minutos = 10});
    const Preferences before = store->prefs;
    for (const QString table : {"year", "period"}) {
        folder.refuseWrites(table);
        EXPECT_FALSE(closePeriod(*store, fifthOfNovember));
        // Lifting the refusal leaves just one table failing in each pass.
        folder.refuseWrites(table, false);
    }
    // With the table renamed, the days cannot even be read. The name is put back before the checks
    // below, which query that table.
    folder.sql("ALTER TABLE period RENAME TO away");
    EXPECT_FALSE(closePeriod(*store, fifthOfNovember));
    folder.sql("ALTER TABLE away RENAME TO period");

    EXPECT_EQ(store->prefs, before);
    // The first comparison covers the preferences in memory; opening the store again covers those
    // on disk.
    restart();
    EXPECT_EQ(store->prefs, before);
    EXPECT_THAT(folder.sql("SELECT id FROM year"), IsEmpty());
    EXPECT_THAT(folder.sql("SELECT horas FROM period"), ElementsAre("2"));
}

TEST_F(Closing, CutShortLeavesTheMonthWhollyOpenOrWhollyClosed)
{
    // A record of 1 hour beside a day of 2:10 makes the outcomes differ: October shows 1 hour
    // while open, and 2 hours with 10 minutes held back once closed.
    must(store->saveMonthData(2018, 10, {.horas = 1}));
    storeDay({.day = 1, .horas = 2, .minutos = 10});
    // Closed, the database holds all of its commits in one file.
    store->closeDB();
    const QByteArray openPrefs = folder.read("myprefs.json");
    const QByteArray openDatabase = folder.read("data.db");
    must(closePeriod(*store, fifthOfNovember));
    store->closeDB();
    const QByteArray closedPrefs = folder.read("myprefs.json");
    const QByteArray closedDatabase = folder.read("data.db");

    // Both passes rebuild a stop in the middle of closing, with the new preferences waiting beside
    // the old ones. What the database holds decides: if its changes were committed, opening takes
    // up the waiting preferences, otherwise the old ones stay in force.
    for (const bool committed : {false, true}) {
        // The store is released before its files are replaced underneath it.
        store.reset();
        folder.write("myprefs.json", openPrefs);
        folder.write("myprefs.json.next", closedPrefs);
        folder.write("data.db", committed ? closedDatabase : openDatabase);
        restart();
        EXPECT_EQ(store->prefs.isPeriodActive, !committed);
        EXPECT_EQ(store->prefs.minutesRemainLastPeriod, committed ? 10 : 0);
        EXPECT_EQ(october().horas, committed ? 2 : 1);
    }
}

TEST_F(Closing, ReplacesARecordOnlyByTheMonthsOwnDays)
{
    must(closePeriod(*store, fifthOfNovember));
    EXPECT_EQ(october(), (MonthData{.id = 1, .month = 10, .year = 2018, .precursor = 1}));

    must(store->saveMonthData(2018, 10, {.horas = 50, .precursor = 4, .notas = "Good"}));
    const MonthData good = october();
    // No days are stored now, so the record entered by hand survives the closing unchanged.
    must(closePeriod(*store, fifthOfNovember));
    EXPECT_EQ(october(), good);

    // A day stored under month 13 is not October's own, so it is added to the record, 50 + 2 = 52,
    // instead of replacing it.
    storeDay({.day = 1, .horas = 2}, 13);
    must(closePeriod(*store, fifthOfNovember));
    EXPECT_EQ(october().horas, 52);

    storeDay({.day = 1, .horas = 2});
    must(closePeriod(*store, fifthOfNovember));
    // A day of October itself replaces the record: 2 hours, not 52 + 2.
    EXPECT_EQ(october().horas, 2);
}

TEST(MonthSubtitle, NamesOnlyThePioneerModesWhileAMonthIsInProgress)
{
    const Language english{"en"};
    for (int mode = 0; mode <= 10; ++mode) {
        for (const bool inProgress : {false, true}) {
            Preferences prefs = Preferences::firstRun();
            prefs.precuMode = mode;
            prefs.isPeriodActive = inProgress;
            const bool named = inProgress && mode >= 2 && mode <= 5;
            EXPECT_EQ(monthSubtitle(english, prefs), named ? english.text("precuMode", mode) : "")
                << mode << ' ' << inProgress;
        }
    }
    // If this text were empty, the comparisons above could not tell a named mode from an unnamed
    // one.
    EXPECT_FALSE(english.text("precuMode", 2).isEmpty());
}

} // namespace
} // namespace tallyra
