/*
 * Keeps the day being edited as a working copy in the preferences, apart from its stored row. A
 * load fills the copy from the row or with zeros, edits change it and mark it unsaved, and
 * saveActiveDay writes it back together with the preferences. Three flags steer this: hoyGuardado
 * says that the copy has nothing to save, isDayActive holds the day at the next entry, and
 * isCounterActive says that the timer runs. At start, reconcileMonthInProgress brings the month
 * and the active day into line with the stored days.
 */
#include "core/day.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

// The date comes from the argument and not from the row, so a default row can stand for a day
// without one. The copy counts as saved, since it was just taken from what is stored.
void setWorkingCopy(Preferences& prefs, QDate date, const DayData& row)
{
    date.getDate(&prefs.activeYear, &prefs.activeMonth, &prefs.activeDay);
    prefs.hoyPublicaciones = row.publicaciones;
    prefs.hoyVideos = row.videos;
    prefs.hoyRevisitas = row.revisitas;
    prefs.hoyEstudiantes = row.estudiantes;
    setDayTime(prefs, Hours::ordinary, row.time());
    setDayTime(prefs, Hours::extra, row.extraTime());
    prefs.hoyGuardado = true;
}

// For February 2024 this is 29 February. A month that does not exist gives an invalid date, which
// loadWorkingCopy refuses.
QDate lastDayOfPeriod(const Preferences& prefs)
{
    return {prefs.periodYear, prefs.periodMonth, daysInMonth(prefs.periodMonth, prefs.periodYear)};
}

bool isActiveDayInPeriod(const Preferences& prefs)
{
    return prefs.activeMonth == prefs.periodMonth && prefs.activeYear == prefs.periodYear;
}

// Two studies with one return visit set the first warning. The second looks at the ordinary time
// only, so a day with nothing but extra time still counts as one without time.
void addWarnings(DaySaved& saved, const DayData& day)
{
    const auto studies = std::ssize(day.estudiantes);
    saved.fewerReturnVisitsThanStudies = day.revisitas < studies;
    saved.activityWithoutTime =
        day.time().isZero()
        && (day.publicaciones > 0 || day.videos > 0 || day.revisitas > 0 || studies > 0);
}

} // namespace

QDate activeDate(const Preferences& prefs)
{
    return {prefs.activeYear, prefs.activeMonth, prefs.activeDay};
}

// The limit applies on reading too, because the fields may hold more than a day: 25 hours read as
// 24:00.
Time dayTime(const Preferences& prefs, Hours which)
{
    return std::min(fullDay, which == Hours::ordinary
                                 ? Time(prefs.hoyHoras, prefs.hoyMinutos)
                                 : Time(prefs.hoyHorasLDC, prefs.hoyMinutosLDC));
}

void setDayTime(Preferences& prefs, Hours which, Time time)
{
    time = std::min(time, fullDay);
    (which == Hours::ordinary ? prefs.hoyHoras : prefs.hoyHorasLDC) = time.hours();
    (which == Hours::ordinary ? prefs.hoyMinutos : prefs.hoyMinutosLDC) = time.minutes();
}

namespace {

// Gives the getter and the setter one shared choice of field. Whatever is neither placements nor
// videos falls to return visits, so a new count needs a case of its own.
int Preferences::*countField(DayCount which)
{
    if (which == DayCount::placements)
        return &Preferences::hoyPublicaciones;
    return which == DayCount::videos ? &Preferences::hoyVideos : &Preferences::hoyRevisitas;
}

} // namespace

int dayCount(const Preferences& prefs, DayCount which)
{
    return prefs.*countField(which);
}

// Stores the value as it is and leaves hoyGuardado alone. Marking the change is up to the caller,
// through markChanged.
void setDayCount(Preferences& prefs, DayCount which, int value)
{
    prefs.*countField(which) = value;
}

// The row carries no id, so it cannot be compared with a stored one until it has been given that
// row's id.
DayData workingCopy(const Preferences& prefs)
{
    const Time time = dayTime(prefs, Hours::ordinary);
    const Time extraTime = dayTime(prefs, Hours::extra);
    return {.month = prefs.activeMonth,
            .year = prefs.activeYear,
            .day = prefs.activeDay,
            .publicaciones = prefs.hoyPublicaciones,
            .videos = prefs.hoyVideos,
            .horas = time.hours(),
            .minutos = time.minutes(),
            .revisitas = prefs.hoyRevisitas,
            .estudiantes = prefs.hoyEstudiantes,
            .horas2 = extraTime.hours(),
            .minutos2 = extraTime.minutes()};
}

void emptyWorkingCopy(Preferences& prefs, QDate date)
{
    setWorkingCopy(prefs, date, {});
    // The shared setter does not touch this field, so it is cleared here.
    prefs.hoyEstudios = 0;
}

Result<> loadWorkingCopy(Store& store, QDate date)
{
    // The preferences are written only after both the read and the date have passed, so a failure
    // leaves the old day whole. A failed read is reported first and keeps its cause.
    const auto rows = store.getDayData(date.year(), date.month(), date.day());
    if (!rows)
        return rows.failure();
    if (!date.isValid())
        return failed;
    if (rows->empty())
        emptyWorkingCopy(store.prefs, date);
    else
        setWorkingCopy(store.prefs, date, rows->front());
    return done;
}

// When the timer runs and the day is also unsaved, the timer is the reason given.
std::optional<const char*> dayChangeRefusal(const Preferences& prefs)
{
    if (prefs.isCounterActive)
        return "cronoIsOn";
    if (!prefs.hoyGuardado)
        return "dayNotSaved";
    return std::nullopt;
}

Result<> holdDay(Store& store, QDate date)
{
    if (Result<> loaded = loadWorkingCopy(store, date); !loaded)
        return loaded;
    // Comes after the load, so a day that could not be read does not cause the old one to be held.
    holdActiveDay(store.prefs);
    return done;
}

void markChanged(Preferences& prefs)
{
    prefs.hoyGuardado = false;
    holdActiveDay(prefs);
}

void holdActiveDay(Preferences& prefs)
{
    prefs.isDayActive = true;
}

bool isSaveDue(const Preferences& prefs)
{
    return !prefs.hoyGuardado && prefs.autoSave;
}

DayPickerOpening dayPickerOpening(const Preferences& prefs)
{
    if (prefs.isCounterActive)
        return DayPickerOpening::never;
    return prefs.hoyGuardado ? DayPickerOpening::atOnce : DayPickerOpening::afterConfirmation;
}

// A count of 0 stepped by -1 is refused and nothing is written. A successful step does not mark
// the day unsaved.
bool stepDayCount(Preferences& prefs, DayCount which, int direction)
{
    const int stepped = addCounts(dayCount(prefs, which), direction);
    if (stepped < 0)
        return false;
    setDayCount(prefs, which, stepped);
    return true;
}

// Compares the time read back after the limit with the one before. With minutesSkip at 15, 23:50
// becomes 24:00 and gives true, and the next step up changes nothing and gives false.
bool stepDayTime(Preferences& prefs, Hours which, int direction)
{
    const Time before = dayTime(prefs, which);
    setDayTime(prefs, which, before.plusMinutes(direction * prefs.minutesSkip));
    return dayTime(prefs, which) != before;
}

bool isStudyTicked(const Preferences& prefs, int id)
{
    return std::ranges::count(prefs.hoyEstudiantes, id) > 0;
}

void toggleStudy(Preferences& prefs, const std::vector<Persona>& listed, int id)
{
    std::vector<int> ticked;
    for (const Persona& study : listed) {
        // The two tests differ for a ticked study that is not the chosen one, and for the chosen
        // one when it is not ticked. With 4, 7 and 9 listed and 9 and 4 ticked, toggling 7 gives
        // 4, 7, 9, and toggling it again gives 4, 9.
        if (isStudyTicked(prefs, study.id) != (study.id == id))
            ticked.push_back(study.id);
    }
    // Replaced only after the loop, which still reads the old ticks.
    prefs.hoyEstudiantes = std::move(ticked);
    markChanged(prefs);
}

Result<bool> isWorkingCopyStored(Database& database, const Preferences& prefs)
{
    DayData day = workingCopy(prefs);
    return database.getDayData(day.year, day.month, day.day).map([&](const auto& rows) {
        // An empty day has no row, because saving one deletes it. No row therefore agrees with an
        // empty copy.
        if (rows.empty())
            return day.isEmpty();
        day.id = rows.front().id;
        return rows.front() == day;
    });
}

bool isMonthOver(const Preferences& prefs, QDate today)
{
    return today.month() != prefs.periodMonth || today.year() != prefs.periodYear;
}

bool isClosingReminderDue(const Preferences& prefs, QDate today)
{
    return prefs.isPeriodActive && isMonthOver(prefs, today) && !prefs.isDayActive
           && !prefs.isCounterActive;
}

bool isLaterThisMonth(QDate date, QDate today)
{
    return date > today && date.month() == today.month() && date.year() == today.year();
}

Result<> enterDay(Store& store, QDate today, bool keepDay)
{
    Preferences& prefs = store.prefs;
    // Lets go of a saved day unless the caller asks to keep it. An unsaved one stays held through
    // markChanged. keepDay spares an existing hold but does not set one.
    if (!keepDay && !prefs.isCounterActive && prefs.hoyGuardado)
        prefs.isDayActive = false;
    if (prefs.isDayActive || prefs.isCounterActive)
        return done;

    // With March in progress and today 2 April, this loads 31 March, so that the old month can
    // still be completed.
    if (prefs.isPeriodActive)
        return loadWorkingCopy(store, isMonthOver(prefs, today) ? lastDayOfPeriod(prefs) : today);
    emptyWorkingCopy(prefs, today);
    return done;
}

Result<DaySaved> saveActiveDay(Store& store)
{
    // All changes go into a copy, so that store.prefs is untouched if the commit fails.
    Preferences next = store.prefs;
    DaySaved saved;
    if (!next.ldc)
        setDayTime(next, Hours::extra, {});

    // An empty day takes no carried minutes, as they would turn it into a day with a row. At 23:30
    // with 45 minutes held back, 30 are added and 15 stay for a later save. On a day already at
    // 24:00, minutesAdded is 0 rather than unset.
    if (!workingCopy(next).isEmpty() && next.minutesRemainLastPeriod > 0) {
        const Carry carry = carryInto(dayTime(next, Hours::ordinary), next.minutesRemainLastPeriod);
        setDayTime(next, Hours::ordinary, carry.time);
        next.minutesRemainLastPeriod = carry.left;
        saved.minutesAdded = carry.added;
    }
    // Built after the carry, so that the row and the warnings include the added minutes.
    const DayData day = workingCopy(next);
    if (next.showAdvertencias.value_or(false) && !next.isCounterActive && !next.autoSave)
        addWarnings(saved, day);

    next.isPeriodActive = true;
    next.periodMonth = day.month;
    next.periodYear = day.year;
    next.hoyGuardado = true;
    next.isDayActive = false;

    // Deleting a row that is not there also succeeds, so an empty day that was never stored can be
    // saved.
    const auto writeRow = [&] {
        return day.isEmpty() ? bool(store.deleteDayData(day.year, day.month, day.day))
                             : bool(store.saveDayData(day.year, day.month, day.day, day));
    };
    if (const Result<> committed = store.commit(next, writeRow); !committed)
        return committed.failure();
    return saved;
}

Result<> reconcileMonthInProgress(Store& store)
{
    Preferences& prefs = store.prefs;
    const auto stored = store.getTablaPeriod();
    if (!stored)
        return stored.failure();

    // Days whose month or year cannot be used are left out of this copy only. Their rows stay
    // stored.
    std::vector<DayData> days = *stored;
    std::erase_if(days, [](const DayData& day) {
        return day.year > 9999 || !QDate::isValid(day.year, day.month, 1);
    });
    const bool periodHasDays = std::ranges::any_of(days, [&](const DayData& day) {
        return day.month == prefs.periodMonth && day.year == prefs.periodYear;
    });

    if (!days.empty()) {
        // The days are the truth: lost or damaged preferences must not sum them into another month.
        prefs.isPeriodActive = true;
        // A named month with at least one day is kept. Otherwise the first stored day decides: if
        // the preferences say May and that day lies in March, March becomes the month in progress.
        if (!periodHasDays) {
            prefs.periodMonth = days.front().month;
            prefs.periodYear = days.front().year;
        }
    } else if (!isActiveDayInPeriod(prefs)) {
        // An empty month of doubtful name could be closed over a good record.
        prefs.isPeriodActive = false;
    }

    if (activeDate(prefs).isValid() && (!prefs.isPeriodActive || isActiveDayInPeriod(prefs))) {
        // While the timer runs, the day screen takes a saved working copy for its row unseen.
        const bool takenOnTrust = prefs.isCounterActive && prefs.hoyGuardado;
        return takenOnTrust ? loadWorkingCopy(store, activeDate(prefs)) : done;
    }
    // Reached when the active date does not exist or lies outside the month in progress. The hold
    // and the timer belonged to that day, so they end before another is loaded.
    prefs.isDayActive = false;
    prefs.isCounterActive = false;
    return loadWorkingCopy(store, lastDayOfPeriod(prefs));
}

QString dayTitle(const Language& language, QDate date, QDate today, QDate yesterday)
{
    // All three parts are passed as strings in one call, so a percent sign in a month's name is
    // not taken for a placeholder.
    const QString title =
        u"%1 %2 %3"_s.arg(QString::number(date.day()), language.text("monthsNames", date.month()),
                          QString::number(date.year()));
    if (date == today)
        return language.text("hoy") + u", "_s + title;
    return date == yesterday ? language.text("ayer") + u", "_s + title : title;
}

QString weekdayName(const Language& language, QDate date)
{
    // Qt counts Monday as 1 and Sunday as 7, while the texts start with Sunday: Sunday gives 7 % 7
    // + 1 = 1, and Saturday 6 % 7 + 1 = 7.
    return date.isValid() ? language.text("weekDaysNames", date.dayOfWeek() % 7 + 1) : QString();
}

QString ldcDisplayTitle(const Language& language, const QString& textoLDC)
{
    return textoLDC.isEmpty() ? language.text("textHoras") + u" 2"_s : textoLDC;
}

} // namespace tallyra
