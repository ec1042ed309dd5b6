#pragma once

#include "platform/image.h"
#include "platform/text.h"
#include "shell/myGlobal.h"

namespace tallyra {

/// Draws what the day screen and the month editors have in common: equal rows, each with an icon,
/// a label under it and a large figure in the accent colour.
class FigureRows {
public:
    /// The hours, colon and minutes of a time.
    struct TimeFigure {
        Text* hours = nullptr;
        Text* colon = nullptr;
        Text* minutes = nullptr;

        void show(Time time) const;
    };

    /// Where a part of a time stands: its middle's height and its font size.
    struct Part {
        double y;
        double fontSize;
    };

    /// The colon stands between the ink of the hours and that of the minutes with this room, in
    /// units, on either side, whatever the digits.
    static constexpr double colonRoom = 3;

    struct TimeLayout {
        /// Where the ink of the hours ends.
        double edge;
        Part hours;
        Part colon;
        Part minutes;
        std::optional<double> maxHoursWidth;
    };

    FigureRows(Node& parent, const MyGlobal& myGlobal, const QRectF& area, double unit);

    /// A point given as shares of the area's width and height.
    [[nodiscard]] QPointF at(double x, double y) const;

    /// The bands of the 3D look and the separator lines, as far as they are switched on.
    void drawBands(int rowCount) const;
    Image& drawIcon(const QString& file, QPointF center, double side) const;
    Text& drawLabel(const Image& icon, const QString& label, double maxWidth) const;
    Text& drawFigure(Text::Options figure) const;
    /// The parts get the ids `id` + "Hours", "Colon" and "Minutes".
    [[nodiscard]] TimeFigure drawTime(const QString& id, const TimeLayout& layout) const;

private:
    Node& parent_;
    const MyGlobal& myGlobal_;
    QRectF area_;
    double unit_;
};

} // namespace tallyra
