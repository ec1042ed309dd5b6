#pragma once

#include "shell/listScreen.h"
#include "shell/sceneNames.h"

namespace tallyra {

/// The settings tab: one list of switches, values, sub-forms and links. A change is saved at once.
class View5 final : public ListScreen {
public:
    static constexpr const char* sceneName = SettingsTab::sceneName;
    using ListScreen::ListScreen;

    void create() override;

private:
    using Flag = PlainSetting<bool>;
    using Number = PlainSetting<int>;

    enum class ObjType { separator, logic, text };

    struct Row {
        QString label;
        ObjType objType = ObjType::separator;
        /// The preference that a switch shows.
        bool Preferences::*object = nullptr;
        /// What a text row shows at the right, if anything.
        std::function<QString()> value;
        Action onTap;
    };

    [[nodiscard]] std::vector<Row> rowTable();
    [[nodiscard]] Row switchRow(const QString& label, Flag flag);
    [[nodiscard]] Row textRow(const QString& label, void (View5::*onTap)(),
                              std::function<QString()> value = {});
    [[nodiscard]] Row optionRow(const QString& label, Number number,
                                const OptionWheelOptions& choices);
    [[nodiscard]] Row goalRow(const QString& label, const HourGoal& goal);
    [[nodiscard]] Row formRow(const QString& label, SceneName screen);
    [[nodiscard]] Row linkRow(const QString& label, const QString& address);

    [[nodiscard]] double unit() const { return unitFor(workArea().height()); }
    [[nodiscard]] double rowHeight(int row) const override;
    [[nodiscard]] bool isShaded(int row) const override;
    void drawRow(Node& group, int row) override;
    /// These two return the left edge of what they drew.
    double drawSwitch(Node& group, bool isOn) const;
    double drawValue(Node& group, const QString& value, const Text::Options& label) const;
    void rowReleased(int row) override;

    void nextColorTheme();
    void toggleWeekStart();
    void pickMode();
    void pickOption(Number number, OptionWheelOptions choices);
    void pickGoal(const HourGoal& goal);
    void picked();
    void showTutorial();

    std::vector<Row> rows_;
};

} // namespace tallyra
