#include "platform/switch.h"
#include "platform/textInput.h"
#include "testing.h"

#include <QDir>

namespace tallyra {
namespace {

struct SettingsForms : AppTest {
    void typeInto(const QString& id, const QString& text)
    {
        app.tap(id);
        app.type(text);
    }
};

TEST_F(SettingsForms, EachInputSurvivesATurnAndIsStoredUnderItsOwnKey)
{
    const std::vector<std::array<QString, 4>> cases{
        {"LDCConfig", "_ldcTitle", "textoLDC", " é "},
        {"LDCConfig", "_ldcDescription", "descripLDC", " é "},
        {"editEmailData", "_direccionemail", "sendEMail", "é"},
        {"editEmailData", "_asuntoemail", "sendEMailTextAsunto", "é"},
        {"editEmailData", "_textoemail", "sendEmailTextMensaje", "é"},
        {"editSMSData", "_sendphonenumber", "sendPhoneNumber", "é"},
        {"editSMSData", "_sendphonetext", "sendPhoneText", "é"},
        {"editWAData", "_watext", "sendWAppText", "é"},
    };
    for (const auto& [form, input, key, stored] : cases) {
        SCOPED_TRACE(input.toStdString());
        app.open(form);
        typeInto(input, " é ");
        EXPECT_EQ(app.stage().keyboardFocus()->keyboard() == KeyboardType::phone,
                  key == "sendPhoneNumber");
        app.rotate();
        app.rotate();
        app.tap("rightButton");
        EXPECT_EQ(app.screen(), "view5");
        EXPECT_EQ(app.folder.prefs()[key].toString(), stored);
    }
}

TEST_F(SettingsForms, AnEmptiedTextStaysEmptyAfterATurn)
{
    app.prefs().sendWAppText = "x";
    app.open("editWAData");
    app.tap("x");
    app.pressKey(Qt::Key_Backspace);
    app.rotate();
    app.tap("rightButton");
    EXPECT_EQ(app.prefs().sendWAppText, "");
}

TEST_F(SettingsForms, CancelDropsTheTextsButTheSwitchHasCountedAtOnce)
{
    app.open("view5");
    app.open("LDCConfig");
    EXPECT_TRUE(app.myGlobal().scenes.isLoaded("view5"));
    app.tap("LDCOnOff");
    typeInto("_ldcTitle", "Building");
    app.tap("leftButton");
    EXPECT_TRUE(app.prefs().ldc);

    app.open("LDCConfig");
    EXPECT_TRUE(app.find<Switch>("LDCOnOff").isOn());
    EXPECT_FALSE(app.shows("Building"));
}

TEST_F(SettingsForms, AFailedSaveKeepsTheFormOpenAndThePreferencesAsTheyWere)
{
    app.open("editWAData");
    typeInto("_watext", "Hello");
    ASSERT_TRUE(QDir(app.folder.path()).removeRecursively());
    app.tap("rightButton");
    EXPECT_EQ(app.alertTitle(), app.text("saveError", 1));
    app.answer();
    EXPECT_TRUE(app.shows("Hello"));
    EXPECT_EQ(app.prefs().sendWAppText, "");
}

} // namespace
} // namespace tallyra
