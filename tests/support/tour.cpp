/*
 * Lists the stops of the tour, each a name with a function that brings an app to one state of a
 * screen. Building the list touches no app: a function runs only when a caller hands it one. It
 * then usually sets preferences, clock or records first, so that the screen finds them when it
 * opens, and taps its way on from there. A tap or an answer that finds nothing throws, so a stop
 * that no longer fits the app fails instead of showing the wrong screen.
 */
#include "support/tour.h"

#include "platform/tableView.h"

#include <cstdio>

namespace tallyra {
namespace {

// Keeps the stops in the order in which they are added, which is the order that callers of the
// tour see.
struct Stops {
    std::vector<TourStop> all;

    void add(const QString& name, std::function<void(AppDriver&)> reach)
    {
        all.push_back({name, std::move(reach)});
    }
};

/// Opens a screen while no records can be read, and answers the notice that says so.
void openUnread(AppDriver& app, const std::function<void()>& open)
{
    // Renaming makes every query of these tables fail while the database itself stays sound:
    // period becomes unreadperiod. All three go before the screen opens, whichever of them it
    // reads.
    for (const QString table : {"period", "year", "personas"})
        app.folder.sql(u"ALTER TABLE %1 RENAME TO unread%1"_qs.arg(table));
    open();
    // Throws when no alert is up, so the stop also proves that the notice came. It answers one
    // notice only.
    app.answer();
}

// For screens that open by name alone. A screen that needs arguments passes its own way of
// opening.
void openUnread(AppDriver& app, SceneName screen)
{
    openUnread(app, [&] { app.open(screen); });
}

void addDayStops(Stops& stops)
{
    stops.add("day", [](AppDriver& app) { app.open(view1Scene); });
    stops.add("day-all-modes", [](AppDriver& app) {
        Preferences& prefs = app.prefs();
        prefs.ldc = prefs.userLeftHand = prefs.efecto3D = prefs.calculator = true;
        prefs.autoSave = false;
        app.open(view1Scene);
    });
    stops.add("day-timer", [](AppDriver& app) {
        app.prefs().ldc = true;
        app.open(view1Scene);
        app.tap("rightButton");
        app.tap(app.text("crono", 1));
        // A jump of 5000 seconds, or 1 h 23 min 20 s, made in one go. The short advance after it
        // handles the events that are due, so that the screen can catch up.
        app.clock.setNow(app.clock.now().addSecs(5000));
        app.advance(2s);
        app.tap("rightButton");
    });
    stops.add("day-timer-limit", [](AppDriver& app) {
        app.prefs().maxCounterTime = 1;
        app.open(view1Scene);
        app.tap("rightButton");
        app.tap(app.text("crono", 1));
        app.clock.setNow(app.clock.now().addSecs(7200));
        // Opened anew after the two hours, so that the screen meets the long count on opening and
        // not while it is showing.
        app.open(view1Scene);
    });
    stops.add("day-minutes-added", [](AppDriver& app) {
        app.prefs().minutesRemainLastPeriod = 40;
        app.open(view1Scene);
        app.tap("pubMas");
    });
    stops.add("day-warnings", [](AppDriver& app) {
        app.prefs().autoSave = false;
        app.prefs().showAdvertencias = true;
        app.openDay({.estudiantes = {1, 2}});
        app.tap("revMas");
        app.tap("rightButton");
    });
    stops.add("day-keyboard", [](AppDriver& app) {
        app.prefs().calculator = true;
        app.open(view1Scene);
        app.tap("minKeyb");
    });
    stops.add("day-month-over", [](AppDriver& app) {
        app.clock.setNow(app.clock.now().addMonths(1));
        app.open(view1Scene);
    });
    stops.add("day-preferences-set-aside", [](AppDriver& app) {
        // Made beside it and moved in, so that it cannot take the number of the file it replaces.
        app.folder.write("damaged.json", "{");
        std::rename(qPrintable(app.folder.path("damaged.json")),
                    qPrintable(app.folder.path("myprefs.json")));
        // The file was replaced behind the back of the running app, and this tap gives it cause to
        // notice.
        app.tap("pubMas");
    });
    stops.add("day-picker", [](AppDriver& app) { app.open(seleccionaDia1Scene); });
    stops.add("day-picker-selected", [](AppDriver& app) {
        app.prefs().ldc = true;
        app.open(seleccionaDia1Scene);
        app.tap("12");
    });
    stops.add("day-picker-turned", [](AppDriver& app) {
        app.open(seleccionaDia1Scene);
        app.tap("12");
        // Turned there and back, so the window ends in its first size after the selected day has
        // been through both layouts.
        app.rotate();
        app.rotate();
    });
    stops.add("day-picker-unread", [](AppDriver& app) { openUnread(app, seleccionaDia1Scene); });
    stops.add("studies-picker", [](AppDriver& app) { app.open(seleccionaEstudiantesScene); });
    stops.add("studies-picker-unread",
              [](AppDriver& app) { openUnread(app, seleccionaEstudiantesScene); });
}

// Only sets preferences, so it has to come before the screen that is to show them is opened.
void showAllFigures(AppDriver& app)
{
    Preferences& prefs = app.prefs();
    prefs.ldc = prefs.efecto3D = prefs.ordenInverso = prefs.precuModePersonalYearActive = true;
    prefs.precuMode = 4;
}

void addMonthAndYearStops(Stops& stops)
{
    stops.add("month", [](AppDriver& app) { app.tap("tab2"); });
    stops.add("month-all-modes", [](AppDriver& app) {
        showAllFigures(app);
        app.tap("tab2");
        app.tap("rowTitle");
    });
    stops.add("month-cleared", [](AppDriver& app) {
        must(app.store().deleteAllDayData());
        app.tap("tab2");
    });
    stops.add("month-unread", [](AppDriver& app) { openUnread(app, view2Scene); });
    stops.add("month-closing", [](AppDriver& app) {
        app.prefs().precuModePersonalActive = false;
        // The clock moves on before the tab opens, so that the month in the records is already
        // over when the screen reads them.
        app.clock.setNow(app.clock.now().addMonths(1));
        app.tap("tab2");
        app.tap("rightButton");
    });
    stops.add("month-minutes-saved", [](AppDriver& app) {
        app.prefs().precuModePersonalActive = false;
        app.clock.setNow(app.clock.now().addMonths(1));
        app.tap("tab2");
        app.tap("rightButton");
        // Picks the last button by its place and not by its label, so that it works in any
        // language.
        app.answer(app.alert().buttons().back());
    });
    stops.add("year", [](AppDriver& app) { app.tap("tab3"); });
    stops.add("year-all-modes", [](AppDriver& app) {
        showAllFigures(app);
        app.prefs().precuModePersonalYear = 840;
        app.tap("tab3");
    });
    stops.add("year-report-menu", [](AppDriver& app) {
        app.prefs().precuModePersonalYearActive = true;
        app.prefs().precuModePersonalYear = 200;
        app.tap("tab3");
        app.tap("rowTitle");
        app.tap("rightButton");
    });
    stops.add("year-unread", [](AppDriver& app) { openUnread(app, view3Scene); });
    stops.add("year-empty", [](AppDriver& app) {
        app.folder.sql("DELETE FROM year");
        app.prefs().isPeriodActive = false;
        app.tap("tab3");
    });
    stops.add("month-add", [](AppDriver& app) {
        app.prefs().protectedMode = false;
        app.tap("tab3");
        app.tap("leftButton");
    });
    stops.add("month-edit", [](AppDriver& app) {
        app.tap("tab3");
        app.open(editMonthScene, {.mes = 12, .year = 2017});
    });
    stops.add("month-edit-unread", [](AppDriver& app) {
        app.tap("tab3");
        // The year tab was opened while the tables were still whole, so only the form meets the
        // missing ones and there is one notice to answer.
        openUnread(app, [&] { app.open(editMonthScene, {.mes = 12, .year = 2017}); });
    });
    stops.add("month-edit-all-modes", [](AppDriver& app) {
        showAllFigures(app);
        // Stored before the tab opens, so that the year and the form both read these figures.
        must(app.store().saveMonthData(
            2018, 1, {.horas = 128, .minutos = 40, .precursor = 9, .horas2 = 104}));
        app.tap("tab3");
        app.open(editMonthScene, {.mes = 1, .year = 2018});
    });
}

void addPeopleListStops(Stops& stops)
{
    const auto add = [&](const QString& name, SceneName screen, const QStringList& taps) {
        // Captures copies, because the stop runs long after this function has returned and its
        // arguments are gone.
        stops.add(name, [=](AppDriver& app) {
            storeAdvancedRecords(app);
            app.open(screen);
            for (const QString& target : taps)
                app.tap(target);
        });
    };
    // Leaves out the advanced records, which are what adds territories here, so clearing personas
    // is enough for the territories page as well.
    const auto addEmpty = [&](const QString& name, SceneName screen) {
        stops.add(name, [=](AppDriver& app) {
            app.folder.sql("DELETE FROM personas");
            app.open(screen);
        });
    };
    add("studies", view4simpleScene, {});
    // A name tapped here must be among the stored records and in view when the screen opens, since
    // a tap does not scroll.
    add("studies-selected", view4simpleScene, {"Daniel Okafor"});
    addEmpty("studies-empty", view4simpleScene);
    stops.add("studies-unread", [](AppDriver& app) { openUnread(app, view4simpleScene); });
    add("page-studies", view4estudiantesScene, {"Ana Ruiz", "rightButton"});
    add("page-studies-actions", view4estudiantesScene, {"rightButton"});
    add("page-menu", view4estudiantesScene, {"leftButton"});
    add("page-visits", view4revisitasScene, {"Luis Ortega"});
    add("page-visits-actions", view4revisitasScene, {"rightButton"});
    add("page-territories", view4territoriosScene, {"7 Market Square"});
    add("page-territories-actions", view4territoriosScene, {"rightButton"});
    addEmpty("page-territories-empty", view4territoriosScene);
    add("spoken-languages", persIdiomaManageScene, {"Mandarin"});
    // The test device has no position until one is set, so the page stays at the point where it
    // waits for one.
    stops.add("page-studies-locating", [](AppDriver& app) {
        app.prefs().filEstOrden = "GPS";
        app.open(view4estudiantesScene);
    });
}

void addFormStops(Stops& stops)
{
    stops.add("study-add", [](AppDriver& app) { app.open(addEstudianteSimpleScene); });
    stops.add("study-edit", [](AppDriver& app) {
        app.prefs().efecto3D = true;
        app.open(editEstudianteSimpleScene, {.estId = 1});
    });
    stops.add("study-typing", [](AppDriver& app) {
        app.open(editEstudianteSimpleScene, {.estId = 1});
        // Needed before the tap, which throws for an object that is out of view. The line break in
        // the text is typed as the Return key.
        app.scrollTo("_historia");
        app.tap("_historia");
        app.type("Asked about the next lesson.\nCall first.");
    });
    for (const SceneName form :
         {ldcConfigScene, editEmailDataScene, editSMSDataScene, editWADataScene})
        stops.add("form-" + form.toString(), [form](AppDriver& app) { app.open(form); });
}

void addAdvancedFormStops(Stops& stops)
{
    // The stops below hold copies of this function, so it must not capture anything local by
    // reference.
    const auto openFullForm = [](AppDriver& app) {
        app.prefs().advancedMode = true;
        app.open(addEstudianteScene, {.opening = {.escena = view4Scene}});
    };
    // One stop for each stretch of a form that is longer than the window. Scrolling ends as soon
    // as the item is in view, so coming from above it sits near the lower edge, with the fields
    // before it over it.
    for (const QString item : {"_nombre", "_direccion2", "_direccionnotas", "_estudioseguiren",
                               "23_8", "despertad6", "_historia"}) {
        stops.add("person-form-" + item, [=](AppDriver& app) {
            openFullForm(app);
            app.scrollTo(item);
        });
    }
    stops.add("person-form-wheel", [=](AppDriver& app) {
        openFullForm(app);
        app.scrollTo("selIdioma");
        app.tap("selIdioma");
    });

    stops.add("language-add", [](AppDriver& app) { app.open(persIdiomaAddScene); });
    stops.add("language-edit", [](AppDriver& app) {
        app.open(persIdiomaEditScene, {.id = 1,
                                       .nombreidioma = app.text("idiomaLocal", 1),
                                       .notas = app.text("idiomaLocal", 2)});
    });
    stops.add("territory-add", [](AppDriver& app) { app.open(territAddScene); });
    stops.add("territory-edit", [](AppDriver& app) {
        app.prefs().efecto3D = true;
        app.open(territEditScene,
                 {.id = 1, .nombre = "12 Riverside", .notas = "From the bridge to the mill"});
    });
}

void addSettingsStops(Stops& stops)
{
    const auto settingsFrom = [](AppDriver& app, int row) {
        app.tap("tab5");
        // With no time for the glide the list jumps to the row at once.
        app.find<TableView>("list").scrollToRow(row, 0ms);
        app.settle();
    };
    // The starting rows lie five or six apart, so the pictures join up only while a window shows
    // at least that many rows.
    for (const int row : {1, 6, 11, 16, 22, 28}) {
        stops.add(u"settings-from-row-%1"_qs.arg(row), [=](AppDriver& app) {
            app.prefs().precuMode = 9;
            // Set for one stop alone, so that the list is drawn in both looks. It must be set
            // before the tab opens.
            app.prefs().efecto3D = row == 22;
            settingsFrom(app, row);
        });
    }
    for (const auto& [row, key] : {std::pair(7, "saltarMinutos"), {16, "mode"}, {18, "metaM"}}) {
        // The bindings are copied by name because some compilers cannot capture them with [=]. The
        // key serves twice: "mode" names the stop settings-wheel-mode, and its text in the app's
        // language is the row to tap.
        stops.add(u"settings-wheel-"_qs + key, [=, row = row, key = key](AppDriver& app) {
            settingsFrom(app, row);
            app.tap(app.text(key));
        });
    }

    const auto behind = [](AppDriver& app, const QString& barButton) {
        app.tap("tab5");
        app.tap(barButton);
    };
    stops.add("interface-language", [=](AppDriver& app) { behind(app, "rightButton"); });
    stops.add("interface-language-question", [=](AppDriver& app) {
        behind(app, "rightButton");
        // Taps a language other than the one in use: Catalan when that is Albanian, and Albanian
        // otherwise.
        app.tap(app.prefs().langInUse == "sq" ? "ca" : "sq");
    });
    stops.add("about", [=](AppDriver& app) { behind(app, "leftButton"); });
    for (const QString item : {"makerSite", "translate", "iconSite"}) {
        stops.add("about-" + item, [=](AppDriver& app) {
            behind(app, "leftButton");
            app.scrollTo(item);
        });
    }
}

void addTutorialStops(Stops& stops)
{
    const auto offer = [](AppDriver& app) {
        app.prefs().showTutorial = true;
        app.open(view1Scene);
    };
    stops.add("tutorial-offer", offer);
    for (const int step : {0, 3, 15, 29}) {
        stops.add(u"tutorial-step-%1"_qs.arg(step), [offer, step](AppDriver& app) {
            offer(app);
            // In landscape the stop ends at the offer, so there all the steps look like
            // tutorial-offer.
            if (app.stage().isLandscape())
                return;
            app.answer(app.text("si"));
            // Each tap moves on by one, so step 0 is what the answer itself brings up and step 29
            // takes 29 taps.
            for (int taps = 0; taps < step; ++taps)
                app.tap("tutorialBackground");
        });
    }
}

} // namespace

const std::vector<TourStop>& tour()
{
    // Built at the first call and kept until the program ends, so references to the stops stay
    // valid. A new group of stops appears only once it is called here.
    static const std::vector<TourStop> all = [] {
        Stops stops;
        addDayStops(stops);
        addMonthAndYearStops(stops);
        addPeopleListStops(stops);
        addFormStops(stops);
        addAdvancedFormStops(stops);
        addSettingsStops(stops);
        addTutorialStops(stops);
        return stops.all;
    }();
    return all;
}

} // namespace tallyra
