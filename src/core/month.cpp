/*
 * Adds up the days of a month and closes it into the history. closingRefusal has to be asked
 * beforehand, as closePeriod does not check by itself. closePeriod builds a record with
 * periodTotals, merges it into a stored one where the days are not the month's own, and hands the
 * new preferences and the replacement of the days to a single commit.
 */
#include "core/month.h"

#include "core/day.h"

#include <set>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

/// Whether the days tell the whole of the month in progress, and of no other.
bool areTheMonth(const std::vector<DayData>& days, const Preferences& prefs)
{
    // all_of accepts an empty list, so that case is ruled out first.
    return !days.empty() && std::ranges::all_of(days, [&](const DayData& day) {
        return day.month == prefs.periodMonth && day.year == prefs.periodYear;
    });
}

MonthData merged(MonthData stored, const MonthData& totals)
{
    addActivity(stored, totals);
    // Only counts are kept, so a study in both cannot be told apart: 3 and 2 give 3, not 5.
    stored.numestudios = std::max(stored.numestudios, totals.numestudios);
    stored.diasservicio = addCounts(stored.diasservicio, totals.diasservicio);
    return stored;
}

} // namespace

MonthData activityOf(const DayData& day)
{
    MonthData activity{.numestudios = int(day.estudiantes.size())};
    addActivity(activity, day);
    return activity;
}

MonthData periodTotals(const std::vector<DayData>& rows)
{
    MonthData totals{.diasservicio = int(rows.size())};
    std::set<int> studies;
    for (const DayData& day : rows) {
        addActivity(totals, day);
        // A study listed on several days counts once: days with {1, 2} and {2, 3} give 3.
        studies.insert(day.estudiantes.begin(), day.estudiantes.end());
    }
    totals.numestudios = int(studies.size());
    return totals;
}

std::vector<DayData> sortedByDay(std::vector<DayData> days, bool newestFirst)
{
    std::ranges::stable_sort(days, {}, &DayData::day);
    // Reversing after the stable sort also reverses the rows that share a day.
    if (newestFirst)
        std::ranges::reverse(days);
    return days;
}

// The first reason that applies is returned, and none means that the month may be closed.
std::optional<const char*> closingRefusal(const Preferences& prefs, QDate today)
{
    if (!isMonthOver(prefs, today))
        return "notPeriodFinish";
    if (prefs.isDayActive && !prefs.hoyGuardado)
        return "dayNotSaved";
    if (!prefs.isPeriodActive)
        return "notPeriodActive";
    return std::nullopt;
}

Result<int> closePeriod(Store& store, QDate today)
{
    // Changes go to a copy, so a failed read returns with store.prefs as it was.
    Preferences next = store.prefs;
    const auto days = store.getTablaPeriod();
    const auto stored = store.getMonthData(next.periodYear, next.periodMonth);
    if (!days || !stored)
        return firstFailure(days, stored);

    MonthData record = periodTotals(*days);
    record.precursor = next.precuMode;
    // Minutes are held back only beside a full hour: 12:35 is recorded as 12:00 with 35 held back,
    // while 0:35 stays whole. This comes before the merge, so it takes nothing from minutes
    // already in the history.
    const int heldBack = next.roundToHours && record.horas > 0 ? record.minutos : 0;
    record.minutos -= heldBack;
    // History gives way only to the month's own days: never to none, nor to strays of another.
    if (const std::optional<MonthData>& history = *stored;
        history.has_value() && !areTheMonth(*days, next))
        record = merged(*history, record);

    next.minutesRemainLastPeriod = heldBack;
    next.isPeriodActive = false;
    next.isDayActive = false;
    emptyWorkingCopy(next, today);

    // The days are deleted only if their record was saved.
    const auto replaceDays = [&] {
        return store.saveMonthData(next.periodYear, next.periodMonth, record)
               && store.deleteAllDayData();
    };
    if (const Result<> committed = store.commit(next, replaceDays); !committed)
        return committed.failure();
    store.compact();
    return heldBack;
}

QString monthTitle(const Language& language, int month, int year)
{
    return language.text("monthsNames", month) + u' ' + QString::number(year);
}

QString modeName(const Language& language, int precuMode)
{
    return precuMode > 1 ? language.text("precuMode", precuMode) : QString();
}

QString monthSubtitle(const Language& language, const Preferences& prefs)
{
    constexpr int firstPioneerMode = 2;
    constexpr int lastPioneerMode = 5;
    // The upper bound matters here, since modeName would look up a mode above 5 too.
    const bool named = prefs.precuMode >= firstPioneerMode && prefs.precuMode <= lastPioneerMode;
    return prefs.isPeriodActive && named ? modeName(language, prefs.precuMode) : QString();
}

} // namespace tallyra
