/*
 * Builds the app in the test's own process and takes it down again, on a folder that lasts as long
 * as the driver. `start` makes the store, then the app on top of it, and runs the start-up; `stop`
 * undoes this in reverse and brings a fresh stage. What a test stores goes through the store and
 * the preferences in use, so the app must be started first.
 */
#include "support/appDriver.h"

#include "core/day.h"
#include "screens/screens.h"
#include "shell/startUp.h"

namespace tallyra {

AppDriver::AppDriver(const AppSetup& setup)
    : StageDriver(setup.size, setup.now), folder(setup.folder), imageCache_(setup.imageCache)
{
    if (setup.blank)
        return;
    Preferences returningUser = Preferences::firstRun();
    returningUser.showTutorial = false;
    folder.writePrefs(returningUser.toJson());
    start();
}

void AppDriver::start()
{
    gaveUp_ = false;
    // The app holds a reference to the store, so it has to go first.
    myGlobal_.reset();
    store_.reset();
    Result<> folderMade = done;
    if (!imageCache_.isEmpty()) {
        folderMade = documents_.emplace(folder.path()).made();
        stage().images().readKept(imageCache_);
    }
    store_ = std::make_unique<Store>(folder.path());
    myGlobal_ = std::make_unique<MyGlobal>(stage(), *store_);
    myGlobal_->registerScreens(addScreens);
    std::ignore = startUp(
        *myGlobal_, *store_, [this] { gaveUp_ = true; }, folderMade);
    advance(0ms);
}

void AppDriver::stop()
{
    myGlobal_.reset();
    store_.reset();
    documents_.reset();
    newStage(stage().size().toSize());
}

void AppDriver::restart()
{
    stop();
    start();
}

void AppDriver::open(SceneName screen)
{
    myGlobal_->scenes.goTo(screen);
    settle();
}

void AppDriver::storeDay(DayData day)
{
    const QDate today = clock.today();
    // A field of 0 means today's: month 2 and day 28 give 28 February 2018 on the default clock.
    const QDate date(day.year > 0 ? day.year : today.year(),
                     day.month > 0 ? day.month : today.month(),
                     day.day > 0 ? day.day : today.day());
    must(store().saveDayData(date.year(), date.month(), date.day(), std::move(day)));
    must(loadWorkingCopy(store(), date));
    prefs().isPeriodActive = true;
    prefs().periodMonth = date.month();
    prefs().periodYear = date.year();
    must(myGlobal_->savePreferences());
}

void AppDriver::openDay(DayData day)
{
    storeDay(std::move(day));
    prefs().isDayActive = true;
    open(view1Scene, {.keepDay = true});
}

DayData AppDriver::storedDay() const
{
    const auto rows =
        must(store().getDayData(prefs().activeYear, prefs().activeMonth, prefs().activeDay));
    return rows.empty() ? DayData{} : rows.front();
}

int AppDriver::storeStudy(Persona person) const
{
    person.estudiobiblico = true;
    must(store().saveNewPersona(person));
    // Takes the last row as the new one, so it relies on new studies coming last in the table.
    return must(store().getTablaEstudiantes()).back().id;
}

void AppDriver::useColorSet(int number) const
{
    // Sets count from 1, so number 1 is index 0.
    prefs().colorTheme = number;
    static_cast<Colors&>(prefs()) = colorSets.at(std::size_t(number - 1)).colors;
}

} // namespace tallyra
