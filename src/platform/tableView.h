#pragma once

#include "platform/scrollView.h"
#include "platform/shapes.h"

#include <map>

namespace tallyra {

/// A scrolling list that builds, and measures, only the rows that come into view. Rows count
/// from 1.
class TableView : public ScrollView {
public:
    struct Options {
        QString id;
        QRectF frame;
        int rowCount = 0;
        std::function<double(int row)> rowHeight;
        /// A heading has no colour or line of its own and takes no touch.
        std::function<bool(int row)> isHeading;
        Color rowColor = colors::white;
        Color pressedColor{0, 0, 1, 0.2};
        Color lineColor = colors::clear;
        /// How long a finger rests before the row looks pressed, so that a drag lights none.
        Millis touchDelay = 110ms;
        bool bounces = true;
        /// Draws a row into its group, which has the row's size.
        std::function<void(Node& group, int row)> onRender;
        std::function<void(int row)> onRelease;
    };

    TableView(Node& parent, Options options);

    [[nodiscard]] int rowCount() const { return options_.rowCount; }
    /// The group of a row that is in view, else null.
    [[nodiscard]] Node* rowGroup(int row) const;

    /// Draws the rows again.
    void reload();
    /// Brings a row to the top, or as near as the list's end allows.
    void scrollToRow(int row, Millis time);
    /// Brings the last row to the bottom. Where the top edge would then cut a heading, the list
    /// goes on until that heading is wholly out of view, and keeps room for it below the last row.
    void scrollToEnd(Millis time);

private:
    struct BuiltRow {
        Node* group;
        Rect* pressedLook;
    };

    void scrolled() override;
    void pressChanged(const Touch& touch) override;

    [[nodiscard]] bool isHeading(int row) const;
    [[nodiscard]] int measuredRows() const { return int(edges_.size()) - 1; }
    [[nodiscard]] double topOf(int row) const { return edges_[std::size_t(row - 1)]; }
    /// 0 above the first row, and one more than the count below the last.
    [[nodiscard]] int rowAt(double y) const;
    void measureDownTo(double y);
    [[nodiscard]] BuiltRow build(int row);
    void showPressed(int row, bool pressed);

    Options options_;
    /// The top of the first row, and then the bottom of each row measured so far.
    std::vector<double> edges_{0};
    /// Below the last row, so that the list may end without a heading cut at its top.
    double endRoom_ = 0;
    std::map<int, BuiltRow> built_;
    int pressedRow_ = 0;
    Timer pressDelay_;
};

} // namespace tallyra
