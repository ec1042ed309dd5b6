/*
 * Places the parts of equal rows inside one area of a parent node, taking colours and the label
 * font from the preferences and the shared state. Positions come from shares of the area, while
 * label sizes and the room around a colon grow with the unit. drawTime() lays out a time as three
 * texts with the hours and minutes still empty, and show() on its result fills them in.
 */
#include "shell/figureRows.h"

#include "platform/shapes.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

void FigureRows::TimeFigure::show(Time time) const
{
    // Five past seven gives "7" and "05". The hours are anchored at their right and the minutes at
    // their left, so a change of digits leaves the colon where it is.
    hours->setText(QString::number(time.hours()));
    minutes->setText(twoDigits(time.minutes()));
}

FigureRows::FigureRows(Node& parent, const MyGlobal& myGlobal, const QRectF& area, double unit)
    : parent_(parent), myGlobal_(myGlobal), area_(area), unit_(unit)
{}

QPointF FigureRows::at(double x, double y) const
{
    // In an area of 320 by 400 whose corner is (0, 100), the shares (0.5, 0.25) give (160, 200).
    return area_.topLeft() + QPointF(x * area_.width(), y * area_.height());
}

void FigureRows::drawBands(int rowCount) const
{
    const Preferences& prefs = myGlobal_.prefs();
    // Edges fall on whole steps from the top: 100 split into 3 rows has inner edges at 33 and 66.
    // A band's height is the difference between two edges, so neighbours meet without a gap or
    // overlap.
    const auto edge = [&](int row) {
        return area_.top() + std::floor(area_.height() / rowCount * row);
    };

    for (int row = 1; prefs.efecto3D && row <= rowCount; ++row) {
        parent_.add<Rect>({.frame = {0, edge(row - 1), area_.width(), edge(row) - edge(row - 1)},
                           .color = prefs.userBackGroundColor,
                           .gradientTo = color3D(prefs.userBackGroundColor)});
    }
    // Lines come after the bands so that they lie on top, and only between rows: 3 rows get 2
    // lines.
    for (int row = 1; prefs.userLine && row < rowCount; ++row)
        parent_.add<Line>({{0, edge(row)}, {area_.width(), edge(row)}, prefs.userLineColor});
}

Image& FigureRows::drawIcon(const QString& file, QPointF center, double side) const
{
    return parent_.add<Image>(
        {.file = file, .at = center, .size = square(side), .tint = accentTint(myGlobal_.prefs())});
}

Text& FigureRows::drawLabel(const Image& icon, const QString& label, double maxWidth) const
{
    return parent_.add<Text>({.text = label,
                              .at = icon.pos() + QPointF(0, 0.65 * icon.height()),
                              .font = myGlobal_.userFont(),
                              .fontSize = std::floor(myGlobal_.prefs().userFontSize * unit_),
                              .color = myGlobal_.prefs().userFontColor,
                              .maxWidth = maxWidth});
}

Text& FigureRows::drawFigure(Text::Options figure) const
{
    // Colour and smallest scale are set here for every figure, replacing whatever the caller
    // passed.
    figure.color = myGlobal_.prefs().userFontColor2;
    figure.minScale = 0.3;
    return parent_.add<Text>(std::move(figure));
}

FigureRows::TimeFigure FigureRows::drawTime(const QString& id, const TimeLayout& layout) const
{
    const double room = colonRoom * unit_;
    Text& hours = drawFigure({.id = id + u"Hours"_s,
                              .at = {layout.edge, layout.hours.y},
                              .anchor = anchor::right,
                              .fontSize = layout.hours.fontSize,
                              .maxWidth = layout.maxHoursWidth,
                              .endsAtInk = true});
    Text& colon = drawFigure({.id = id + u"Colon"_s,
                              .text = u":"_s,
                              .at = {layout.edge + room, layout.colon.y},
                              .anchor = anchor::left,
                              .fontSize = layout.colon.fontSize,
                              .endsAtInk = true,
                              .startsAtInk = true});
    // Placed from the colon's measured frame, so the colon must be drawn first. With a unit of 2
    // the room is 6: an edge at 150 puts the colon at 156, and if that ends at 160, the minutes
    // start at 166.
    Text& minutes = drawFigure({.id = id + u"Minutes"_s,
                                .at = {colon.frame().right() + room, layout.minutes.y},
                                .anchor = anchor::left,
                                .fontSize = layout.minutes.fontSize,
                                .startsAtInk = true});
    return {.hours = &hours, .colon = &colon, .minutes = &minutes};
}

} // namespace tallyra
