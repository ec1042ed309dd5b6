#pragma once

#include "core/day.h"
#include "core/serviceYear.h"
#include "shell/figureRows.h"
#include "shell/screen.h"

namespace tallyra {

/// Adds the record of a month that has none, or edits or deletes a stored one. Its two uses are
/// screens of their own, `AddMonth` and `EditMonth`, each with its params.
class MonthEditor : public Screen {
public:
    /// The months that may be added, oldest first.
    struct AddParams {
        std::vector<YearMonth> listaMeses;
    };
    /// The month to edit.
    struct EditParams {
        int mes = 0;
        int year = 0;
    };

    void create() override;
    void reCreate() override;
    void destroy() override { wheel_.remove(); }

protected:
    enum class Mode { add, edit };

    MonthEditor(MyGlobal& shared, Mode mode);

    /// The params of the use, if it was opened with them.
    [[nodiscard]] virtual const AddParams* addParams() const { return nullptr; }
    [[nodiscard]] virtual const EditParams* editParams() const { return nullptr; }

private:
    using Count = int MonthData::*;

    struct CountRow {
        Count count;
        const char* id;
        const char* icon;
        const char* labelKey;
        /// The heights of the icon, the value and the row's middle, as shares of the work area's.
        double iconY;
        double valueY;
        double y;
    };

    void loadRecord();
    void chooseMonth();
    void showTitle() const;

    void layoutMonthEditor();
    void drawModeRow(const FigureRows& rows);
    void drawCountRow(const FigureRows& rows, const CountRow& row);
    void drawTimeRow(const FigureRows& rows);
    void drawSplitTimeRow(const FigureRows& rows);
    [[nodiscard]] FigureRows::TimeFigure drawHalfRow(const FigureRows& rows, Hours which);
    void drawRowButton(const QString& id, QPointF center, double widthShare, Action action) const;
    void refreshMonthEditor() const;
    [[nodiscard]] double unit() const { return unitFor(workArea().height()); }
    [[nodiscard]] double iconSide() const;
    [[nodiscard]] double valueSize() const;

    void chooseMode();
    void typeCount(Count count);
    void typeTime(Hours which);

    void save();
    void askToDelete();
    void backToYear() const;

    const Mode mode_;
    /// Whole, so that saving keeps what the screen does not show.
    MonthData record_;
    /// The record has been read, or its month picked. Until then there is nothing to save.
    bool hasMonth_ = false;
    bool flagRotate_ = false;
    /// The stored record could not be read: the screen says so, and offers neither save nor
    /// delete. A later visit builds the screen afresh, and reads again.
    bool unreadRecord_ = false;

    Text* modeName_ = nullptr;
    std::vector<std::pair<Count, Text*>> counts_;
    FigureRows::TimeFigure time_;
    std::optional<FigureRows::TimeFigure> extraTime_;
    /// Outside the screen's own overlay: a wheel stays open through a rebuild.
    Ref<WheelPicker> wheel_;
};

/// Adds the record of a month that has none, picked from those that its params offer.
class AddMonth final : public MonthEditor {
public:
    static constexpr const char* sceneName = "addMonth";
    using Params = AddParams;
    explicit AddMonth(MyGlobal& shared) : MonthEditor(shared, Mode::add) {}

private:
    [[nodiscard]] const AddParams* addParams() const override { return paramsOf(*this); }
};

/// Edits or deletes the record of the month that its params name.
class EditMonth final : public MonthEditor {
public:
    static constexpr const char* sceneName = "editMonth";
    using Params = EditParams;
    explicit EditMonth(MyGlobal& shared) : MonthEditor(shared, Mode::edit) {}

private:
    [[nodiscard]] const EditParams* editParams() const override { return paramsOf(*this); }
};

} // namespace tallyra
