#pragma once

#include "core/records.h"
#include "platform/node.h"

namespace tallyra {

/// An icon with a value at its right.
struct Figure {
    QString id;
    QString icon;
    QString value;
};

/// The figures of a day, a month or a year, in the order in which they are shown.
struct ActivityFigures {
    /// Their ids begin with the prefix.
    ActivityFigures(const QString& prefix, const MonthData& activity);

    Figure placements;
    Figure videos;
    Figure hours;
    Figure extraHours;
    Figure returnVisits;
    Figure studies;
};

/// Draws figures on one line, from right to left. Each value has the room up to the figure drawn
/// before it. Columns and margins are shares of the parent's width, and place an icon's centre.
class FigureLine {
public:
    struct Style {
        double iconSize;
        Font font;
        double fontSize;
        Color color;
    };

    FigureLine(Node& parent, double y) : parent_(parent), y_(y), freeTo_(parent.width()) {}

    /// As far right as its value lets it stand, but not left of `column`.
    void drawAtRight(const Figure& figure, double column, double margin, const Style& style);
    void draw(const Figure& figure, double column, const Style& style);

    /// Where the room that is left ends.
    [[nodiscard]] double freeTo() const { return freeTo_; }

private:
    Node& addValue(const Figure& figure, double maxWidth, const Style& style) const;
    void place(const Figure& figure, Node& value, double x, const Style& style);

    Node& parent_;
    double y_;
    double freeTo_;
};

} // namespace tallyra
