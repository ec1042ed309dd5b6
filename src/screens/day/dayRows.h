#pragma once

#include "core/day.h"
#include "platform/button.h"
#include "shell/figureRows.h"

namespace tallyra {

/// The rows of the day screen: each value of the working copy with its buttons, and the running
/// timer in place of the hours' buttons.
class DayRows : public Node {
public:
    using Count = DayCount;

    struct Options {
        const MyGlobal& myGlobal;
        QRectF area;
        double unit;
        /// The direction is 1 for plus and -1 for minus.
        std::function<void(Count, int direction)> onStepCount;
        std::function<void(Hours, int direction)> onStepTime;
        std::function<void(Count)> onTypeCount;
        std::function<void(Hours)> onTypeTime;
        Action onStudies;
        /// Without this there is no big timer button.
        Action onBigTimer;
    };

    DayRows(Node& parent, Options options);

    /// Shows the working copy, and the timer if it runs.
    void refresh(bool timerAvailable);
    /// Shows the elapsed time, and blinks its colon.
    void showElapsed(SignedTime elapsed) const;
    void pauseHourglass() const { hourglass_->pause(); }
    /// Where a menu that opens upward from the big timer button starts.
    [[nodiscard]] double aboveStudiesRow() const;

private:
    /// The heights of a row's icon and of its value and buttons, as shares of the area's.
    struct RowPlace {
        double icon;
        double value;
    };

    struct CountFigure {
        Count count;
        Text* text;
    };

    /// A point of the area, mirrored for the left hand.
    [[nodiscard]] QPointF at(double x, double y) const;
    [[nodiscard]] double valueSize() const;

    void drawHeading(RowPlace row, const QString& icon, const QString& label) const;
    Text& drawCount(RowPlace row, const QString& id) const;
    void drawCountRow(RowPlace row, const QString& id, Count count);
    FigureRows::TimeFigure drawTimeRow(RowPlace row, const QString& idSuffix, Hours which);
    void drawStudiesRow(RowPlace row);
    void drawTimer(RowPlace row);
    void drawButtons(Node& group, RowPlace row, const QString& idPattern,
                     const std::function<void(int)>& step, Action type) const;
    Button& drawButton(Node& group, Button::Options button) const;

    Options options_;
    const Preferences& prefs_;
    FigureRows figures_;
    std::vector<CountFigure> counts_;
    FigureRows::TimeFigure time_;
    std::optional<FigureRows::TimeFigure> extraTime_;
    FigureRows::TimeFigure elapsed_;
    Text* studies_ = nullptr;
    Node* hoursButtons_ = nullptr;
    Node* timer_ = nullptr;
    Sprite* hourglass_ = nullptr;
    Button* bigTimer_ = nullptr;
};

} // namespace tallyra
