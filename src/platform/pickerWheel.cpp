/*
 * Builds a wheel of spinning columns between a background and an overlay, and tells which row each
 * column settles on. Touches and mouse notches go to a column's own scroller, which calls back
 * whenever it moves so that the labels are placed anew. Rows count from 1 but scroller offsets
 * from 0, so all positions pass through one pair of clamping conversions. The labels near the
 * middle are the only ones that exist, built and removed as the offset changes.
 */
#include "platform/pickerWheel.h"

#include "platform/scroller.h"
#include "platform/text.h"

#include <cmath>
#include <map>

namespace tallyra {

/// One column. Like a table view, it builds only the rows in view.
class PickerWheel::Drum : public Node {
public:
    struct Options {
        QPointF at;
        Column column;
        Font font;
        Color color;
        Color selectedColor;
    };

    Drum(Node& parent, Options options)
        : Node(parent, {.at = options.at,
                        .size = {options.column.width, wheelSize.height()},
                        .anchor = anchor::left,
                        .clips = true}),
          options_(std::move(options)),
          scroller_(clock(),
                    {.friction = 0.94, .snap = rowHeight, .onMove = guard([this] { turned(); })})
    {
        // The range ends at the last row's offset: five rows of 40 give 160. A start row outside
        // the column is clamped by offsetOf to the nearest real one.
        scroller_.setRange(offsetOf(rowCount()));
        scroller_.scrollTo(offsetOf(options_.column.startRow), 0ms);
        onTouch([this](const Touch& touch) { touched(touch); });
    }

    [[nodiscard]] int selectedRow() const { return rowAt(scroller_.restingOffset()); }

    bool wheelTurned(double notches) override
    {
        // A touchpad reports fractions of a notch, which add up to rows.
        notches_ += notches;
        // Truncating towards zero keeps the remainder in both directions: 0.6 and another 0.6 make
        // 1.2, which turns one row and leaves 0.2.
        const double rows = std::trunc(notches_);
        notches_ -= rows;
        scroller_.nudge(-rows * rowHeight);
        return true;
    }

private:
    static constexpr double rowHeight = 40;
    static constexpr int rowsEachSide = 3;

    // An empty column counts as one row with an empty label, which also keeps the upper bound of
    // the clamps from falling below 1.
    [[nodiscard]] int rowCount() const { return std::max(int(options_.column.labels.size()), 1); }

    [[nodiscard]] double offsetOf(int row) const
    {
        return (std::clamp(row, 1, rowCount()) - 1) * rowHeight;
    }

    [[nodiscard]] int rowAt(double offset) const
    {
        // Rounds to the nearest row: an offset of 95 is 2.375 rows down, so it gives row 3.
        return std::clamp(int(std::lround(offset / rowHeight)) + 1, 1, rowCount());
    }

    void touched(const Touch& touch)
    {
        // Here y is 0 at the middle row, as turned() places the labels, so a tap's y plus the
        // offset points at the tapped row: offset 80 and a tap at 50 make 130, which is row 4.
        const double finger = mapFromScene(touch.position).y();
        if (touch.phase == Touch::Phase::began)
            scroller_.grab(finger);
        else if (touch.phase == Touch::Phase::moved)
            scroller_.drag(finger);
        else if (touch.phase == Touch::Phase::ended && !touch.dragged)
            scroller_.scrollTo(offsetOf(rowAt(scroller_.offset() + finger)), 200ms);
        else
            scroller_.letGo();
    }

    void turned()
    {
        const int middle = rowAt(scroller_.offset());
        // The label is removed and its entry erased in one step, so the map keeps no pointer to a
        // removed one.
        std::erase_if(labels_, [&](const auto& entry) {
            const bool gone = std::abs(entry.first - middle) > rowsEachSide;
            if (gone)
                entry.second->remove();
            return gone;
        });

        const int last = std::min(middle + rowsEachSide, rowCount());
        // With the middle on row 2 of 10, this covers rows 1 to 5.
        for (int row = std::max(middle - rowsEachSide, 1); row <= last; ++row) {
            // Indexing adds a null entry for a row that has just come into view, and that null is
            // what gets its label built.
            Text*& label = labels_[row];
            if (label == nullptr) {
                label = &add<Text>({.text = options_.column.labels.value(row - 1),
                                    .font = options_.font,
                                    .fontSize = 22,
                                    .maxWidth = width() - 8});
            }
            label->setPos(width() / 2, std::round(offsetOf(row) - scroller_.offset()));
            label->setColor(row == middle ? options_.selectedColor : options_.color);
        }
    }

    Options options_;
    Scroller scroller_;
    std::map<int, Text*> labels_;
    double notches_ = 0;
};

PickerWheel::PickerWheel(Node& parent, const Options& options)
    : Node(parent,
           {.id = options.id, .at = options.at, .size = wheelSize, .anchor = options.anchor})
{
    const auto addFrame = [&](int frame, QPointF at, QSizeF size) {
        add<Image>({.file = options.sheet.file,
                    .frame = options.sheet.frame(frame),
                    .at = at,
                    .size = size});
    };
    const QPointF middle = bounds().center();
    addFrame(1, middle, wheelSize);

    // Starts at the left edge of the columns taken together: widths of 100 and 60 begin 80 left of
    // the middle.
    QPointF next = middle;
    for (const Column& column : options.columns)
        next.rx() -= column.width / 2;
    for (const Column& column : options.columns) {
        if (!drums_.empty())
            addFrame(3, next, {8, 16});
        drums_.push_back(
            &add<Drum>({next, column, options.font, options.fontColor, options.selectedFontColor}));
        next.rx() += column.width;
    }
    addFrame(2, middle, wheelSize);
}

int PickerWheel::selectedRow(int column) const
{
    // Columns count from 1, and at() throws for a number that has no column.
    return drums_.at(std::size_t(column - 1))->selectedRow();
}

} // namespace tallyra
