/*
 * Shows a menu as a sheet that slides inside a clipping window, over a backdrop that closes it
 * when touched. The first show() builds the window, the sheet and the table; later ones reuse them
 * until recreateTable() drops them. `isShow_` tells what was last asked for, not what is in view,
 * since a closing menu stays visible until its slide ends.
 */
#include "widgets/dropDown.h"

#include "platform/image.h"
#include "platform/stage.h"
#include "platform/tableView.h"
#include "platform/text.h"
#include "widgets/screenMetrics.h"

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

constexpr double rowHeight = 44;
constexpr double iconSide = 32;

} // namespace

DropDown::DropDown(Node& parent, Options options)
    : Node(parent, {}), options_(std::move(options)),
      backdrop_(add<Rect>({.frame = stage().area(), .color = colors::black.withAlpha(0.3)}))
{
    backdrop_.onRelease([this] { hide(); });
    setVisible(false);
}

void DropDown::show(Millis time)
{
    // Most menus are never opened, so the rows are not built until now.
    if (!window_)
        build();
    isShow_ = true;
    setVisible(true);
    backdrop_.setVisible(true);
    toFront();
    slideTo(0, time);
}

void DropDown::hide(Millis time)
{
    isShow_ = false;
    backdrop_.setVisible(false);
    // The node itself must stay visible during the slide and is hidden only at its end. Without a
    // window there is nothing to slide.
    if (window_)
        slideTo(parkedY(), time, [this] { setVisible(false); });
}

void DropDown::toggle(Millis time)
{
    if (isShow_)
        hide(time);
    else
        show(time);
}

void DropDown::recreateTable(std::vector<DropDownOption> options)
{
    options_.options = std::move(options);
    // Without a window, the next show() builds the rows from the new options. An open menu ends up
    // closed.
    window_.remove();
    isShow_ = false;
    setVisible(false);
}

void DropDown::build()
{
    const int rowCount = int(options_.options.size());
    // Five rows with a padding of 10 need 230 points; the limit of 0.7 of the total height holds
    // back longer lists. A given height overrides both.
    const double fitting = std::min(rowCount * rowHeight + options_.padding,
                                    0.7 * ScreenMetrics(stage().size()).totalHeight);
    const bool down = options_.direction == Direction::down;
    window_ = add<Node>({.id = u"menu"_s,
                         .at = {options_.x + 10, options_.y + 10 + options_.marginTop},
                         .size = {options_.width, options_.height.value_or(fitting)},
                         .anchor = down ? anchor::topRight : anchor::bottomRight,
                         .clips = true});

    // parkedY() reads the window's height, so the window has to exist by now. Parked one height
    // away, the sheet is clipped out of sight.
    sheet_ = &window_->addGroup({0, parkedY()});
    sheet_
        ->add<Rect>({.frame = window_->bounds(),
                     .color = options_.backgroundColor,
                     .radius = options_.roundedCorners ? 3.0 : 0.0})
        .swallowTouches();

    const double inset = options_.padding / 2;
    sheet_->add<TableView>({
        .frame = window_->bounds().adjusted(inset, inset, -inset, -inset),
        .rowCount = rowCount,
        .rowHeight = [](int) { return rowHeight; },
        .rowColor = options_.backgroundColor,
        .pressedColor = {0, 0, 1, 0.2},
        .touchDelay = 10ms,
        .bounces = false,
        .onRender = [this](Node& group, int row) { drawRow(group, optionAt(row)); },
        .onRelease = [this](int row) { choose(row); },
    });
}

// Dimming changes only the looks: choose() runs the action of a dimmed row as well.
void DropDown::drawRow(Node& row, const DropDownOption& option) const
{
    const double alpha = option.dimmed ? 0.35 : 1;
    const auto addIcon = [&](const QString& file, double x) {
        if (!file.isEmpty()) {
            row.add<Image>({.file = file,
                            .at = {x, rowHeight / 2},
                            .size = square(iconSide),
                            .anchor = anchor::left,
                            .alpha = alpha});
        }
    };
    addIcon(option.leftIcon, 2);
    addIcon(option.rightIcon, row.width() - 30);

    // In a row 200 wide, the title runs from 20 to 198 without icons and from 42 to 168 with both.
    const double left = option.leftIcon.isEmpty() ? 20 : 42;
    const double right = row.width() - (option.rightIcon.isEmpty() ? 2 : iconSide);
    const Color color = option.titleColor.value_or(options_.textColor);
    row.add<Text>({.text = option.title,
                   .at = {left, rowHeight / 2},
                   .anchor = anchor::left,
                   .fontSize = 14,
                   .color = color.withAlpha(color.a * alpha),
                   .wrapWidth = right - left,
                   .maxHeight = rowHeight - 4});
}

void DropDown::choose(int row)
{
    // The rows can still be in view while the menu slides away, and a touch then must not run an
    // action.
    if (!isShow_)
        return;
    hide(0ms);
    setVisible(false);
    // Last, so that an action that shows the menu again is not undone by the hiding above.
    notify(optionAt(row).action);
}

const DropDownOption& DropDown::optionAt(int row) const
{
    // The table counts its rows from 1, the options from 0. The row is not checked against the
    // range.
    return options_.options[std::size_t(row - 1)];
}

double DropDown::parkedY() const
{
    return options_.direction == Direction::down ? -window_->height() : window_->height();
}

void DropDown::slideTo(double y, Millis time, Action then)
{
    // Two slides at once would both set the sheet's position. The new one starts from wherever the
    // sheet is, so a menu reopened halfway turns back without a jump.
    sliding_.cancel();
    sliding_ = clock().animate(*sheet_, {.from = sheet_->y(),
                                         .to = y,
                                         .time = time,
                                         .easing = QEasingCurve::OutQuad,
                                         .onStep = [this](double at) { sheet_->setY(at); },
                                         .onComplete = std::move(then)});
}

} // namespace tallyra
