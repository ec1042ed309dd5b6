/*
 * Keeps nodes for just the rows in view, and drives this from scrolling: scrolled() measures rows
 * down to the bottom of the view into edges_, removes the groups that have left and builds those
 * that have come in. As edges_ is filled from the top down, topOf() and rowAt() hold for the rows
 * measured so far, so the two scrollTo methods measure the whole list first. A touch finds its row
 * through the same edges.
 */
#include "platform/tableView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tallyra {

TableView::TableView(Node& parent, Options options)
    : ScrollView(parent, {.id = options.id, .frame = options.frame, .bounces = options.bounces}),
      options_(std::move(options))
{
    // Builds the first rows here, since the base class cannot reach this override while it is
    // being constructed.
    TableView::scrolled();
}

Node* TableView::rowGroup(int row) const
{
    const auto found = built_.find(row);
    return found == built_.end() ? nullptr : found->second.group;
}

void TableView::reload()
{
    built_.clear();
    content().removeChildren();
    scrolled();
}

void TableView::scrollToRow(int row, Millis time)
{
    measureDownTo(std::numeric_limits<double>::infinity());
    const double lastOffset = std::max(edges_.back() - height(), 0.0);
    // One past the last row is allowed and means the list's bottom edge, which lastOffset then
    // caps.
    const double top = topOf(std::clamp(row, 1, rowCount() + 1));
    scrollToPosition(-std::min(top, lastOffset), time);
}

void TableView::scrollToEnd(Millis time)
{
    measureDownTo(std::numeric_limits<double>::infinity());
    double offset = std::max(edges_.back() + endRoom_ - height(), 0.0);
    const int top = rowAt(offset);
    // With edges 0, 30, 130, 230 and a height of 215 the offset is 15, which cuts a heading in row
    // 1; 15 is added to endRoom_ and the offset becomes 30.
    if (top <= rowCount() && isHeading(top) && offset > topOf(top)) {
        endRoom_ += topOf(top + 1) - offset;
        offset = topOf(top + 1);
        setContentHeight(edges_.back() + endRoom_);
    }
    scrollToPosition(-offset, time);
}

bool TableView::isHeading(int row) const
{
    return options_.isHeading && options_.isHeading(row);
}

int TableView::rowAt(double y) const
{
    // With edges 0, 40, 80 a y of 40 gives row 2, as a row owns its top edge but not its bottom.
    return int(std::ranges::upper_bound(edges_, y) - edges_.begin());
}

void TableView::measureDownTo(double y)
{
    while (measuredRows() < rowCount() && edges_.back() <= y)
        edges_.push_back(edges_.back() + std::round(options_.rowHeight(measuredRows() + 1)));
    // The rows still to come are taken to be like those seen so far.
    setContentHeight(edges_.back() * rowCount() / std::max(measuredRows(), 1) + endRoom_);
}

void TableView::scrolled()
{
    const double top = -content().y();
    measureDownTo(top + height());
    const int first = std::max(rowAt(top), 1);
    // One unit less, as a row that begins exactly at the view's lower edge does not show.
    const int last = std::min(rowAt(top + height() - 1), measuredRows());

    std::erase_if(built_, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first > last;
        if (gone)
            entry.second.group->remove();
        return gone;
    });
    for (int row = first; row <= last; ++row) {
        if (!built_.contains(row))
            built_.emplace(row, build(row));
    }
}

TableView::BuiltRow TableView::build(int row)
{
    const QSizeF size(width(), topOf(row + 1) - topOf(row));
    Node& group = content().add<Node>({.at = {0, topOf(row)}, .size = size});
    const bool plain = !isHeading(row);

    if (plain)
        group.add<Rect>({.frame = group.bounds(), .color = options_.rowColor});
    Rect& pressedLook = group.add<Rect>({.frame = group.bounds(), .color = options_.pressedColor});
    pressedLook.hide();
    options_.onRender(group, row);

    // A fill of the row's own, such as a gradient, goes under the pressed look.
    for (Node* child : group.children()) {
        if (dynamic_cast<Rect*>(child) == nullptr || child->frame() != group.bounds())
            break;
        if (child != &pressedLook)
            child->stackBefore(&pressedLook);
    }
    if (plain) {
        group.add<Rect>(
            {.frame = {0, size.height() - 1, size.width(), 1}, .color = options_.lineColor});
    }
    return {&group, &pressedLook};
}

void TableView::showPressed(int row, bool pressed)
{
    if (const auto found = built_.find(row); found != built_.end())
        found->second.pressedLook->setVisible(pressed);
}

void TableView::pressChanged(const Touch& touch)
{
    if (touch.phase == Touch::Phase::moved)
        return;

    if (touch.phase == Touch::Phase::began) {
        const int row = rowAt(content().mapFromScene(touch.position).y());
        pressedRow_ = built_.contains(row) && !isHeading(row) ? row : 0;
        // Row 0 has no entry in built_, so a touch on a heading lights nothing.
        pressDelay_ =
            clock().after(*this, options_.touchDelay, [this] { showPressed(pressedRow_, true); });
        return;
    }

    pressDelay_.cancel();
    // Cleared before onRelease runs. The row is reported even when the finger lifts before the
    // delay is over.
    const int row = std::exchange(pressedRow_, 0);
    showPressed(row, false);
    if (touch.phase == Touch::Phase::ended && row != 0)
        notify(options_.onRelease, row);
}

} // namespace tallyra
