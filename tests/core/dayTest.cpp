/*
 * Checks when a held day is due to be saved, how its picker may open, which day an entry shows and
 * when a running timer is dropped. Each test walks a table of cases with fresh preferences. Only
 * the entry test needs a store, in a folder of its own for each case.
 */
#include "core/day.h"

#include "core/workTimer.h"
#include "testing.h"

namespace tallyra {
namespace {

TEST(HeldDay, IsSavedAtOnceOnlyWithAutoSaveAndLeftOnlyAfterAQuestionWhenUnsaved)
{
    using enum DayPickerOpening;
    struct Case {
        bool saved;
        bool autoSave;
        bool timer;
        bool saveDue;
        DayPickerOpening opening;
    };
    // A running timer rules the picker out, saved or not. Without one, the saved flag alone picks
    // between opening at once and asking first; auto-save only decides whether a save is due.
    const std::vector<Case> cases{
        {true, true, false, false, atOnce},
        {false, true, false, true, afterConfirmation},
        {false, false, false, false, afterConfirmation},
        {true, false, false, false, atOnce},
        {true, true, true, false, never},
        {false, false, true, false, never},
    };
    for (const auto& [saved, autoSave, timer, saveDue, opening] : cases) {
        Preferences prefs = Preferences::firstRun();
        prefs.hoyGuardado = saved;
        prefs.autoSave = autoSave;
        prefs.isCounterActive = timer;
        EXPECT_EQ(isSaveDue(prefs), saveDue) << saved << autoSave << timer;
        EXPECT_EQ(dayPickerOpening(prefs), opening) << saved << autoSave << timer;
    }
}

TEST(HeldDay, StaysAtAnEntryFromAPickerAndWhileUnsavedAtAnyEntry)
{
    struct Case {
        bool saved;
        bool keepDay;
        QDate shown;
    };
    const QDate held(2018, 3, 5);
    const QDate today(2018, 3, 9);
    // Today replaces the held 5 March only if that day is saved and the entry does not ask to keep
    // it.
    const std::vector<Case> cases{
        {true, true, held}, {false, true, held}, {false, false, held}, {true, false, today}};
    for (const auto& [saved, keepDay, shown] : cases) {
        const Folder folder;
        Store store(folder.path());
        emptyWorkingCopy(store.prefs, held);
        store.prefs.hoyGuardado = saved;
        holdActiveDay(store.prefs);
        EXPECT_EQ(store.prefs.hoyGuardado, saved);

        must(enterDay(store, today, keepDay));
        EXPECT_EQ(activeDate(store.prefs), shown) << saved << keepDay;
    }
}

TEST(WorkTimer, IsDiscardedSilentlyOnlyPastItsLimitOrBeforeItsStart)
{
    const QDateTime start({2018, 3, 5}, {8, 0});
    constexpr qint64 minute = 60;
    constexpr qint64 hour = 60 * minute;
    struct Case {
        bool running;
        QDateTime now;
        bool discarded;
    };
    // The limit of 15 hours is itself too long: 14:59 keeps the timer and 15:00 drops it. A clock
    // one minute before the start drops it too, while a stopped timer is left alone even after 20
    // hours.
    const std::vector<Case> cases{
        {true, start.addSecs(14 * hour + 59 * minute), false},
        {true, start.addSecs(15 * hour), true},
        {true, start.addSecs(-minute), true},
        {false, start.addSecs(20 * hour), false},
    };
    for (const auto& [running, now, discarded] : cases) {
        Preferences prefs = Preferences::firstRun();
        emptyWorkingCopy(prefs, start.date());
        prefs.maxCounterTime = 15;
        startTimer(prefs, start);
        prefs.isCounterActive = running;
        // Two hours logged beforehand show that a discard adds none of the timer's time to the
        // day.
        prefs.hoyHoras = 2;

        EXPECT_EQ(discardTimerOverLimit(prefs, now), discarded) << now.toString().toStdString();
        EXPECT_EQ(prefs.isCounterActive, running && !discarded);
        EXPECT_EQ(dayTime(prefs, Hours::ordinary), Time(2, 0));
        EXPECT_TRUE(prefs.hoyGuardado);
    }
}

} // namespace
} // namespace tallyra
