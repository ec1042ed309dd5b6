#include "support/sampleRecords.h"

namespace tallyra {
namespace {

void storeStudies(AppDriver& app)
{
    const std::vector<Persona> studies{
        {.nombre = "Ana Ruiz",
         .datospersona = "Works mornings at the bakery",
         .estudiapublicacion = "Brochure",
         .estudioseguiren = "Lesson 4"},
        {.nombre = "Daniel Okafor",
         .datospersona = "Prefers Saturdays",
         .estudiapublicacion = "Study book",
         .estudioseguiren = "Chapter 7"},
        {.nombre = "Mei Lin",
         .datospersona = "Studies with her daughter",
         .estudiapublicacion = "Study book",
         .estudioseguiren = "Chapter 2"},
        {.nombre = "Tom Berger",
         .datospersona = "Met at the market",
         .estudiapublicacion = "Brochure",
         .estudioseguiren = "Lesson 1"},
    };
    for (const Persona& study : studies)
        app.storeStudy(study);
}

void storeHistory(AppDriver& app)
{
    for (int back = 8; back >= 1; --back) {
        const QDate month = QDate(2018, 3, 1).addMonths(-back);
        must(app.myGlobal().saveMonthData(month.year(), month.month(),
                                          {.publicaciones = 9 + back * 7 % 11,
                                           .videos = 2 + back * 3 % 5,
                                           .horas = back == 3 ? 32 : 16 + back * 5 % 9,
                                           .revisitas = 6 + back * 5 % 7,
                                           .numestudios = 2 + back % 2,
                                           .precursor = back == 3 ? 2 : 1,
                                           .horas2 = back % 3 * 4}));
    }
}

void storeDays(AppDriver& app)
{
    const std::vector<DayData> days{
        {.day = 3,
         .publicaciones = 4,
         .videos = 1,
         .horas = 2,
         .minutos = 30,
         .revisitas = 2,
         .estudiantes = {2}},
        {.day = 6,
         .publicaciones = 1,
         .horas = 1,
         .minutos = 10,
         .revisitas = 1,
         .estudiantes = {1}},
        {.day = 8, .videos = 1, .horas2 = 3},
        {.day = 10,
         .publicaciones = 6,
         .videos = 2,
         .horas = 3,
         .revisitas = 3,
         .estudiantes = {2, 3}},
        {.day = 13, .publicaciones = 2, .horas = 1, .minutos = 40, .revisitas = 1},
        {.day = 15,
         .publicaciones = 3,
         .videos = 1,
         .horas = 2,
         .minutos = 20,
         .revisitas = 2,
         .estudiantes = {1}},
    };
    for (const DayData& day : days)
        app.storeDay(day);
}

} // namespace

void storeSampleRecords(AppDriver& app)
{
    storeStudies(app);
    storeHistory(app);
    storeDays(app);
}

void storeAdvancedRecords(AppDriver& app)
{
    Store& store = app.myGlobal();
    must(store.saveNewPersona(
        {.nombre = "Luis Ortega", .estudiobiblico = "0", .estudiapublicacion = "Took a tract"}));
    must(store.saveNewPersona(
        {.nombre = "Grace Adeyemi", .estudiobiblico = "0", .estudiapublicacion = "Saw a video"}));
    must(store.saveNewTerritorio({.nombre = "12 Riverside",
                                  .notas = "From the old bridge to the park, on both sides of the "
                                           "street. Ring twice at the flats."}));
    must(store.saveNewTerritorio({.nombre = "7 Market Square"}));
    must(store.saveNewIdioma({.nombreidioma = "Mandarin", .notas = "Group meets on Sundays"}));
}

} // namespace tallyra
