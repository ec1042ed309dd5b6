/*
 * Draws one month as a header over a grid of day cells, and keeps its state in the options and
 * today's date. A change of month writes the options and calls renderAgain(), which throws the
 * child nodes away and builds them anew, the touch area and the buttons included. No position is
 * stored: header() gives the box, cellFrame() hangs the cells below it, and the fills, texts and
 * lines are placed from these two.
 */
#include "widgets/calendar.h"

#include "platform/button.h"
#include "platform/stage.h"

#include <cmath>

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

constexpr int columns = MonthGrid::columns;
constexpr double fullBoxHeight = 47;
constexpr double boxMargin = 5;

} // namespace

// The date is read once, so the frame around today stays on that day even if the calendar is
// redrawn after midnight.
Calendar::Calendar(Node& parent, Options options)
    : Node(parent, {.id = u"calendar"_s}), options_(std::move(options)), today_(clock().today())
{
    // header() adds `x` and `y` to these, so they are cleared when both are given. With `x` alone,
    // the default top of 32 still counts.
    if (options_.x && options_.y)
        options_.left = options_.top = 0;
    if (options_.month < 1 || options_.month > 12)
        options_.month = today_.month();
    if (options_.year < 1900)
        options_.year = today_.year();
    renderAgain();
}

void Calendar::renderAgain()
{
    removeChildren();
    drawHeader();
    for (int cell = 0; cell < grid().cellCount(); ++cell)
        drawCell(cell);
    drawLines();
    addTouchArea();
    if (options_.createButtons)
        addButtons();
}

void Calendar::goMonth(int month, int year)
{
    options_.month = std::clamp(month, 1, 12);
    // Here any year from 1 to 9999 is kept, while the constructor replaces those below 1900.
    options_.year = year >= 1 && year <= 9999 ? year : today_.year();
    renderAgain();
}

void Calendar::stepMonth(int months)
{
    // Every month has a first day, so none is cut short on the way, and QDate carries the year:
    // December 2024 and one month give January 2025.
    QDate(year(), month(), 1).addMonths(months).getDate(&options_.year, &options_.month, nullptr);
    renderAgain();
}

void Calendar::drawHeader()
{
    const QRectF box = header();
    add<Rect>({.frame = box, .color = options_.boxColor});
    const auto addLabel = [this](Text::Options label) {
        label.font = options_.boxFont;
        label.fontSize *= options_.zoomFactor;
        label.color = options_.boxTextColor;
        add<Text>(std::move(label));
    };

    // The two widths keep the labels apart: in a box 320 wide from 0, the month ends by 229 and
    // the year begins no earlier than 235.
    if (!options_.hideFullBox) {
        addLabel({.text = options_.monthNames.value(month() - 1),
                  .at = box.topLeft() + QPointF(boxMargin, boxMargin),
                  .anchor = anchor::topLeft,
                  .fontSize = options_.boxFontSize,
                  .maxWidth = 0.7 * box.width()});
        addLabel({.text = QString::number(year()),
                  .at = box.topRight() + QPointF(-boxMargin, boxMargin),
                  .anchor = anchor::topRight,
                  .fontSize = options_.boxFontSize,
                  .maxWidth = 0.25 * box.width()});
    }

    const double weekdaysY = box.top() + (options_.hideFullBox ? 0.5 : 0.8) * box.height();
    for (int column = 0; column < columns; ++column) {
        const QRectF below = cellFrame(column);
        // Qt counts Monday as 1 and Sunday as 7, so the remainder makes Sunday 0, the first of the
        // names, whichever day the week begins on.
        addLabel({.text = options_.weekDaysNames.value(grid().date(column).dayOfWeek() % columns),
                  .at = {below.center().x(), weekdaysY},
                  .fontSize = options_.boxLittleFontSize,
                  .maxWidth = below.width() - 2});
    }
}

void Calendar::drawCell(int cell)
{
    const double zoom = options_.zoomFactor;
    const Cell shown{cellFrame(cell), cellText(cell), month(), year()};
    const bool isToday = grid().date(cell) == today_;

    add<Rect>({.frame = shown.frame, .color = cellFill(cell)});
    add<Text>({.text = shown.text,
               .at = shown.frame.topLeft() + zoom * QPointF(3, 8),
               .anchor = anchor::left,
               .font = isToday ? options_.cellFontBold : options_.cellFont,
               .fontSize = options_.cellFontSize * zoom,
               .color = options_.cellTextColor,
               .maxWidth = shown.frame.width() - 4 * zoom});
    if (isToday) {
        add<Rect>({.id = u"today"_s,
                   .frame = shown.frame.adjusted(2 - zoom, 2 - zoom, 0, 0),
                   .strokeWidth = 2 * zoom,
                   .strokeColor = options_.cellTodayTextColor});
    }
    // Comes after the cell's own fill and text, so that the marks lie over them. Cells drawn later
    // may still cover marks that spill out.
    if (options_.onRender)
        options_.onRender(addGroup(shown.frame.topLeft()), shown);
}

void Calendar::drawLines()
{
    const int rows = grid().rows();
    const QRectF cells = cellFrame(0) | cellFrame(grid().cellCount() - 1);
    // With five rows, 1 to 4 are the inner lines. `upperLine` adds 0, and `bottomLine` adds 5, a
    // row past the last whose top is the grid's lower edge.
    for (int row = options_.upperLine ? 0 : 1; row < rows + (options_.bottomLine ? 1 : 0); ++row) {
        const double y = cellFrame(row * columns).top();
        add<Line>({{cells.left(), y}, {cells.right(), y}, options_.linesColor});
    }
    for (int column = 1; column < columns; ++column) {
        const double x = cellFrame(column).left();
        add<Line>({{x, cells.top()}, {x, cells.bottom()}, options_.linesColor});
    }
}

void Calendar::addTouchArea()
{
    Node& area = add<Node>({.id = u"calendarGrid"_s,
                            .at = header().bottomLeft(),
                            .size = {header().width(), options_.height}});
    area.onTouch([this, &area](const Touch& touch) {
        // Only a touch that ends inside the grid counts, so sliding off it cancels.
        if (touch.phase != Touch::Phase::ended || !area.covers(touch.position))
            return;
        const int cell = grid().cellAt(area.mapFromScene(touch.position), area.size());
        // The month and year passed on are the calendar's, which would be wrong for a neighbouring
        // month's day.
        if (options_.hideOtherMonthDays && grid().isInMonth(cell))
            notify(options_.onTouch, QString::number(grid().date(cell).day()), month(), year());
    });
}

void Calendar::addButtons()
{
    const auto addButton = [this](const QString& label, double x, int months) {
        add<Button>({.at = {x, options_.y.value_or(0) + options_.height + 70},
                     .size = QSizeF(80, 40),
                     .anchor = anchor::topLeft,
                     .label = label,
                     .onRelease = [this, months] { stepMonth(months); }})
            .setScale(0.5);
    };
    addButton(u"<<"_s, header().left() + 15, -1);
    addButton(u">>"_s, header().right() - 100, 1);
}

MonthGrid Calendar::grid() const
{
    return {month(), year(), options_.mondayFirst};
}

QRectF Calendar::header() const
{
    return {options_.x.value_or(0) + options_.left, options_.y.value_or(0) + options_.top,
            options_.width.value_or(stage().width()),
            (options_.hideFullBox ? options_.littleBoxHeight : fullBoxHeight)
                * options_.zoomFactor};
}

QRectF Calendar::cellFrame(int cell) const
{
    // Rows are rounded down to whole points: a height of 330 over four rows gives 82 each and
    // leaves 2 points free at the bottom.
    const QSizeF size(header().width() / columns, std::floor(options_.height / grid().rows()));
    const auto [row, column] = std::div(cell, columns);
    return {header().bottomLeft() + QPointF(column * size.width(), row * size.height()), size};
}

QString Calendar::cellText(int cell) const
{
    if (options_.hideOtherMonthDays && !grid().isInMonth(cell))
        return {};
    const QDate date = grid().date(cell);
    QString text = QString::number(date.day());
    // The name follows the cell's own date, since the cell may belong to the next month.
    if (grid().startsMonth(cell) && !options_.hideMonthLittleNames)
        text += u' ' + options_.shortMonthNames.value(date.month() - 1);
    return text;
}

Color Calendar::cellFill(int cell) const
{
    if (!grid().isInMonth(cell))
        return options_.cellOtherColor;
    return grid().isWeekEnd(cell) ? options_.cellWeekEndColor : options_.cellColor;
}

} // namespace tallyra
