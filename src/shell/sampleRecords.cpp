/*
 * Fills a store with made-up records: four studies, the eight months before the current one, and
 * some days of the current month. All values are fixed or worked out from `today`, so the same
 * date and language give the same records. Each step reports success as a bool, and the first
 * failure ends the run.
 */
#include "shell/sampleRecords.h"

#include "core/day.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

/// The studies, with notes and publications in the interface language; names stay names.
bool storeStudies(Store& store)
{
    const Language& language = store.language();
    // The numbers pick items of the language's sample texts, so Mei Lin gets note 3, publication 2
    // and lesson 3.
    const auto study = [&](const QString& name, int note, int publication, int lesson) {
        return Persona{.nombre = name,
                       .datospersona = language.text("sampleNotes", note),
                       .estudiapublicacion = language.text("samplePublications", publication),
                       .estudioseguiren = language.text("sampleLessons", lesson)};
    };
    const std::vector<Persona> studies{
        study(u"Ana Ruiz"_s, 1, 1, 1),
        study(u"Daniel Okafor"_s, 2, 2, 2),
        study(u"Mei Lin"_s, 3, 2, 3),
        study(u"Tom Berger"_s, 4, 1, 4),
    };
    // Stops at the first study that cannot be saved. Each is taken by value, since the list is
    // const and the flag is set on the copy.
    return std::ranges::all_of(studies, [&](Persona study) {
        study.estudiobiblico = true;
        return bool(store.saveNewPersona(study));
    });
}

bool storeHistory(Store& store, QDate today)
{
    for (int back = 8; back >= 1; --back) {
        // Counting back from the first of the month crosses years correctly: from 15 February
        // 2024, a `back` of 3 gives November 2023.
        const QDate month = QDate(today.year(), today.month(), 1).addMonths(-back);
        if (!store.saveMonthData(month.year(), month.month(),
                                 {.publicaciones = 9 + back * 7 % 11,
                                  .videos = 2 + back * 3 % 5,
                                  .horas = back == 3 ? 32 : 16 + back * 5 % 9,
                                  .revisitas = 6 + back * 5 % 7,
                                  .numestudios = 2 + back % 2,
                                  .precursor = back == 3 ? 2 : 1,
                                  .horas2 = back % 3 * 4}))
            return false;
    }
    return true;
}

/// The days of the month in progress so far, the last of them today.
bool storeDays(Store& store, QDate today)
{
    struct Sample {
        int daysBefore;
        DayData day;
    };
    const std::vector<Sample> days{
        {12,
         {.publicaciones = 4,
          .videos = 1,
          .horas = 2,
          .minutos = 30,
          .revisitas = 2,
          .estudiantes = {2}}},
        {9, {.publicaciones = 1, .horas = 1, .minutos = 10, .revisitas = 1, .estudiantes = {1}}},
        {7, {.videos = 1, .horas2 = 3}},
        {5, {.publicaciones = 6, .videos = 2, .horas = 3, .revisitas = 3, .estudiantes = {2, 3}}},
        {2, {.publicaciones = 2, .horas = 1, .minutos = 40, .revisitas = 1}},
        {0,
         {.publicaciones = 3,
          .videos = 1,
          .horas = 2,
          .minutos = 20,
          .revisitas = 2,
          .estudiantes = {1}}},
    };
    // Runs from the oldest day to today, so the working copy loaded last is today's.
    for (const auto& [daysBefore, day] : days) {
        const QDate date = today.addDays(-daysBefore);
        // Early in a month the older samples fall into the month before and are left out. On the
        // 6th, those of 12, 9 and 7 days ago go, and the 1st, 4th and 6th remain. Today's always
        // stays.
        if (date.month() != today.month())
            continue;
        DayData row = day;
        row.day = date.day();
        if (!store.saveDayData(date.year(), date.month(), date.day(), std::move(row))
            || !loadWorkingCopy(store, date))
            return false;
    }
    Preferences& prefs = store.prefs;
    prefs.isPeriodActive = true;
    prefs.periodMonth = today.month();
    prefs.periodYear = today.year();
    return bool(store.savePreferences());
}

} // namespace

bool storeSampleRecords(Store& store, QDate today)
{
    // In one transaction, since each would wait for the disk.
    return bool(store.transaction([&] {
        return storeStudies(store) && storeHistory(store, today) && storeDays(store, today);
    }));
}

} // namespace tallyra
