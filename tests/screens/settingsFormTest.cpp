/*
 * Exercises the forms that set up the reports and the extra hours: typing, turning the screen,
 * saving, cancelling and a save that fails. Texts live in the form until the right button stores
 * them, whereas the switch for extra hours acts at once. The tests therefore compare app.prefs(),
 * the values in memory, with app.folder.prefs(), the stored ones. One test follows the saved texts
 * on into the mail, the message and the link of a report.
 */
#include "platform/switch.h"
#include "platform/textInput.h"
#include "testing.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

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
    struct Case {
        SceneName form;
        QString input;
        QString key;
        // Each text is typed with a space at both ends, so this and the stored form show whether
        // the form trims. The two extra hours texts keep their spaces, the others lose them.
        QString typed;
        QString stored;
    };
    const std::vector<Case> cases{
        {ldcConfigScene, "_ldcTitle", "textoLDC", " é ", " é "},
        {ldcConfigScene, "_ldcDescription", "descripLDC", " é ", " é "},
        {editEmailDataScene, "_direccionemail", "sendEMail", " é ", "é"},
        {editEmailDataScene, "_asuntoemail", "sendEMailTextAsunto", " é ", "é"},
        {editEmailDataScene, "_textoemail", "sendEmailTextMensaje", " é ", "é"},
        {editSMSDataScene, "_sendphonenumber", "sendPhoneNumber", " +1 ", "+1"},
        {editSMSDataScene, "_sendphonetext", "sendPhoneText", " é ", "é"},
        {editWADataScene, "_watext", "sendWAppText", " é ", "é"},
    };
    for (const auto& [form, input, key, typed, stored] : cases) {
        SCOPED_TRACE(input.toStdString());
        app.open(form);
        typeInto(input, typed);
        // Both sides are truth values: the phone keyboard appears for the number and for no other
        // input.
        EXPECT_EQ(app.stage().keyboardFocus()->keyboard() == KeyboardType::phone,
                  key == "sendPhoneNumber");
        // Two turns lead back to the first orientation, and the text must have been carried over
        // both times.
        app.rotate();
        app.rotate();
        app.tap("rightButton");
        EXPECT_EQ(app.screen(), view5Scene);
        EXPECT_EQ(app.folder.prefs()[key].toString(), stored);
    }
}

TEST_F(SettingsForms, WhatIsTypedTurnsUpInTheNextReports)
{
    const auto fillIn = [this](const QString& row, const std::map<QString, QString>& texts) {
        app.scrollTo(row);
        app.tap(row);
        // Of the forms filled in here only the one for extra hours has this switch, and those
        // hours must be on to appear in the reports.
        if (app.shows("LDCOnOff"))
            app.tap("LDCOnOff");
        for (const auto& [id, text] : texts) {
            // Gives up the focus held by the input before, so that each tap starts from the same
            // state.
            app.stage().releaseKeyboardFocus();
            typeInto(id, text);
        }
        app.tap("rightButton");
    };
    // The main time is 2:00 and the extra time 1:05, so the two cannot be mixed up in the reports.
    app.storeDay({.horas = 2, .horas2 = 1, .minutos2 = 5});
    app.tap("tab5");
    fillIn("Report by Email", {{"_direccionemail", "a@example.org, b@example.org"},
                               {"_asuntoemail", "Mine"},
                               {"_textoemail", "Hi <all>"}});
    fillIn("Report by SMS", {{"_sendphonenumber", "+12"}, {"_sendphonetext", "Salut\u00a0!"}});
    fillIn("Report by WhatsApp", {{"_watext", "Hola\nAna"}});
    fillIn("Extra Hours", {{"_ldcTitle", "R&D"}, {"_ldcDescription", "Roof"}});

    app.tap("tab3");
    app.tap("March 2018");
    for (const int way : {1, 2, 3}) {
        app.tap("rightButton");
        app.tap(app.text("shareBy", way));
    }
    const Device::Mail& mail = app.device.mails.at(0);
    // The addresses are split at the comma and trimmed, and an empty entry closes the list.
    EXPECT_THAT(mail.to, ElementsAre("a@example.org", "b@example.org", ""));
    EXPECT_EQ(mail.subject, "Mine");
    // In the mail the typed text is escaped for HTML, while the message below keeps "R&D" as it
    // is.
    EXPECT_TRUE(mail.htmlBody.startsWith("<html><body><p> Hi &lt;all&gt;</p>"));
    EXPECT_TRUE(mail.htmlBody.endsWith("<p> R&amp;D - Roof 1:05</p></body></html>"));
    EXPECT_THAT(app.device.messages.at(0).to, ElementsAre("+12"));
    EXPECT_EQ(app.device.messages.at(0).body,
              "Salut\u00a0! March 2018  Placements 0, Videos 0, Hours 2, Return Visits 0, "
              "Studies 0, R&D - Roof 1:05.");
    // The line break in "Hola\nAna" is sent as %0D%0A and each space as a plus sign. The ampersand
    // becomes %26, as it would otherwise end the text parameter.
    EXPECT_TRUE(app.device.urls.value(0).startsWith("whatsapp://send?text=Hola%0D%0AAna+March"));
    EXPECT_TRUE(app.device.urls.value(0).endsWith("R%26D+%2D+Roof+1%3A05%2E"));
}

TEST_F(SettingsForms, TheNumberTakesOnlyWhatAPhoneKeypadTypes)
{
    app.open(editSMSDataScene);
    // Brackets, the hyphen and the x are dropped, which leaves "+34 91 55512#*". The pasted text
    // passes the same filter and adds "9 8".
    typeInto("_sendphonenumber", "+34 (91) 555-12x#*");
    QGuiApplication::clipboard()->setText("9é\n8");
    app.pressKey(Qt::Key_V, Qt::ControlModifier);
    app.tap("rightButton");
    EXPECT_EQ(app.prefs().sendPhoneNumber, "+34 91 55512#*9 8");
}

TEST_F(SettingsForms, AStoredTextTooLongForItsFieldShowsCutUntilItIsEdited)
{
    // 38 characters three times make 114, more than the field can show in either orientation.
    const QString address = u"someone.with.a.long.name@example.org, "_qs.repeated(3);
    app.prefs().sendEMail = address;
    app.open(editEmailDataScene);
    const auto shown = [this] { return app.texts().filter("someone").value(0); };
    const QString cut = shown();
    EXPECT_TRUE(cut.endsWith("...")) << cut.toStdString();
    for (int turn = 1; turn <= 2; ++turn) {
        app.rotate();
        EXPECT_TRUE(shown().endsWith("...")) << turn;
    }
    // Back at the first width the cut must be the same, so it is made from the whole text and not
    // from one already cut.
    EXPECT_EQ(shown(), cut);
    app.tap(cut);
    EXPECT_EQ(app.stage().keyboardFocus()->text(), address);
}

TEST_F(SettingsForms, AnEmptiedTextStaysEmptyAfterATurn)
{
    app.prefs().sendWAppText = "x";
    app.open(editWADataScene);
    app.tap("x");
    app.pressKey(Qt::Key_Backspace);
    // The turn must carry the empty text over and not fill in the stored "x" again.
    app.rotate();
    app.tap("rightButton");
    EXPECT_EQ(app.prefs().sendWAppText, "");
}

TEST_F(SettingsForms, CancelDropsTheTextsButTheSwitchHasCountedAtOnce)
{
    app.open(view5Scene);
    app.open(ldcConfigScene);
    // The list of settings stays loaded while a form opened from it is shown.
    EXPECT_TRUE(app.myGlobal().scenes.isLoaded(view5Scene));
    app.tap("LDCOnOff");
    typeInto("_ldcTitle", "Building");
    app.tap("leftButton");
    EXPECT_TRUE(app.prefs().ldc);

    app.open(ldcConfigScene);
    EXPECT_TRUE(app.find<Switch>("LDCOnOff").isOn());
    EXPECT_FALSE(app.shows("Building"));
}

TEST_F(SettingsForms, AFailedSaveKeepsTheFormOpenAndThePreferencesAsTheyWere)
{
    app.open(editWADataScene);
    typeInto("_watext", "Hello");
    // With the folder gone the save has to fail. The rest of the test means nothing otherwise,
    // hence the assertion.
    ASSERT_TRUE(QDir(app.folder.path()).removeRecursively());
    app.tap("rightButton");
    EXPECT_EQ(app.alertTitle(), app.text("saveError", 1));
    app.answer();
    EXPECT_TRUE(app.shows("Hello"));
    // The typed text stays in the form, but the value in memory must not run ahead of what could
    // be stored.
    EXPECT_EQ(app.prefs().sendWAppText, "");
}

} // namespace
} // namespace tallyra
