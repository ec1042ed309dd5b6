/*
 * Draws a list whose rows are supplied by the derived screen. `drawList` hands the table callbacks
 * that lead to the virtual methods, so row heights, headings, selection and touches are asked of
 * the screen by row number. The other two methods help such screens draw a row to choose from and
 * settle its height.
 */
#include "shell/listScreen.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

void ListScreen::drawList(const List& list)
{
    const auto render = [this](Node& group, int row) {
        // The order is that of the layers: the gradient lies lowest, the selection covers it, and
        // the row's own contents come last so that neither hides them.
        if (prefs.efecto3D && isShaded(row))
            drawShaded(group, group.bounds(), prefs.userCellColor);
        if (isSelected(row)) {
            group.add<Rect>({.id = u"selection"_s,
                             .frame = group.bounds(),
                             .color = prefs.userCellColorSelected});
        }
        drawRow(group, row);
    };
    list_ = &body().add<TableView>({
        .id = u"list"_s,
        .frame = list.frame,
        .rowCount = list.rowCount,
        .rowHeight = [this](int row) { return rowHeight(row); },
        .isHeading = [this](int row) { return isHeading(row); },
        .rowColor = prefs.userCellColor,
        .pressedColor = prefs.userCellColorSelected,
        .lineColor = prefs.userCellLineColor,
        .touchDelay = list.touchDelay,
        .onRender = render,
        .onRelease = [this](int row) { rowReleased(row); },
    });
}

void ListScreen::drawCheckRow(Node& row, Text::Options label, bool checked) const
{
    const Image& mark = row.add<Image>(
        {.file = checked ? u"images/checked_blue_.png"_s : u"images/uncheck_off_.png"_s,
         .at = {0.9 * row.width(), row.height() / 2},
         .size = square(row.height() / 2)});
    label.at.setY(row.height() / 2);
    label.anchor = anchor::left;
    label.color = prefs.userCellFontColor;
    // The label may run from its own x to 6 short of the mark, so `label.at` needs its x set by
    // the caller.
    label.maxWidth = mark.frame().left() - label.at.x() - 6;
    row.add<Text>(label);
}

double ListScreen::standardRowHeight(double listHeight, double unit, double minimum)
{
    // For a list 610 high, 14 % is 85.4, cut to 85. At a unit of 3 that is halved to 42, so the
    // result can be below `minimum`, which is applied before the division. Beginning above 2,
    // where the divisor is 1, avoids a jump.
    const double height = std::max(std::floor(0.14 * listHeight), minimum);
    return unit > 2 ? std::floor(height / (unit - 1)) : height;
}

} // namespace tallyra
