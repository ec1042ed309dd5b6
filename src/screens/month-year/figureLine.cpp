/*
 * Turns a record's counts and times into icon and value pairs and lays them out on one line. Each
 * figure drawn moves freeTo_ to the left, and that bounds the width of the next value, so callers
 * must draw from right to left. Both ways of drawing create the value first and then place it with
 * its icon.
 */
#include "screens/month-year/figureLine.h"

#include "platform/image.h"
#include "platform/text.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

/// From an icon's centre to its value, and to the end of the value before it. In icon widths.
constexpr double valueOffset = 0.65;

} // namespace

ActivityFigures::ActivityFigures(const QString& prefix, const MonthData& activity)
    : placements{prefix + u"Pub"_s, u"images/books_orange_.png"_s,
                 QString::number(activity.publicaciones)},
      videos{prefix + u"Vid"_s, u"images/video_2_orange_.png"_s, QString::number(activity.videos)},
      hours{prefix + u"Hor"_s, u"images/horas_orange_.png"_s, activity.time().toString()},
      extraHours{prefix + u"LDC"_s, u"images/ldc2_orange.png"_s, activity.extraTime().toString()},
      returnVisits{prefix + u"Rev"_s, u"images/revisita_orange_.png"_s,
                   QString::number(activity.revisitas)},
      studies{prefix + u"Est"_s, u"images/eb_orange_.png"_s, QString::number(activity.numestudios)}
{}

void FigureLine::drawAtRight(const Figure& figure, double column, double margin, const Style& style)
{
    // The value comes first because its final width sets the icon's place. In a parent 400 wide,
    // with margin 0.06 and column 0.72, the edge is 376 and the value may take 88. If it takes 50,
    // the icon's centre stands at 326.
    const double edge = (1 - margin) * parent_.width();
    Node& value = addValue(figure, edge - column * parent_.width(), style);
    place(figure, value, edge - value.width(), style);
}

void FigureLine::draw(const Figure& figure, double column, const Style& style)
{
    // With freeTo_ at 300, x at 100 and an icon of 20, the value starts at 113 and may take 187.
    const double x = column * parent_.width();
    place(figure, addValue(figure, freeTo_ - x - valueOffset * style.iconSize, style), x, style);
}

Node& FigureLine::addValue(const Figure& figure, double maxWidth, const Style& style) const
{
    return parent_.add<Text>({.id = figure.id,
                              .text = figure.value,
                              .anchor = anchor::left,
                              .font = style.font,
                              .fontSize = style.fontSize,
                              .color = style.color,
                              .maxWidth = maxWidth,
                              .minScale = 0.5});
}

void FigureLine::place(const Figure& figure, Node& value, double x, const Style& style)
{
    parent_.add<Image>({.id = figure.id + u"Icon"_s,
                        .file = figure.icon,
                        .at = {x, y_},
                        .size = square(style.iconSize)});
    value.setPos(x + valueOffset * style.iconSize, y_);
    // The same gap is kept at the icon's left: centred at 100 with size 20, it leaves room up to
    // 87.
    freeTo_ = x - valueOffset * style.iconSize;
}

} // namespace tallyra
