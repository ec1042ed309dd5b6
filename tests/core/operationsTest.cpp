/*
 * Checks which languages, studies and territories may be deleted, and that plain settings are
 * stored as given. The deletion tests share a fixture with one study and two added languages; they
 * change who refers to what and then ask for the verdict. No test here carries out the deletion it
 * asks about.
 */
#include "core/operations.h"

#include "testing.h"

namespace tallyra {
namespace {

/// A store with the seeded language, a second one that a study speaks, and a third that no one
/// speaks.
struct Deleting : testing::Test {
    Deleting()
    {
        must(store.open("en"));
        spoken = must(store.saveNewIdioma({.nombreidioma = "Ewe"}));
        unspoken = must(store.saveNewIdioma({.nombreidioma = "Twi"}));
        must(store.saveNewPersona({.nombre = "Ama", .idioma = spoken}));
        // The study's id is read back from its table, where it is the last row.
        study = folder.sql("SELECT id FROM personas").back().toInt();
    }

    Folder folder;
    // Members are built in this order, and the later ones depend on it: the store takes the
    // folder's path and people takes the store.
    Store store{folder.path()};
    People people{store};
    int spoken = 0;
    int unspoken = 0;
    int study = 0;
};

TEST_F(Deleting, TheSeededLanguageStaysAsDoesOneThatSomeoneSpeaks)
{
    EXPECT_EQ(must(people.languageDeletion(seededLanguageId)), Deletion::seeded);
    EXPECT_EQ(must(people.languageDeletion(spoken)), Deletion::inUse);
    EXPECT_EQ(must(people.languageDeletion(unspoken)), Deletion::allowed);
    EXPECT_THAT(must(store.getTablaIdiomas<ListMode::ids>()), Contains(seededLanguageId));

    // Not even when no one speaks it.
    must(people.update(study, {.nombre = "Ama", .idioma = unspoken}));
    // Moving the only study to the other language frees the one it spoke, but the seeded language
    // stays protected whether or not it is used.
    EXPECT_EQ(must(people.languageDeletion(seededLanguageId)), Deletion::seeded);
    EXPECT_EQ(must(people.languageDeletion(spoken)), Deletion::allowed);
}

TEST_F(Deleting, AStudyStaysOnlyWhileAStoredDayOfTheMonthInProgressListsIt)
{
    struct Case {
        bool monthInProgress;
        bool listedByAStoredDay;
        bool listedByTheWorkingCopy;
        Deletion deletion;
    };
    // Only a stored day counts, and only during a month in progress. Being listed in the working
    // copy alone does not hold a study back.
    const std::vector<Case> cases{
        {true, true, false, Deletion::inUse},
        {true, false, true, Deletion::allowed},
        {false, true, true, Deletion::allowed},
        {true, false, false, Deletion::allowed},
    };
    for (const auto& [inProgress, stored, working, deletion] : cases) {
        // Days stored for an earlier case would otherwise still list the study.
        must(store.deleteAllDayData());
        if (stored)
            must(store.saveDayData(2018, 3, 2, {.estudiantes = {study}}));
        store.prefs.isPeriodActive = inProgress;
        store.prefs.hoyEstudiantes = working ? std::vector{study} : std::vector<int>{};
        EXPECT_EQ(must(people.studyDeletion(study)), deletion) << inProgress << stored << working;
    }
}

TEST_F(Deleting, ATerritoryStaysWhileSomeoneLivesInIt)
{
    const int lived = must(people.addTerritory("North", ""));
    const int empty = must(people.addTerritory("South", ""));
    // The study moves into North only, so South stays free to delete although both territories
    // exist.
    must(people.update(study, {.nombre = "Ama", .territorio = lived}));
    EXPECT_EQ(must(people.territoryDeletion(lived)), Deletion::inUse);
    EXPECT_EQ(must(people.territoryDeletion(empty)), Deletion::allowed);
}

TEST(Settings, APlainSettingIsSetAsItIs)
{
    const Folder folder;
    Store store(folder.path());
    Settings settings(store);
    const Preferences& prefs = store.prefs;

    // Auto-save is on in new preferences, so one toggle turns it off.
    settings.toggle(&Preferences::autoSave);
    settings.set(&Preferences::minutesSkip, 15);
    settings.set(&Preferences::textoLDC, QString("Building"));
    EXPECT_FALSE(prefs.autoSave);
    EXPECT_EQ(prefs.minutesSkip, 15);
    EXPECT_EQ(prefs.textoLDC, "Building");
}

} // namespace
} // namespace tallyra
