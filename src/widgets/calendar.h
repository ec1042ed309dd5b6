#pragma once

#include "platform/node.h"
#include "widgets/monthGrid.h"

#include <QStringList>

#include <optional>

namespace tallyra {

/// One month as a grid of weeks under a header, with today in a frame.
class Calendar : public Node {
public:
    struct Cell {
        QRectF frame;
        /// Empty for a hidden day.
        QString text;
        /// Those of the calendar, also in a cell of another month.
        int month;
        int year;
    };

    struct Options {
        /// The top left corner. `x` and `y` add to these or, when both are given, replace them.
        double left = 0;
        double top = 32;
        std::optional<double> x;
        std::optional<double> y;
        std::optional<double> width;
        /// Of the grid, without the header.
        double height = 330;
        /// Scales the header, the texts and today's frame.
        double zoomFactor = 1;

        /// The current ones when out of range.
        int month = 0;
        int year = 0;
        /// Otherwise the weeks begin on Sunday.
        bool mondayFirst = false;
        /// From Sunday, whichever day comes first.
        QStringList weekDaysNames{QStringLiteral("sun"), QStringLiteral("mon"),
                                  QStringLiteral("tue"), QStringLiteral("wed"),
                                  QStringLiteral("thu"), QStringLiteral("fri"),
                                  QStringLiteral("sat")};
        QStringList monthNames{
            QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
            QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
            QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
            QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
        QStringList shortMonthNames{
            QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
            QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"),
            QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"),
            QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};

        Color boxColor{0, 0, 0, 0.4};
        Color boxTextColor = colors::white;
        Font boxFont = systemFont;
        double boxFontSize = 20;
        double boxLittleFontSize = 12;
        /// A thin header, `littleBoxHeight` high, with the weekdays alone.
        bool hideFullBox = false;
        double littleBoxHeight = 20;

        Color cellColor = colors::white;
        Color cellWeekEndColor{0, 1, 1};
        Color cellOtherColor{0, 0.8, 0.8};
        Color cellTextColor = colors::black;
        /// Of the frame around today.
        Color cellTodayTextColor{1, 0.2, 0.2};
        Font cellFont = systemFont;
        Font cellFontBold = systemFontBold;
        double cellFontSize = 13;
        bool hideOtherMonthDays = false;
        bool hideMonthLittleNames = false;

        Color linesColor = colors::black;
        bool upperLine = false;
        bool bottomLine = false;
        /// Buttons that step the month.
        bool createButtons = false;

        /// Draws marks over a cell, into a group that starts at the cell's top left corner.
        std::function<void(Node& marks, const Cell& cell)> onRender;
        /// A day was touched. Only called with `hideOtherMonthDays`.
        std::function<void(const QString& day, int month, int year)> onTouch;
    };

    Calendar(Node& parent, Options options);

    [[nodiscard]] int month() const { return options_.month; }
    [[nodiscard]] int year() const { return options_.year; }

    void renderAgain();
    void goMonth(int month, int year);
    void prevMonth() { stepMonth(-1); }
    void nextMonth() { stepMonth(1); }

private:
    void stepMonth(int months);

    void drawHeader();
    void drawCell(int cell);
    void drawLines();
    void addTouchArea();
    void addButtons();

    [[nodiscard]] MonthGrid grid() const;
    [[nodiscard]] QRectF header() const;
    [[nodiscard]] QRectF cellFrame(int cell) const;
    [[nodiscard]] QString cellText(int cell) const;
    [[nodiscard]] Color cellFill(int cell) const;

    Options options_;
    QDate today_;
};

inline Calendar& newCalendar(Node& parent, Calendar::Options options)
{
    return parent.add<Calendar>(std::move(options));
}

} // namespace tallyra
