#pragma once

#include "core/goal.h"
#include "screens/month-year/figureLine.h"
#include "shell/myGlobal.h"

namespace tallyra {

/// The band under the month's and the year's list: a line of totals and, when tall, the progress
/// against a goal.
class GoalBand : public Node {
public:
    struct Options {
        const MyGlobal& myGlobal;
        double bottom;
        double unit;
        bool tall;
    };

    /// A total, and the place of its icon as a share of the width.
    struct Column {
        Figure figure;
        double x;
    };

    GoalBand(Node& parent, const Options& options);

    [[nodiscard]] double iconSize() const;

    /// The last moves to the right edge, and is never left of its column.
    void drawTotals(const std::vector<Column>& columns, double iconSize, double fontSize);
    /// `step` is the short word for the day or the month that the averages are of.
    void drawGoal(const GoalProgress& progress, const QString& step);

private:
    [[nodiscard]] FigureLine::Style goalStyle(const Font& font, double iconSize) const;
    [[nodiscard]] QRectF barFrame() const;
    void drawPace(SignedTime pace);
    void drawBottomLine(const GoalProgress& progress, const QString& step);
    void drawBar(const QString& id, const QString& sheet, double share);

    const MyGlobal& myGlobal_;
    const Preferences& prefs_;
    double unit_;
    bool tall_;
};

} // namespace tallyra
