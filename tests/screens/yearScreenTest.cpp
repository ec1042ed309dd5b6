/*
 * Drives the app by taps and checks what the year list and the month editors show, store and send.
 * A fixture saves one record for January 2018 and opens the list; its tests then select a row and
 * go on to a report or an editor, while a standalone test builds a new app for each window size
 * and goal setting. Trouble is staged from outside: the device is told how to answer, and the year
 * table is renamed, filled with nonsense or made to refuse writes. Preferences are set ahead of
 * the tap that depends on them.
 */
#include "support/sampleRecords.h"
#include "testing.h"

namespace tallyra {
namespace {

struct YearScreen : AppTest {
    YearScreen()
    {
        // With the lock on, the left button raises a refusal instead of opening an editor, so the
        // tests that edit need it off.
        app.prefs().protectedMode = false;
        // The notes, the second hours and the spare field are filled because the editing test
        // leaves them alone: a save that dropped one of them would no longer equal the record read
        // beforehand.
        must(app.store().saveMonthData(2018, 1,
                                       {.publicaciones = 9,
                                        .horas = 30,
                                        .precursor = 2,
                                        .diasservicio = 12,
                                        .notas = "Snow",
                                        .horas2 = 4,
                                        .otros1 = "Spare"}));
        // Opened after the save, so that the list has January to show.
        app.tap("tab3");
    }

    // Needs January to be unselected on entry. The first tap selects it and the left button then
    // edits it; were it already selected, the tap would end the selection and the left button
    // would offer to add a month instead.
    void editJanuary()
    {
        app.tap("January 2018");
        app.tap("leftButton");
    }

    // Types the digits one key at a time and confirms. A time is typed without a colon: the last
    // two digits become the minutes, so "13005" gives 130:05 and "245" gives 2:45.
    void enter(const QString& row, const QString& digits)
    {
        app.tap(row);
        for (const QChar digit : digits)
            app.tap(QString("key") + digit);
        app.tap("keyOK");
    }

    // Way 1 is mail, 2 a text message and 3 a WhatsApp link. A row must be selected, since the
    // right button opens no menu otherwise. The selection outlasts the report, so calls can follow
    // one another without a new tap on the row.
    void send(int way)
    {
        app.tap("rightButton");
        app.tap(app.text("shareBy", way));
    }

    [[nodiscard]] std::optional<MonthData> stored(int month) const
    {
        return must(app.store().getMonthData(2018, month));
    }
};

TEST_F(YearScreen, TheMonthInProgressCountsAndIsReportedButNotEdited)
{
    // January's 9 placements and these 2 make the total of 11. The hours are 30:00 and 1:20,
    // together 31:20, which is 88:40 short of 120:00; the 17:44 a month is a fifth of that
    // shortfall.
    app.storeDay({.publicaciones = 2, .horas = 1, .minutos = 20});
    app.prefs().precuModePersonalYearActive = true;
    // Opens the list anew, so that it takes in the day and the goal, both set after the fixture
    // had opened it.
    app.tap("tab3");
    EXPECT_EQ(app.textOf("heading"), "Service Year 2017-2018");
    EXPECT_TRUE(app.shows("liveMark"));
    EXPECT_EQ(app.textOf("totalPub"), "11");
    EXPECT_EQ(app.textOf("goal"), "-88:40");
    EXPECT_EQ(app.textOf("needed"), "17:44 /mo");

    app.tap("March 2018");
    // The left button still offers to add a month although a row is selected, because the month in
    // progress has no editor here. Its report can be sent all the same.
    EXPECT_EQ(app.imageOf("leftButtonIcon"), "images/addMonth_on_.png");
    send(2);
    ASSERT_EQ(app.device.messages.size(), 1U);
    EXPECT_TRUE(app.device.messages[0].body.startsWith(" March 2018  Placements 2,"));
}

TEST_F(YearScreen, ASelectionOutlastsATurnAndEndsWithASecondTap)
{
    app.tap("January 2018");
    app.rotate();
    EXPECT_TRUE(app.shows("selection"));
    EXPECT_EQ(app.imageOf("leftButtonIcon"), "images/save2_on_.png");
    EXPECT_EQ(app.imageOf("rightButtonIcon"), "images/share2.png");

    // The same row ends the selection, and with it the share menu and the edit icon go.
    app.tap("January 2018");
    app.tap("rightButton");
    EXPECT_FALSE(app.shows("menu"));
    EXPECT_EQ(app.imageOf("leftButtonIcon"), "images/addMonth_on_.png");
}

TEST_F(YearScreen, EachReportReachesTheDeviceOrSaysWhyNot)
{
    app.tap("January 2018");
    app.prefs().sendEMail = "a@example.org";
    app.prefs().sendEMailTextAsunto = "Report";
    app.prefs().sendPhoneNumber = "+123";
    for (const int way : {1, 2, 3})
        send(way);
    // The mail carries three recipient slots, and those without an address stay in it as empty
    // strings.
    EXPECT_THAT(app.device.mails.at(0).to, ElementsAre("a@example.org", "", ""));
    EXPECT_EQ(app.device.mails.at(0).subject, "Report");
    EXPECT_TRUE(app.device.mails.at(0).htmlBody.contains("<p>Hours 30</p>"));
    EXPECT_THAT(app.device.messages.at(0).to, ElementsAre("+123"));
    EXPECT_TRUE(app.device.urls.value(0).startsWith("whatsapp://send?text=+January+2018"));

    // From here on the three ways are tried again, with the row still selected. Each alert is
    // answered before the next report, so that the title read belongs to the report just sent. In
    // the last round the device still has no handlers, yet the late answer decides which error is
    // shown.
    app.device.hasHandlers = false;
    int way = 0;
    for (const char* error : {"emailError", "smsError", "wappError"}) {
        send(++way);
        EXPECT_EQ(app.alertTitle(), app.text(error));
        app.answer();
    }

    // A device that does not say in time is not taken to have no app.
    app.device.answersInTime = false;
    for (const int channel : {1, 2, 3}) {
        send(channel);
        EXPECT_EQ(app.alertTitle(), app.text("noAnswerError")) << channel;
        app.answer();
    }
}

TEST_F(YearScreen, AReportWaitsForTheDesktopsAnswerAndASecondTapDoesNotSendItAgain)
{
    app.tap("January 2018");
    app.device.answersLater = true;
    app.device.hasHandlers = false;
    send(1);
    // The repeated request is dropped while the first is pending: the device is asked once, and no
    // alert appears until it answers.
    send(1);
    EXPECT_EQ(app.device.asked, 1);
    EXPECT_EQ(app.alertCount(), 0);
    app.device.answer();
    EXPECT_EQ(app.alertTitle(), app.text("emailError"));
    app.answer();

    app.device.hasHandlers = true;
    send(3);
    app.device.answer();
    EXPECT_EQ(app.device.urls.size(), 1);
    EXPECT_EQ(app.alertCount(), 0);

    app.device.hasHandlers = false;
    send(2);
    // Leaves the screen while the answer is pending. The error that would have been shown there
    // must not turn up on another tab.
    app.tap("tab1");
    app.device.answer();
    EXPECT_EQ(app.alertCount(), 0);
}

TEST_F(YearScreen, TheEditorsStayShutWhenLockedOrWhenNoMonthIsKnownToBeFree)
{
    // The title is read before the answer closes the alert, and closing it lets the next refusal
    // start from the bare list.
    const auto refusal = [this] {
        app.tap("leftButton");
        QString title = app.alertTitle();
        app.answer();
        return title;
    };
    // Fills the 18 months before the current one with empty records, so that none is left to
    // offer. January is overwritten on the way.
    for (int back = 1; back <= 18; ++back) {
        const QDate month = app.clock.today().addMonths(-back);
        must(app.store().saveMonthData(month.year(), month.month(), {}));
    }
    EXPECT_EQ(refusal(), app.text("noHayMeses", 1));
    // A failed read must not pass for a year without free months, so it has its own alert. The
    // table stays away for the last check, which shows that the lock is reported ahead of the read
    // error.
    app.folder.sql("ALTER TABLE year RENAME TO away");
    EXPECT_EQ(refusal(), app.text("readError", 1));
    app.prefs().protectedMode = true;
    EXPECT_EQ(refusal(), app.text("protectedModeOn", 1));
}

TEST_F(YearScreen, NonsenseInARecordIsShownAndCanBeDeleted)
{
    // The fixture's single row gets values outside their ranges or of the wrong kind. The steps
    // below take it through the list, a report, the editor and its wheel, where mode 42 ends up as
    // Publisher.
    app.folder.sql("UPDATE year SET month = '77', precursor = '42', horas = '1e30', videos = 'x'");
    app.prefs().precuModePersonalYearActive = app.prefs().ldc = true;
    app.tap("tab3");
    EXPECT_EQ(app.textOf("rowVid"), "0");
    // Selected by the row's id, as month 77 gives no month name to tap.
    app.tap("rowTitle");
    send(1);
    app.tap("leftButton");
    app.tap("precMode");
    app.tap("wheelDone");
    EXPECT_EQ(app.textOf("mode"), "Publisher");

    // Inside the editor the left button deletes, after a question.
    app.tap("leftButton");
    app.answer("YES");
    EXPECT_TRUE(app.shows(app.text("noDatos", 3)));
    EXPECT_FALSE(app.shows("band"));
}

TEST(YearList, OpensOnTheCurrentMonthWithAServiceYearHeadingWholeOrNotAtAll)
{
    for (const QSize size : {QSize(360, 640), QSize(320, 480), QSize(640, 360), QSize(768, 1024)}) {
        for (const bool withGoal : {false, true}) {
            AppDriver app({.size = size});
            app.prefs().precuModePersonalYearActive = withGoal;
            storeSampleRecords(app);
            app.tap("tab3");
            app.settle();
            SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height()
                                            << (withGoal ? " with the goal" : ""));

            // Under the navigation bar.
            const QRectF list = app.find("list").stageFrame();
            const QRectF newest = app.find("March 2018").parent()->stageFrame();
            EXPECT_TRUE(list.adjusted(0, -0.5, 0, 0.5).contains(newest));
            for (const Node* heading : app.shownNodes()) {
                if (heading->id() != "heading")
                    continue;
                // Both the heading's text and the band around it must lie wholly below the top of
                // the list or wholly above it, with half a unit allowed for rounding. With the
                // list's top at 64, a band from 50 to 80 fails, while one from 30 to 64 passes.
                for (const QRectF band : {heading->stageFrame(), heading->parent()->stageFrame()}) {
                    EXPECT_TRUE(band.top() >= list.top() - 0.5 || band.bottom() <= list.top() + 0.5)
                        << "The bar cuts a heading from " << band.top() << " to " << band.bottom()
                        << " at " << list.top();
                }
            }
        }
    }
}

using MonthEditors = YearScreen;

TEST_F(MonthEditors, AddingStartsFromTheLatestFreeMonth)
{
    app.prefs().precuMode = 3;
    app.prefs().ldc = true;
    app.tap("leftButton");
    // A tap outside the wheel closes it and adds nothing.
    app.tapAt({100, 100});
    EXPECT_EQ(app.screen(), view3Scene);

    app.tap("leftButton");
    // Turns the device with the wheel open and again with the editor open, as neither may lose its
    // place. January has a record and March is in progress, so February is the month offered.
    app.rotate();
    EXPECT_EQ(app.title(), "Add Month");
    app.tap("wheelDone");
    app.rotate();
    EXPECT_EQ(app.title(), "February 2018");
    enter("horMas", "13005");
    enter("horMasLDC", "245");
    enter("estMas", "3");
    EXPECT_EQ(app.textOf("timeHours"), "130");
    EXPECT_EQ(app.textOf("timeLDCMinutes"), "45");
    app.tap("rightButton");
    EXPECT_EQ(app.screen(), view3Scene);
    // The mode of 3 was not entered in the editor: it comes from the precuMode preference.
    EXPECT_EQ(stored(2), (MonthData{.id = 2,
                                    .month = 2,
                                    .year = 2018,
                                    .horas = 130,
                                    .minutos = 5,
                                    .numestudios = 3,
                                    .precursor = 3,
                                    .horas2 = 2,
                                    .minutos2 = 45}));
}

TEST_F(MonthEditors, AnEditKeepsWhatItDoesNotShow)
{
    MonthData expected = present(stored(1));
    editJanuary();
    enter("pubMas", "1");
    // Leaving by the tab discards the entry, so the record still equals the copy taken before. It
    // also clears the selection that the next editJanuary() relies on.
    app.tap("tab3");
    EXPECT_EQ(stored(1), expected);

    editJanuary();
    enter("revMas", "14");
    app.tap("vidMas");
    app.rotate();
    // Cancels the keypad after a turn, so the videos must keep their value.
    app.tap("keyESC");
    app.tap("precMode");
    app.rotate();
    app.tap("Aux. Pioneer 50h");
    app.tap("wheelDone");
    EXPECT_EQ(app.textOf("mode"), "Aux. Pioneer 50h");

    app.tap("rightButton");
    expected.revisitas = 14;
    expected.precursor = 3;
    EXPECT_EQ(stored(1), expected);
    EXPECT_EQ(app.textOf("rowRev"), "14");
}

TEST_F(MonthEditors, StayOpenWhenAWriteFails)
{
    editJanuary();
    enter("pubMas", "25");
    app.folder.refuseWrites("year");
    // Neither a refused save nor a refused deletion may close the editor or lose the 25 typed in.
    // Once writes work again, the question is cancelled and the same entry is saved.
    app.tap("rightButton");
    EXPECT_EQ(app.alertTitle(), app.text("saveError", 1));
    app.answer();
    app.tap("leftButton");
    app.answer("YES");
    EXPECT_EQ(app.alertTitle(), app.text("saveError", 1));
    app.answer();

    app.folder.refuseWrites("year", false);
    app.tap("leftButton");
    app.answer("CANCEL");
    app.tap("rightButton");
    EXPECT_EQ(present(stored(1)).publicaciones, 25);
}

TEST_F(MonthEditors, EditingAMonthWithoutARecordGoesBack)
{
    // February has no record in this fixture, so the editor has nothing to load.
    app.open(editMonthScene, {.mes = 2, .year = 2018});
    EXPECT_EQ(app.screen(), view3Scene);
}

} // namespace
} // namespace tallyra
