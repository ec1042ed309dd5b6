/*
 * Checks the date arithmetic of a month grid by itself, then the calendar control on a test stage.
 * The fixture's show() hooks both callbacks of the control and gathers what they report: the text
 * and frame of each rendered cell, the latest marks node and the days touched. The lists keep
 * growing over the renders of one test, so their indexes count from its first render.
 */
#include "widgets/calendar.h"

#include "testing.h"

namespace tallyra {
namespace {

TEST(MonthGrid, StartsOnTheChosenWeekdayAndTakesASixthRowOnlyWhenNeeded)
{
    struct Case {
        int month;
        int year;
        bool mondayFirst;
        int rows;
        QDate firstCell;
    };
    // The first day's offset plus the days of the month decide the rows. August 2015 starts on a
    // Saturday: with Monday first that is 5 + 31 = 36 cells, one more than five rows hold. May
    // gives 4 + 31 = 35 and just fits. February 2015 with Sunday first would fit in four rows, yet
    // five are kept.
    for (const Case& given :
         {Case{2, 2015, false, 5, {2015, 2, 1}}, Case{2, 2015, true, 5, {2015, 1, 26}},
          Case{8, 2015, true, 6, {2015, 7, 27}}, Case{5, 2015, true, 5, {2015, 4, 27}},
          Case{1, 2016, false, 6, {2015, 12, 27}}}) {
        const MonthGrid grid(given.month, given.year, given.mondayFirst);
        EXPECT_EQ(grid.date(0), given.firstCell);
        EXPECT_EQ(grid.rows(), given.rows) << given.month;
    }
}

TEST(MonthGrid, ThePointsOfAnEdgeBelongToTheLastCells)
{
    const MonthGrid grid(2, 2015, false);
    EXPECT_EQ(grid.cellAt({0, 0}, {350, 200}), 0);
    // Cells are 350 / 7 = 50 wide and 200 / 5 = 40 high, so x 50 already opens column 1 and y 79
    // is still in row 1: 7 + 1 = 8.
    EXPECT_EQ(grid.cellAt({50, 79}, {350, 200}), 8);
    EXPECT_EQ(grid.cellAt({350, 200}, {350, 200}), 34);
}

struct CalendarControl : StageTest {
    Calendar& show(Calendar::Options options)
    {
        layer.removeChildren();
        options.onRender = [this](Node& marks, const Calendar::Cell& cell) {
            cells << cell.text;
            frames.push_back(cell.frame);
            lastMarks = marks;
        };
        options.onTouch = [this](const QString& day, int month, int year) {
            touched << u"%1.%2.%3"_qs.arg(day).arg(month).arg(year);
        };
        return newCalendar(layer, std::move(options));
    }

    QStringList cells;
    std::vector<QRectF> frames;
    Ref<Node> lastMarks;
    QStringList touched;
};

TEST_F(CalendarControl, NamesEachMonthInItsFirstCell)
{
    show({.x = 10, .y = 20, .width = 280, .month = 8, .year = 2015, .mondayFirst = true});
    EXPECT_THAT(cells.first(7), ElementsAre("27 jul", "28", "29", "30", "31", "1 aug", "2"));
    EXPECT_THAT(cells.last(7), ElementsAre("31", "1 sep", "2", "3", "4", "5", "6"));
    EXPECT_EQ(frames[8], QRectF(10 + 40, 20 + 47 + 55, 40, 55));
    EXPECT_DOUBLE_EQ(ui.centerOf("mon").x(), frames[0].center().x());
    EXPECT_DOUBLE_EQ(ui.centerOf("sun").x(), frames[6].center().x());

    ui.tap("15");
    EXPECT_THAT(touched, IsEmpty());
}

TEST_F(CalendarControl, ReportsOnlyTheDaysOfItsMonthAndFramesAHiddenToday)
{
    ui.clock.setNow({QDate(2018, 2, 27), QTime(9, 0)});
    show({.month = 3, .year = 2018, .hideFullBox = true, .hideOtherMonthDays = true});
    EXPECT_FALSE(ui.shows("March"));
    // The grid starts on Sunday 25 February, so cell 2 is the 27th, which is today but outside
    // March. Cells 4 and 18 are 1 and 15 March.
    EXPECT_EQ(cells[2], "");
    EXPECT_TRUE(frames[2].contains(ui.centerOf("today")));

    for (const std::size_t cell : {2, 4, 18})
        ui.tapAt(frames[cell].center());
    EXPECT_THAT(touched, ElementsAre("1.3.2018", "15.3.2018"));
}

TEST_F(CalendarControl, DrawingAgainReplacesTheMarks)
{
    Calendar& calendar = show({.month = 13, .year = 1899});
    const Ref<Node> before = lastMarks;
    calendar.renderAgain();
    // The reference turns false once its node is gone, which shows that the old marks were not
    // left under the new ones.
    EXPECT_FALSE(before);
    // Five rows of seven cells, rendered twice.
    EXPECT_EQ(cells.size(), 70);
    EXPECT_TRUE(ui.shows("March") && ui.shows("2018"));
}

TEST_F(CalendarControl, StepsAcrossTheTurnOfTheYear)
{
    Calendar& calendar = show({.month = 1, .year = 2016, .createButtons = true});
    const auto shown = [&] { return std::pair(calendar.month(), calendar.year()); };
    ui.tap("<<");
    EXPECT_EQ(shown(), std::pair(12, 2015));
    EXPECT_TRUE(ui.shows("December"));
    ui.tap(">>");
    calendar.nextMonth();
    EXPECT_EQ(shown(), std::pair(2, 2016));
    calendar.goMonth(40, 10'000);
    calendar.prevMonth();
    EXPECT_EQ(shown(), std::pair(11, 2018));
}

} // namespace
} // namespace tallyra
