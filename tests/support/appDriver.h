#pragma once

#include "files/documentsFolder.h"
#include "screens/screens.h"
#include "shell/myGlobal.h"
#include "support/folder.h"
#include "support/stageDriver.h"

namespace tallyra {

/// The value of a result that must not have failed.
template <class T>
T must(Result<T> result)
{
    if (!result)
        throw std::runtime_error("A read or a write failed");
    return *std::move(result);
}

/// The value of an optional that must hold one.
template <class T>
T present(std::optional<T> value)
{
    if (!value)
        throw std::runtime_error("A value that was expected is missing");
    return *std::move(value);
}

struct AppSetup {
    QDateTime now = StageDriver::defaultNow();
    QSize size = Stage::startSize;
    /// Leaves the folder empty and the app stopped, for a test to prepare and `start`.
    bool blank = false;
    /// A folder to use in place of a temporary one.
    QString folder;
    /// Each start makes and holds the folder, as the app does, and keeps the images that it
    /// renders in this file.
    QString imageCache;
};

/// The whole app on a temporary folder. Only its clock and its device are not real.
class AppDriver : public StageDriver {
public:
    explicit AppDriver(const AppSetup& setup = {});

    void start();
    /// Nothing is saved at exit, so this is as good as a kill between two events.
    void stop();
    void restart();
    /// Whether start-up has given up and ended the app.
    [[nodiscard]] bool gaveUp() const { return gaveUp_; }

    [[nodiscard]] MyGlobal& myGlobal() const { return *myGlobal_; }
    /// The whole store behind the app, for what tests and tools prepare and check. Screens have
    /// only the operations of `MyGlobal`.
    [[nodiscard]] Store& store() const { return *store_; }
    [[nodiscard]] Preferences& prefs() const { return store().prefs; }
    [[nodiscard]] QString text(const char* key) const { return myGlobal_->language().text(key); }
    [[nodiscard]] QString text(const char* key, int item) const
    {
        return myGlobal_->language().text(key, item);
    }

    /// Goes straight to a screen. One that is showing is built afresh.
    void open(SceneName screen);
    template <class Params>
    void open(SceneOf<Params> screen, std::type_identity_t<Params> params)
    {
        myGlobal_->scenes.goTo(screen, Slide::none, std::move(params));
        settle();
    }
    [[nodiscard]] SceneName screen() const { return myGlobal_->scenes.currentName(); }
    [[nodiscard]] QString title() const { return textOf("title"); }

    /// Stores a day, by default today, and makes its month the one in progress.
    void storeDay(DayData day);
    /// Stores a day and shows it on the day screen.
    void openDay(DayData day);
    /// The stored row of the active day; all zero when there is none.
    [[nodiscard]] DayData storedDay() const;
    /// Stores a study and gives its id.
    int storeStudy(Persona person) const;
    void useColorSet(int number) const;

    Folder folder;

private:
    QString imageCache_;
    std::optional<DocumentsFolder> documents_;
    /// Before the app, which is to go first.
    std::unique_ptr<Store> store_;
    std::unique_ptr<MyGlobal> myGlobal_;
    bool gaveUp_ = false;
};

} // namespace tallyra
