/*
 * Drives the lists of studies, return visits, territories and languages through taps and typing,
 * and checks order, selection, menus and the forms they lead to. PeopleLists reads names back by
 * their height on the screen, so an expected list is also an expected order. AdvancedPages adds
 * the pages that need advancedMode, which has to be set before the tab is opened. Records are
 * mostly stored before a list is shown, and app.folder is used to look at what was saved or to
 * break the tables. What a second tap does differs from list to list, and in some it depends on
 * the time between the taps.
 */
#include "platform/tableView.h"
#include "testing.h"
#include "widgets/textEntry.h"

namespace tallyra {
namespace {

struct PeopleLists : AppTest {
    /// The names in view, from the top down.
    [[nodiscard]] QStringList names(const QString& withId = "name") const
    {
        // The map sorts by the top edge, so the names come out in screen order whatever the order
        // of the nodes. Two matches at the same height would count as one.
        std::map<double, QString> byHeight;
        for (const Node* node : app.shownNodes()) {
            if (node->id() != withId)
                continue;
            // The node with the wanted id need not be the name itself: for "selection" the name is
            // looked up among the other children of the same row, which is how selected() works.
            for (const Node* sibling : node->parent()->children()) {
                if (sibling->id() == "name")
                    byHeight[node->stageFrame().top()] = dynamic_cast<const Text&>(*sibling).text();
            }
        }
        QStringList all;
        for (const auto& [top, name] : byHeight)
            all << name;
        return all;
    }

    [[nodiscard]] QStringList selected() const { return names("selection"); }
    [[nodiscard]] double heightOfRow(int row) const
    {
        // Rows are numbered from 1.
        return app.find<TableView>("list").rowGroup(row)->height();
    }

    void tapTwice(const QString& name, Millis apart)
    {
        // The position is taken once, before the first tap, so the second lands on the same point
        // even if the first changes what is drawn there.
        const QPointF position = app.centerOf(name);
        app.press(position);
        app.release(position);
        app.advance(apart);
        app.tapAt(position);
    }

    void typeInto(const QString& input, const QString& text)
    {
        app.tap(input);
        // End puts the cursor behind any text already there, so in a filled form the typing is
        // appended: "Zoe" and " Ray" give "Zoe Ray".
        app.pressKey(Qt::Key_End);
        app.type(text);
    }
};

using StudyList = PeopleLists;

TEST_F(StudyList, TheFirstStudyIsAddedFromTheEmptyListAndShownAsTyped)
{
    // Page 3 is not available without advancedMode. Opening the tab falls back to page 1 and
    // stores that.
    app.prefs().personasPage = 3;
    app.tap("tab4");
    EXPECT_EQ(app.title(), "Studies");
    EXPECT_TRUE(app.shows(app.text("noDatos", 4)));
    EXPECT_EQ(app.folder.prefs()["personasPage"], 1);
    EXPECT_TRUE(app.shows("images/eb_blue_.png"));
    // With nothing selected the left button has no form to open, so the screen stays.
    app.tap("leftButton");
    EXPECT_EQ(app.screen(), view4simpleScene);

    app.tap("rightButton");
    // The quote and the tag must come back unchanged, neither breaking the save nor being read as
    // markup.
    typeInto("_nombre", "O'Brien <b>");
    app.tap("rightButton");
    EXPECT_EQ(app.title(), "Studies (1)");
    EXPECT_THAT(names(), ElementsAre("O'Brien <b>"));
}

TEST_F(StudyList, RowsShowTheStudiesByNameWithTheirProgress)
{
    app.storeStudy({.nombre = "bob", .datospersona = "Baker", .estudiapublicacion = "Book"});
    app.storeStudy({.nombre = "Cleo"});
    app.storeStudy({.nombre = "Anna", .estudioseguiren = "Lesson 2"});
    // A person who is not a study must stay out of both the rows and the count of 3.
    must(app.store().saveNewPersona({.nombre = "Visited", .estudiobiblico = false}));
    app.tap("tab4");
    // Names are ordered without regard to case: "bob" stands before "Cleo". The separator stays
    // with a lone text, giving " - Lesson 2" and "Book - ".
    EXPECT_THAT(app.texts().first(7), ElementsAre("Anna", " - Lesson 2", "bob", "Baker", "Book - ",
                                                  "Cleo", "Studies (3)"));
}

TEST_F(StudyList, OnlyALongNameMakesARowTallerAndNothingLeavesItsRow)
{
    const QString longText = QString("word ").repeated(100);
    app.storeStudy({.nombre = "A"});
    // The order by name puts "A", "B" and "word ..." in rows 1 to 3, so row 2 has long details
    // under a short name and row 3 a long name alone.
    app.storeStudy({.nombre = "B", .datospersona = longText, .estudioseguiren = longText});
    app.storeStudy({.nombre = longText});
    app.tap("tab4");
    EXPECT_EQ(heightOfRow(2), heightOfRow(1));
    EXPECT_EQ(heightOfRow(3), 150) << "Twice the least height";
    for (const int row : {2, 3}) {
        const Node& group = *app.find<TableView>("list").rowGroup(row);
        // One unit of tolerance on each side lets a part touch or barely pass the edge of its row.
        for (const Node* part : group.children())
            EXPECT_TRUE(group.bounds().adjusted(-1, -1, 1, 1).contains(part->frame()));
    }
}

TEST_F(StudyList, StudiesOfTenMegabytesOpenAtOnceInTheListAndTheirForm)
{
    const QString unbroken(10'000'000, u'w');
    // Ten characters a million times, as long as the unbroken text but with a million line breaks.
    // The two cover a text with no place to wrap and one with very many.
    const QString lines = u"word word\n"_qs.repeated(1'000'000);
    app.storeStudy({.nombre = unbroken, .datospersona = lines, .historia = unbroken});
    app.storeStudy({.nombre = lines, .estudiapublicacion = unbroken, .historia = lines});
    // What a screen reads of each text, and what it lays out of that.
    const auto longestShown = [&] {
        // The two maxima are taken separately and may come from different nodes: first the
        // characters held, second the characters laid out.
        std::pair<qsizetype, qsizetype> longest;
        for (const Node* node : app.shownNodes()) {
            if (const auto* shown = dynamic_cast<const Text*>(node)) {
                longest.first = std::max(longest.first, shown->text().size());
                longest.second = std::max(longest.second, shown->laidOutLength());
            }
        }
        return longest;
    };
    app.tap("tab4");
    EXPECT_EQ(heightOfRow(1), 150) << "Twice the least height";
    // Each list of people reads no more of a text than it can show.
    for (const SceneName screen :
         {view4simpleScene, view4estudiantesScene, seleccionaEstudiantesScene}) {
        SCOPED_TRACE(screen.toString().toStdString());
        app.open(screen);
        const auto [read, laidOut] = longestShown();
        // Each text is read up to listedLength, and a line that joins two of them may hold twice
        // that.
        EXPECT_LE(read, 2 * Database::listedLength) << "A row's line joins two texts at most";
        EXPECT_LT(laidOut, 10'000);
    }
    app.tap("tab4");
    EXPECT_TRUE(app.find<Text>("name").isCut());

    // A form reads each text whole, and lays out no more of it than a list does.
    for (const int row : {1, 2}) {
        // The names are too long to be found by their label, so the row is tapped at its centre.
        // The second tap on the selected row opens the form.
        const QPointF position = app.find<TableView>("list").rowGroup(row)->stageFrame().center();
        app.tapAt(position);
        app.tapAt(position);
        for (const QString input :
             {"_nombre", "_datospersona", "_estudiapublicacion", "_estudioseguiren", "_historia"}) {
            const qsizetype read = app.find<TextEntry>(input).getText().size();
            // Trimmed: the text of lines loses its last break.
            EXPECT_TRUE(read == 0 || read >= 9'999'999) << read;
        }
        EXPECT_LT(longestShown().second, 10'000);
        app.tap("tab4");
    }
}

TEST_F(StudyList, TheSelectionSurvivesATurnAndLeadsToThatStudysForm)
{
    app.storeStudy({.nombre = "Zoe"});
    app.storeStudy({.nombre = "Anna"});
    app.tap("tab4");
    app.tap("Anna");
    // This list holds one selection at a time: tapping Zoe lets go of Anna.
    app.tap("Zoe");
    app.rotate();
    EXPECT_THAT(selected(), ElementsAre("Zoe"));
    EXPECT_EQ(app.imageOf("leftButtonIcon"), "images/user_on_blue_.png");

    app.tap("leftButton");
    typeInto("_nombre", " Ray");
    app.tap("rightButton");
    EXPECT_THAT(names(), ElementsAre("Anna", "Zoe Ray"));
    EXPECT_THAT(selected(), IsEmpty());
    EXPECT_EQ(app.imageOf("leftButtonIcon"), "images/user_off_.png");

    // Even a full second apart, the second tap opens the form here. The left button of that form
    // then deletes the study after a confirmation.
    tapTwice("Anna", 1s);
    app.tap("leftButton");
    app.answer(app.text("si"));
    EXPECT_THAT(names(), ElementsAre("Zoe Ray"));
}

struct AdvancedPages : PeopleLists {
    void openPage(int page)
    {
        app.prefs().advancedMode = true;
        app.prefs().personasPage = page;
        app.tap("tab4");
    }

    void choose(const QString& button, const QString& row)
    {
        app.tap(button);
        app.tap(row);
    }

    /// Opens the action menu, reads the rows in view and closes it again.
    [[nodiscard]] QStringList actions()
    {
        // The menu adds its rows to the texts already on the screen, so taking those away leaves
        // the menu. Only one copy of each is removed, which keeps a menu row that happens to read
        // like a text behind it.
        const QStringList before = app.texts();
        app.tap("rightButton");
        QStringList rows = app.texts();
        for (const QString& text : before)
            rows.removeOne(text);
        // This point lies outside the menu, and tapping there closes it without choosing anything.
        app.tapAt({5, 200});
        return rows;
    }

    // The stored order matches neither a name order nor the two distance orders used below, so a
    // sort that did nothing would be noticed.
    void storeStudies()
    {
        app.storeStudy({.nombre = "Paris", .gpslat = "48.9", .gpslon = "2.4"});
        app.storeStudy({.nombre = "Sydney", .gpslat = "-33.9", .gpslon = "151.2"});
        app.storeStudy({.nombre = "Madrid", .gpslat = "40.4", .gpslon = "-3.7"});
    }
};

TEST_F(AdvancedPages, ThePageMenuMovesAmongThePagesAndTheTabRemembersTheLast)
{
    openPage(1);
    // Each step holds the menu row to tap, the screen it leads to, the page number stored and the
    // message of the empty page. The steps build on each other, as the menu is opened from the
    // page reached last.
    const std::vector<std::tuple<QString, SceneName, int, QString>> steps{
        {"images/territ_off.png", view4territoriosScene, 3, app.text("comunes", 16)},
        {"images/rv_off.png", view4revisitasScene, 2, app.text("noDatos", 4)},
        {"images/eb_off_.png", view4estudiantesScene, 1, app.text("noDatos", 4)},
    };
    for (const auto& [row, screen, page, emptyMessage] : steps) {
        choose("leftButton", row);
        EXPECT_EQ(app.screen(), screen);
        EXPECT_EQ(app.folder.prefs()["personasPage"], page);
        EXPECT_TRUE(app.shows(emptyMessage));
        // Leaving for another tab and coming back shows that the tab returns to the last page, not
        // to a fixed one.
        app.tap("tab1");
        app.tap("tab4");
        EXPECT_EQ(app.screen(), screen);
    }

    // A restart leads back to the simple list, although the tab last showed the advanced page of
    // studies.
    app.restart();
    app.tap("tab4");
    EXPECT_EQ(app.screen(), view4simpleScene);
}

TEST_F(AdvancedPages, AnOrderOfNamesIsShownAndKept)
{
    storeStudies();
    openPage(1);
    EXPECT_THAT(names(), ElementsAre("Paris", "Sydney", "Madrid"));
    choose("rightButton", "Sort A to Z");
    EXPECT_THAT(names(), ElementsAre("Madrid", "Paris", "Sydney"));
    choose("rightButton", "Sort Z to A");
    EXPECT_THAT(names(), ElementsAre("Sydney", "Paris", "Madrid"));
    EXPECT_EQ(app.folder.prefs()["filEstOrden"], "ZA");
}

TEST_F(AdvancedPages, StudiesGoByTheLastPositionUntilANewOneIsFound)
{
    storeStudies();
    // The last known position lies in the south-east of Australia, so Sydney is nearest. The list
    // is sorted by it at once while the spinner shows that a new position is awaited.
    app.prefs().userLatitude = -37.8;
    app.prefs().userLongitude = 145;
    openPage(1);
    choose("rightButton", "Sort by distance");
    EXPECT_THAT(names(), ElementsAre("Sydney", "Paris", "Madrid"));
    EXPECT_TRUE(app.shows("spinner"));

    // Resizing during the lookup must not lose it: the position that arrives afterwards still
    // reorders the list.
    app.resize({400, 700});
    app.device.fix = Coordinate{38.7, -9.1};
    app.advance(1s);
    EXPECT_THAT(names(), ElementsAre("Madrid", "Paris", "Sydney"));
    EXPECT_FALSE(app.shows("backdrop"));
    EXPECT_EQ(app.folder.prefs()["userLatitude"], 38.7);
    EXPECT_EQ(app.folder.prefs()["userLongitude"], -9.1);
    // The two distance orders happen to equal Z to A and A to Z, so this stored value is what
    // tells them from a sort by name.
    EXPECT_EQ(app.folder.prefs()["filEstOrden"], "GPS");
}

TEST_F(AdvancedPages, WithoutAPositionTheStudiesGoByNameFromThenOn)
{
    app.prefs().filEstOrden = "GPS";
    openPage(1);
    EXPECT_EQ(app.device.locationQueries, 0) << "Nobody to put in order";

    storeStudies();
    // The two ways a lookup can end without a position: the user taps beside it, or ten seconds
    // pass. They are kept as actions because they may run only after the lookup has begun.
    const std::vector<std::pair<Action, QString>> endings{
        {[this] { app.tap("backdrop"); }, "Cancelado por el Usuario"},
        {[this] { app.advance(10s); }, "No hay GPS disponible, Imposible ordenar por cercanía."},
    };
    for (const auto& [endLookup, toast] : endings) {
        choose("rightButton", "Sort by distance");
        endLookup();
        EXPECT_TRUE(app.shows(toast));
        EXPECT_FALSE(app.shows("backdrop"));
        EXPECT_THAT(names(), ElementsAre("Madrid", "Paris", "Sydney"));
        // The stored order changes as well, so later visits do not start another lookup.
        EXPECT_EQ(app.folder.prefs()["filEstOrden"], "AZ");
        EXPECT_FALSE(app.prefs().userLatitude);
    }
}

TEST_F(AdvancedPages, TheActionsForStudiesFollowTheNumberSelected)
{
    storeStudies();
    openPage(1);
    app.tap("Paris");
    EXPECT_THAT(actions(), ElementsAre("View", "Show on map", "Edit"));
    choose("rightButton", "Edit");
    EXPECT_FALSE(app.shows("menu"));

    // On this page a tap adds to the selection instead of moving it, and the resize must keep both
    // rows.
    app.tap("Madrid");
    app.resize({768, 1024});
    EXPECT_THAT(selected(), ElementsAre("Paris", "Madrid"));
    EXPECT_THAT(actions(), ElementsAre("Show on map"));

    // Tapping a selected row lets it go, so the menu is read again with nothing selected.
    app.tap("Paris");
    app.tap("Madrid");
    EXPECT_EQ(actions().size(), 12);
}

TEST_F(AdvancedPages, AReturnVisitStaysSelectedAndASecondTapOpensThePageMenu)
{
    // Stored only to show that studies do not appear among the return visits.
    app.storeStudy({.nombre = "A study"});
    for (const char* name : {"anna", "Zoe"}) {
        must(app.store().saveNewPersona(
            {.nombre = name, .estudiobiblico = false, .estudiapublicacion = "Tract"}));
    }
    openPage(2);
    EXPECT_THAT(names(), ElementsAre("Zoe", "anna"));
    EXPECT_EQ(app.textOf("detail"), "Tract");
    EXPECT_EQ(actions().size(), 9);

    app.tap("Zoe");
    EXPECT_EQ(app.imageOf("leftButtonIcon"), "images/user_on_blue_.png");
    // Selecting anna releases Zoe. The second tap neither releases anna nor opens a form, but
    // brings up the page menu used below.
    tapTwice("anna", 1s);
    EXPECT_THAT(selected(), ElementsAre("anna"));
    app.tap("Territories");
    EXPECT_EQ(app.screen(), view4territoriosScene);
}

TEST_F(AdvancedPages, ATerritoryIsLetGoBySlowTapsAndKeptByADoubleTap)
{
    must(app.store().saveNewTerritorio({.nombre = "West"}));
    must(app.store().saveNewTerritorio(
        {.nombre = "East", .notas = QString("street ").repeated(100)}));
    openPage(3);
    EXPECT_THAT(names(), ElementsAre("West", "East"));
    EXPECT_EQ(heightOfRow(2), 2 * heightOfRow(1));

    // 250 ms is the first gap that counts as two single taps, which select and then release. At
    // 249 ms the pair is a double tap: the selection stays and the page menu opens.
    tapTwice("West", 250ms);
    EXPECT_THAT(selected(), IsEmpty());
    EXPECT_THAT(actions(), Contains("Add"));

    tapTwice("West", 249ms);
    EXPECT_TRUE(app.shows("Return Visits"));
    app.rotate();
    EXPECT_THAT(selected(), ElementsAre("West"));
    EXPECT_THAT(actions(), ElementsAre("View", "Edit", "Share"));

    // Turning the screen reads the territories again, which fails without the table. Once the
    // alert is answered no selection may be left over, or the menu would still offer Edit.
    app.folder.sql("DROP TABLE territorios");
    app.rotate();
    app.answer();
    EXPECT_THAT(actions(), Not(Contains("Edit")));
}

TEST_F(AdvancedPages, TheFormsComeBackToAFreshPage)
{
    openPage(1);
    choose("rightButton", "Add");
    EXPECT_EQ(app.screen(), addEstudianteScene);
    typeInto("_nombre", "Anna");
    app.tap("rightButton");
    EXPECT_EQ(app.screen(), view4estudiantesScene);
    EXPECT_THAT(names(), ElementsAre("Anna"));

    must(app.store().saveNewTerritorio({.nombre = "West", .notas = "By the river"}));
    openPage(3);
    choose("rightButton", "Add");
    typeInto("name", "East");
    app.tap("rightButton");
    app.tap("West");
    choose("rightButton", "Edit");
    typeInto("name", " End");
    app.tap("rightButton");
    EXPECT_THAT(names(), ElementsAre("West End", "East"));
    // Only the name was typed into, so the notes must survive the edit.
    EXPECT_TRUE(app.shows("By the river"));
    EXPECT_THAT(selected(), IsEmpty());
}

using LanguageList = PeopleLists;

TEST_F(LanguageList, TheLeftButtonEditsTheSelectedLanguageAndElseGoesBack)
{
    app.open(persIdiomaManageScene);
    app.tap("rightButton");
    typeInto("name", "Akan");
    app.tap("rightButton");
    EXPECT_THAT(names(), ElementsAre("English", "Akan"));

    app.tap("English");
    EXPECT_EQ(app.imageOf("leftButtonIcon"), "images/pen_blue_.png");
    app.tap("leftButton");
    typeInto("name", " (UK)");
    app.tap("rightButton");
    EXPECT_THAT(names(), ElementsAre("English (UK)", "Akan"));
    EXPECT_TRUE(app.shows("Local language"));

    // 200 ms makes a double tap, which opens the form where the left button deletes. The 300 ms
    // further down only select and release, so there the left button goes back.
    tapTwice("Akan", 200ms);
    app.tap("leftButton");
    app.answer(app.text("si"));
    EXPECT_THAT(names(), ElementsAre("English (UK)"));

    tapTwice("English (UK)", 300ms);
    EXPECT_EQ(app.imageOf("leftButtonIcon"), "images/back_.png");
    app.tap("leftButton");
    EXPECT_EQ(app.screen(), view5Scene);
}

TEST_F(LanguageList, AnEmptyTableShowsNoList)
{
    // Removes the language that is present from the start, without which the empty state could not
    // be reached.
    app.folder.sql("DELETE FROM idiomas");
    app.open(persIdiomaManageScene);
    EXPECT_TRUE(app.shows(app.text("comunes", 15)));
    EXPECT_FALSE(app.shows("list"));
}

} // namespace
} // namespace tallyra
