#pragma once

#include "core/operations.h"
#include "platform/alert.h"
#include "platform/scene.h"
#include "widgets/zynTabBar.h"

namespace tallyra {

/// What every screen shares, handed to each as it is made: the operations on the stored data, the
/// preferences to read, the fonts, the links and the tab bar. It lives from start-up to exit.
struct MyGlobal : Owner {
private:
    /// Held by whoever makes the app, who hands it to start-up as well. Nothing here gives it out,
    /// and no code is a friend: a screen, which has only this, reaches no more than the operations.
    Store& store_;

public:
    /// The store is to outlive it.
    MyGlobal(Stage& stageToUse, Store& store);
    ~MyGlobal() override;

    /// They change through the operations below, and reach the file with `savePreferences`.
    [[nodiscard]] const Preferences& prefs() const { return store_.prefs; }
    [[nodiscard]] const Language& language() const { return store_.language(); }
    [[nodiscard]] const Languages& languages() const { return store_.lang; }

    [[nodiscard]] Days days() { return Days(store_); }
    [[nodiscard]] Months months() { return Months(store_); }
    [[nodiscard]] People people() { return People(store_); }
    [[nodiscard]] Settings settings() { return Settings(store_); }

    /// Writes the preferences, unless start-up holds its saves: then they reach the file with
    /// `endStart`, or with an earlier change that makes a tap last.
    Result<> savePreferences();
    /// From here until `endStart`, saves wait. What they would write at a start, the clock and
    /// the database give again at the next one.
    void holdSaves() { savesHeld_ = true; }
    /// Makes the saves that waited, and from then on every save is made at once.
    void endStart();

    /// Takes the fonts of the interface language, and its texts for the platform's own menus. It
    /// also keeps the fonts' names in the preferences and saves them, telling the user when that
    /// fails.
    void ajustaFont();
    [[nodiscard]] const Font& userFont() const { return userFont_; }
    [[nodiscard]] const Font& userFontBold() const { return userFontBold_; }
    [[nodiscard]] const Font& userNumFont() const { return userNumFont_; }
    [[nodiscard]] const Font& userNumFontBold() const { return userNumFontBold_; }
    /// Sets the control theme and, under the iOS-style one, the status bar.
    void applyTheme();

    /// Tell the user of a failure, and of its cause. While one such notice stands, no other is
    /// shown.
    void showSaveError(const Failed& failure) { showStorageError("saveError", failure); }
    void showReadError(const Failed& failure) { showStorageError("readError", failure); }

    /// Builds the tab bar, with the day tab selected, and keeps it at the bottom from then on.
    void buildTabBar();
    /// Rebuilds the tabs with one of them selected. The day tab shows `day`, or the active day.
    void mainChangeButtons0(std::optional<int> day = {}, int sel = 1);
    void mainChangeButtons(std::optional<int> day = {}) { mainChangeButtons0(day, 1); }
    void mainChangeButtons2(std::optional<int> day = {}) { mainChangeButtons0(day, 2); }
    void mainChangeButtons3(std::optional<int> day = {}) { mainChangeButtons0(day, 3); }
    void mainChangeButtons4(std::optional<int> day = {}) { mainChangeButtons0(day, 4); }
    void mainChangeButtons5(std::optional<int> day = {}) { mainChangeButtons0(day, 5); }
    void mainTabBarsetSelected(int tab) const { tabBar_->setSelected(tab); }
    /// None until it is built.
    [[nodiscard]] const ZynTabBar* tabBar() const { return tabBar_.get(); }

    /// Asked when needed, so that start-up does not load the positioning service.
    [[nodiscard]] bool gpsEnabled() const { return stage.device().offersLocation(); }
    /// Listens until a good fix has been kept in `userLatitude` and `userLongitude`, saving each
    /// fix that it is given.
    void gpsMiPocision();
    [[nodiscard]] bool isMobile() const { return stage.device().isOnMobileNetwork(); }

    /// Online help.
    [[nodiscard]] const QString& helpWebsite() const { return helpWebsite_; }
    /// What is new.
    [[nodiscard]] const QString& helpWebsite2() const { return helpWebsite2_; }
    /// Help with translations.
    [[nodiscard]] const QString& helpWebsite3() const { return helpWebsite3_; }
    /// The video channel.
    [[nodiscard]] const QString& helpWebsite4() const { return helpWebsite4_; }

    /// Registers the screens, and keeps the means to register them on a copy of the app, such as
    /// the one that the tutorial's pictures are taken of. The layer above the shell hands it over
    /// at start-up.
    void registerScreens(std::function<void(MyGlobal&)> addScreens);
    /// What `registerScreens` was given, for a copy of the app.
    [[nodiscard]] const std::function<void(MyGlobal&)>& screenRegistration() const
    {
        return addScreens_;
    }
    /// What happened, and what the user can do about it.
    [[nodiscard]] QString causeText(Cause cause) const;

    Stage& stage;

private:
    Ref<ZynTabBar> tabBar_;
    std::function<void(MyGlobal&)> addScreens_;

    Font userFont_ = systemFont;
    Font userFontBold_ = systemFontBold;
    Font userNumFont_ = systemFont;
    Font userNumFontBold_ = systemFontBold;

    QString helpWebsite_;
    QString helpWebsite2_;
    QString helpWebsite3_;
    QString helpWebsite4_;

public:
    /// Last, so that the screens go before what they use.
    SceneManager scenes;

private:
    [[nodiscard]] std::vector<TabBar::Tab>
    tabs(const QString& dayIcon, const QString& selectedDayIcon, int personasPage, int selected);
    /// The cause of a failure, and the file or folder concerned.
    [[nodiscard]] QString causeOf(const Failed& failure) const;
    void showStorageError(const char* key, const Failed& failure);
    /// Says where a link that was set aside is now, and what it leads to.
    void showSetAsideLink(const SetAsideLink& link);
    /// Says that the preferences could not be read, which are in use, and where the file is now.
    void showSetAsidePreferences(const SetAsidePreferences& setAside);

    Ref<Alert> storageError_;
    bool savesHeld_ = false;
};

} // namespace tallyra
