/*
 * Checks the database class from two sides: through its own methods, and through plain SQL on the
 * same file, so that the stored texts are judged apart from the code that reads them. Each test
 * starts with a new folder and an opened database, which is why ids can be expected to begin at 1.
 * Calls meant to succeed go through `must`; where a failure is expected, the bare result is tested
 * instead.
 */
#include "testing.h"

namespace tallyra {
namespace {

struct Data : testing::Test {
    Data() { must(db.openDatabase()); }

    // Has to stay above `db`, whose initializer asks it for the path. Members are destroyed in
    // reverse, so the database also goes before its folder.
    Folder folder;
    Database db{folder.path("data.db")};
};

TEST_F(Data, TheTablesHaveTheirColumnsInOrder)
{
    const std::map<QString, QString> tables{
        {"year", "id month year publicaciones videos horas minutos revisitas numestudios precursor "
                 "diasservicio notas horas2 minutos2 otros1 otros2"},
        {"period", "id month year day publicaciones videos horas minutos revisitas estudiantes "
                   "horas2 minutos2 notas otros1 otros2"},
        {"personas",
         "id nombre direccion1 direccion2 ciudad region cp pais gpslat gpslon direccionnotas "
         "telefono email territorio datospersona idioma estudiobiblico estudiacuando "
         "estudiapublicacion estudioseguiren historia quediremos fecharegreso mejorhorario "
         "historiaencuentros historianoencuentros ultimavisita rutarevistas revistas otros1 "
         "otros2"},
        {"idiomas", "id nombreidioma notas"},
        {"territorios", "id nombre foto gpslat1 gpslon1 gpslat2 gpslon2 notas"},
        {"subterritorios", "id idtipo idterritorio direccion1 direccion2 ciudad region cp pais "
                           "gpslat gpslon direccionnotas tablaviviendas notas"},
    };
    // The names come back in the table's own order, so a column that is added, renamed or moved
    // fails here.
    for (const auto& [table, columns] : tables)
        EXPECT_EQ(folder.sql("SELECT name FROM pragma_table_info('" + table + "')").join(' '),
                  columns);
}

TEST_F(Data, ADayIsOneRowOfBoundTexts)
{
    // The second save names the same date and must update this row, even though the database was
    // closed in between. It writes the whole record: `horas` goes from 1 back to 0.
    EXPECT_EQ(must(db.saveDayData(2018, 1, 5, {.horas = 1})), Saved::inserted);
    db.closeDB();
    EXPECT_EQ(must(db.saveDayData(2018, 1, 5, {.estudiantes = {10, 2}, .notas = " it's ?1 %1 "})),
              Saved::updated);
    // `quote` shows a text in quotes and a number without, so '5' proves that the day is stored as
    // text. The notes lose their outer spaces, but keep the apostrophe, `?1` and `%1` as typed. A
    // single element means a single row.
    EXPECT_THAT(
        folder.sql("SELECT quote(day) || quote(horas) || quote(estudiantes) || quote(notas) "
                   "|| quote(otros1) FROM period"),
        ElementsAre("'5''0''[10,2]''it''s ?1 %1'''"));
    EXPECT_TRUE(must(db.ifEstudianteUsed(2)));
    // The stored list is [10,2]: the 1 within 10 must not count as student 1.
    EXPECT_FALSE(must(db.ifEstudianteUsed(1)));

    EXPECT_EQ(must(db.deleteDayData(2018, 1, 6)), Deleted::nothing);
    EXPECT_EQ(must(db.deleteDayData(2018, 1, 5)), Deleted::deleted);
    EXPECT_THAT(must(db.getDayData(2018, 1, 5)), IsEmpty());
}

TEST_F(Data, NullsNonsenseAndMissingColumnsReadAsEmpty)
{
    folder.sql("ALTER TABLE period DROP COLUMN horas2");
    folder.sql("INSERT INTO period (year, month, day, horas, estudiantes) "
               "VALUES ('2018', '1', '5', 'many', '{')");
    // Whatever `DayData` does not name here has its default, so the comparison also covers the
    // word in `horas`, the broken list, the columns left NULL and the dropped one.
    EXPECT_THAT(must(db.getDayData(2018, 1, 5)),
                ElementsAre(DayData{.id = 1, .month = 1, .year = 2018, .day = 5}));
}

TEST_F(Data, EveryRefusedWriteAndFailedReadSaysSo)
{
    // These rows give the refused writes something to change. Without them a delete would find no
    // row, which counts as a success with nothing deleted.
    must(db.saveMonthData(2018, 1, {}));
    must(db.saveDayData(2018, 2, 1, {}));
    must(db.saveNewPersona({}));
    for (const QString table : {"year", "period", "personas", "idiomas", "territorios"})
        folder.refuseWrites(table);

    EXPECT_FALSE(db.saveMonthData(2018, 1, {}));
    EXPECT_FALSE(db.deleteMonthData(2018, 1));
    EXPECT_FALSE(db.saveDayData(2018, 2, 2, {}));
    EXPECT_FALSE(db.deleteAllDayData());
    EXPECT_FALSE(db.saveNewPersona({}));
    EXPECT_FALSE(db.updatePersona(1, {}));
    EXPECT_FALSE(db.deleteEstudiante(1));
    EXPECT_FALSE(db.saveNewIdioma({}));
    EXPECT_FALSE(db.saveNewTerritorio({}));

    // A read that fails must differ from an empty table or a plain "not used", so the results are
    // tested without `must`.
    folder.sql("DROP TABLE period");
    EXPECT_FALSE(db.getTablaPeriod());
    EXPECT_FALSE(db.ifEstudianteUsed(1));
}

TEST_F(Data, PersonsAreStudiesOrReturnVisits)
{
    for (const bool isStudy : {true, false, true})
        must(db.saveNewPersona({.nombre = "Ana", .telefono = "555", .estudiobiblico = isStudy}));
    // A value that is neither kind stays out of both the count of studies and the list of return
    // visits, yet its record can be read and says false.
    folder.sql("INSERT INTO personas (nombre, estudiobiblico) VALUES ('Other', 'other')");
    EXPECT_EQ(must(db.getNumberEstudiantes()), 2);
    EXPECT_EQ(must(db.getTablaRevisitas()).size(), 1U);
    EXPECT_FALSE(present(must(db.getPersona(4))).estudiobiblico);

    EXPECT_FALSE(must(db.updatePersona(9, {})));
    // An update replaces the whole record: the phone and the study mark given above are gone
    // afterwards, and the name is trimmed.
    EXPECT_TRUE(must(db.updatePersona(1, {.nombre = " Ana "})));
    EXPECT_EQ(must(db.getPersona(1)), (Persona{.id = 1, .nombre = "Ana"}));
    EXPECT_EQ(must(db.deleteEstudiante(1)), Deleted::deleted);
    EXPECT_EQ(must(db.getPersona(1)), std::nullopt);
}

TEST_F(Data, AListOfPeopleCarriesOnlyTheStartOfEachTextAndTheRecordCarriesItWhole)
{
    // This character takes two UTF-16 units, and `size()` counts units. The name is thus
    // `listedLength` characters plus "tail", and a listed name must be exactly twice
    // `listedLength` units long.
    const QString name = u"\U0001F600"_qs.repeated(Database::listedLength) + "tail";
    must(db.saveNewPersona({.nombre = name, .datospersona = "short", .estudiobiblico = true}));
    must(db.saveNewPersona({.nombre = name, .idioma = 7, .estudiobiblico = false}));

    const Persona study = must(db.getTablaEstudiantes(Database::Texts::listed)).at(0);
    // Counted in characters, so that no pair of a character is cut in two.
    EXPECT_EQ(study.nombre, name.left(2 * qsizetype(Database::listedLength)));
    EXPECT_EQ(study.datospersona, "short");
    const Persona visit = must(db.getTablaRevisitas(Database::Texts::listed)).at(0);
    EXPECT_EQ(visit.idioma, 7);
    EXPECT_EQ(visit.nombre.size(), 2 * Database::listedLength);
    EXPECT_EQ(must(db.getTablaEstudiantes()).at(0).nombre, name);
    EXPECT_EQ(present(must(db.getPersona(study.id))).nombre, name);
}

TEST_F(Data, TypedFieldsAreStoredAsTheTextsOfEarlierVersions)
{
    const Persona full{.nombre = "Ana",
                       .gpslat = "40.416775",
                       .gpslon = "-0.00001",
                       .estudiobiblico = true,
                       .estudiacuando = Weekdays{0b010'0001},
                       .mejorhorario = TimeBands{0b10'0010},
                       .rutarevistas = true};
    must(db.saveNewPersona(full));
    must(db.saveNewPersona({.nombre = "Ben", .estudiacuando = Weekdays{}}));
    // The first character stands for the lowest bit: 0b010'0001 has bits 0 and 5 and becomes
    // 1000010. In Ben's row an empty set of weekdays is written as seven zeros, whereas the time
    // bands that were never set stay an empty text.
    EXPECT_THAT(
        folder.sql("SELECT quote(gpslat) || quote(gpslon) || quote(estudiobiblico) "
                   "|| quote(estudiacuando) || quote(mejorhorario) || quote(rutarevistas) "
                   "FROM personas"),
        ElementsAre("'40.416775''-0.00001''1''1000010''010001''1'", "'''''0''0000000''''0'"));
    Persona readBack = full;
    readBack.id = 1;
    EXPECT_EQ(must(db.getPersona(1)), readBack);

    // Each text as an earlier version or a form stored it, read and written back.
    const std::vector<std::pair<QString, QStringList>> stored{
        // A coordinate is kept as it was typed, even where it is no number.
        {"gpslat", {"", "48.9", "40.500000", "0.00001", "48,9", "near the well"}},
        {"estudiobiblico", {"1", "0"}},
        {"estudiacuando", {"", "0000000", "1000010", "1111111"}},
        {"mejorhorario", {"", "000000", "010001", "100000"}},
        {"rutarevistas", {"0", "1"}},
    };
    for (const auto& [column, texts] : stored) {
        for (const QString& text : texts) {
            folder.sql("DELETE FROM personas");
            folder.sql(u"INSERT INTO personas (id, nombre, %1) VALUES (1, 'Ana', '%2')"_qs.arg(
                column, text));
            // Reading a record and saving it unchanged must leave the column's text exactly as it
            // was, so that "48,9" is not turned into a number and "" does not become zeros.
            must(db.updatePersona(1, present(must(db.getPersona(1)))));
            EXPECT_THAT(folder.sql("SELECT " + column + " FROM personas"), ElementsAre(text));
        }
    }
    for (const QString text : {"0", "", "-3.25"}) {
        folder.sql("DELETE FROM territorios");
        folder.sql("INSERT INTO territorios (id, nombre, gpslon2) VALUES (1, 'North', '" + text
                   + "')");
        must(db.updateTerritorio(must(db.getTablaTerritorios()).at(0)));
        EXPECT_THAT(folder.sql("SELECT gpslon2 FROM territorios"), ElementsAre(text));
    }
}

TEST_F(Data, DamagedTypedFieldsReadAsWhatTheyStillSay)
{
    folder.sql("INSERT INTO personas (estudiacuando, mejorhorario) VALUES "
               "('1x00001', '11'), ('111111111', 'zz'), (NULL, '')");
    // Each place counts by itself: '1x00001' keeps bits 0 and 6, and the short '11' sets the two
    // lowest.
    EXPECT_EQ(
        must(db.getPersona(1)),
        (Persona{.id = 1, .estudiacuando = Weekdays{0b100'0001}, .mejorhorario = TimeBands{0b11}}));
    // Nine ones are cut to the seven days. 'zz' has no valid mark but is not empty, so it reads as
    // an empty set, unlike the NULL and '' of the third row, which read as not set.
    EXPECT_EQ(
        must(db.getPersona(2)),
        (Persona{.id = 2, .estudiacuando = Weekdays{0b111'1111}, .mejorhorario = TimeBands{}}));
    EXPECT_EQ(must(db.getPersona(3)), (Persona{.id = 3}));
}

TEST_F(Data, LanguagesAndTerritoriesMergeByNameAndKnowTheirUse)
{
    EXPECT_EQ(must(db.saveNewIdioma({.nombreidioma = "Éwé"})), 1);
    // Merges with the first: the space at the end and the case of the W are ignored. The stored
    // spelling stays and the notes are replaced. The next name differs in É and é, which are not
    // ASCII, and so gets a row of its own.
    EXPECT_EQ(must(db.saveNewIdioma({.nombreidioma = "ÉWé ", .notas = "new"})), 1);
    EXPECT_EQ(must(db.saveNewIdioma({.nombreidioma = "éwé"})), 2);
    EXPECT_THAT(must(db.getTablaIdiomas<ListMode::names>()), ElementsAre("Éwé", "éwé"));
    EXPECT_THAT(must(db.getTablaIdiomas<ListMode::ids>()), ElementsAre(1, 2));
    EXPECT_EQ(must(db.getTablaIdiomas()).front().notas, "new");
    EXPECT_EQ(must(db.updateIdioma({.id = 7})), 0);
    EXPECT_FALSE(must(db.deleteIdioma(0)));

    // A territory is in use through a person, as 3 is here, or through a row of `subterritorios`,
    // as 4 is.
    must(db.saveNewPersona({.territorio = 3, .idioma = 2}));
    folder.sql("INSERT INTO subterritorios (idterritorio) VALUES ('4')");
    EXPECT_TRUE(must(db.ifIdiomaUsed(2)));
    EXPECT_FALSE(must(db.ifIdiomaUsed(1)));
    EXPECT_TRUE(must(db.ifTerritorioUsed(3)));
    EXPECT_TRUE(must(db.ifTerritorioUsed(4)));
    EXPECT_FALSE(must(db.ifTerritorioUsed(2)));
}

TEST_F(Data, EveryEleventhStartCompactsUnlessTheBackupCounterRuns)
{
    // Dropping a filled table leaves free pages in the file; they stay on the free list until the
    // file is compacted.
    folder.sql("CREATE TABLE ballast AS SELECT zeroblob(100000)");
    folder.sql("DROP TABLE ballast");
    // Counts the maintenance calls until no free page is left; 20 means that it never happened
    // within the limit. The preferences are taken by value, so each run begins with its own copy.
    const auto startsUntilCompacted = [&](Preferences prefs) {
        int starts = 0;
        for (; starts < 20 && folder.sql("PRAGMA freelist_count").front() != "0"; ++starts)
            db.dbMaintenance(prefs);
        return starts;
    };
    // This run has to come first: it leaves the free pages in place for the next one, whose
    // eleventh call must clear them.
    EXPECT_EQ(startsUntilCompacted(Preferences::fromJson({})), 20);
    EXPECT_EQ(startsUntilCompacted(Preferences::firstRun()), 11);
}

} // namespace
} // namespace tallyra
