#pragma once

#include "screens/day/dayRows.h"
#include "shell/sceneNames.h"
#include "shell/screen.h"

namespace tallyra {

/// The day screen: edits the working copy of the active day, saves it, and runs the work timer.
class View1 final : public Screen {
public:
    static constexpr const char* sceneName = DayTab::sceneName;
    struct Params {
        /// Keep the day being edited rather than go back to today, and give no notice that the
        /// month is over. The screens that choose a day or its studies open this one so.
        bool keepDay = false;
        /// Start the work timer once shown, if the day is today.
        bool startTimer = false;
    };

    /// What outlasts each build of the screen, which every other screen removes. A rebuild for a
    /// new size keeps the day, and so does a tap in the studies picker: the next entry keeps it
    /// too, however it comes.
    struct Builds {
        bool keepDay = false;
    };

    View1(MyGlobal& shared, std::shared_ptr<Builds> builds)
        : Screen(shared), builds_(std::move(builds))
    {}

    void create() override;
    void didShow() override;
    void willHide() override;
    void reCreate() override;

private:
    void layoutDayScreen();
    void refreshDayScreen();
    void refreshBarButtons();
    void offerTutorial();

    void stepCount(DayRows::Count count, int direction);
    void stepTime(Hours which, int direction);
    void typeCount(DayRows::Count count);
    void typeTime(Hours which);
    void dayChanged();
    void saveDay();
    void showWarnings(const DaySaved& saved) const;

    void openDayPicker();
    void openStudiesPicker();

    // The work timer, in view1Timer.cpp.
    [[nodiscard]] bool hasBigTimer() const { return !prefs.autoSave || prefs.bigCronometro; }
    [[nodiscard]] bool isTimerAvailable() const;
    [[nodiscard]] std::vector<DropDownOption> timerMenuRows();
    void drawTimerMenu();
    void toggleTimerMenu() const;
    void showTimerState();
    void checkTimerOnEntry();
    void startCrono();
    void tickCrono() const;
    void stopCronoAddHours();
    void stopCronoAddLDC();
    void stopCronoAdding(Hours which, const QString& question);
    void discardCrono();
    void stopCronoSilently();
    void timerStopped();

    [[nodiscard]] bool keepsDay() const;

    const std::shared_ptr<Builds> builds_;
    const QDate today_ = clock().today();
    DayRows* rows_ = nullptr;
    Ref<DropDown> timerMenu_;
    Timer tick_;
};

} // namespace tallyra
