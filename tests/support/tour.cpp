#include "support/tour.h"

#include "platform/tableView.h"

namespace tallyra {

void storeSampleRecords(AppDriver& app)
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

namespace {

void addDayStops(std::vector<TourStop>& stops)
{
    stops.push_back({"day", [](AppDriver& app) { app.open("view1"); }});
    stops.push_back({"day-all-modes", [](AppDriver& app) {
                         Preferences& prefs = app.prefs();
                         prefs.ldc = prefs.userLeftHand = prefs.efecto3D = prefs.calculator = true;
                         prefs.autoSave = false;
                         app.open("view1");
                     }});
    stops.push_back({"day-timer", [](AppDriver& app) {
                         app.prefs().ldc = true;
                         app.open("view1");
                         app.tap("rightButton");
                         app.tap(app.text("crono", 1));
                         app.clock.setNow(app.clock.now().addSecs(5000));
                         app.advance(2s);
                         app.tap("rightButton");
                     }});
    stops.push_back({"day-keyboard", [](AppDriver& app) {
                         app.prefs().calculator = true;
                         app.open("view1");
                         app.tap("minKeyb");
                     }});
    stops.push_back({"day-month-over", [](AppDriver& app) {
                         app.clock.setNow(app.clock.now().addMonths(1));
                         app.open("view1");
                     }});
    stops.push_back({"day-picker", [](AppDriver& app) { app.open("seleccionaDia1"); }});
    stops.push_back({"day-picker-selected", [](AppDriver& app) {
                         app.prefs().ldc = true;
                         app.open("seleccionaDia1");
                         app.tap("12");
                     }});
    stops.push_back({"studies-picker", [](AppDriver& app) { app.open("seleccionaEstudiantes"); }});
}

void showAllFigures(AppDriver& app)
{
    Preferences& prefs = app.prefs();
    prefs.ldc = prefs.efecto3D = prefs.ordenInverso = prefs.precuModePersonalYearActive = true;
    prefs.precuMode = 4;
}

void addMonthAndYearStops(std::vector<TourStop>& stops)
{
    stops.push_back({"month", [](AppDriver& app) { app.tap("tab2"); }});
    stops.push_back({"month-all-modes", [](AppDriver& app) {
                         showAllFigures(app);
                         app.tap("tab2");
                         app.tap("rowTitle");
                     }});
    stops.push_back({"month-cleared", [](AppDriver& app) {
                         must(app.myGlobal().deleteAllDayData());
                         app.tap("tab2");
                     }});
    stops.push_back({"month-closing", [](AppDriver& app) {
                         app.prefs().precuModePersonalActive = false;
                         app.clock.setNow(app.clock.now().addMonths(1));
                         app.tap("tab2");
                         app.tap("rightButton");
                     }});
    stops.push_back({"year", [](AppDriver& app) { app.tap("tab3"); }});
    stops.push_back({"year-all-modes", [](AppDriver& app) {
                         showAllFigures(app);
                         app.prefs().precuModePersonalYear = 840;
                         app.tap("tab3");
                     }});
    stops.push_back({"year-report-menu", [](AppDriver& app) {
                         app.prefs().precuModePersonalYearActive = true;
                         app.prefs().precuModePersonalYear = 200;
                         app.tap("tab3");
                         app.tap("rowTitle");
                         app.tap("rightButton");
                     }});
    stops.push_back({"year-empty", [](AppDriver& app) {
                         app.folder.sql("DELETE FROM year");
                         app.prefs().isPeriodActive = false;
                         app.tap("tab3");
                     }});
    stops.push_back({"month-add", [](AppDriver& app) {
                         app.prefs().protectedMode = false;
                         app.tap("tab3");
                         app.tap("leftButton");
                     }});
    stops.push_back({"month-edit", [](AppDriver& app) {
                         app.tap("tab3");
                         app.open("editMonth", SceneParams{.mes = 12, .year = 2017});
                     }});
    stops.push_back(
        {"month-edit-all-modes", [](AppDriver& app) {
             showAllFigures(app);
             must(app.myGlobal().saveMonthData(
                 2018, 1, {.horas = 128, .minutos = 40, .precursor = 9, .horas2 = 104}));
             app.tap("tab3");
             app.open("editMonth", SceneParams{.mes = 1, .year = 2018});
         }});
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

void addPeopleListStops(std::vector<TourStop>& stops)
{
    const auto add = [&](const QString& name, const QString& screen, const QStringList& taps) {
        stops.push_back({name, [=](AppDriver& app) {
                             storeAdvancedRecords(app);
                             app.open(screen);
                             for (const QString& target : taps)
                                 app.tap(target);
                         }});
    };
    const auto addEmpty = [&](const QString& name, const QString& screen) {
        stops.push_back({name, [=](AppDriver& app) {
                             app.folder.sql("DELETE FROM personas");
                             app.open(screen);
                         }});
    };
    add("studies", "view4simple", {});
    add("studies-selected", "view4simple", {"Daniel Okafor"});
    addEmpty("studies-empty", "view4simple");
    add("page-studies", "view4estudiantes", {"Ana Ruiz", "rightButton"});
    add("page-studies-actions", "view4estudiantes", {"rightButton"});
    add("page-menu", "view4estudiantes", {"leftButton"});
    add("page-visits", "view4revisitas", {"Luis Ortega"});
    add("page-visits-actions", "view4revisitas", {"rightButton"});
    add("page-territories", "view4territorios", {"7 Market Square"});
    add("page-territories-actions", "view4territorios", {"rightButton"});
    addEmpty("page-territories-empty", "view4territorios");
    add("spoken-languages", "persIdiomaManage", {"Mandarin"});
    stops.push_back({"page-studies-locating", [](AppDriver& app) {
                         app.prefs().filEstOrden = "GPS";
                         app.open("view4estudiantes");
                     }});
}

void addFormStops(std::vector<TourStop>& stops)
{
    stops.push_back({"study-add", [](AppDriver& app) { app.open("addEstudianteSimple"); }});
    stops.push_back({"study-edit", [](AppDriver& app) {
                         app.prefs().efecto3D = true;
                         app.open("editEstudianteSimple", SceneParams{.estId = 1});
                     }});
    stops.push_back({"study-typing", [](AppDriver& app) {
                         app.open("editEstudianteSimple", SceneParams{.estId = 1});
                         app.scrollTo("_historia");
                         app.tap("_historia");
                         app.type("Asked about the next lesson.\nCall first.");
                     }});
    for (const QString form : {"LDCConfig", "editEmailData", "editSMSData", "editWAData"})
        stops.push_back({"form-" + form, [form](AppDriver& app) { app.open(form); }});
}

void addAdvancedFormStops(std::vector<TourStop>& stops)
{
    const auto openFullForm = [](AppDriver& app) {
        app.prefs().advancedMode = true;
        app.open("addEstudiante", SceneParams{.escena = "view4"});
    };
    for (const QString item : {"_nombre", "_direccion2", "_direccionnotas", "_estudioseguiren",
                               "23_8", "despertad6", "_historia"}) {
        stops.push_back({"person-form-" + item, [=](AppDriver& app) {
                             openFullForm(app);
                             app.scrollTo(item);
                         }});
    }
    stops.push_back({"person-form-wheel", [=](AppDriver& app) {
                         openFullForm(app);
                         app.scrollTo("selIdioma");
                         app.tap("selIdioma");
                     }});

    stops.push_back({"language-add", [](AppDriver& app) { app.open("persIdiomaAdd"); }});
    stops.push_back({"language-edit", [](AppDriver& app) {
                         app.open("persIdiomaEdit",
                                  SceneParams{.id = 1,
                                              .nombreidioma = app.text("idiomaLocal", 1),
                                              .notas = app.text("idiomaLocal", 2)});
                     }});
    stops.push_back({"territory-add", [](AppDriver& app) { app.open("territAdd"); }});
    stops.push_back({"territory-edit", [](AppDriver& app) {
                         app.prefs().efecto3D = true;
                         app.open("territEdit",
                                  SceneParams{.id = 1,
                                              .nombre = "12 Riverside",
                                              .notas = "From the bridge to the mill"});
                     }});
}

void addSettingsStops(std::vector<TourStop>& stops)
{
    const auto settingsFrom = [](AppDriver& app, int row) {
        app.tap("tab5");
        app.find<TableView>("list").scrollToRow(row, 0ms);
        app.settle();
    };
    for (const int row : {1, 6, 11, 16, 22, 28}) {
        stops.push_back({u"settings-from-row-%1"_qs.arg(row), [=](AppDriver& app) {
                             app.prefs().precuMode = 9;
                             app.prefs().efecto3D = row == 22;
                             settingsFrom(app, row);
                         }});
    }
    for (const auto& [row, key] : {std::pair(7, "saltarMinutos"), {16, "mode"}, {18, "metaM"}}) {
        stops.push_back({u"settings-wheel-"_qs + key, [=, row = row, key = key](AppDriver& app) {
                             settingsFrom(app, row);
                             app.tap(app.text(key));
                         }});
    }

    const auto behind = [](AppDriver& app, const QString& barButton) {
        app.tap("tab5");
        app.tap(barButton);
    };
    stops.push_back({"interface-language", [=](AppDriver& app) { behind(app, "rightButton"); }});
    stops.push_back({"interface-language-question", [=](AppDriver& app) {
                         behind(app, "rightButton");
                         app.tap(app.prefs().langInUse == "sq" ? "ca" : "sq");
                     }});
    stops.push_back({"about", [=](AppDriver& app) { behind(app, "leftButton"); }});
    for (const QString item : {"makerSite", "translate", "iconSite"}) {
        stops.push_back({"about-" + item, [=](AppDriver& app) {
                             behind(app, "leftButton");
                             app.scrollTo(item);
                         }});
    }
}

void addTutorialStops(std::vector<TourStop>& stops)
{
    const auto offer = [](AppDriver& app) {
        app.prefs().showTutorial = true;
        app.open("view1");
    };
    stops.push_back({"tutorial-offer", offer});
    for (const int step : {0, 3, 15, 29}) {
        stops.push_back({u"tutorial-step-%1"_qs.arg(step), [offer, step](AppDriver& app) {
                             offer(app);
                             if (app.stage().isLandscape())
                                 return;
                             app.answer(app.text("si"));
                             for (int taps = 0; taps < step; ++taps)
                                 app.tap("tutorialBackground");
                         }});
    }
}

} // namespace

const std::vector<TourStop>& tour()
{
    static const std::vector<TourStop> stops = [] {
        std::vector<TourStop> all;
        addDayStops(all);
        addMonthAndYearStops(all);
        addPeopleListStops(all);
        addFormStops(all);
        addAdvancedFormStops(all);
        addSettingsStops(all);
        addTutorialStops(all);
        return all;
    }();
    return stops;
}

} // namespace tallyra
