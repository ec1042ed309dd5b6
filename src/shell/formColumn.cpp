/*
 * Stacks form items from top to bottom, keeping in `bottom_` where the last stacked one ends.
 * add() sets each item's height on the screen from that mark and moves the mark on, so the order
 * of calls is the order on the form. The other methods prepare an item, with any extra space it
 * needs, and hand it to add().
 */
#include "shell/formColumn.h"

#include <cmath>

namespace tallyra {
namespace {

constexpr double rowGap = 10;
constexpr double titleGap = 3;

} // namespace

void FormColumn::section(const QString& title, const QString& icon)
{
    constexpr double iconSide = 35;
    constexpr double headingHeight = 20;
    add({.type = FormItem::Type::image,
         .x = right(),
         .width = iconSide,
         .height = iconSide,
         .anchorX = 1,
         .image = icon});
    // The icon stands on the line.
    skip(2 - rowGap - headingHeight / 2);
    add({.type = FormItem::Type::separator,
         .height = headingHeight,
         .tittle = title,
         .tittleOffset = 8,
         .font = style_.sectionFont,
         .x1 = left(),
         .x2 = right()});
    skip(-rowGap / 2);
}

FormItem& FormColumn::field(const QString& id, const QString& title, std::optional<double> height)
{
    return input(FormItem::Type::textField, id, title, height.value_or(scaled(15)));
}

FormItem& FormColumn::box(const QString& id, const QString& title, double height)
{
    FormItem& item = input(FormItem::Type::textBox, id, title, height);
    item.fontSize = std::floor(14 + 2 * style_.unit);
    return item;
}

FormItem& FormColumn::input(FormItem::Type type, const QString& id, const QString& title,
                            double height)
{
    // The title stands above its input, so its room is skipped first; without that it would run
    // into the item before.
    skip(titleRoom());
    return add({.type = type,
                .id = id,
                .height = height,
                .tittle = title,
                .tittleOffset = titleGap,
                .placeHolder = title,
                .backGroundColor = {0.9, 0.9, 0.9},
                .shadow = style_.shadows ? 3 : 0});
}

FormItem& FormColumn::note(const QString& text)
{
    // Measured with the width that the item gets, so that the height matches the wrapped lines; it
    // is rounded up so as not to cut the last one.
    const double width = 0.9 * style_.width;
    const QSizeF size = Text::measure(
        {.text = text, .font = style_.font, .fontSize = titleSize(), .wrapWidth = width});
    skip(rowGap);
    return add({.type = FormItem::Type::wrappedText,
                .width = width,
                .height = std::ceil(size.height()),
                .anchorY = 0,
                .tittle = text});
}

FormItem& FormColumn::add(FormItem item)
{
    // Any `y` that the caller set is replaced.
    item.y = bottom_ + rowGap;
    bottom_ = item.y + item.height;
    return items_.emplace_back(std::move(item));
}

FormItem& FormColumn::addBeside(FormItem item)
{
    // Centres the item on the last one: beside an item at 100 that is 30 high, one of 20 lands at
    // 105. The column must already hold an item, and `bottom_` does not move.
    item.y = items_.back().y + (items_.back().height - item.height) / 2;
    return items_.emplace_back(std::move(item));
}

double FormColumn::scaled(double base) const
{
    return std::floor(base + base * style_.unit);
}

double FormColumn::titleSize() const
{
    return std::floor(12 + 2 * style_.unit);
}

double FormColumn::titleRoom() const
{
    // At a unit of 1 the title size is 14, so the room is 17 + 3 = 20.
    return std::ceil(1.2 * titleSize()) + titleGap;
}

double FormColumn::height() const
{
    return bottom_ + 2 * rowGap;
}

} // namespace tallyra
