/*
 * Lays out a screen that stacks a scrolling list on a band of totals, and draws the rows of that
 * list. The band has to be drawn first, because its top edge is where the list ends. Fitting the
 * list also fixes the row height, which then sets the scale for everything inside a row, so no row
 * can be drawn before that.
 */
#include "screens/month-year/totalsScreen.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

// As shares of a row's height.
constexpr double titleLine = 0.28;
constexpr double figuresLine = 0.7;

/// As a share of the width.
constexpr double margin = 0.08;

} // namespace

GoalBand& TotalsScreen::drawBand(bool tall)
{
    return body().add<GoalBand>(
        {.myGlobal = myGlobal, .bottom = workArea().bottom(), .unit = unit(), .tall = tall});
}

void TotalsScreen::drawListAbove(const GoalBand& band, int rowCount)
{
    QRectF frame = workArea();
    // The height is stored before the list is made, because `rowUnit()` derives the scale of a
    // row's contents from it.
    frame.setBottom(band.y());
    recordHeight_ = standardRowHeight(frame.height(), unit(), 50 * unit());
    drawList({.frame = frame, .rowCount = rowCount, .touchDelay = 30ms});
    // In the normal order the newest row is the last one, so the list has to travel to its end. In
    // the inverse order it is already at the top.
    if (!prefs.ordenInverso)
        list().scrollToEnd(800ms);
}

double TotalsScreen::rowUnit() const
{
    // Whichever is smaller wins: with a unit of 1.5, a row of 42 gives 42 / 35 = 1.2, while a row
    // of 70 would give 2 and stays at 1.5.
    return std::min(unit(), recordHeight_ / 35);
}

void TotalsScreen::drawRecord(Node& row, const MonthData& activity, const QString& title,
                              const QString& note, double titleScale) const
{
    const double k = rowUnit();
    const ActivityFigures figures(u"row"_s, activity);
    const FigureLine::Style style{std::floor(16 * k), myGlobal.userNumFont(), 10 + 10 * k,
                                  prefs.userCellFontColorData};

    const double left = 16 * k;
    Text::Options label{.id = u"rowTitle"_s,
                        .text = title,
                        .at = {left, titleLine * row.height()},
                        .anchor = anchor::left,
                        .font = myGlobal.userFont(),
                        .fontSize = (9 + 7 * k) * titleScale,
                        .color = prefs.userCellFontColor};
    FigureLine upper(row, label.at.y());
    if (prefs.ldc)
        upper.drawAtRight(figures.extraHours, 0.7, margin, style);
    // The title gets only the room that the extra hours left free, so the figure has to be drawn
    // before it.
    label.maxWidth = upper.freeTo() - left;
    const double titleEnd = row.add<Text>(label).frame().right();

    if (!prefs.ldc && !note.isEmpty()) {
        label.id = u"rowNote"_s;
        label.text = note;
        label.at.setX(row.width() - left);
        label.anchor = anchor::right;
        // The note runs from the right margin back to half a margin after the title. With `left`
        // 16, a width of 320 and a title ending at 180, it gets 304 - 180 - 8 = 116.
        label.maxWidth = label.at.x() - titleEnd - left / 2;
        row.add<Text>(label);
    }

    FigureLine lower(row, figuresLine * row.height());
    lower.drawAtRight(figures.studies, 0.82, margin, style);
    lower.draw(figures.returnVisits, 0.68, style);
    lower.draw(figures.hours, 0.44, style);
    lower.draw(figures.videos, 0.26, style);
    lower.draw(figures.placements, margin, style);
}

} // namespace tallyra
