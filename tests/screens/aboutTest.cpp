/*
 * Drives the about screen as a user would and checks what reaches the simulated device: the
 * support mail, the opened addresses and the notices. The fixture gets there by the fifth tab and
 * then its left button, which leaves the settings list waiting behind it. Items further down are
 * scrolled into view before they are tapped.
 */
#include "core/language.h"
#include "platform/scrollView.h"
#include "shell/buildSettings.h"
#include "testing.h"

namespace tallyra {
namespace {

struct AboutScreen : AppTest {
    AboutScreen()
    {
        app.tap("tab5");
        app.tap("leftButton");
    }

    void tapItem(const QString& name)
    {
        app.scrollTo(name);
        app.tap(name);
    }
};

TEST_F(AboutScreen, TheSupportMailNamesTheVersionAndThePlatform)
{
    tapItem("support");
    ASSERT_EQ(app.device.mails.size(), 1);
    const Device::Mail& mail = app.device.mails.front();
    EXPECT_THAT(mail.to, ElementsAre(buildSettings::supportAddress));
    EXPECT_EQ(mail.subject, "Tallyra v.1.6.1");
    EXPECT_THAT(mail.htmlBody.toStdString(),
                testing::EndsWith("Gracias. </p><p>Tallyra 2016 - Version: 1.6.1 - Runing on: "
                                  "TestOSVersion: 7</p></body></html>"));
    EXPECT_EQ(app.alertCount(), 0);

    app.device.hasHandlers = false;
    tapItem("support");
    EXPECT_EQ(app.alertTitle(), app.text("emailError"));
    app.answer();

    // hasHandlers is still false from the step before, so a late answer has to outrank the
    // refusal: the notice is noAnswerError and not emailError.
    app.device.answersInTime = false;
    tapItem("support");
    EXPECT_EQ(app.alertTitle(), app.text("noAnswerError"));
}

TEST_F(AboutScreen, TheNoticesOfRightsAndLicenceSpeakTheInterfaceLanguage)
{
    app.prefs().langInUse = "ru";
    app.open(aboutScene);
    for (const char* notice : {"rightsNotice", "closingNotice"}) {
        const QString russian = app.text(notice);
        // If both languages gave the same words, finding them on the stage would prove nothing
        // about the language in use.
        EXPECT_NE(russian, Language("en").text(notice));
        app.scrollTo(russian);
        EXPECT_TRUE(app.shows(russian)) << notice;
    }
}

TEST_F(AboutScreen, EachLinkOpensItsAddressButADragOpensNone)
{
    app.tap("rightButton");
    for (const char* item : {"makerSite", "translate", "images/helpMiCoffee1.jpg"})
        tapItem(item);
    // The drag starts on a link. If it counted as a tap, a third helpWebsite3 would follow the two
    // below, which come from translate and from the picture.
    app.drag(app.centerOf("images/helpMiCoffee1.jpg"), {0, -60});
    tapItem("iconSite");

    const MyGlobal& links = app.myGlobal();
    EXPECT_THAT(app.device.urls,
                ElementsAre(links.helpWebsite(), buildSettings::makerUrl, links.helpWebsite3(),
                            links.helpWebsite3(), buildSettings::iconSetUrl));
}

TEST_F(AboutScreen, TheColumnScrollsToItsLastItemAtEverySize)
{
    for (const QSize size : {QSize(320, 480), {640, 360}, {320, 320}, {1024, 768}}) {
        app.resize(size);
        const auto& column = app.find<ScrollView>("column");
        // The size before left the column at its end, so a zero here shows that a resize starts it
        // at the top again.
        EXPECT_EQ(column.contentPosition(), 0);
        app.turnWheel(app.centerOf("column"), -200);
        EXPECT_LT(column.content().children().back()->stageFrame().bottom(),
                  column.stageFrame().bottom());
    }
}

TEST_F(AboutScreen, TheSettingsWaitBehindItUnlessTheDeviceIsTurned)
{
    app.tap("leftButton");
    app.scrollTo("Mode");
    const QPointF place = app.centerOf("Mode");
    app.tap("leftButton");
    app.tap("leftButton");
    EXPECT_EQ(app.centerOf("Mode"), place);
    EXPECT_FALSE(app.myGlobal().scenes.isLoaded(aboutScene));

    app.tap("leftButton");
    // Turning while the list is out of sight makes its old layout useless; it has to come back in
    // the new width.
    app.rotate();
    app.tap("leftButton");
    EXPECT_EQ(app.find("list").width(), app.stage().width());
}

} // namespace
} // namespace tallyra
