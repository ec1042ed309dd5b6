/*
 * Fills in the person, language and territory forms of the advanced mode and compares what the
 * store or the database then holds with what was typed. The fixtures build on one another: the
 * base switches the mode on before a derived one opens a form, and its helpers reach, replace and
 * read inputs by id. Language and territory forms are alike, so one set of parameterized tests
 * runs for both, with a Subject supplying the table, the scenes and the texts. Failures are
 * produced in the database itself, by refused writes, dropped tables or a lock held by a second
 * connection.
 */
#include "testing.h"
#include "widgets/zynFormScrollInput.h"

namespace tallyra {
namespace {

struct AdvancedForm : AppTest {
    AdvancedForm() { app.prefs().advancedMode = true; }

    void reachAndTap(const QString& id)
    {
        // The focus is let go first, so that a tap starts with no input being edited, whichever
        // field was filled before.
        app.stage().releaseKeyboardFocus();
        app.scrollTo(id);
        app.tap(id);
    }

    /// Replaces the text of an input.
    void enter(const QString& id, const QString& text)
    {
        reachAndTap(id);
        // Selecting everything and deleting it clears what the form filled in itself; otherwise
        // typing South into an edit form could join the North already there.
        app.pressKey(Qt::Key_A, Qt::ControlModifier);
        app.pressKey(Qt::Key_Backspace);
        app.type(text);
    }

    // Asks the form for its value instead of reading the drawn text, which may be shortened to
    // fit.
    [[nodiscard]] QString valueOf(const QString& id) const
    {
        return present(app.find<ZynFormScrollInput>("form").getOneValueByName(id));
    }

    /// Expects a notice, and puts it away.
    void expectNotice(const QString& title)
    {
        EXPECT_EQ(app.alertTitle(), title);
        app.answer();
    }
};

struct FullPersonForm : AdvancedForm {
    FullPersonForm() { openForm(); }

    // Kept apart from the constructor so that a test can change the device and then build the form
    // anew.
    void openForm()
    {
        app.open(seleccionaEstudiantesScene);
        app.tap("rightButton");
    }

    // Supplies the name that the form insists on, saves, and reads the person back from the store,
    // so that the comparison covers what was written. It relies on the form being open and on no
    // person having been stored before, because it looks for id 1.
    Persona saveAsAna()
    {
        enter("_nombre", "Ana");
        app.tap("rightButton");
        EXPECT_EQ(app.screen(), seleccionaEstudiantesScene);
        return present(must(app.store().getPersona(1)));
    }
};

TEST_F(FullPersonForm, StoresEveryFieldAndTickAfterTurningTheDevice)
{
    // Pairs the id of an input with the member it must end up in, so one loop can both fill the
    // form and build the expected person.
    const std::vector<std::pair<QString, QString Persona::*>> inputs{
        {"_datospersona", &Persona::datospersona},
        {"_direccion1", &Persona::direccion1},
        {"_direccion2", &Persona::direccion2},
        {"_ciudad", &Persona::ciudad},
        {"_region", &Persona::region},
        {"_cp", &Persona::cp},
        {"_pais", &Persona::pais},
        {"_gpslat", &Persona::gpslat},
        {"_gpslon", &Persona::gpslon},
        {"_direccionnotas", &Persona::direccionnotas},
        {"_telefono", &Persona::telefono},
        {"_email", &Persona::email},
        {"_estudiapublicacion", &Persona::estudiapublicacion},
        {"_estudioseguiren", &Persona::estudioseguiren},
        {"_historia", &Persona::historia},
    };
    // NOLINTNEXTLINE(misc-const-correctness): written through pointers to its members
    Persona expected{.id = 1,
                     .nombre = "Ana",
                     .idioma = 1,
                     .estudiobiblico = true,
                     .estudiacuando = Weekdays{0b010'0001},
                     .mejorhorario = TimeBands{0b10'0010},
                     .rutarevistas = true,
                     .revistas = "2017w6,2017g5,"};
    for (int number = 0; const auto& [id, field] : inputs) {
        // Gives the fields the distinct values -1 to -15, so two inputs that were swapped would
        // show. The spaces typed around them are absent from the expected value, because the form
        // has to trim them.
        expected.*field = QString::number(--number);
        enter(id, ' ' + expected.*field + ' ');
    }
    // In the expected person lunes and sabado are bits 0 and 5 of the weekdays, and the two time
    // bands are bits 1 and 5. The two magazines become one text with a comma after each entry.
    for (const QString id :
         {"lunes", "sabado", "11_14", "23_8", "_rutarevistas", "despertad1", "atalaya2"})
        reachAndTap(id);
    // The turn comes after the ticks and before the name, so everything but the name has to
    // survive the rebuilt layout.
    app.rotate();
    EXPECT_EQ(saveAsAna(), expected);
}

TEST_F(FullPersonForm, AFlickIsCaughtWithoutATickAndALabelTicksItsBox)
{
    app.scrollTo("sabado");
    const QPointF saturday = app.centerOf("sabado");
    app.flick(saturday + QPointF(40, 60), {0, -60});
    // After 30ms the form is still gliding, so the tap that follows has to be spent on stopping it
    // and not on the box under the finger.
    app.advance(30ms);
    // The scroll view is the first child of the form. The cast is to a reference, so another type
    // there throws instead of yielding null.
    const auto& form = dynamic_cast<ScrollView&>(*app.find("form").children().front());
    const double caught = form.contentPosition();
    app.tap("sabado");
    EXPECT_NEAR(form.contentPosition(), caught, 1);
    EXPECT_FALSE(app.find<Switch>("sabado").isOn());

    app.scrollTo("lunes");
    // The label for lunes has index 1 in the list of names, while its bit in the stored set is 0,
    // hence Weekdays{1}.
    app.tap(app.myGlobal().language().list("weekShortDaysNames").value(1));
    EXPECT_EQ(saveAsAna().estudiacuando, Weekdays{1});
}

TEST_F(FullPersonForm, KeepsItsPlaceThroughTurns)
{
    const auto topOf = [this](const QString& id) { return app.find(id).stageFrame().top(); };
    app.scrollTo("lunes");
    // A short turn leaves the form between its ends, where a new layout can shift the rows a
    // little; the checks allow 30 for that.
    app.turnWheel({2, 200}, -2);
    const double lunes = topOf("lunes");
    app.rotate();
    EXPECT_NEAR(topOf("lunes"), lunes, 30);
    app.rotate();
    EXPECT_NEAR(topOf("lunes"), lunes, 30);

    // This turn is long enough to reach the end. Two rotations bring back the first size, so here
    // the place must match exactly.
    app.turnWheel({2, 200}, -60);
    const double notes = topOf("_historia");
    app.rotate();
    app.rotate();
    EXPECT_EQ(topOf("_historia"), notes);
}

TEST_F(FullPersonForm, StaysOpenWithoutANameOrWhenTheWriteIsRefused)
{
    // Two spaces count as no name, since the text is trimmed before it is checked.
    enter("_nombre", "  ");
    app.tap("rightButton");
    expectNotice(app.text("nombreError", 1));

    app.folder.refuseWrites("personas");
    enter("_nombre", "O'Brien");
    app.tap("rightButton");
    expectNotice(app.text("saveError", 1));
    EXPECT_EQ(valueOf("_nombre"), "O'Brien");

    app.folder.refuseWrites("personas", false);
    // Leaving after the refusal must not store the kept text after all, so the table is still
    // empty.
    app.tap("leftButton");
    EXPECT_EQ(app.screen(), seleccionaEstudiantesScene);
    EXPECT_THAT(app.folder.sql("SELECT id FROM personas"), IsEmpty());
}

TEST_F(FullPersonForm, AnAddedLanguageAndTerritoryComeBackChosen)
{
    enter("_datospersona", "Baker");
    // No territory is stored yet, so there is nothing to choose from and a notice comes in place
    // of the wheel.
    reachAndTap("selTerritorio");
    expectNotice(app.text("datosterritorio", 5));

    reachAndTap("addTerritorio");
    enter("name", " North ");
    app.rotate();
    app.tap("rightButton");
    reachAndTap("addIdioma");
    enter("name", "Twi");
    app.tap("rightButton");
    // The second visit must start empty, and leaving it by the left button must not undo the
    // choice of North.
    reachAndTap("addTerritorio");
    EXPECT_EQ(valueOf("name"), "");
    app.tap("leftButton");
    EXPECT_EQ(valueOf("_territorio"), "North");
    EXPECT_EQ(valueOf("_idioma"), "Twi");

    const Persona saved = saveAsAna();
    EXPECT_EQ(saved.datospersona, "Baker");
    // The language table starts with a row 1, so Twi becomes 2; the territory table starts empty,
    // so North becomes 1.
    EXPECT_EQ(saved.idioma, 2);
    EXPECT_EQ(saved.territorio, 1);
}

TEST_F(FullPersonForm, TheWheelsChooseAndATerritoryCanBeForgotten)
{
    must(app.store().saveNewIdioma({.nombreidioma = "Twi"}));
    must(app.store().saveNewTerritorio({.nombre = "North"}));
    reachAndTap("selIdioma");
    app.tap("Twi");
    app.tap(app.text("done"));
    app.rotate();
    // It opens on the chosen row.
    reachAndTap("selIdioma");
    // Accepting without touching the wheel must give Twi again. Had it opened on its first row,
    // this tap would change the language.
    app.tap(app.text("done"));
    EXPECT_EQ(valueOf("_idioma"), "Twi");

    reachAndTap("selTerritorio");
    // Nothing was chosen before, so accepting at once takes the row the wheel opens on, the single
    // stored territory.
    app.tap(app.text("done"));
    EXPECT_EQ(valueOf("_territorio"), "North");
    reachAndTap("clearTerritorio");
    EXPECT_EQ(valueOf("_territorio"), "");

    const Persona saved = saveAsAna();
    EXPECT_EQ(saved.idioma, 2);
    EXPECT_EQ(saved.territorio, 0);
}

TEST_F(FullPersonForm, ALongNameKeepsClearOfTheChevron)
{
    // Twelve times nine characters less the trimmed last space makes 107, too long for the row, so
    // the shown text must end in dots and stop left of the picture.
    const QString name = u"Northern "_qs.repeated(12).trimmed();
    reachAndTap("addIdioma");
    enter("name", name);
    app.tap("rightButton");
    const QString shown = app.texts().filter("Northern").value(0);
    EXPECT_TRUE(shown.endsWith("...")) << shown.toStdString();
    EXPECT_LE(app.find(shown).stageFrame().right(),
              app.find("images/down_.png").stageFrame().left());
}

TEST_F(FullPersonForm, AFailedReadOpensNoWheelAndKeepsTheChoice)
{
    // The tables go after the form was opened, so the failure meets the reading for the wheel. The
    // language 1 that the form began with has to be stored all the same.
    app.folder.sql("DROP TABLE idiomas");
    app.folder.sql("DROP TABLE territorios");
    for (const QString button : {"selIdioma", "selTerritorio"}) {
        reachAndTap(button);
        expectNotice(app.text("readError", 1));
        EXPECT_FALSE(app.shows("backdrop"));
    }
    EXPECT_EQ(saveAsAna().idioma, 1);
}

TEST_F(FullPersonForm, TheLookupFillsInWhatItFinds)
{
    enter("_cp", "28001");
    reachAndTap("getLocationAuto");
    // The device has no position to give yet; letting a minute pass makes the lookup give up with
    // a notice.
    app.advance(60s);
    expectNotice(app.text("gpserror", 1));

    app.device.fix = Coordinate{40.5, -3.25};
    app.tap("getLocationAuto");
    // A position without an address is still worth keeping: the notice appears, yet both
    // coordinates are filled in, written with six decimals.
    app.device.answerAddress({});
    expectNotice(app.text("gpserror", 3));
    EXPECT_EQ(valueOf("_gpslat") + ' ' + valueOf("_gpslon"), "40.500000 -3.250000");

    app.tap("getLocationAuto");
    // The answer carries no postcode, so the 28001 typed at the start has to remain beside the
    // fields that were found.
    app.device.answerAddress(
        PostalAddress{.street = "Mayor", .streetDetail = "4", .city = "Soria"});
    const Persona saved = saveAsAna();
    EXPECT_THAT((QStringList{saved.direccion1, saved.direccion2, saved.ciudad, saved.cp}),
                ElementsAre("Mayor", "4", "Soria", "28001"));
}

TEST_F(FullPersonForm, OffersNoLookupOnADeviceWithoutLocation)
{
    // The fixture has already opened a form with location, so it must be opened again for the
    // change to take effect.
    app.device.hasLocation = false;
    openForm();
    EXPECT_EQ(app.find<ZynFormScrollInput>("form").getObjectReferenceByName("getLocationAuto"),
              nullptr);
}

/// One of the two kinds of record that consist of a name and notes.
struct Subject {
    QString table;
    QString nameColumn;
    /// Each opens its form over the day screen, the edit form on the record 7, North.
    void (*openAddForm)(AppDriver& app);
    void (*openEditForm)(AppDriver& app);
    SceneName editForm;
    const char* deleteKey;
    // Points at the member of Persona that holds the id of such a record, which lets one test tie
    // a person to either kind.
    int Persona::*reference;
};

// NOLINTNEXTLINE(readability-identifier-naming): gtest finds a printer by this name
void PrintTo(const Subject& subject, std::ostream* out)
{
    *out << subject.table.toStdString();
}

struct NameAndNotesForms : AdvancedForm, testing::WithParamInterface<Subject> {
    NameAndNotesForms()
    {
        app.folder.sql(u"INSERT INTO %1 (id, %2, notas) VALUES (7, 'North', 'old')"_qs.arg(
            subject.table, subject.nameColumn));
    }

    void openAddForm() { subject.openAddForm(app); }
    void openEditForm() { subject.openEditForm(app); }

    // Lists the rows as name/notes. Ids below 7 are left out, because the language table has a row
    // of its own from the start.
    [[nodiscard]] QStringList stored() const
    {
        return app.folder.sql(u"SELECT %1 || '/' || notas FROM %2 WHERE id >= 7"_qs.arg(
            subject.nameColumn, subject.table));
    }

    // A default member initializer runs before the constructor body, so the insert there can
    // already use the subject.
    const Subject& subject = GetParam();
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointers in
// Subject. The escena passed to each form is the screen it returns to once it is done.
INSTANTIATE_TEST_SUITE_P(
    , NameAndNotesForms,
    testing::Values(Subject{"idiomas", "nombreidioma",
                            [](AppDriver& app) {
                                app.open(persIdiomaAddScene, {.opening = {.escena = view1Scene}});
                            },
                            [](AppDriver& app) {
                                app.open(persIdiomaEditScene, {.opening = {.escena = view1Scene},
                                                               .id = 7,
                                                               .nombreidioma = "North",
                                                               .notas = "old"});
                            },
                            persIdiomaEditScene, "deleteIdioma", &Persona::idioma},
                    Subject{"territorios", "nombre",
                            [](AppDriver& app) {
                                app.open(territAddScene, {.opening = {.escena = view1Scene}});
                            },
                            [](AppDriver& app) {
                                app.open(territEditScene, {.opening = {.escena = view1Scene},
                                                           .id = 7,
                                                           .nombre = "North",
                                                           .notas = "old"});
                            },
                            territEditScene, "deleteTerritorio", &Persona::territorio}));

TEST_P(NameAndNotesForms, AddingANameThatIsStoredReplacesItsNotes)
{
    openAddForm();
    app.tap("rightButton");
    EXPECT_EQ(app.alertCount(), 1);
    app.answer();

    // The name is matched without its outer spaces and without regard to case, so no second row
    // appears. The stored spelling North stays, and the notes are replaced.
    enter("name", " NORTH ");
    enter("notes", "new ");
    app.tap("rightButton");
    EXPECT_EQ(app.screen(), view1Scene);
    EXPECT_THAT(stored(), ElementsAre("North/new"));
}

TEST_P(NameAndNotesForms, AnEditStaysOpenUntilItIsStoredAndNamesWhatStopsIt)
{
    openEditForm();
    enter("name", "South");
    app.rotate();
    // An exclusive transaction on a second connection locks the database file against the app. The
    // optional allows the connection to be closed in mid-test.
    auto otherProgram = std::make_optional<Connection>(app.folder.path("data.db"));
    must(otherProgram->run("BEGIN EXCLUSIVE"));
    app.tap("rightButton");
    // The message is read first, because expectNotice puts the alert away.
    EXPECT_EQ(app.alert().message(),
              app.text("storageCause", 3) + "\n\n" + app.folder.path("data.db"));
    expectNotice(app.text("saveError", 1));

    // Closing the connection drops its open transaction and so the lock, and the same form can
    // then save what was typed before.
    otherProgram.reset();
    app.tap("rightButton");
    EXPECT_EQ(app.screen(), view1Scene);
    EXPECT_THAT(stored(), ElementsAre("South/old"));
}

TEST_P(NameAndNotesForms, OnlyWhatNoPersonHasIsDeleted)
{
    // NOLINTNEXTLINE(misc-const-correctness): written through a pointer to a member
    Persona person{.nombre = "Ana"};
    person.*subject.reference = 7;
    const int personId = app.storeStudy(person);
    openEditForm();
    app.tap("leftButton");
    expectNotice(app.text(subject.deleteKey, 3));

    // With the person gone nothing refers to the record any more, so the button now asks for
    // confirmation, and only the answer si deletes.
    must(app.store().deleteEstudiante(personId));
    app.tap("leftButton");
    app.answer(app.text("cancelar"));
    EXPECT_THAT(stored(), ElementsAre("North/old"));
    app.tap("leftButton");
    app.answer(app.text("si"));
    EXPECT_EQ(app.screen(), view1Scene);
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_P(NameAndNotesForms, ADeleteThatIsRefusedOrCannotBeCheckedLeavesTheFormOpen)
{
    openEditForm();
    app.folder.refuseWrites(subject.table);
    app.tap("leftButton");
    app.answer(app.text("si"));
    expectNotice(app.text("saveError", 1));

    app.folder.refuseWrites(subject.table, false);
    // Whether a person still has the record can no longer be read. The notice comes straight after
    // the tap, without a question, since an unanswered check must not pass for a free record.
    app.folder.sql("DROP TABLE personas");
    app.tap("leftButton");
    expectNotice(app.text("readError", 1));
    EXPECT_EQ(app.screen(), subject.editForm);
    EXPECT_THAT(stored(), ElementsAre("North/old"));
}

TEST_P(NameAndNotesForms, NeitherFormTakesAnUnreadableTableForAnEmptyOne)
{
    app.folder.sql("DROP TABLE " + subject.table);
    for (const bool adding : {true, false}) {
        adding ? openAddForm() : openEditForm();
        enter("name", "South");
        app.tap("rightButton");
        expectNotice(app.text("saveError", 1));
        EXPECT_EQ(valueOf("name"), "South");
    }
}

TEST_F(AdvancedForm, TheLanguageListShowsWhatItsFormsStore)
{
    app.open(persIdiomaManageScene);
    app.tap("rightButton");
    enter("name", "Twy");
    app.tap("rightButton");
    app.tap("Twy");
    app.tap("leftButton");
    enter("name", "Twi");
    app.tap("rightButton");
    // A rename that added a row would leave Twy in the list beside Twi.
    EXPECT_THAT(app.texts().filter("Tw"), ElementsAre("Twi"));
}

TEST_F(AdvancedForm, TheLocalLanguageIsNeverDeleted)
{
    // No person is stored here, so it is the id 1 itself that bars the deletion, and the form has
    // to remember it through the turn.
    app.open(persIdiomaEditScene,
             {.opening = {.escena = view1Scene}, .id = 1, .nombreidioma = "English"});
    app.rotate();
    app.tap("images/trush_off_.png");
    expectNotice(app.text("idiomaLocal", 3));
}

TEST_F(AdvancedForm, ATerritoryKeepsItsPictureAndCoordinates)
{
    Territorio territory{.id = 1, .nombre = "North", .foto = "north.jpg", .gpslat1 = "40.5"};
    must(app.store().saveNewTerritorio(territory));
    app.open(territEditScene, {.opening = {.escena = view1Scene}, .id = 1, .nombre = "North"});
    // The assignment updates the expected record and yields the text to type. The form is opened
    // without the picture and the coordinate, so saving must leave those columns as they are.
    enter("name", territory.nombre = "South");
    app.tap("rightButton");

    app.open(territAddScene, {.opening = {.escena = view1Scene}});
    // This matches South despite its small letter and so goes to the existing row: the notes
    // change, while name, picture and coordinate stay.
    enter("name", "south");
    enter("notes", territory.notas = "By the river");
    app.tap("rightButton");
    EXPECT_THAT(must(app.store().getTablaTerritorios()), ElementsAre(territory));
}

TEST_F(AdvancedForm, ARemovedFormKeepsNothingOfWhatWasTyped)
{
    must(app.store().saveNewTerritorio({.nombre = "North"}));
    app.open(territEditScene,
             {.opening = {.escena = seleccionaDia1Scene}, .id = 1, .nombre = "North"});
    enter("notes", "Hills");
    app.open(persIdiomaAddScene, {.opening = {.escena = seleccionaDia1Scene}});
    enter("name", "Twi");

    app.open(view1Scene);
    for (const SceneName form : {SceneName(territEditScene), SceneName(persIdiomaAddScene)}) {
        // Opened without a record, a form can show text only if it held on to what was typed
        // earlier.
        app.open(form);
        EXPECT_EQ(valueOf("name"), "");
        EXPECT_EQ(valueOf("notes"), "");
    }
}

} // namespace
} // namespace tallyra
