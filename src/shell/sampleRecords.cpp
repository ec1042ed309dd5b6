#include "shell/sampleRecords.h"

#include "core/day.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

bool storeStudies(Store& store)
{
    const std::vector<Persona> studies{
        {.nombre = u"Ana Ruiz"_s,
         .datospersona = u"Works mornings at the bakery"_s,
         .estudiapublicacion = u"Brochure"_s,
         .estudioseguiren = u"Lesson 4"_s},
        {.nombre = u"Daniel Okafor"_s,
         .datospersona = u"Prefers Saturdays"_s,
         .estudiapublicacion = u"Study book"_s,
         .estudioseguiren = u"Chapter 7"_s},
        {.nombre = u"Mei Lin"_s,
         .datospersona = u"Studies with her daughter"_s,
         .estudiapublicacion = u"Study book"_s,
         .estudioseguiren = u"Chapter 2"_s},
        {.nombre = u"Tom Berger"_s,
         .datospersona = u"Met at the market"_s,
         .estudiapublicacion = u"Brochure"_s,
         .estudioseguiren = u"Lesson 1"_s},
    };
    return std::ranges::all_of(studies, [&](Persona study) {
        study.estudiobiblico = true;
        return bool(store.saveNewPersona(study));
    });
}

bool storeHistory(Store& store, QDate today)
{
    for (int back = 8; back >= 1; --back) {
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
    for (const auto& [daysBefore, day] : days) {
        const QDate date = today.addDays(-daysBefore);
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
