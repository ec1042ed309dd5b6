/*
 * Drives the add and edit forms for studies through a running app, from taps and typed keys to the
 * row that the table then holds. A test opens a form, fills inputs by id and leaves by the right
 * button, which saves, or the left one, which drops a new study and asks before it deletes a
 * stored one. Results are mostly read back from the store or by SQL, so a screen that looks right
 * cannot hide a wrong write. Failing reads and writes are staged through the app's folder.
 */
#include "platform/textInput.h"
#include "testing.h"

#include <sys/stat.h>

namespace tallyra {
namespace {

struct StudyForms : AppTest {
    // Goes through the list's own button, as a user does, whereas openEditForm opens its scene
    // directly with parameters.
    void openAddForm()
    {
        app.open(seleccionaEstudiantesScene);
        app.tap("rightButton");
    }

    // Without an id, estId keeps its default, which stands for a form opened with no person
    // chosen. The opening scene names the list, where the tests expect to be once the form closes.
    void openEditForm(std::optional<int> id)
    {
        EditEstudianteSimple::Params params{.opening = {.escena = seleccionaEstudiantesScene}};
        if (id)
            params.estId = *id;
        app.open(editEstudianteSimpleScene, params);
    }

    // Adds to what the input already holds: "h" typed into "Ana" gives "Anah". An empty text only
    // brings the input into view and focuses it.
    void typeInto(const QString& id, const QString& text)
    {
        app.scrollTo(id);
        app.tap(id);
        app.type(text);
    }

    [[nodiscard]] Persona stored(int id) const { return present(must(app.store().getPersona(id))); }
    // Asks the table and not the list on screen, so a stray row counts even if no screen shows it.
    [[nodiscard]] QStringList names() const
    {
        return app.folder.sql("SELECT nombre FROM personas");
    }
};

TEST_F(StudyForms, ANewStudyIsStoredTrimmedAndListedAsTyped)
{
    openAddForm();
    // The blanks at both ends must go, the quote must get through the SQL, and the tag must be
    // listed as plain characters and not as markup.
    typeInto("_nombre", " O'Brien <b> ");
    // Only the outer line breaks are trimmed. The one between the two words is part of the text
    // and stays.
    typeInto("_historia", "\nCafé\n한\n");
    app.tap("rightButton");

    EXPECT_EQ(app.screen(), seleccionaEstudiantesScene);
    EXPECT_TRUE(app.shows("O'Brien <b>"));
    EXPECT_EQ(stored(1), (Persona{.id = 1,
                                  .nombre = "O'Brien <b>",
                                  .estudiobiblico = true,
                                  .historia = "Café\n한",
                                  .rutarevistas = false}));
}

TEST_F(StudyForms, StoringAStudyWritesNoPreferences)
{
    // A save writes a new file and renames it over the last, and writes nothing when the file
    // holds the preferences already: here it would write what an earlier save failed to.
    const auto prefsFile = [this] {
        struct stat status {};
        EXPECT_EQ(stat(qPrintable(app.folder.path("myprefs.json")), &status), 0);
        // A file renamed over the old one brings its own inode, so a changed number reveals a
        // write even where the contents are equal.
        return status.st_ino;
    };
    openAddForm();
    typeInto("_nombre", "Ana");
    // Changed in memory only, so that memory and file differ. Otherwise a needless save would find
    // nothing to write and go unnoticed.
    app.prefs().minutesSkip = 7;
    const ino_t before = prefsFile();
    app.tap("rightButton");
    openEditForm(1);
    typeInto("_nombre", "h");
    app.tap("rightButton");
    EXPECT_EQ(stored(1).nombre, "Anah");
    EXPECT_EQ(prefsFile(), before);
}

TEST_F(StudyForms, ABlankNameIsRefusedAndCancelStoresNothing)
{
    openAddForm();
    typeInto("_nombre", "  ");
    app.tap("rightButton");
    EXPECT_EQ(app.alertTitle(), app.text("nombreError", 1));
    app.answer();

    // The refused blanks are still in the input, so it now holds a valid name, and only the
    // cancelling can be why no row appears.
    typeInto("_nombre", "Ana");
    app.tap("leftButton");
    EXPECT_EQ(app.screen(), seleccionaEstudiantesScene);
    EXPECT_THAT(names(), IsEmpty());
}

TEST_F(StudyForms, AnEditSurvivesATurnAndKeepsTheFieldsThatTheFormDoesNotShow)
{
    const int id = app.storeStudy({.nombre = "Ana",
                                   .telefono = "555",
                                   .territorio = 3,
                                   .datospersona = "Baker",
                                   .estudioseguiren = "4",
                                   .rutarevistas = true});
    // Starts from the stored row, so the fields that the form does not show, such as telefono and
    // territorio, are compared too.
    Persona expected = stored(id);
    expected.nombre = "Ana Ruiz";
    expected.estudioseguiren.clear();

    openEditForm(id);
    app.tap("_estudioseguiren");
    // The field holds the single character "4", so one Backspace empties it, and the save must
    // store that emptiness instead of keeping the old value.
    app.pressKey(Qt::Key_Backspace);
    typeInto("_nombre", " Ruiz");
    app.rotate();
    app.tap("rightButton");
    EXPECT_EQ(stored(id), expected);
    EXPECT_EQ(app.screen(), seleccionaEstudiantesScene);
}

TEST_F(StudyForms, AnEditOfALongStudyKeepsAllOfEachText)
{
    // Two extremes of ten million characters: one word with no place to break, and a million short
    // lines.
    const QString unbroken(10'000'000, u'w');
    const QString lines = u"word word\n"_qs.repeated(1'000'000) + "end";
    const int id = app.storeStudy({.nombre = unbroken, .datospersona = lines, .historia = lines});
    openEditForm(id);
    typeInto("_historia", "x");
    app.rotate();
    app.tap("rightButton");

    const Persona study = stored(id);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, millions of characters
    // long, on a failure.
    EXPECT_TRUE(study.historia == lines + 'x');
    EXPECT_TRUE(study.nombre == unbroken);
    EXPECT_TRUE(study.datospersona == lines);
}

TEST_F(StudyForms, ALongPasteIsStoredWholeWithWhatWasTypedAfterIt)
{
    const QString lines = u"word word\n"_qs.repeated(100'000) + "end";
    const QString pasted(200'000, u'字');
    const int id = app.storeStudy({.nombre = "Ana", .historia = lines});
    openEditForm(id);
    for (const auto& [input, typed] : {std::pair("_nombre", "y"), std::pair("_historia", "x")}) {
        // Only focuses the input, with the caret behind the stored text, where the paste has to
        // land.
        typeInto(input, "");
        app.paste(pasted);
        app.type(typed);
        // The limit applies to the text under edit, however much was pasted. The stored result
        // below must nevertheless be complete and in order: old text, paste, typed letter.
        EXPECT_LE(StageDriver::longestEdited(), TextInput::editableLength + 1);
    }
    app.tap("rightButton");

    const Persona study = stored(id);
    EXPECT_TRUE(study.nombre == "Ana" + pasted + 'y');
    EXPECT_TRUE(study.historia == lines + pasted + 'x');
}

TEST_F(StudyForms, WhatIsStoredOfALongTextIsWhatTheUserSawAndEdited)
{
    // The distinct last line shows whether an edit at the end really reached the end of the 17,509
    // characters.
    const QString lines = u"Met at the market, left a brochure\n"_qs.repeated(500) + "LAST LINE";
    const QString ideographs(200'000, u'字');
    struct Case {
        const char* name;
        std::function<void()> keys;
        // Receives the text as the input shows it, which can differ from the text that was put in
        // the store.
        std::function<QString(const QString&)> stored;
    };
    const std::vector<Case> cases{
        {"Ctrl+End and typing",
         [&] {
             app.pressKey(Qt::Key_End, Qt::ControlModifier);
             app.type("ZZ");
         },
         [](const QString& text) { return text + "ZZ"; }},
        {"Ctrl+A and Delete",
         [&] {
             app.pressKey(Qt::Key_A, Qt::ControlModifier);
             app.pressKey(Qt::Key_Delete);
         },
         [](const QString&) { return QString(); }},
    };
    for (const Case& each : cases) {
        for (const QString* text : {&lines, &ideographs}) {
            for (const char* input : {"_estudiapublicacion", "_historia"}) {
                SCOPED_TRACE(each.name);
                SCOPED_TRACE(input);
                const bool inBox = QString::fromLatin1(input) == "_historia";
                const int id = app.storeStudy({.nombre = "Ana",
                                               .estudiapublicacion = inBox ? QString() : *text,
                                               .historia = inBox ? *text : QString()});
                openEditForm(id);
                typeInto(input, "");
                each.keys();
                // The focus goes before the save, so the edit has to outlast the end of editing.
                app.stage().releaseKeyboardFocus();
                app.tap("rightButton");

                // The single-line input shows line breaks as spaces, and an edit stores what was
                // seen: "brochure\nMet" comes back as "brochure Met". The box keeps its breaks.
                QString shown = *text;
                if (!inBox)
                    shown.replace(u'\n', u' ');
                const Persona study = stored(id);
                EXPECT_TRUE((inBox ? study.historia : study.estudiapublicacion)
                            == each.stored(shown));
            }
        }
    }
}

TEST_F(StudyForms, ARefusedWriteKeepsTheFormOpenWithWhatWasTyped)
{
    // Saves once against a refusing table and once more without retyping. The argument is the
    // whole name after one added "A": "A" for the new study, then "AA" for the edit of that same
    // row.
    const auto saveAtTheSecondTry = [this](const QString& shownName) {
        const SceneName form = app.screen();
        typeInto("_nombre", "A");
        app.folder.refuseWrites("personas");
        app.tap("rightButton");
        EXPECT_EQ(app.alertTitle(), app.text("saveError", 1));
        app.answer();
        EXPECT_EQ(app.screen(), form);

        app.folder.refuseWrites("personas", false);
        app.tap("rightButton");
        // Exactly one row means that the refused attempt left nothing behind and the second did
        // not add a duplicate.
        EXPECT_THAT(names(), ElementsAre(shownName));
    };
    openAddForm();
    saveAtTheSecondTry("A");
    openEditForm(1);
    saveAtTheSecondTry("AA");

    // A refused deletion is held to the same rule: alert first, and the form stays open.
    openEditForm(1);
    app.folder.refuseWrites("personas");
    app.tap("leftButton");
    app.answer(app.text("si"));
    EXPECT_EQ(app.alertTitle(), app.text("saveError", 1));
    EXPECT_EQ(app.screen(), editEstudianteSimpleScene);
}

TEST_F(StudyForms, APersonWhoCannotBeReadIsNotOfferedForEditing)
{
    const int id = app.storeStudy({.nombre = "Ana"});
    // With the table gone the read itself fails, which differs from a read that finds no such
    // person.
    app.folder.sql("ALTER TABLE personas RENAME TO away");
    openEditForm(id);
    EXPECT_EQ(app.alertTitle(), app.text("readError", 1));
    EXPECT_EQ(app.screen(), seleccionaEstudiantesScene);
}

TEST_F(StudyForms, OnlyAStudyThatNoStoredDayListsIsDeletedAndOnlyOnYes)
{
    const int ana = app.storeStudy({.nombre = "Ana"});
    const int tom = app.storeStudy({.nombre = "Tom"});
    // This day lists the first study, so its deletion is turned down with an alert before a
    // question is asked.
    app.storeDay({.day = 3, .horas = 1, .estudiantes = {ana}});

    openEditForm(ana);
    app.tap("leftButton");
    EXPECT_EQ(app.alertTitle(), app.text("errorEstudiante", 1));
    app.answer();

    openEditForm(tom);
    app.tap("leftButton");
    app.answer(app.text("cancelar"));
    EXPECT_THAT(names(), ElementsAre("Ana", "Tom"));
    // Cancelling left the form open, so the second attempt needs no reopening.
    app.tap("leftButton");
    app.answer(app.text("si"));
    EXPECT_THAT(names(), ElementsAre("Ana"));
    EXPECT_EQ(app.screen(), seleccionaEstudiantesScene);
}

TEST_F(StudyForms, WithoutAStoredPersonNothingIsWrittenOrDeleted)
{
    app.storeStudy({.nombre = "Ana"});
    // No id at all, and an id that no row has. Saving "Tom" must neither insert a row nor
    // overwrite the stored one.
    for (const std::optional<int> id : {std::optional<int>(), std::optional(9)}) {
        openEditForm(id);
        typeInto("_nombre", "Tom");
        app.tap("rightButton");
        EXPECT_EQ(app.screen(), seleccionaEstudiantesScene);

        openEditForm(id);
        app.tap("leftButton");
        app.answer(app.text("si"));
        EXPECT_EQ(app.screen(), seleccionaEstudiantesScene);
        EXPECT_THAT(names(), ElementsAre("Ana"));
    }
}

TEST_F(StudyForms, OnALowScreenEveryInputIsInViewWhileItIsEdited)
{
    for (const QSize size : {QSize(640, 360), Stage::minimumSize}) {
        app.resize(size);
        openAddForm();
        for (const char* id :
             {"_nombre", "_datospersona", "_estudiapublicacion", "_estudioseguiren", "_historia"}) {
            typeInto(id, "x");
            // The focused node is the editor itself. It must lie wholly inside the form and keep a
            // usable height, so scrolling it half into view or squeezing it fails.
            const QRectF editor = app.stage().keyboardFocus()->stageFrame();
            EXPECT_TRUE(app.find("form").stageFrame().contains(editor)) << id;
            EXPECT_GE(editor.height(), 25) << id;
        }
        app.turnWheel({2, 150}, -50);
        EXPECT_TRUE(app.shows("_historia"));
    }
}

TEST_F(StudyForms, TitlesNeverTakeTheColourOfTheBackground)
{
    Preferences& prefs = app.prefs();
    prefs.userFontColor = {1, 0, 0};
    prefs.userBackGroundColor = {1, 1, 1};
    // On a white background, a bar colour of {1, 1, 0.95} is too close to it, so the title falls
    // back to the red user font colour. At 0.85 it is distinct enough and is used as it is.
    for (const auto& [bar, title] :
         {std::pair(0.95, Color(1, 0, 0)), std::pair(0.85, Color(1, 1, 0.85))}) {
        prefs.userNavBarFontColor = {1, 1, bar};
        openAddForm();
        EXPECT_EQ(app.find<Text>(app.text("nombre")).color(), title);
    }
}

} // namespace
} // namespace tallyra
