/*
 * Runs language changes from the settings screen and checks both what the screens show and what is
 * stored. The fixture starts each test on the settings tab, and choose() opens the list from there
 * and taps a row by its language code. One test restarts the app to prove that the choice was
 * kept.
 */
#include "testing.h"

namespace tallyra {
namespace {

struct InterfaceLanguage : AppTest {
    InterfaceLanguage() { app.tap("tab5"); }

    void choose(const QString& code)
    {
        app.tap("rightButton");
        app.scrollTo(code);
        app.tap(code);
    }

    // The tick belongs to a language when it shares a parent group with that language's label.
    [[nodiscard]] bool isTicked(const QString& code) const
    {
        return app.find("images/checked_blue_.png").parent() == app.find(code).parent();
    }
};

TEST_F(InterfaceLanguage, AChangeIsAskedInTheNewLanguageAndShowsEverywhere)
{
    choose("es");
    EXPECT_EQ(app.title(), "Choose Language (27)");
    EXPECT_EQ(app.textOf("es"), "Español - Spanish");
    EXPECT_EQ(app.alertTitle(), "¿Usar Tallyra en español?");
    EXPECT_THAT(app.alert().buttons(), ElementsAre("CANCELAR", "SI"));
    app.answer("SI");
    EXPECT_EQ(app.title(), "Ajustes");
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"Tema de Color", "Año"}));
    EXPECT_TRUE(app.shows("images/set_on_.png"));
    EXPECT_EQ(app.folder.prefs()["langInUse"], "es");

    app.tap("tab1");
    EXPECT_TRUE(app.shows("Publicaciones"));

    app.tap("tab5");
    choose("en");
    app.answer("YES");
    EXPECT_EQ(app.title(), "Settings");
    app.restart();
    EXPECT_TRUE(app.shows("Placements"));
}

TEST_F(InterfaceLanguage, DecliningOrChoosingTheSameLanguageChangesNothing)
{
    choose("es");
    app.answer("CANCELAR");
    EXPECT_EQ(app.screen(), seleccionaLanguageScene);
    EXPECT_TRUE(isTicked("en"));

    // Tapping the language already in use asks nothing and returns to the settings.
    app.tap("en");
    EXPECT_EQ(app.alertCount(), 0);
    EXPECT_EQ(app.title(), "Settings");
}

TEST_F(InterfaceLanguage, GoingBackSavesThePreferences)
{
    app.tap("rightButton");
    // Changed only in memory here, so the stored 5 can come only from the save on going back.
    app.prefs().minutesSkip = 5;
    app.tap("leftButton");
    EXPECT_EQ(app.screen(), view5Scene);
    EXPECT_EQ(app.folder.prefs()["minutesSkip"], 5);
}

} // namespace
} // namespace tallyra
