/*
 * Draws a band whose bottom edge the caller gives: one line of totals and, by drawGoal, two
 * progress bars, the pace, the balance and the averages. The heights of the goal's parts are
 * shares of the tall band, so drawGoal suits only a band made tall. Each line of figures has its
 * own FigureLine and is filled from right to left. Bars and pace both take their geometry from
 * barFrame, which keeps them aligned.
 */
#include "screens/month-year/goalBand.h"

#include "platform/progressView.h"
#include "platform/shapes.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

// As shares of the tall band's height.
constexpr double totalsLine = 0.2;
constexpr double separator = 0.4;
constexpr double barTop = 0.48;
constexpr double paceLine = 0.56;
constexpr double bottomLine = 0.83;

/// As a share of the width.
constexpr double margin = 0.06;

/// Of a frame of a bar's sheet, and of the outer part of each end, in which nothing is drawn.
constexpr double barFrameSide = 24;
constexpr double barEndClear = 19;

} // namespace

GoalBand::GoalBand(Node& parent, const Options& options)
    : Node(parent, {.id = u"band"_s}), myGlobal_(options.myGlobal), prefs_(myGlobal_.prefs()),
      unit_(options.unit), tall_(options.tall)
{
    // The height must be set before the position, which is worked out from the bottom edge
    // upwards.
    setSize({stage().width(), (tall_ ? 72 : 28) * unit_});
    setY(options.bottom - height());
    add<Rect>({.frame = bounds(), .color = prefs_.userEstadColor});
}

double GoalBand::iconSize() const
{
    return std::floor(16 * unit_);
}

void GoalBand::drawTotals(const std::vector<Column>& columns, double iconSize, double fontSize)
{
    const FigureLine::Style style{iconSize, myGlobal_.userNumFontBold(), fontSize,
                                  prefs_.userEstadFontColor};
    // Both forms put the totals at nearly the same depth: 0.2 of 72 units is 14.4, and half of 28
    // units is 14.
    FigureLine line(*this, (tall_ ? totalsLine : 0.5) * height());
    // Columns come from left to right and are drawn from the last to the first, as FigureLine
    // needs. There must be at least one, since back() on an empty vector is undefined.
    line.drawAtRight(columns.back().figure, columns.back().x, margin, style);
    for (auto column = columns.rbegin() + 1; column != columns.rend(); ++column)
        line.draw(column->figure, column->x, style);
}

void GoalBand::drawGoal(const GoalProgress& progress, const QString& step)
{
    if (const double y = separator * height(); prefs_.userLine)
        add<Line>({{0, y}, {width(), y}, prefs_.userLineColor});
    drawBar(u"elapsedBar"_s, u"images/progressRojoB1.png"_s, progress.elapsedShare);
    drawBar(u"doneBar"_s, u"images/progressAzulB1.png"_s, progress.doneShare);
    drawPace(progress.pace);
    drawBottomLine(progress, step);
}

FigureLine::Style GoalBand::goalStyle(const Font& font, double iconSize) const
{
    return {iconSize, font, 18 * unit_ - 2, prefs_.userEstadFontColor};
}

QRectF GoalBand::barFrame() const
{
    const bool large = unit_ > 1.2;
    // The right end is fixed here, and setLeft below moves only the left one. For a width of 400
    // and a unit of 1, the frame runs from -12 to 318. The left then becomes -11, so the drawn
    // part of the bar starts at 8.
    QRectF frame((large ? -0.01 : -0.03) * width(), barTop * height(),
                 width() - (large ? 85 : 70) * unit_, 14 * unit_);
    // However wide the screen, only the clear part of the left end may hang over its edge.
    frame.setLeft(std::max(frame.left(), 8 - barEndClear));
    return frame;
}

void GoalBand::drawPace(SignedTime pace)
{
    const QString icon =
        pace.negative ? u"images/delay_orange_.png"_s : u"images/rabbit_orange_.png"_s;
    // The frame ends in a part with nothing drawn, so the pace is measured from the visible end.
    // With a frame ending at 318 that is 299, and an icon of 16 may have its centre no further
    // left than 309.4.
    const double barEnd = barFrame().right() - barEndClear;
    FigureLine(*this, paceLine * height())
        .drawAtRight({u"pace"_s, icon, withSign(pace)}, (barEnd + 0.65 * iconSize()) / width(),
                     0.065, goalStyle(myGlobal_.userNumFont(), iconSize()));
}

void GoalBand::drawBottomLine(const GoalProgress& progress, const QString& step)
{
    FigureLine line(*this, bottomLine * height());
    line.drawAtRight({u"goal"_s, u"images/flag_orange_.png"_s, withSign(progress.balance)}, 0.72,
                     margin, goalStyle(myGlobal_.userNumFont(), iconSize() - 2));

    const FigureLine::Style style = goalStyle(myGlobal_.userFont(), iconSize());
    const auto perStep = [&](Time time) -> QString { return time.toString() + u" /"_s + step; };
    // Either average may be absent. This one is drawn first because it stands further right;
    // without it, the other has room up to the goal's figure.
    if (progress.needed)
        line.draw({u"needed"_s, u"images/average_orange_right_.png"_s, perStep(*progress.needed)},
                  0.4, style);
    if (progress.average)
        line.draw({u"average"_s, u"images/average_orange_left.png"_s, perStep(*progress.average)},
                  margin, style);
}

void GoalBand::drawBar(const QString& id, const QString& sheet, double share)
{
    add<ProgressView>({.id = id,
                       .frame = barFrame(),
                       .sheet = SpriteSheet::strip(sheet, square(barFrameSide), 6),
                       .endWidth = barFrameSide})
        .setProgress(share);
}

} // namespace tallyra
